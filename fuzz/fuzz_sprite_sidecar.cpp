// A picture's sidecar on arbitrary JSON text: the sheet is sliced into between one frame and one
// per pixel column, each inside the picture, whatever the text says; a broken sidecar is only
// logged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/util/log.h"

namespace {
const std::shared_ptr<const Engine::Image>& Sheet() {
    static const std::shared_ptr<const Engine::Image> sheet =
        Engine::Image::FromPixels(16, 4, std::vector<uint8_t>(16 * 4 * 4, 0xff), "fuzz_sheet");
    return sheet;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Engine::Log::SetQuiet(true);
    std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<Engine::SpritePtr> frames =
        Engine::Sprites::SliceSheet(Sheet(), text, "Fuzz/Sheet");
    if (frames.empty() || frames.size() > 16) std::abort();
    for (const Engine::SpritePtr& frame : frames) {
        Engine::PixelRect rect = frame->Rect();
        if (rect.x < 0 || rect.width < 1 || rect.x + rect.width > 16 || rect.height != 4)
            std::abort();
    }
    return 0;
}
