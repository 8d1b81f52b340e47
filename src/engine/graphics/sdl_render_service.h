#pragma once
// Draws the frame's list into an SdlWindow with SDL_RenderGeometry, one call per batch,
// over the drawable area (letterboxed only for shapes beyond the logical screen's limits), and
// serves screen captures before showing the frame. A frame that would look like the one shown is
// not drawn again (unless a capture waits or the window lost its picture).
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/graphics/frame_statistics.h"
#include "engine/graphics/render_service.h"
#include "engine/graphics/screen_capture.h"
#include "engine/graphics/shown_frame.h"
#include "engine/util/file_writer.h"

struct SDL_Rect;
struct SDL_Surface;
struct SDL_Texture;

namespace Engine {

class PrescaledTextures;
class ScaledBands;
class SdlWindow;

class SdlRenderService : public RenderService {
public:
    explicit SdlRenderService(SdlWindow& window);
    ~SdlRenderService() override;

    Viewport OutputViewport() const override;
    // Queues a capture of the next drawn frame.
    void QueueCapture(FileArea folder, std::filesystem::path file);
    // Draw calls of the last frame drawn (one per batch, plus the clears).
    size_t LastDrawCalls() const { return _drawCalls; }

protected:
    void Draw(const DrawList& list, Color background) override;
    void PicturesForgotten() override { DropUnusedTextures(); }

private:
    struct Texture;
    SDL_Texture* TextureFor(const std::shared_ptr<const Image>& image);
    // A texture of the picture, on the software renderer in the window's layout.
    SDL_Texture* MakeTexture(SDL_Surface* pixels, bool opaque) const;
    void DropUnusedTextures();
    // Black letterbox bars, then the background over the screen unless the list's first quad
    // covers it; returns the calls made.
    size_t ClearScreen(const SDL_Rect& screen, Color background, bool covered);
    void WriteCaptures();

    SdlWindow& _window;
    std::unordered_map<uint64_t, std::unique_ptr<Texture>> _textures;
    FrameStatistics _statistics;
    ShownFrame _shown;
    std::unique_ptr<PrescaledTextures> _prescaled;  // the software renderer's
    std::unique_ptr<ScaledBands> _bands;            // the software renderer's
    std::vector<std::pair<FileArea, std::filesystem::path>> _captures;
    size_t _drawCalls = 0;
    int64_t _frames = 0;
    bool _reportedDrawError = false;
};

// The window's screen capture: forwards requests to the render service that draws the frame. A
// relative path lands below `folder` (the user's data folder), never in the working directory.
class SdlScreenCapture : public ScreenCapture {
public:
    SdlScreenCapture(SdlRenderService& renderer, std::filesystem::path folder)
        : _renderer(renderer), _folder(std::move(folder)) {}
    void RequestCapture(std::filesystem::path file) override {
        _renderer.QueueCapture(FileArea(_folder), std::move(file));
    }

private:
    SdlRenderService& _renderer;
    std::filesystem::path _folder;
};

}  // namespace Engine
