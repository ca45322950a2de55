#include "generator/surfaces/name_based_uuid.h"

#include <gtest/gtest.h>

#include <string>

#include "generator/surfaces/sha1.h"

namespace bbs {
namespace {

std::string Hex(const Sha1Digest& digest) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  for (uint8_t byte : digest) {
    text += kHex[byte >> 4];
    text += kHex[byte & 15];
  }
  return text;
}

// The test vectors of FIPS 180 (and messages that fill a block to its length field and whole),
// the million "a" given in uneven pieces so that the pieces fall across the blocks.
TEST(Sha1, GivesTheDigestsOfTheStandard) {
  const struct {
    std::string message;
    const char* digest;
  } cases[] = {
      {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
      {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
      {std::string(55, 'x'), "cef734ba81a024479e09eb5a75b6ddae62e6abf1"},
      {std::string(64, 'x'), "bb2fa3ee7afb9f54c6dfb5d021f14b1ffe40c163"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message.size());
    Sha1 sha1;
    sha1.Add(c.message);
    EXPECT_EQ(Hex(sha1.Finish()), c.digest);
  }
  Sha1 million;
  const std::string piece(997, 'a');
  size_t added = 0;
  for (; added + piece.size() <= 1000000; added += piece.size()) million.Add(piece);
  million.Add(std::string(1000000 - added, 'a'));
  EXPECT_EQ(Hex(million.Finish()), "34aa973cd4c4daa4f61eeb2bdbad27316534016f");
}

// The example of Python's uuid module (uuid5(NAMESPACE_DNS, "python.org")) and one in the URL
// namespace that the feeds use, as that module gives it.
TEST(NameBasedUuid, IsVersionFiveOfTheNamespaceAndTheName) {
  const Uuid dns = {0x6b, 0xa7, 0xb8, 0x10, 0x9d, 0xad, 0x11, 0xd1,
                    0x80, 0xb4, 0x00, 0xc0, 0x4f, 0xd4, 0x30, 0xc8};
  EXPECT_EQ(UuidUrn(NameBasedUuid(dns, "python.org")),
            "urn:uuid:886313e1-3b8a-5372-9b90-0c9aee199e5d");
  EXPECT_EQ(UuidUrn(NameBasedUuid(kUrlNamespace, "https://bbs.example.org/")),
            "urn:uuid:7b3d4aa6-a0a1-5240-8a5b-f4fa1667a5d7");
}

// The ids of a feed being replaced are read back only in the form the run writes them.
TEST(NameBasedUuid, IsReadBackFromTheUrnItIsWrittenAs) {
  const Uuid uuid = NameBasedUuid(kUrlNamespace, "https://bbs.example.org/");
  EXPECT_EQ(UuidOfUrn(UuidUrn(uuid)), uuid);
  for (const char* other : {"", "urn:uuid:", "urn:uuid:7b3d4aa6-a0a1-5240-8a5b-f4fa1667a5d",
                            "urn:uuid:7b3d4aa6-a0a1-5240-8a5b-f4fa1667a5d70",
                            "urn:uuid:7B3D4AA6-A0A1-5240-8A5B-F4FA1667A5D7",
                            "urn:uuid:7b3d4aa6a0a1-5240-8a5b-f4fa1667a5d7-",
                            "urn:uuid:7b3d4aa6-a0a1-5240-8a5b-f4fa1667a5dg",
                            "URN:UUID:7b3d4aa6-a0a1-5240-8a5b-f4fa1667a5d7",
                            " urn:uuid:7b3d4aa6-a0a1-5240-8a5b-f4fa1667a5d7"}) {
    SCOPED_TRACE(other);
    EXPECT_EQ(UuidOfUrn(other), std::nullopt);
  }
}

}  // namespace
}  // namespace bbs
