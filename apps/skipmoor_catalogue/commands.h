#pragma once
// The commands of skipmoor-catalogue, each given the words after its name; each returns the
// process's exit code, or throws a UsageError.
#include <span>

namespace CatalogueApp {

using CommandArgs = std::span<char* const>;

int RunServe(CommandArgs args);
int RunWork(CommandArgs args);
int RunAdmin(CommandArgs args);

}  // namespace CatalogueApp
