#pragma once
// base64url (RFC 4648, section 5) without padding: bytes as text that passes unchanged through a
// link, a file name, a chat message or a QR code.
//
//   Engine::Base64UrlDecode(Engine::Base64UrlEncode(bytes)) == bytes
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

std::string Base64UrlEncode(std::string_view bytes);

// Whether the character is one of the 64 the encoding writes.
bool IsBase64UrlCharacter(char c);

// The bytes of a text Base64UrlEncode could have written, or nothing: a character outside
// A-Z a-z 0-9 '-' '_', padding, a length no encoding has (a multiple of 4 plus 1), or unused low
// bits that are not zero (so a changed last character never decodes to the same bytes).
std::optional<std::string> Base64UrlDecode(std::string_view text);

}  // namespace Engine
