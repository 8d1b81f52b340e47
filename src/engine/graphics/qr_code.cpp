#include "engine/graphics/qr_code.h"

#include <qrencode.h>

#include <cstdint>
#include <vector>

namespace Engine {

namespace {

constexpr int QUIET_MODULES = 4;

}  // namespace

std::shared_ptr<Image> QrCodePicture(const std::string& text, int pixelsPerModule) {
    // Version 0: the smallest symbol that holds the text; L: the most room for it (a screen is
    // read without smudges).
    QRcode* code = QRcode_encodeString8bit(text.c_str(), 0, QR_ECLEVEL_L);
    if (!code) return nullptr;
    const int modules = code->width + 2 * QUIET_MODULES;
    const int side = modules * pixelsPerModule;
    std::vector<uint8_t> rgba(static_cast<size_t>(side) * side * 4, 255);
    for (int y = 0; y < code->width; ++y) {
        for (int x = 0; x < code->width; ++x) {
            // The lowest bit of a module's byte says whether it is dark.
            if ((code->data[y * code->width + x] & 1) == 0) continue;
            for (int py = 0; py < pixelsPerModule; ++py) {
                const int row = (y + QUIET_MODULES) * pixelsPerModule + py;
                for (int px = 0; px < pixelsPerModule; ++px) {
                    const int column = (x + QUIET_MODULES) * pixelsPerModule + px;
                    uint8_t* pixel = &rgba[(static_cast<size_t>(row) * side + column) * 4];
                    pixel[0] = pixel[1] = pixel[2] = 0;
                }
            }
        }
    }
    QRcode_free(code);
    return Image::FromPixels(side, side, rgba, "QR code");
}

}  // namespace Engine
