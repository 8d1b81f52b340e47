#pragma once
// MD5 digest (RFC 1321) of a byte string, through libmd (the same library on the desktop and in
// the browser).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

std::array<uint8_t, 16> Md5(const std::vector<uint8_t>& bytes);
// The digest of the bytes in 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

}  // namespace Engine
