/*
 * Hashes the whole input in one init, update and final sequence; the hex form copies its view into
 * a vector to go through the same digest.
 */
#include "engine/md5/md5.h"

#include <md5.h>

namespace Engine {

std::array<uint8_t, 16> Md5(const std::vector<uint8_t>& bytes) {
    MD5_CTX context;
    MD5Init(&context);
    MD5Update(&context, bytes.data(), bytes.size());
    std::array<uint8_t, 16> digest{};
    MD5Final(digest.data(), &context);
    return digest;
}

std::string Md5Hex(std::string_view bytes) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string hex;
    for (uint8_t byte : Md5({bytes.begin(), bytes.end()})) {
        // High half first: 0x3A gives "3", then "a".
        hex += DIGITS[byte >> 4];
        hex += DIGITS[byte & 0x0F];
    }
    return hex;
}

}  // namespace Engine
