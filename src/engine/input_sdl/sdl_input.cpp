/*
 * Folds SDL events, one at a time, into the InputState the caller passes in. HandleEvent picks a
 * handler by event type; positions go through the viewport, keys and mouse buttons through small
 * tables, and pad axes through a dead zone. Between events the object keeps the fingers that are
 * down, the open controllers in order of connection and the window's size in points. The front
 * controller alone moves buttons and axes, so adding or removing pads also decides whose labels
 * the state shows.
 */
#include "engine/input_sdl/sdl_input.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/util/log.h"

namespace Engine {
namespace {

// SDL's numbers are cast straight to Key and used directly as places in PadHeld, PadDown and
// PadAxes, so both sides must agree in count. The DpadRight and TriggerRight checks can also catch
// a changed order, which the counts alone would miss.
static_assert(KEY_COUNT == SDL_NUM_SCANCODES);
static_assert(static_cast<int>(GamepadButton::Count) == SDL_CONTROLLER_BUTTON_MAX);
static_assert(static_cast<int>(GamepadButton::DpadRight) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
static_assert(static_cast<int>(PadAxis::Count) == SDL_CONTROLLER_AXIS_MAX);
static_assert(static_cast<int>(PadAxis::TriggerRight) == SDL_CONTROLLER_AXIS_TRIGGERRIGHT);

// Keys that are one key to the game: the phone's back key is Escape, the keypad's Enter is Enter.
constexpr std::pair<SDL_Scancode, SDL_Scancode> SAME_KEYS[] = {
    {SDL_SCANCODE_AC_BACK, SDL_SCANCODE_ESCAPE},
    {SDL_SCANCODE_KP_ENTER, SDL_SCANCODE_RETURN},
};

// Buttons that are not in this table, such as the side buttons, are ignored by HandleMouseButton.
constexpr std::pair<Uint8, MouseButton> MOUSE_BUTTONS[] = {
    {SDL_BUTTON_LEFT, MouseButton::Left},
    {SDL_BUTTON_RIGHT, MouseButton::Right},
    {SDL_BUTTON_MIDDLE, MouseButton::Middle},
};

// Linear search that returns the first match, or nothing. Both sides are compared as int, so the
// value's type need not be the table's own.
template <class From, class To, size_t N, class Value>
std::optional<To> Lookup(const std::pair<From, To> (&table)[N], Value value) {
    for (const auto& [from, to] : table)
        if (static_cast<int>(from) == static_cast<int>(value)) return to;
    return std::nullopt;
}

// -1..1 from SDL's -32768..32767, with the dead zone cut out and the rest stretched back to 0..1.
float StickValue(Sint16 raw) {
    // -32768 / 32767 falls just below -1, hence the clamp. A raw 16384 is about 0.5, which becomes
    // (0.5 - 0.25) / 0.75, about 0.33; a raw 8000 is about 0.24 and reads as 0. Subtracting the
    // dead zone lets the value start from 0 at its edge instead of jumping to 0.25.
    float value = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
    float travel = std::abs(value);
    if (travel <= SdlInput::STICK_DEAD_ZONE) return 0.0f;
    return std::copysign((travel - SdlInput::STICK_DEAD_ZONE) / (1.0f - SdlInput::STICK_DEAD_ZONE),
                         value);
}

}  // namespace

SdlInput::~SdlInput() {
    // After SDL_Quit the controllers are gone already and their handles must not be touched.
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
    for (const Pad& pad : _pads) SDL_GameControllerClose(pad.Controller);
}

void SdlInput::SetWindowSize(int width, int height) {
    _windowWidth = width;
    _windowHeight = height;
}

std::optional<Key> SdlInput::KeyAt(SDL_Scancode scancode) {
    // Folding comes before the range check, so the check and the cast both see the final scancode.
    if (std::optional<SDL_Scancode> same = Lookup(SAME_KEYS, scancode)) scancode = *same;
    if (scancode <= SDL_SCANCODE_UNKNOWN || scancode >= SDL_NUM_SCANCODES) return std::nullopt;
    return static_cast<Key>(scancode);
}

void SdlInput::HandleEvent(const SDL_Event& event, const Viewport& viewport, InputState& state) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: state.QuitRequested = true; break;
        case SDL_WINDOWEVENT: HandleWindow(event.window, state); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(event.key, state); break;
        case SDL_TEXTINPUT:
            // Appended, not assigned: one piece of typed text can arrive as several events, as
            // when skipmoor_type_text splits it. Text that comes while no field asks for it is
            // dropped.
            if (Input::TextInputActive()) state.Text += event.text.text;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: HandleMouseButton(event.button, viewport, state); break;
        case SDL_MOUSEMOTION:
            // Motion that SDL makes up from a finger must not move the mouse pointer.
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                state.Pointer = PointsToScreen(static_cast<float>(event.motion.x),
                                               static_cast<float>(event.motion.y), viewport);
            break;
        // Turns add up, so several wheel events handled on the same state count together. preciseY
        // keeps the fractions of a notch that the whole-number y would lose.
        case SDL_MOUSEWHEEL:
            // A wheel set to turn the other way reports its turns flipped.
            state.Wheel += event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY
                                                                           : event.wheel.preciseY;
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event.tfinger, viewport, state); break;
        // For an added pad, which is a device index; for a removed one, and in button and axis
        // events, it is an instance id. The two are not interchangeable.
        case SDL_CONTROLLERDEVICEADDED: AddPad(event.cdevice.which, state); break;
        case SDL_CONTROLLERDEVICEREMOVED: RemovePad(event.cdevice.which, state); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: HandlePadButton(event.cbutton, state); break;
        case SDL_CONTROLLERAXISMOTION: HandlePadAxis(event.caxis, state); break;
        case SDL_DROPFILE:
        case SDL_DROPTEXT:
            if (event.drop.file)
                (event.type == SDL_DROPFILE ? state.DroppedFiles : state.DroppedTexts)
                    .emplace_back(event.drop.file);
            // The receiver of an SDL drop event owns its string, so it is freed here once it has
            // been read. This also covers the events PushDrop queues, whose string comes from
            // SDL_strdup. SDL_free accepts null.
            SDL_free(event.drop.file);
            break;
        default: break;
    }
}

void SdlInput::HandleWindow(const SDL_WindowEvent& window, InputState& state) {
    if (window.event == SDL_WINDOWEVENT_FOCUS_LOST) state.FocusLost = true;
    // SDL sends this event whether the user or the program changed the size; data1 and data2 are
    // the new width and height.
    if (window.event == SDL_WINDOWEVENT_SIZE_CHANGED) SetWindowSize(window.data1, window.data2);
}

void SdlInput::HandleKey(const SDL_KeyboardEvent& key, InputState& state) const {
    if (key.repeat) return;  // a held key is one press, however long the keyboard repeats it
    std::optional<Key> pressed = KeyAt(key.keysym.scancode);
    if (!pressed) return;
    if (key.type == SDL_KEYDOWN) state.Press(*pressed);
    else state.Release(*pressed);
}

void SdlInput::HandleMouseButton(const SDL_MouseButtonEvent& button, const Viewport& viewport,
                                 InputState& state) const {
    if (button.which == SDL_TOUCH_MOUSEID) return;  // the finger is already a touch
    std::optional<MouseButton> which = Lookup(MOUSE_BUTTONS, button.button);
    if (!which) return;
    Vec2 position =
        PointsToScreen(static_cast<float>(button.x), static_cast<float>(button.y), viewport);
    if (button.type == SDL_MOUSEBUTTONDOWN) state.PressMouse(*which, position);
    else state.ReleaseMouse(*which, position);
}

// Scales window points to drawable pixels, each axis on its own, before the viewport maps them. In
// a window 800 points wide with 1600 drawable pixels the scale is 2, so x = 100 becomes 200. A
// size that is still 0 gives a scale of 1 and avoids a division by zero.
Vec2 SdlInput::PointsToScreen(float x, float y, const Viewport& viewport) const {
    float scaleX =
        _windowWidth > 0 ? static_cast<float>(viewport.WindowWidth) / _windowWidth : 1.0f;
    float scaleY =
        _windowHeight > 0 ? static_cast<float>(viewport.WindowHeight) / _windowHeight : 1.0f;
    return viewport.WindowToScreen({x * scaleX, y * scaleY});
}

// _fingers ties SDL's pair of device and finger id to an id of our own, counted up from 1 and not
// reused. SDL may hand out the same finger id for a later press; the fresh id keeps that press
// apart from an ended touch still listed in state.Touches.
void SdlInput::HandleFinger(const SDL_TouchFingerEvent& finger, const Viewport& viewport,
                            InputState& state) {
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;  // the mouse is already a mouse
    // Finger positions are shares of the window, so they scale straight to drawable pixels.
    Vec2 position = viewport.WindowToScreen({finger.x * static_cast<float>(viewport.WindowWidth),
                                             finger.y * static_cast<float>(viewport.WindowHeight)});
    auto tracked = std::find_if(_fingers.begin(), _fingers.end(), [&](const Finger& f) {
        return f.Device == finger.touchId && f.Finger == finger.fingerId;
    });

    if (finger.type == SDL_FINGERDOWN) {
        // A finger that is down again without having been seen to lift lost its lift event
        // (the app went away mid-touch): that press ends here and a new one begins.
        if (tracked != _fingers.end()) {
            // The touch is ended before the erase, which makes tracked invalid.
            EndTouch(tracked->Id, position, state);
            _fingers.erase(tracked);
        }
        int64_t id = _nextFingerId++;
        _fingers.push_back({finger.touchId, finger.fingerId, id});
        state.Touches.push_back({id, position, true, false});
        state.LastDevice = InputState::Device::Touch;
        return;
    }
    // Motion or lift of a finger whose press was never seen (it touched down before the game
    // started listening) is ignored rather than invented.
    if (tracked == _fingers.end()) return;
    if (finger.type == SDL_FINGERUP) {
        EndTouch(tracked->Id, position, state);
        _fingers.erase(tracked);
    } else if (Touch* touch = FindTouch(tracked->Id, state)) {
        // If the state no longer holds an open touch with this id, the motion changes nothing.
        touch->Position = position;
    }
}

Touch* SdlInput::FindTouch(int64_t id, InputState& state) {
    auto touch = std::find_if(state.Touches.begin(), state.Touches.end(),
                              [&](const Touch& t) { return t.FingerId == id && !t.Ended; });
    return touch == state.Touches.end() ? nullptr : &*touch;
}

// Marks the touch instead of removing it, so whoever reads the state still sees a tap that began
// and ended between two readings, with its last position. A second call for the same id does
// nothing.
void SdlInput::EndTouch(int64_t id, Vec2 position, InputState& state) {
    if (Touch* touch = FindTouch(id, state)) {
        touch->Position = position;
        touch->Ended = true;
    }
}

// The default covers Xbox pads as well as types SDL cannot name.
PadFamily SdlInput::FamilyOf(SDL_GameController* controller) {
    switch (SDL_GameControllerGetType(controller)) {
        case SDL_CONTROLLER_TYPE_PS3:
        case SDL_CONTROLLER_TYPE_PS4:
        case SDL_CONTROLLER_TYPE_PS5: return PadFamily::Shapes;
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT:
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT:
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR: return PadFamily::Nintendo;
        default: return PadFamily::Letters;
    }
}

void SdlInput::AddPad(int deviceIndex, InputState& state) {
    // A device index is only a place in SDL's current list and can shift as devices come and go.
    // The instance id stays with the pad while it is connected, so it serves to recognise a pad
    // that is already open.
    SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (std::any_of(_pads.begin(), _pads.end(),
                    [&](const Pad& p) { return p.Instance == instance; }))
        return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::Error(std::string("Game controller could not be opened: ") + SDL_GetError());
        return;
    }
    // Taken from the opened controller, so the stored id is the one its later events carry.
    instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    _pads.push_back({controller, instance});
    state.GamepadConnected = true;
    // Labels follow the front pad, so plugging in a second one does not change them.
    state.PadLabels = FamilyOf(_pads.front().Controller);
    const char* name = SDL_GameControllerName(controller);
    Log::Info(std::string("Game controller connected: ") + (name ? name : "unnamed"));
}

void SdlInput::RemovePad(SDL_JoystickID instance, InputState& state) {
    auto pad = std::find_if(_pads.begin(), _pads.end(),
                            [&](const Pad& p) { return p.Instance == instance; });
    if (pad == _pads.end()) return;
    // Must be found out before the erase, which moves the next pad to the front.
    bool wasActive = pad == _pads.begin();
    SDL_GameControllerClose(pad->Controller);
    _pads.erase(pad);
    // The removed pad can send no more releases, so its held buttons and tilted sticks would
    // otherwise stay stuck in the state. When a pad further back leaves, the active pad's values
    // are kept.
    if (wasActive) {
        state.PadHeld.reset();
        state.PadAxes.fill(0.0f);
    }
    state.GamepadConnected = !_pads.empty();
    state.PadLabels = _pads.empty() ? PadFamily::Letters : FamilyOf(_pads.front().Controller);
    Log::Info("Game controller disconnected");
}

// The empty check must come first, as front() on an empty vector is undefined.
bool SdlInput::IsActivePad(SDL_JoystickID instance) const {
    return !_pads.empty() && _pads.front().Instance == instance;
}

void SdlInput::HandlePadButton(const SDL_ControllerButtonEvent& button, InputState& state) const {
    // The range check keeps the number usable as an index into PadHeld and PadDown.
    if (!IsActivePad(button.which) || button.button >= SDL_CONTROLLER_BUTTON_MAX) return;
    auto bit = static_cast<size_t>(button.button);
    if (button.type == SDL_CONTROLLERBUTTONDOWN) {
        // Only a change from up to down counts as a press; a repeated down event does not. A
        // release leaves PadDown alone, so a quick press and release handled before the state is
        // read is still seen.
        if (!state.PadHeld[bit]) state.PadDown[bit] = true;
        state.PadHeld[bit] = true;
        state.LastDevice = InputState::Device::Gamepad;
    } else {
        state.PadHeld[bit] = false;
    }
}

// Triggers pass through the same dead zone as sticks, so their first quarter of travel reads as 0.
// A left stick pulled fully down reports 32767, which becomes 1 and then -1 after the flip.
void SdlInput::HandlePadAxis(const SDL_ControllerAxisEvent& axis, InputState& state) const {
    if (!IsActivePad(axis.which) || axis.axis >= SDL_CONTROLLER_AXIS_MAX) return;
    float value = StickValue(axis.value);
    // SDL's sticks grow downward; the game's y grows upward.
    if (axis.axis == SDL_CONTROLLER_AXIS_LEFTY || axis.axis == SDL_CONTROLLER_AXIS_RIGHTY)
        value = -value;
    state.PadAxes[axis.axis] = value;
    // A stick resting in the dead zone must not claim the last-used device. A flipped zero is
    // -0.0f, which still compares equal to 0.
    if (value != 0.0f) state.LastDevice = InputState::Device::Gamepad;
}

}  // namespace Engine
