/*
 * Reads the requested renderer from a setting's text and recognises software rasterisers by their
 * OpenGL name.
 */
#include "engine/graphics/renderer_choice.h"

#include <algorithm>
#include <cctype>

namespace Engine {

// The match is exact and case-sensitive, so "Software" yields the warning and Automatic. The
// warning is cleared first, so an old message never survives a valid value.
RendererRequest ParseRendererRequest(const char* value, std::string& warning) {
    warning.clear();
    std::string_view text = value ? value : "";
    if (text.empty()) return RendererRequest::Automatic;
    if (text == "software") return RendererRequest::Software;
    if (text == "accelerated") return RendererRequest::Accelerated;
    warning = "SKIPMOOR_RENDERER is '" + std::string(text) +
              "'; it takes 'software' or 'accelerated', so the renderer is chosen as usual";
    return RendererRequest::Automatic;
}

bool IsSoftwareRasteriser(std::string_view glRenderer) {
    std::string lower(glRenderer);
    // std::tolower is undefined for negative values, hence the unsigned char parameter.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (std::string_view name : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
        if (lower.find(name) != std::string::npos) return true;
    return false;
}

}  // namespace Engine
