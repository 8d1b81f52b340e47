#pragma once
// Writes the first-run values of the stored keys. They fill in only keys that are absent: a
// value stored before the first-run mark (progress won with --level before the title ever ran)
// is kept. `settettings`, a designer's reset, writes them over whatever is stored.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/component.h"

class SetSettings : public Engine::Component {
    SKIPMOOR_COMPONENT(SetSettings)
public:
    void Start() override;
    // Stores every first-run value, replacing what is stored.
    void SaveSettings();
    void LoadSettings() {}

    bool settettings = false;
    int32_t current_progress = 1;
    int32_t current_page = 0;
    int32_t bestscore = 0;

private:
    // The first-run values: all of them, or those of keys absent from the store.
    std::vector<std::pair<std::string, int32_t>> FirstRunValues(bool all) const;
};
