/*
 * Turns the stored language choice into a catalogue code and switches the engine's texts to it
 * when another code is in use.
 */
#include "game_ui/languages.h"

#include <string_view>

#include "engine/lang/language.h"
#include "engine/util/log.h"
#include "game_core/stored_keys.h"

namespace Skipmoor::Languages {

// Fails the build when a line is added to LINES without raising the option's Highest to match, or
// when no stored option has the language key.
static_assert(
    [] {
        for (const StoredKeys::StoredOption& option : StoredKeys::STORED_OPTIONS)
            if (std::string_view(option.Key) == StoredKeys::LANGUAGE)
                return option.Highest == COUNT;
        return false;
    }(),
    "the stored language choice runs over the lines of the table");

std::string CodeFor(int32_t choice, const std::vector<std::string>& wanted) {
    // Choices count from 1: 2 gives LINES[1], "de". Zero and numbers outside the table go on to
    // the match below.
    if (choice >= 1 && choice <= COUNT) return LINES[choice - 1].Code;
    std::vector<std::string> offered;
    for (const Line& line : LINES) offered.emplace_back(line.Code);
    const std::string match = Engine::Language::Match(wanted, offered);
    return match.empty() ? "en" : match;
}

void ApplyStored() {
    const std::string code =
        CodeFor(StoredKeys::ReadOption(StoredKeys::LANGUAGE), Engine::Language::Preferred());
    if (code != Engine::Language::Current() && Engine::Language::Use(code))
        Engine::Log::Info("Texts in " + code);
}

}  // namespace Skipmoor::Languages
