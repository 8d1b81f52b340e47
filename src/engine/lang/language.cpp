/*
 * Keeps the language in use as one shared state and helps choose it. Preferred collects the
 * player's wishes from the environment or the browser, Match picks one of the offered codes, and
 * Use loads that catalogue. Each switch ends in UseCatalogue, which replaces code and texts
 * together and raises the generation by which others notice. Nothing here locks the state.
 */
#include "engine/lang/language.h"

#include <cstdlib>

#include "engine/util/log.h"
#include "engine/util/resources.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace Engine::Language {
namespace {

struct State {
    std::string Code = "en";
    Catalogue Texts;
    uint64_t Generation = 0;
};

// Built on the first call, so it does not depend on the order in which other static objects are
// initialised.
State& Shared() {
    static State state;
    return state;
}

// 8 MiB, the size limit handed to Resources::Read.
constexpr uint64_t MAX_CATALOGUE = uint64_t{8} << 20;

// "de_DE.UTF-8@euro" -> "de_DE", "pt-BR" -> "pt_BR"; "" for "C" and "POSIX".
std::string CodeOf(std::string value) {
    // Cut before the comparison below, so that "C.UTF-8" also counts as "C". With neither
    // character present the whole value is kept.
    value = value.substr(0, value.find_first_of(".@"));
    for (char& c : value)
        if (c == '-') c = '_';
    return value == "C" || value == "POSIX" ? "" : value;
}

std::string LanguageOf(const std::string& code) { return code.substr(0, code.find('_')); }

#ifdef __EMSCRIPTEN__
// The page's ?lang= and the browser's languages, joined by ':': the length first, then the text
// into a buffer of that size and its terminating zero.
std::string BrowserLanguages() {
    // The joined list stays on Module so that the second call copies the very text measured here.
    // The length leaves out the terminating zero, hence the + 1 below.
    const int bytes = EM_ASM_INT({
        Module.wantedLanguages = [];
        var asked = new URLSearchParams(location.search).get("lang");
        if (asked) Module.wantedLanguages.push(asked);
        var browser = navigator.languages || [navigator.language || ""];
        Module.wantedLanguages = Module.wantedLanguages.concat(browser).join(":");
        return lengthBytesUTF8(Module.wantedLanguages);
    });
    std::string text(static_cast<size_t>(bytes) + 1, '\0');
    EM_ASM({ stringToUTF8(Module.wantedLanguages, $0, $1); }, text.data(), bytes + 1);
    text.resize(static_cast<size_t>(bytes));
    return text;
}
#endif

}  // namespace

bool Use(const std::string& code) {
    if (code.empty() || code == "en") {
        UseCatalogue("en", Catalogue());
        return true;
    }
    const std::string path = "Languages/" + code;
    try {
        const std::optional<std::filesystem::path> file = Resources::Locate(path, ".mo");
        if (!file) throw CatalogueError("there is no " + path + ".mo below the resource root");
        FileRead read = Resources::Read(*file, MAX_CATALOGUE);
        if (!read.IsRead()) throw CatalogueError(read.Reason);
        // The catalogue is parsed in full before the state is touched, so an exception leads to
        // the handler with the old language still in place.
        UseCatalogue(code, Catalogue::FromMo(read.Bytes));
        return true;
    } catch (const std::exception& error) {
        Log::Error("The texts stay in English: the catalogue of " + code + " " + error.what());
        // A failed switch ends in English, not in the language used before.
        UseCatalogue("en", Catalogue());
        return false;
    }
}

void UseCatalogue(const std::string& code, Catalogue catalogue) {
    State& state = Shared();
    state.Code = code;
    state.Texts = std::move(catalogue);
    // Counts up even when the code stays the same, so a replaced catalogue is noticed too.
    ++state.Generation;
}

const std::string& Current() { return Shared().Code; }
uint64_t Generation() { return Shared().Generation; }
const Catalogue& Texts() { return Shared().Texts; }

std::vector<std::string> FromVariables(const std::vector<std::string>& variables) {
    std::vector<std::string> wanted;
    bool localeSeen = false;
    for (size_t i = 0; i < variables.size(); ++i) {
        const std::string& value = variables[i];
        if (value.empty()) continue;
        // Index 0 is the language list and is exempt from this rule. {"", "", "de_DE.UTF-8",
        // "en_US"} gives just "de_DE"; a "C" also uses up the one place and then yields no code.
        if (i > 0) {
            // Only the first locale variable that is set counts, as for setlocale.
            if (localeSeen) continue;
            localeSeen = true;
        }
        // For "de:fr" start goes 0, 3, 6 and the loop ends past size 5. Empty pieces yield no code
        // and are skipped.
        for (size_t start = 0; start <= value.size();) {
            const size_t end = std::min(value.find(':', start), value.size());
            if (std::string code = CodeOf(value.substr(start, end - start)); !code.empty())
                wanted.push_back(std::move(code));
            start = end + 1;
        }
    }
    return wanted;
}

std::vector<std::string> Preferred() {
#ifdef __EMSCRIPTEN__
    // Passed as the first value, which is read as a list split at ':'.
    return FromVariables({BrowserLanguages()});
#else
    std::vector<std::string> variables;
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // An unset variable still takes its place, since FromVariables goes by position.
        variables.emplace_back(value ? value : "");
    }
    return FromVariables(variables);
#endif
}

std::string Match(const std::vector<std::string>& wanted, const std::vector<std::string>& offered) {
    // Both tests run for one wish before the next is tried: wanted {"de_AT", "fr"} with offered
    // {"fr", "de"} gives "de", although "fr" matches exactly.
    for (const std::string& raw : wanted) {
        const std::string code = CodeOf(raw);
        for (const std::string& offer : offered)
            if (offer == code) return offer;
        for (const std::string& offer : offered)
            if (!code.empty() && LanguageOf(offer) == LanguageOf(code)) return offer;
    }
    return "";
}

}  // namespace Engine::Language
