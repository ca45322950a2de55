/*
 * Turns one name, the site's address or else the working directory as a file URL, into both the
 * feed's id and the namespace its entries' ids are made in, so the same name gives the same ids in
 * each run.
 */
#include "generator/surfaces/feed_identity.h"

#include <utility>

namespace bbs {
namespace {

// A path as a file URL: every byte but the unreserved characters and "/" percent-encoded.
std::string FileUrl(const std::string& path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string url = "file://";
  for (const char c : path) {
    // Unsigned, so that a byte such as 0xC3 gives kHex the indexes 12 and 3, written "%C3", and
    // not a negative one.
    const auto byte = static_cast<unsigned char>(c);
    const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                            (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' ||
                            byte == '_' || byte == '~' || byte == '/';
    if (unreserved) {
      url += c;
    } else {
      url += '%';
      url += kHex[byte >> 4];
      url += kHex[byte & 0x0F];
    }
  }
  return url;
}

}  // namespace

FeedIdentity MakeFeedIdentity(const std::string& working_directory,
                              const std::optional<std::string>& site, std::string language) {
  FeedIdentity identity;
  identity.site = site;
  identity.language = std::move(language);
  const std::string name = site ? *site : FileUrl(working_directory);
  identity.entryNamespace = NameBasedUuid(kUrlNamespace, name);
  identity.id = site ? *site : UuidUrn(identity.entryNamespace);
  return identity;
}

}  // namespace bbs
