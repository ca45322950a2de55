// Writes a large NEWS.TXT for timing the generator (see news_text_maker.h).
//
// Usage: make_news_text [--national | --utf8 | --wrap] SIZE_IN_BYTES [SEED] > NEWS.TXT
//   --national  mix in words with CP437 letters, box drawing and shades
//   --utf8      the --national text written in UTF-8 (its CR LF line ends kept), the twin of the
//               CP437 one: both must give the same bulletin
//   --wrap      every item "^@WRAP", a third of its lines broken into rows

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/news_text_maker.h"
#include "text/cp437.h"

int main(int argc, char** argv) {
  using bbs::bench::NewsTextKind;
  NewsTextKind kind = NewsTextKind::Plain;
  bool utf8 = false;
  int first = 1;
  if (argc > 1 && std::strcmp(argv[1], "--national") == 0) {
    kind = NewsTextKind::National;
    ++first;
  } else if (argc > 1 && std::strcmp(argv[1], "--utf8") == 0) {
    kind = NewsTextKind::National;
    utf8 = true;
    ++first;
  } else if (argc > 1 && std::strcmp(argv[1], "--wrap") == 0) {
    kind = NewsTextKind::Wrapped;
    ++first;
  }
  if (argc - first < 1 || argc - first > 2) {
    std::fprintf(stderr, "usage: %s [--national | --utf8 | --wrap] SIZE_IN_BYTES [SEED]\n",
                 argv[0]);
    return 2;
  }
  const long long size = std::atoll(argv[first]);
  const uint64_t seed = argc - first == 2 ? std::strtoull(argv[first + 1], nullptr, 10) : 1995;
  std::string encoded;
  bbs::bench::MakeNewsText(
      size, seed,
      [utf8, &encoded](std::string_view piece) {
        if (!utf8) {
          std::fwrite(piece.data(), 1, piece.size(), stdout);
          return;
        }
        // Control bytes and ASCII are the same in UTF-8; the rest become their glyphs.
        encoded.clear();
        for (char c : piece) {
          const auto byte = static_cast<unsigned char>(c);
          if (byte < 0x80) {
            encoded += c;
          } else {
            bbs::AppendUtf8(bbs::Cp437Glyph(byte), encoded);
          }
        }
        std::fwrite(encoded.data(), 1, encoded.size(), stdout);
      },
      kind);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
