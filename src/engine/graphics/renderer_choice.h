#pragma once
// Which SDL renderer the window draws with. SDL's software renderer is the fast path where
// there is no GPU: an accelerated renderer backed by a software rasteriser (Mesa's llvmpipe)
// spends several cores shading what a blit does on one. So the window takes the accelerated
// renderer only on a real GPU, unless SKIPMOOR_RENDERER ("software" or "accelerated") or SDL's
// own SDL_RENDER_DRIVER hint says otherwise.
#include <string>
#include <string_view>

namespace Engine {

enum class RendererRequest { Automatic, Software, Accelerated };

// The request in SKIPMOOR_RENDERER's value (nullptr or empty: automatic). Any other value is
// automatic, with a warning for the log in `warning`.
RendererRequest ParseRendererRequest(const char* value, std::string& warning);

// Whether an OpenGL renderer name (GL_RENDERER) is a software rasteriser: Mesa's llvmpipe,
// softpipe and swrast, or a "Software Rasterizer".
bool IsSoftwareRasteriser(std::string_view glRenderer);

}  // namespace Engine
