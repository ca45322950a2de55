// Copies of the short pieces that rows are made of, written inline.
//
// A row is a dozen pieces of a few to seventy bytes; a call of memcpy or memset for each costs
// more than the copy itself. These copy with a few fixed-size moves, the last one overlapping,
// and never touch a byte outside the source piece or the target room.
#ifndef GENERATOR_OUTPUT_SHORT_COPY_H_
#define GENERATOR_OUTPUT_SHORT_COPY_H_

#include <cstddef>
#include <cstring>
#include <string_view>

namespace bbs {

// size bytes from source at out; gives the end of the copy.
inline char* PutBytes(char* out, const char* source, size_t size) {
  if (size >= 16) {
    if (size > 128) {
      std::memcpy(out, source, size);
    } else if (size > 64) {
      std::memcpy(out, source, 64);
      std::memcpy(out + size - 64, source + size - 64, 64);
    } else if (size > 32) {
      std::memcpy(out, source, 32);
      std::memcpy(out + size - 32, source + size - 32, 32);
    } else {
      std::memcpy(out, source, 16);
      std::memcpy(out + size - 16, source + size - 16, 16);
    }
  } else if (size >= 8) {
    std::memcpy(out, source, 8);
    std::memcpy(out + size - 8, source + size - 8, 8);
  } else if (size >= 4) {
    std::memcpy(out, source, 4);
    std::memcpy(out + size - 4, source + size - 4, 4);
  } else if (size > 0) {
    out[0] = source[0];
    out[size / 2] = source[size / 2];
    out[size - 1] = source[size - 1];
  }
  return out + size;
}

inline char* PutBytes(char* out, std::string_view bytes) {
  return PutBytes(out, bytes.data(), bytes.size());
}

// count blanks at out; gives their end.
inline char* PutSpaces(char* out, size_t count) {
  static constexpr char kSpaces[64] = {
      ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
      ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
      ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
      ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  if (count > sizeof kSpaces) {
    std::memset(out, ' ', count);
    return out + count;
  }
  return PutBytes(out, kSpaces, count);
}

// count blanks at out in whole chunks of sixteen, for a field whose width is the same row after
// row, so that laying it takes no branch that depends on the row: up to kChunkSlack blanks past
// the field are written too, and the room after the field must take them.
inline constexpr size_t kChunkSlack = 15;
inline char* PutSpaceChunks(char* out, size_t count) {
  static constexpr char kSixteenSpaces[16] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
                                              ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  for (size_t i = 0; i < count; i += 16) std::memcpy(out + i, kSixteenSpaces, 16);
  return out + count;
}

}  // namespace bbs

#endif  // GENERATOR_OUTPUT_SHORT_COPY_H_
