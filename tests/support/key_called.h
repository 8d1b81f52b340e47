#pragma once
// A physical key by its name in the key-name table, for tests that press keys as a player does.
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "engine/actions/key_names.h"

inline Engine::Key KeyCalled(std::string_view name) {
    std::optional<Engine::Key> key = Engine::KeyNamed(name);
    if (!key) ADD_FAILURE() << "no key is called " << name;
    return key.value_or(Engine::Key::None);
}
