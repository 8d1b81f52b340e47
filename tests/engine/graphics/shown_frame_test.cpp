/*
 * Checks how a ShownFrame decides whether a frame must be presented: Update compares the draw
 * list, background and window with those it was last given, answers true if they differ, and keeps
 * the new ones for the next call. Forget drops that memory, so the next frame counts as new.
 */
#include "engine/graphics/shown_frame.h"

#include <gtest/gtest.h>

#include <functional>

#include "graphics_fixture.h"

namespace Engine::Testing {
namespace {

constexpr std::array<Vec2, 4> UVS{Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 0}};
constexpr std::array<Vec2, 4> BOX{Vec2{10, 10}, Vec2{50, 10}, Vec2{50, 50}, Vec2{10, 50}};

struct Frame {
    std::shared_ptr<const Image> Picture;
    std::array<Vec2, 4> Corners = BOX;
    Color Tint;
    Color Background{0.2f, 0.3f, 0.4f, 1.0f};
    Viewport Window;
};

DrawList ListOf(const Frame& frame) {
    DrawList list;
    list.AddQuad(frame.Picture, frame.Corners, UVS, frame.Tint);
    return list;
}

TEST(ShownFrameTest, OnlyAFrameThatLooksDifferentIsShownAgain) {
    std::shared_ptr<const Image> picture = SolidImage(4, 4, 255, "Picture");
    // The same picture held again is the same frame; any change to what is seen is not.
    struct Case {
        const char* Change;
        std::function<void(Frame&)> Apply;
        bool Differs;
    };
    // Each change is applied to a copy of the first frame. The other picture has the same size,
    // fill and name as the first, yet must count as different, so equal attributes are not enough.
    const Case cases[] = {
        {"nothing, the picture held anew", [&](Frame& f) { f.Picture = picture; }, false},
        {"a corner moved", [](Frame& f) { f.Corners[2].x += 0.5f; }, true},
        {"a fade", [](Frame& f) { f.Tint.a = 0.5f; }, true},
        {"another picture", [](Frame& f) { f.Picture = SolidImage(4, 4, 255, "Picture"); }, true},
        {"plain colour", [](Frame& f) { f.Picture = nullptr; }, true},
        {"the background", [](Frame& f) { f.Background.r = 0.0f; }, true},
        {"the window's size", [](Frame& f) { f.Window.WindowWidth = 2400; }, true},
    };
    for (const Case& change : cases) {
        // A fresh object for each case has nothing to compare with, so its first Update must
        // answer true.
        ShownFrame shown;
        Frame first;
        first.Picture = picture;
        EXPECT_TRUE(shown.Update(ListOf(first), first.Background, first.Window));
        Frame next = first;
        change.Apply(next);
        EXPECT_EQ(shown.Update(ListOf(next), next.Background, next.Window), change.Differs)
            << change.Change;
        // What was shown last is what the next frame is compared with.
        EXPECT_FALSE(shown.Update(ListOf(next), next.Background, next.Window)) << change.Change;
        // The same frame was just refused; after Forget it must be accepted again.
        shown.Forget();
        EXPECT_TRUE(shown.Update(ListOf(next), next.Background, next.Window)) << change.Change;
    }
}

TEST(ShownFrameTest, AQuadMoreOrLessIsADifferentFrame) {
    ShownFrame shown;
    DrawList list;
    list.AddQuad(nullptr, BOX, UVS, Color{});
    EXPECT_TRUE(shown.Update(list, Color{}, Viewport{}));
    // This quad equals the first, so only the count tells the frames apart. The same list is
    // altered between calls, so the comparison needs a record that doesn't change along with it.
    list.AddQuad(nullptr, BOX, UVS, Color{});
    EXPECT_TRUE(shown.Update(list, Color{}, Viewport{}));
    list.Clear();
    EXPECT_TRUE(shown.Update(list, Color{}, Viewport{}));
    EXPECT_FALSE(shown.Update(list, Color{}, Viewport{}));
}

}  // namespace
}  // namespace Engine::Testing
