// SHA-1 (FIPS 180-4), for the name-based identifiers of the feeds; nothing here relies on it
// for secrecy.
#ifndef GENERATOR_SURFACES_SHA1_H_
#define GENERATOR_SURFACES_SHA1_H_

#include <array>
#include <cstdint>
#include <string_view>

namespace bbs {

using Sha1Digest = std::array<uint8_t, 20>;

// The digest of the bytes given one piece after another, as if joined.
class Sha1 {
 public:
  Sha1();
  void Add(std::string_view bytes);
  // The digest of everything added; the object is used up.
  Sha1Digest Finish();

 private:
  void Block(const uint8_t* block);

  std::array<uint32_t, 5> state_;
  std::array<uint8_t, 64> pending_{};
  size_t pendingSize_ = 0;
  uint64_t totalBytes_ = 0;
};

}  // namespace bbs

#endif  // GENERATOR_SURFACES_SHA1_H_
