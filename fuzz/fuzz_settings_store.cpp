// The settings store's file reader on arbitrary bytes: it either refuses the text or gives values
// that write back to a file reading as the same values.
//
// A checksum guards the file, so random bytes almost never reach the line reader. When the input
// starts with '+', the rest is taken as the body of a file and the right checksum line is added,
// so that the fuzzer explores the lines behind the checksum as well.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/util/settings_store.h"
#include "support/settings_file.h"

using Engine::SettingsStore;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    if (!text.empty() && text.front() == '+') text = SettingsFileWithChecksum(text.substr(1));
    auto values = SettingsStore::Parse(text);
    if (!values) return 0;
    auto again = SettingsStore::Parse(SettingsStore::Serialise(*values));
    if (!again || *again != *values) std::abort();
    return 0;
}
