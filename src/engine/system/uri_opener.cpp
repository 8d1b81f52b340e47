/*
 * Checks the shape of a URI before a platform handler gets it. OpenUri finds the current world's
 * opener and calls Open, which tests IsWellFormed and only then calls the virtual Launch. A
 * refusal or failure is logged and returned as false.
 */
#include "engine/system/uri_opener.h"

#include <SDL.h>

#include <algorithm>

#include "engine/util/log.h"

namespace Engine {
namespace {

bool IsSchemeStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsSchemeChar(char c) {
    return IsSchemeStart(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}
bool IsControlOrSpace(char c) {
    // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and pass for a control
    // character without this cast.
    auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7F;
}

}  // namespace

bool UriOpener::IsWellFormed(std::string_view uri) {
    size_t colon = uri.find(':');
    // Refusing a colon at position 0 also guarantees a non-empty scheme for front() below.
    if (colon == std::string_view::npos || colon == 0 || uri.size() > MAX_LENGTH) return false;
    std::string_view scheme = uri.substr(0, colon);
    if (!IsSchemeStart(scheme.front()) || !std::all_of(scheme.begin(), scheme.end(), IsSchemeChar))
        return false;
    // Something must follow the colon: "mailto:" has its colon at 6 and a size of 7, so it is
    // refused.
    return std::none_of(uri.begin(), uri.end(), IsControlOrSpace) && colon + 1 < uri.size();
}

bool UriOpener::Open(const std::string& uri) {
    if (!IsWellFormed(uri)) {
        Log::Error("Refused to open '" + uri.substr(0, 200) + "': not a well-formed URI");
        return false;
    }
    std::string error;
    if (Launch(uri, error)) return true;
    Log::Error("Cannot open '" + uri + "': " + error);
    return false;
}

bool OpenUri(const std::string& uri) {
    UriOpener* opener = World::HasCurrent() ? World::Current().GetService<UriOpener>() : nullptr;
    if (!opener) {
        Log::Error("Cannot open '" + uri.substr(0, 200) + "': nothing opens URIs here");
        return false;
    }
    return opener->Open(uri);
}

bool SdlUriOpener::Launch(const std::string& uri, std::string& error) {
    if (SDL_OpenURL(uri.c_str()) == 0) return true;
    error = SDL_GetError();
    return false;
}

bool RecordingUriOpener::Launch(const std::string& uri, std::string& /*error*/) {
    _opened.push_back(uri);
    return true;
}

}  // namespace Engine
