/*
 * Makes a UUID from a hash of namespace and name, and turns UUIDs into URN text and back. The same
 * namespace and name give the same UUID on each run. UuidUrn and UuidOfUrn share the prefix, the
 * digits and the group starts, so the one reads what the other writes.
 */
#include "generator/surfaces/name_based_uuid.h"

#include "generator/surfaces/sha1.h"

namespace bbs {

const Uuid kUrlNamespace = {0x6b, 0xa7, 0xb8, 0x11, 0x9d, 0xad, 0x11, 0xd1,
                            0x80, 0xb4, 0x00, 0xc0, 0x4f, 0xd4, 0x30, 0xc8};

Uuid NameBasedUuid(const Uuid& name_space, std::string_view name) {
  Sha1 sha1;
  sha1.Add(std::string_view(reinterpret_cast<const char*>(name_space.data()), name_space.size()));
  sha1.Add(name);
  const Sha1Digest digest = sha1.Finish();
  Uuid uuid;
  for (size_t i = 0; i < uuid.size(); ++i) uuid[i] = digest[i];
  // The low half of the byte stays as hashed: 0xA7 becomes 0x57.
  uuid[6] = static_cast<uint8_t>((uuid[6] & 0x0F) | 0x50);  // version 5
  uuid[8] = static_cast<uint8_t>((uuid[8] & 0x3F) | 0x80);  // the variant of RFC 9562
  return uuid;
}

namespace {

constexpr char kHex[] = "0123456789abcdef";
constexpr std::string_view kUrnStart = "urn:uuid:";

bool StartsGroup(size_t i) { return i == 4 || i == 6 || i == 8 || i == 10; }

}  // namespace

std::string UuidUrn(const Uuid& uuid) {
  std::string text(kUrnStart);
  for (size_t i = 0; i < uuid.size(); ++i) {
    if (StartsGroup(i)) text += '-';
    text += kHex[uuid[i] >> 4];
    text += kHex[uuid[i] & 0x0F];
  }
  return text;
}

std::optional<Uuid> UuidOfUrn(std::string_view urn) {
  if (!urn.starts_with(kUrnStart)) return std::nullopt;
  urn.remove_prefix(kUrnStart.size());
  // Takes one character off the text even when it is no digit; -1 stands for that and for the end.
  // Searching just 16 characters keeps the zero that ends kHex from matching.
  const auto digit = [&urn]() -> int {
    if (urn.empty()) return -1;
    const char* at = std::char_traits<char>::find(kHex, 16, urn.front());
    urn.remove_prefix(1);
    return at != nullptr ? static_cast<int>(at - kHex) : -1;
  };
  Uuid uuid;
  for (size_t i = 0; i < uuid.size(); ++i) {
    if (StartsGroup(i)) {
      if (!urn.starts_with('-')) return std::nullopt;
      urn.remove_prefix(1);
    }
    const int high = digit();
    const int low = digit();
    if (high < 0 || low < 0) return std::nullopt;
    uuid[i] = static_cast<uint8_t>(high << 4 | low);
  }
  if (!urn.empty()) return std::nullopt;
  return uuid;
}

}  // namespace bbs
