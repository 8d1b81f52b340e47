// The reader of the headless game's scripts on arbitrary text: it either gives steps, each with
// a line inside the text and a wait within an hour, or raises a ScriptError naming the script
// and a line; nothing else may escape.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "headless/script.h"

using namespace Skipmoor::Headless;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<Step> steps;
    try {
        steps = ParseScript(text, "fuzz.txt");
    } catch (const ScriptError& error) {
        if (std::string_view(error.what()).rfind("fuzz.txt:", 0) != 0) std::abort();
        return 0;
    }
    const long lines = static_cast<long>(std::count(text.begin(), text.end(), '\n')) + 1;
    for (const Step& step : steps) {
        if (step.Line < 1 || step.Line > lines) std::abort();
        if (step.Kind == StepKind::Wait && (step.Frames < 0 || step.Frames > 3600 * 60))
            std::abort();
    }
    return 0;
}
