/*
 * Hashes the whole input in one pass and lets libmd write the digest out as text.
 */
#include "engine/md5/sha256.h"

#include <sha2.h>

namespace Engine {

std::string Sha256Hex(std::string_view bytes) {
    SHA2_CTX context;
    SHA256Init(&context);
    SHA256Update(&context, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    // The size includes the closing NUL, which the conversion to std::string relies on.
    char hex[SHA256_DIGEST_STRING_LENGTH];
    SHA256End(&context, hex);
    return hex;
}

}  // namespace Engine
