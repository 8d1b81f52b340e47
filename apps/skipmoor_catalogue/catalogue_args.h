#pragma once
// The command line of skipmoor-catalogue: a command, then options of the form --name VALUE and
// flags of the form --name.
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace CatalogueApp {

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class CatalogueArgs {
public:
    // The options after the command, each one of `known` or of `flags`; other words are kept in
    // order as Words(). A UsageError for an unknown option, one given twice or one without its
    // value.
    CatalogueArgs(std::span<char* const> args, const std::vector<std::string>& known,
                  const std::vector<std::string>& flags = {});

    bool Has(const std::string& name) const { return _values.contains(name); }
    std::string Get(const std::string& name, const std::string& fallback = "") const;
    // A UsageError when the option is absent.
    std::string Required(const std::string& name) const;
    // A whole number from min to max; a UsageError otherwise.
    int GetInt(const std::string& name, int min, int max, int fallback) const;
    const std::vector<std::string>& Words() const { return _words; }

    // The database: --database, or the SQLite file in the --data folder.
    std::string DatabaseAddress() const;

private:
    std::map<std::string, std::string> _values;
    std::vector<std::string> _words;
};

}  // namespace CatalogueApp
