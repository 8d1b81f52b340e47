/*
 * Turns a flat list of arguments into a map from option name to value, then converts and checks
 * each value when a command asks for it. The getters fetch their text through Value, and bad input
 * ends in a UsageError naming the option. The map holds views, not copies, so the argument text
 * must outlive the ToolArgs.
 */
#include "tool_args.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/system/asset_folder.h"

namespace SkipmoorTool {

namespace {
std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }
}  // namespace

ToolArgs::ToolArgs(CommandArgs args, std::initializer_list<std::string_view> known) {
    // Walks in pairs, so a value is not tested as a name: in "--seed --assets" the second word is
    // the seed's value.
    for (size_t i = 0; i < args.size(); i += 2) {
        std::string_view name = args[i];
        if (std::find(known.begin(), known.end(), name) == known.end()) {
            throw UsageError("unknown option " + Quoted(name));
        }
        if (i + 1 >= args.size()) throw UsageError(std::string(name) + " needs a value");
        // emplace leaves an existing entry alone and returns false, which is how a repeated option
        // shows.
        if (!_values.emplace(name, args[i + 1]).second) {
            throw UsageError(std::string(name) + " is given twice");
        }
    }
}

std::string_view ToolArgs::Value(std::string_view name) const {
    auto found = _values.find(name);
    if (found == _values.end()) throw UsageError(std::string(name) + " is required");
    return found->second;
}

long long ToolArgs::GetInt(std::string_view name, long long min, long long max,
                           std::optional<long long> fallback) const {
    // The fallback is returned as it is, without the range check. With no fallback, Value raises
    // the error for a missing option.
    if (!Has(name) && fallback) return *fallback;
    std::string_view text = Value(name);
    long long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "12x" parses as 12 and only the
    // end check refuses it. Empty text and overflow come back as errors.
    if (error != std::errc() || end != text.data() + text.size() || value < min || value > max) {
        throw UsageError(std::string(name) + " must be a whole number from " + std::to_string(min) +
                         " to " + std::to_string(max) + ", not " + Quoted(text));
    }
    return value;
}

float ToolArgs::GetFloat(std::string_view name, float min, float max, float fallback) const {
    if (!Has(name)) return fallback;
    std::string text(Value(name));
    char* end = nullptr;
    float value = std::strtof(text.c_str(), &end);
    // Empty text needs its own test, as strtof then stops at the end without an error. isfinite
    // catches "nan", which would slip past both range comparisons.
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(value) || value < min ||
        value > max) {
        throw UsageError(std::string(name) + " must be a number from " + std::to_string(min) +
                         " to " + std::to_string(max) + ", not " + Quoted(text));
    }
    return value;
}

std::string ToolArgs::GetString(std::string_view name) const { return std::string(Value(name)); }

std::filesystem::path AssetFolder(const ToolArgs& options) {
    return options.Has("--assets") ? std::filesystem::path(options.GetString("--assets"))
                                   : Engine::AssetFolderBesideExecutable("skipmoor");
}

}  // namespace SkipmoorTool
