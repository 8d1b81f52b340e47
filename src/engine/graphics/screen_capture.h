#pragma once
// Screen capture: the picture of a frame saved as a PNG file. A request made during a frame is
// served once that frame is drawn (before it is shown); missing folders of the path are created.
#include <filesystem>
#include <vector>

#include "engine/world.h"

namespace Engine {

class ScreenCapture : public WorldService {
public:
    virtual void RequestCapture(std::filesystem::path file) = 0;
    // Through the current world's capture service; an error line when the world has none.
    static void CaptureScreenshot(const std::filesystem::path& file);
};

// Records the requests and writes nothing.
class HeadlessScreenCapture : public ScreenCapture {
public:
    void RequestCapture(std::filesystem::path file) override {
        _requests.push_back(std::move(file));
    }
    const std::vector<std::filesystem::path>& Requests() const { return _requests; }

private:
    std::vector<std::filesystem::path> _requests;
};

}  // namespace Engine
