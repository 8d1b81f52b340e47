/*
 * Hands a screenshot request to the current world's capture service, or logs an error and drops
 * the request when there is no world or service.
 */
#include "engine/graphics/screen_capture.h"

#include "engine/util/log.h"

namespace Engine {

void ScreenCapture::CaptureScreenshot(const std::filesystem::path& file) {
    ScreenCapture* capture =
        World::HasCurrent() ? World::Current().GetService<ScreenCapture>() : nullptr;
    if (!capture) {
        Log::Error("No screen capture in this run; " + file.string() + " is not written");
        return;
    }
    capture->RequestCapture(file);
}

}  // namespace Engine
