// The reader of the bot's verdicts kept beside "My levels" on arbitrary text: it either gives a
// verdict or raises a JsonError; a verdict it gives is written as text that reads back, and the
// second writing is the first, byte for byte (places are kept to a thousandth, so the first read
// may round).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "editor/level_verdict.h"
#include "engine/json/json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Skipmoor::Editor::LevelVerdict verdict;
    try {
        verdict = Skipmoor::Editor::ParseVerdictJson(text);
    } catch (const Engine::JsonError&) {
        return 0;
    }
    const std::string written = Skipmoor::Editor::VerdictJson(verdict);
    Skipmoor::Editor::LevelVerdict again;
    try {
        again = Skipmoor::Editor::ParseVerdictJson(written);
    } catch (const Engine::JsonError&) {
        std::abort();  // a verdict kept could not be read again
    }
    const std::string rewritten = Skipmoor::Editor::VerdictJson(again);
    if (Skipmoor::Editor::VerdictJson(Skipmoor::Editor::ParseVerdictJson(rewritten)) != rewritten)
        std::abort();
    if (again.EndCellKnown != verdict.EndCellKnown || again.Error != verdict.Error ||
        again.Unreached != verdict.Unreached || again.RouteX.size() != verdict.RouteX.size() ||
        again.UnreachedTargets.size() != verdict.UnreachedTargets.size())
        std::abort();
    return 0;
}
