/*
 * Turns script text into steps and plays them one at a time. ParseScript walks the lines, Words
 * cuts each into words and ParseStep makes a step of them; the helpers throw std::invalid_argument
 * without a position, which ParseScript turns into a ScriptError with name and line. A bad line
 * anywhere therefore yields no steps at all. In Perform, press and release only change the input
 * state, while wait, tap and click also run frames.
 */
#include "headless/script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/actions/key_names.h"
#include "engine/util/regular_file.h"

namespace Skipmoor::Headless {

namespace {

constexpr int FRAMES_PER_SECOND = HeadlessGame::FRAMES_PER_SECOND;
// The longest single wait: an hour of play.
constexpr double MAX_WAIT = 3600.0;

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    // Without a '#', find returns npos and substr keeps the whole line. A '#' inside a word cuts
    // it too: "click A#b" gives "click" and "A".
    std::string text = line.substr(0, line.find('#'));
    size_t at = 0;
    while ((at = text.find_first_not_of(" \t\r", at)) != std::string::npos) {
        // For a word that ends the line this is npos: substr stops at the end of the text, and the
        // next search from npos finds nothing and ends the loop.
        size_t end = text.find_first_of(" \t\r", at);
        words.push_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

int WaitFrames(const std::string& text) {
    double seconds = 0.0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // The number must fill the whole word, so "2s" is refused. The isfinite test is needed for
    // NaN, which from_chars accepts and which would pass both range comparisons.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(seconds) ||
        seconds < 0.0 || seconds > MAX_WAIT)
        throw std::invalid_argument("wait needs a number of seconds from 0 to 3600, not '" + text +
                                    "'");
    // Rounds to the nearest frame: 0.5 gives 30, 0.01 gives 1 and 0.008 gives 0. The longest wait
    // is 216000 frames, well within an int.
    return static_cast<int>(std::lround(seconds * FRAMES_PER_SECOND));
}

// A key's name may have several words ("Left Shift").
std::string KeyWords(const std::vector<std::string>& words) {
    // Needs at least two words, which ParseStep has checked. Joining with one space makes the name
    // independent of the spacing in the script.
    std::string name = words[1];
    for (size_t i = 2; i < words.size(); ++i) name += " " + words[i];
    return name;
}

Step ParseStep(const std::vector<std::string>& words, int line) {
    const std::string& verb = words[0];
    const bool keyStep = verb == "press" || verb == "release" || verb == "tap";
    if (words.size() < 2 || (words.size() > 2 && !keyStep))
        throw std::invalid_argument("'" + verb + "' takes one argument");
    const std::string& argument = words[1];
    if (verb == "wait") return {StepKind::Wait, line, WaitFrames(argument), {}, ""};
    if (verb == "click") return {StepKind::Click, line, 0, {}, argument};
    StepKind kind;
    if (verb == "press") kind = StepKind::Press;
    else if (verb == "release") kind = StepKind::Release;
    else if (verb == "tap") kind = StepKind::Tap;
    else
        throw std::invalid_argument("unknown step '" + verb +
                                    "' (wait, press, release, tap, click)");
    const std::string name = KeyWords(words);
    std::optional<Engine::Key> key = Engine::KeyNamed(name);
    if (!key) throw std::invalid_argument("unknown key '" + name + "'");
    return {kind, line, 0, *key, ""};
}

}  // namespace

std::vector<Step> ParseScript(std::string_view text, const std::string& name) {
    std::vector<Step> steps;
    int line = 0;
    for (size_t at = 0; at < text.size();) {
        ++line;
        // For a last line without a newline, find returns npos and min picks the text's size; at
        // then becomes size + 1, which ends the loop.
        size_t end = std::min(text.find('\n', at), text.size());
        std::vector<std::string> words = Words(std::string(text.substr(at, end - at)));
        at = end + 1;
        if (words.empty()) continue;
        try {
            steps.push_back(ParseStep(words, line));
        } catch (const std::invalid_argument& error) {
            throw ScriptError(name, line, error.what());
        }
    }
    return steps;
}

std::vector<Step> ReadScript(const std::string& path) {
    // A link to a script is fine; a FIFO, a device or a folder is refused before any read.
    return ParseScript(Engine::ReadNamedFile(path, MAX_SCRIPT_SIZE, "script"), path);
}

void Perform(const Step& step, const std::string& script, HeadlessGame& game) {
    Engine::InputState& input = Engine::Input::State();
    switch (step.Kind) {
        case StepKind::Wait: game.Frames(step.Frames); return;
        case StepKind::Press: input.Press(step.Key); return;
        case StepKind::Release: input.Release(step.Key); return;
        // Uses Tap's default of one frame; the step's own Frames is 0 here, since ParseStep fills
        // it for wait alone.
        case StepKind::Tap: game.Tap(step.Key); return;
        case StepKind::Click:
            if (!game.Click(step.Name))
                throw ScriptError(script, step.Line, "no active widget named '" + step.Name + "'");
            return;
    }
}

}  // namespace Skipmoor::Headless
