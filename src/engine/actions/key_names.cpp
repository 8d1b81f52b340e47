#include "engine/actions/key_names.h"

#include <SDL_keyboard.h>

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace Engine {
namespace {

// The game's word where SDL's differs, and a name of its own for the one key that shares SDL's
// name with another (so that every name finds its key again).
constexpr std::pair<SDL_Scancode, std::string_view> OWN_KEY_NAMES[] = {
    {SDL_SCANCODE_RETURN, "Enter"},
    {SDL_SCANCODE_RETURN2, "Return 2"},
};

// In the order of GamepadButton.
constexpr std::array<std::string_view, static_cast<size_t>(GamepadButton::Count)> PAD_NAMES = {
    "A",
    "B",
    "X",
    "Y",
    "Back",
    "Guide",
    "Start",
    "Left stick",
    "Right stick",
    "Left shoulder",
    "Right shoulder",
    "D-pad up",
    "D-pad down",
    "D-pad left",
    "D-pad right",
    "Share",
    "Paddle 1",
    "Paddle 2",
    "Paddle 3",
    "Paddle 4",
    "Touchpad",
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

std::string KeyName(Key key) {
    const auto code = static_cast<size_t>(key);
    if (key == Key::None || code >= KEY_COUNT) return "";
    for (const auto& [scancode, name] : OWN_KEY_NAMES)
        if (static_cast<size_t>(scancode) == code) return std::string(name);
    return SDL_GetScancodeName(static_cast<SDL_Scancode>(code));
}

std::optional<Key> KeyNamed(std::string_view name) {
    for (const auto& [scancode, own] : OWN_KEY_NAMES)
        if (SameIgnoringCase(name, own)) return static_cast<Key>(scancode);
    const SDL_Scancode scancode = SDL_GetScancodeFromName(std::string(name).c_str());
    if (scancode == SDL_SCANCODE_UNKNOWN) return std::nullopt;
    return static_cast<Key>(scancode);
}

// The buttons whose names differ by family: A, B, X, Y, Back and Start, in that order.
constexpr std::array<std::string_view, 6> SHAPE_NAMES = {"Cross",    "Circle", "Square",
                                                         "Triangle", "Share",  "Options"};
constexpr std::array<std::string_view, 6> NINTENDO_NAMES = {"B", "A", "Y", "X", "Minus", "Plus"};

std::string_view PadButtonName(GamepadButton button, PadFamily family) {
    const auto index = static_cast<size_t>(button);
    if (index >= PAD_NAMES.size()) return "";
    const size_t face = index < 4                        ? index
                        : button == GamepadButton::Back  ? 4
                        : button == GamepadButton::Start ? 5
                                                         : SHAPE_NAMES.size();
    if (face < SHAPE_NAMES.size() && family == PadFamily::Shapes) return SHAPE_NAMES[face];
    if (face < NINTENDO_NAMES.size() && family == PadFamily::Nintendo) return NINTENDO_NAMES[face];
    return PAD_NAMES[index];
}

}  // namespace Engine
