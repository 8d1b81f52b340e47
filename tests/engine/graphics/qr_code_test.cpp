#include "engine/graphics/qr_code.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

// Whether the 7 x 7 finder pattern of a QR code (a dark ring, a light ring, a dark 3 x 3 centre)
// starts at module (x, y) of a picture of one pixel a module.
bool FinderAt(const Engine::Image& picture, int x, int y) {
    for (int dy = 0; dy < 7; ++dy) {
        for (int dx = 0; dx < 7; ++dx) {
            const int ring = std::max(std::abs(dx - 3), std::abs(dy - 3));
            const bool dark = ring != 2;
            if ((picture.PixelColor(x + dx, y + dy)->r < 0.5f) != dark) return false;
        }
    }
    return true;
}

TEST(QrCode, ALinkBecomesASymbolWithItsFinderPatternsAndQuietZone) {
    const std::string link = "https://skipmoor.org/play/index.html#lv=" + std::string(320, 'A');
    const auto picture = Engine::QrCodePicture(link, 1);
    ASSERT_NE(picture, nullptr);
    const int side = picture->Width();
    EXPECT_EQ(picture->Height(), side);
    EXPECT_EQ((side - 8 - 17) % 4, 0) << "a symbol of 17 + 4n modules and 4 of quiet zone a side";
    EXPECT_TRUE(FinderAt(*picture, 4, 4));
    EXPECT_TRUE(FinderAt(*picture, side - 11, 4));
    EXPECT_TRUE(FinderAt(*picture, 4, side - 11));
    EXPECT_FALSE(FinderAt(*picture, side - 11, side - 11)) << "no finder in the fourth corner";
    for (int i = 0; i < side; ++i) EXPECT_GT(picture->PixelColor(i, 0)->r, 0.5f) << "quiet zone";

    EXPECT_EQ(Engine::QrCodePicture(link, 3)->Width(), side * 3);
    EXPECT_EQ(Engine::QrCodePicture(std::string(8000, 'x'), 1), nullptr) << "too long";
}

}  // namespace
