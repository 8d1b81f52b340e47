#pragma once
// "--name value" options of a sub-command, read once and checked by type and range.
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "commands.h"

namespace SkipmoorTool {

// A bad command line; its message is shown with the command's usage.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const std::string& what) : std::runtime_error(what) {}
};

class ToolArgs {
public:
    // Accepts only the listed option names, each at most once and followed by a value.
    ToolArgs(CommandArgs args, std::initializer_list<std::string_view> known);

    bool Has(std::string_view name) const { return _values.contains(name); }
    // The option as a whole number in [min, max]; the fallback when absent, if given.
    long long GetInt(std::string_view name, long long min, long long max,
                     std::optional<long long> fallback = std::nullopt) const;
    // The option as a finite number in [min, max].
    float GetFloat(std::string_view name, float min, float max, float fallback) const;
    std::string GetString(std::string_view name) const;

private:
    std::string_view Value(std::string_view name) const;

    std::map<std::string_view, std::string_view, std::less<>> _values;
};

// The folder of --assets, or the asset folder beside the program when the option is absent.
std::filesystem::path AssetFolder(const ToolArgs& options);

}  // namespace SkipmoorTool
