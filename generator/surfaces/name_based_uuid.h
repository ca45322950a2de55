// Name-based identifiers (RFC 9562 version 5: SHA-1 of a namespace and a name), so that a feed
// and its entries keep their ids from run to run without the run keeping anything.
#ifndef GENERATOR_SURFACES_NAME_BASED_UUID_H_
#define GENERATOR_SURFACES_NAME_BASED_UUID_H_

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bbs {

using Uuid = std::array<uint8_t, 16>;

// The namespace of names that are URLs: 6ba7b811-9dad-11d1-80b4-00c04fd430c8.
extern const Uuid kUrlNamespace;

// The version 5 UUID of name (its bytes as they are) in the namespace.
Uuid NameBasedUuid(const Uuid& name_space, std::string_view name);

// "urn:uuid:" and the UUID in its 8-4-4-4-12 form, in lower case.
std::string UuidUrn(const Uuid& uuid);

// The UUID of a text that UuidUrn could have written, exactly; none for any other text.
std::optional<Uuid> UuidOfUrn(std::string_view urn);

}  // namespace bbs

#endif  // GENERATOR_SURFACES_NAME_BASED_UUID_H_
