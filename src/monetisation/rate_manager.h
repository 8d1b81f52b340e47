#pragma once
// Opens the game's page in the store app, where the player can rate it.
#include <string>

#include "engine/component.h"

class RateManager : public Engine::Component {
    SKIPMOOR_COMPONENT(RateManager)
public:
    static constexpr const char* STORE_LINK = "market://details?id=";

    void RateUs();

    std::string appId;
};
