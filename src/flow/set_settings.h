#pragma once
// Writes the first-run values of the stored keys.
#include <cstdint>

#include "platform/component.h"

class SetSettings : public Engine::Component {
    SKIPMOOR_COMPONENT(SetSettings)
public:
    void Start() override;
    void SaveSettings();
    void LoadSettings() {}

    bool settettings = false;
    int32_t current_progress = 1;
    int32_t current_page = 0;
    int32_t bestscore = 0;
};
