#pragma once
// Settings store files made by hand: a body followed by the checksum line the format asks for
// (FNV-1a 32 of every byte before it, as 8 hex digits), written here from the file format
// rather than taken from the store, so that tests and fuzzing can make files the store did not.
#include <cstdint>
#include <cstdio>
#include <string>

inline std::string SettingsFileWithChecksum(const std::string& body) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : body) {
        hash ^= c;
        hash *= 16777619u;
    }
    char line[32];
    std::snprintf(line, sizeof line, "end %08x\n", hash);
    return body + line;
}
