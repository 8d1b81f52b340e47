/*
 * Feeds SDL events to the input translator and checks the input state it writes for keys, touches,
 * mouse, window, game controllers and dropped items. Most events are built by hand and handed
 * straight to the translator; controller events come from SDL's own queue after virtual pads are
 * plugged in and changed. The translator lives through a whole test and remembers fingers, pads
 * and the window size between events, while the state is passed in with each event.
 * ClearFrameEvents() marks the end of a frame: one-frame facts such as presses and ended touches
 * go, and what is still held stays.
 */
#include "engine/input_sdl/sdl_input.h"
#include "support/key_called.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;

namespace {

// The repeat flag marks the extra key-down events a system sends while a key is held. The scancode
// is the physical place and the keycode is what the layout calls it; tests set them apart to show
// which one counts.
SDL_Event KeyEvent(Uint32 type, SDL_Scancode scancode, SDL_Keycode keycode = SDLK_UNKNOWN,
                   bool repeat = false) {
    SDL_Event event{};
    event.type = type;
    event.key.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = keycode;
    return event;
}

// Positions are fractions of the window from 0 to 1, with y growing downward as SDL reports it. A
// finger is told apart by device and finger id together, so the device can be set too.
SDL_Event FingerEvent(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 1) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.type = type;
    event.tfinger.touchId = device;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

// Positions are in window points, not drawable pixels. The which argument names the mouse;
// SDL_TOUCH_MOUSEID there marks a click that SDL made out of a touch.
SDL_Event MouseButtonEvent(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.type = type;
    event.button.which = which;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// The two data values carry the new width and height for a size change and stay zero for events
// that need none.
SDL_Event WindowEvent(Uint8 what, int data1 = 0, int data2 = 0) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    event.window.data1 = data1;
    event.window.data2 = data2;
    return event;
}

// Holds one translator, viewport and state for a test, so that events fed one after another build
// on each other. A test that needs a clean result passes its own state to HandleEvent instead of
// using Feed.
struct SdlInputTest : ::testing::Test {
    void Feed(const SDL_Event& event) { input.HandleEvent(event, viewport, state); }
    // What the world does at the end of every frame.
    void EndFrame() { state.ClearFrameEvents(); }
    const Touch* TouchAt(size_t index) const {
        return index < state.Touches.size() ? &state.Touches[index] : nullptr;
    }

    SdlInput input;
    // The expected positions in tests that leave this alone rest on a default of 1280 x 720.
    Viewport viewport;
    InputState state;
};

TEST_F(SdlInputTest, AKeyHeldThroughKeyRepeatsWentDownOnlyInItsFirstFrame) {
    int downs = 0;
    int helds = 0;
    Feed(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE, SDLK_SPACE));
    for (int frame = 0; frame < 4; ++frame) {
        // Frame 0 has the real press and frames 1 to 3 have repeats. Adding up the bits gives 1
        // for down and 4 for held; a repeat taken for a new press would raise the first sum.
        if (frame > 0) Feed(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE, SDLK_SPACE, true));
        downs += state.KeysDown[static_cast<size_t>(KeyCalled("Space"))];
        helds += state.KeysHeld[static_cast<size_t>(KeyCalled("Space"))];
        EndFrame();
    }
    Feed(KeyEvent(SDL_KEYUP, SDL_SCANCODE_SPACE, SDLK_SPACE));
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(helds, 4);
    EXPECT_TRUE(state.KeysUp[static_cast<size_t>(KeyCalled("Space"))]);
    EXPECT_FALSE(state.KeysHeld[static_cast<size_t>(KeyCalled("Space"))]);
    EXPECT_EQ(state.LastDevice, InputState::Device::Keyboard);
}

TEST_F(SdlInputTest, KeysGoByPhysicalPlaceWhateverTheLayoutCallsThem) {
    struct Case {
        SDL_Scancode scancode;
        SDL_Keycode keycode;  // what an AZERTY (or a phone) layout reports there
        Key key;
    };
    // The keycodes disagree with the expected keys on purpose: a translator going by keycode would
    // turn the first row into Q. The back key of a phone counts as Escape.
    const Case cases[] = {
        {SDL_SCANCODE_A, SDLK_q, KeyCalled("A")},  // AZERTY's Q sits where a US board has A
        {SDL_SCANCODE_W, SDLK_z, KeyCalled("W")},
        {SDL_SCANCODE_AC_BACK, SDLK_AC_BACK, KeyCalled("Escape")},
        {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KeyCalled("Enter")},
        {SDL_SCANCODE_RALT, SDLK_MODE, KeyCalled("Right Alt")},
        {SDL_SCANCODE_Q, SDLK_a, KeyCalled("Q")},  // every key counts, named by the game or not
        {SDL_SCANCODE_F7, SDLK_F7, KeyCalled("F7")},
    };
    for (const Case& c : cases) {
        // A new state for each row makes the count of one meaningful, since keys from earlier rows
        // would otherwise still be held.
        InputState fresh;
        input.HandleEvent(KeyEvent(SDL_KEYDOWN, c.scancode, c.keycode), viewport, fresh);
        EXPECT_EQ(fresh.KeysHeld.count(), 1u) << SDL_GetScancodeName(c.scancode);
        EXPECT_TRUE(fresh.KeysHeld[static_cast<size_t>(c.key)]) << SDL_GetScancodeName(c.scancode);
    }
    // SDL's unknown scancode is no key.
    Feed(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_UNKNOWN, SDLK_UNKNOWN));
    EXPECT_TRUE(state.KeysHeld.none());
}

TEST_F(SdlInputTest, TwoFingersAreTrackedIndependently) {
    Feed(FingerEvent(SDL_FINGERDOWN, 7, 0.25f, 0.5f));
    Feed(FingerEvent(SDL_FINGERDOWN, 3, 0.75f, 0.5f));
    ASSERT_EQ(state.Touches.size(), 2u);
    int64_t first = state.Touches[0].FingerId;
    int64_t second = state.Touches[1].FingerId;
    EXPECT_NE(first, second);
    EXPECT_TRUE(state.Touches[0].Began && state.Touches[1].Began);
    EndFrame();

    // Finger 3 goes to the top right and finger 7 lifts at the bottom. The state's y grows upward,
    // so (1, 0) becomes (1280, 720) and (0.25, 1) becomes (320, 0).
    Feed(FingerEvent(SDL_FINGERMOTION, 3, 1.0f, 0.0f));
    Feed(FingerEvent(SDL_FINGERUP, 7, 0.25f, 1.0f));
    ASSERT_EQ(state.Touches.size(), 2u);
    EXPECT_EQ(state.Touches[0].FingerId, first);
    // An ended touch stays in the list until the frame ends, so that the game can still see the
    // lift and its last position.
    EXPECT_TRUE(state.Touches[0].Ended);
    EXPECT_EQ(state.Touches[0].Position, (Vec2{320, 0}));
    EXPECT_EQ(state.Touches[1].FingerId, second);
    EXPECT_FALSE(state.Touches[1].Began || state.Touches[1].Ended);
    EXPECT_EQ(state.Touches[1].Position, (Vec2{1280, 720}));
    EndFrame();

    ASSERT_EQ(state.Touches.size(), 1u);
    EXPECT_EQ(state.Touches[0].FingerId, second);
    // The same finger of another touch device is another touch.
    Feed(FingerEvent(SDL_FINGERDOWN, 3, 0.5f, 0.5f, 2));
    ASSERT_EQ(state.Touches.size(), 2u);
    // Finger 3 of device 1 is still down, so taking the SDL finger id alone as the key would mix
    // up the two touches.
    EXPECT_NE(state.Touches[1].FingerId, second);
}

TEST_F(SdlInputTest, AFingerThatLiftsAndTouchesAgainInOneFrameIsTwoPresses) {
    Feed(FingerEvent(SDL_FINGERDOWN, 0, 0.5f, 0.5f));
    Feed(FingerEvent(SDL_FINGERUP, 0, 0.5f, 0.5f));
    Feed(FingerEvent(SDL_FINGERDOWN, 0, 0.5f, 0.5f));
    ASSERT_EQ(state.Touches.size(), 2u);
    // The lift closes the first entry without removing it, and the next press gets an entry of its
    // own; reusing the old one would lose a tap.
    EXPECT_TRUE(state.Touches[0].Began && state.Touches[0].Ended);
    EXPECT_TRUE(state.Touches[1].Began && !state.Touches[1].Ended);
    EndFrame();
    EXPECT_EQ(state.Touches.size(), 1u);
}

TEST_F(SdlInputTest, APressWhoseLiftWasLostEndsWhenTheFingerTouchesAgain) {
    Feed(FingerEvent(SDL_FINGERDOWN, 0, 0.5f, 0.5f));
    EndFrame();
    // No lift came for the earlier press. The new one must end it first, or the old touch would
    // stay down for good.
    Feed(FingerEvent(SDL_FINGERDOWN, 0, 0.1f, 0.1f));
    ASSERT_EQ(state.Touches.size(), 2u);
    EXPECT_TRUE(state.Touches[0].Ended);
    EXPECT_TRUE(state.Touches[1].Began);
    EndFrame();
    EXPECT_EQ(state.Touches.size(), 1u);
}

TEST_F(SdlInputTest, FingersNeverSeenTouchingDownAreIgnored) {
    Feed(FingerEvent(SDL_FINGERMOTION, 4, 0.5f, 0.5f));
    Feed(FingerEvent(SDL_FINGERUP, 4, 0.5f, 0.5f));
    // A touch starts with a finger-down event; motion or a lift alone must not create one.
    EXPECT_TRUE(state.Touches.empty());
}

TEST_F(SdlInputTest, TouchAndMouseAreMappedThroughTheViewport) {
    viewport = {1600, 720};  // a wider logical screen, no bars
    Feed(FingerEvent(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
    Feed(FingerEvent(SDL_FINGERDOWN, 2, 0.0f, 0.0f));  // the screen's top-left corner
    Feed(FingerEvent(SDL_FINGERDOWN, 3, 1.0f, 1.0f));  // its bottom-right one
    ASSERT_EQ(state.Touches.size(), 3u);
    EXPECT_EQ(state.Touches[0].Position, (Vec2{800, 360}));
    EXPECT_EQ(state.Touches[1].Position, (Vec2{0, 720}));
    EXPECT_EQ(state.Touches[2].Position, (Vec2{1600, 0}));

    // High-DPI: the window is 800 x 360 points over 1600 x 720 drawable pixels.
    input.SetWindowSize(800, 360);
    Feed(MouseButtonEvent(SDL_MOUSEBUTTONDOWN, 400, 180));
    // 400 of 800 points is half the width, so 800 of 1600; 180 of 360 is half the height, so 360
    // of 720.
    EXPECT_EQ(state.Pointer, (Vec2{800, 360}));
    EXPECT_TRUE(state.MouseDown[static_cast<size_t>(MouseButton::Left)]);
    // A size-changed event tells the new size in points.
    Feed(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 1600, 720));
    // With the old window size these points would map to the bottom-right corner (1600, 0) instead
    // of the middle.
    Feed(MouseButtonEvent(SDL_MOUSEBUTTONUP, 800, 360));
    EXPECT_EQ(state.Pointer, (Vec2{800, 360}));
}

// A tap is a touch, never also a mouse click; a click is a click, never also a touch: the
// on-screen buttons show after the one and not after the other (InputState::LastDevice).
TEST_F(SdlInputTest, SyntheticMouseFromTouchAndTouchFromMouseDoNotDoubleTheInput) {
    Feed(FingerEvent(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
    // SDL can send a mouse click of its own for the same tap. Its mouse id gives it away, and it
    // must change neither the buttons nor the last device.
    Feed(MouseButtonEvent(SDL_MOUSEBUTTONDOWN, 640, 360, SDL_TOUCH_MOUSEID));
    EXPECT_EQ(state.Touches.size(), 1u);
    EXPECT_TRUE(state.MouseHeld.none());
    EXPECT_EQ(state.LastDevice, InputState::Device::Touch);

    // A separate state, so the touch above cannot hide what the click does.
    InputState clicked;
    input.HandleEvent(MouseButtonEvent(SDL_MOUSEBUTTONDOWN, 640, 360), viewport, clicked);
    input.HandleEvent(FingerEvent(SDL_FINGERDOWN, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID), viewport,
                      clicked);
    EXPECT_TRUE(clicked.Touches.empty());
    EXPECT_TRUE(clicked.MouseHeld[static_cast<size_t>(MouseButton::Left)]);
    EXPECT_EQ(clicked.LastDevice, InputState::Device::Mouse);

    // A touch screen the system reports as a mouse (skipmoor --touch-screen).
    InputState pressed;
    // The setting sits in the state and not in the translator. With it a real mouse press counts
    // as touch for the last device.
    pressed.MouseIsTouch = true;
    input.HandleEvent(MouseButtonEvent(SDL_MOUSEBUTTONDOWN, 640, 360), viewport, pressed);
    EXPECT_EQ(pressed.LastDevice, InputState::Device::Touch);
}

TEST_F(SdlInputTest, WindowCloseAsksToQuitAndFocusLossIsReportedForOneFrame) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Feed(quit);
    Feed(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_TRUE(state.QuitRequested);
    EXPECT_TRUE(state.FocusLost);
    EndFrame();
    EXPECT_FALSE(state.FocusLost);
}

// Game controllers through SDL's virtual joysticks: real plug and unplug events, no hardware.
struct GamepadTest : SdlInputTest {
    // SDL is started once for all the tests of this fixture, and stopped after the last one.
    static void SetUpTestSuite() {
        ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    }
    static void TearDownTestSuite() { SDL_Quit(); }

    // Plugs in a pad and returns its joystick, opened for setting its buttons.
    SDL_Joystick* Plug() {
        // This is a device index, which can shift as pads come and go, so it is used at once to
        // open the joystick and not kept.
        int index =
            SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                      SDL_CONTROLLER_BUTTON_MAX, 0);
        EXPECT_GE(index, 0) << SDL_GetError();
        SDL_Joystick* joystick = SDL_JoystickOpen(index);
        // Hands the plug-in event to the translator, which knows nothing of the pad until then.
        Pump();
        return joystick;
    }
    void Unplug(SDL_Joystick* joystick) {
        // Read before closing, because the handle is no longer valid afterwards. The instance id
        // stays with the pad, and the loop below uses it to find the pad's present device index.
        SDL_JoystickID instance = SDL_JoystickInstanceID(joystick);
        SDL_JoystickClose(joystick);
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == instance) SDL_JoystickDetachVirtual(i);
        Pump();
    }
    // Polling also makes SDL update its joysticks, so values set on a virtual pad reach the state
    // after this call and not before.
    void Pump() {
        SDL_Event event;
        while (SDL_PollEvent(&event)) Feed(event);
    }
    bool Held(GamepadButton button) const { return state.PadHeld[static_cast<size_t>(button)]; }
    bool Down(GamepadButton button) const { return state.PadDown[static_cast<size_t>(button)]; }
    float Axis(PadAxis axis) const { return state.PadAxes[static_cast<size_t>(axis)]; }
};

TEST_F(GamepadTest, APadPluggedInWhileRunningDrivesTheStateUntilItIsUnplugged) {
    EXPECT_FALSE(state.GamepadConnected);
    SDL_Joystick* pad = Plug();
    EXPECT_TRUE(state.GamepadConnected);
    EXPECT_EQ(input.ConnectedGamepadCount(), 1u);

    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_PRESSED);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    // SDL's stick y grows downward, so the lowest raw value has to arrive as +1.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, -32768);  // pushed up
    Pump();
    EXPECT_TRUE(Held(GamepadButton::A) && Down(GamepadButton::A));
    EXPECT_TRUE(Held(GamepadButton::DpadLeft));
    EXPECT_TRUE(Held(GamepadButton::RightShoulder));
    EXPECT_FLOAT_EQ(Axis(PadAxis::LeftX), 1.0f);
    EXPECT_FLOAT_EQ(Axis(PadAxis::LeftY), 1.0f) << "y grows upward";
    EXPECT_EQ(state.LastDevice, InputState::Device::Gamepad);
    EndFrame();
    Pump();
    // The button is still held although no new event came for it; the press itself belonged to the
    // frame before.
    EXPECT_TRUE(Held(GamepadButton::A));
    EXPECT_FALSE(Down(GamepadButton::A));

    Unplug(pad);
    EXPECT_FALSE(state.GamepadConnected);
    // No release was sent for the three buttons or the stick, so unplugging has to clear them
    // itself, or the player would keep moving.
    EXPECT_TRUE(state.PadHeld.none());
    EXPECT_EQ(Axis(PadAxis::LeftX), 0.0f);
    EXPECT_EQ(Axis(PadAxis::LeftY), 0.0f);

    Plug();
    EXPECT_TRUE(state.GamepadConnected);
}

TEST_F(GamepadTest, ASecondPadTakesOverOnlyWhenTheFirstIsUnplugged) {
    SDL_Joystick* first = Plug();
    SDL_Joystick* second = Plug();
    EXPECT_EQ(input.ConnectedGamepadCount(), 2u);
    SDL_JoystickSetVirtualButton(second, SDL_CONTROLLER_BUTTON_B, SDL_PRESSED);
    Pump();
    // The first pad drives the state as long as it is connected, and input from the second is
    // passed over.
    EXPECT_FALSE(Held(GamepadButton::B));

    Unplug(first);
    EXPECT_TRUE(state.GamepadConnected);
    SDL_JoystickSetVirtualButton(second, SDL_CONTROLLER_BUTTON_B, SDL_RELEASED);
    SDL_JoystickSetVirtualButton(second, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);
    Pump();
    EXPECT_TRUE(Held(GamepadButton::Start));
    Unplug(second);
}

TEST_F(GamepadTest, TheStickReadsZeroInsideTheDeadZoneAndStretchesBeyondIt) {
    SDL_Joystick* pad = Plug();
    struct Case {
        Sint16 raw;
        float value;
    };
    // The values fit a dead zone of a quarter: 8000 / 32767 is about 0.244 and reads 0, while
    // 16384 is about 0.5 and gives (0.5 - 0.25) / 0.75 = 1/3. Stretching lets the output grow from
    // 0 at the edge of the zone with no jump.
    const Case cases[] = {
        {0, 0.0f},     {8000, 0.0f},    {-8000, 0.0f}, {16384, 1.0f / 3.0f},
        {32767, 1.0f}, {-32768, -1.0f},
    };
    for (const Case& c : cases) {
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, c.raw);
        Pump();
        EXPECT_NEAR(Axis(PadAxis::LeftX), c.value, 1e-3f) << c.raw;
    }
    Unplug(pad);
}

TEST_F(SdlInputTest, AFileOrATextDroppedOnTheWindowIsThereForItsFrame) {
    for (const auto& [type, what] : {std::pair{SDL_DROPFILE, "/home/player/Hill.skipmoor-level"},
                                     std::pair{SDL_DROPTEXT, "https://host/index.html#lv=AQ"}}) {
        SDL_Event drop{};
        drop.type = type;
        // The translator takes ownership, so the text must come from SDL's allocator; a string
        // literal could not be freed.
        drop.drop.file = SDL_strdup(what);
        Feed(drop);  // takes the text SDL made
    }
    // Each kind lands in its own list, so one file and one text leave one entry in each.
    EXPECT_EQ(state.DroppedFiles, std::vector<std::string>{"/home/player/Hill.skipmoor-level"});
    EXPECT_EQ(state.DroppedTexts, std::vector<std::string>{"https://host/index.html#lv=AQ"});
    state.ClearFrameEvents();
    EXPECT_TRUE(state.DroppedFiles.empty());
    EXPECT_TRUE(state.DroppedTexts.empty());
}

}  // namespace

// The pad's family, from the vendor and product SDL reads off it, names its buttons.
TEST_F(GamepadTest, ThePadsFamilyAsSdlReportsItIsKeptForTheButtonNames) {
    // Vendor and product are the USB ids that the virtual pad will report, and the family is the
    // expected answer.
    struct Case {
        uint16_t Vendor, Product;
        PadFamily Family;
    } cases[] = {{0x054C, 0x09CC, PadFamily::Shapes},    // a DualShock 4
                 {0x057E, 0x2009, PadFamily::Nintendo},  // a Switch Pro Controller
                 {0x045E, 0x02EA, PadFamily::Letters}};  // an Xbox One pad
    for (const Case& c : cases) {
        SDL_VirtualJoystickDesc desc{};
        // SDL checks this number to know the layout of the struct, and refuses a description that
        // leaves it at zero.
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.vendor_id = c.Vendor;
        desc.product_id = c.Product;
        // The shorter attach call used by Plug() has no place for vendor and product ids, so this
        // test builds its pads itself.
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(index, 0) << SDL_GetError();
        SDL_Joystick* pad = SDL_JoystickOpen(index);
        Pump();
        EXPECT_EQ(state.PadLabels, c.Family) << c.Vendor << ":" << c.Product;
        // Each pad is removed before the next is plugged in, because a first pad still connected
        // would keep the later one from taking over.
        Unplug(pad);
        EXPECT_EQ(state.PadLabels, PadFamily::Letters) << "no pad: letters";
    }
}
