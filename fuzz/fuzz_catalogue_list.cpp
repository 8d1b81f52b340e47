// The catalogue's list handler on arbitrary query strings, through the real server: each byte
// is sent percent-encoded except '=' and '&', so that any names and values reach the handler;
// every query is answered with a status below 500.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "catalogue_fuzz_server.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string path = "/api/v1/levels?";
    for (size_t i = 0; i < size; ++i) {
        const char c = static_cast<char>(data[i]);
        if (c == '=' || c == '&') {
            path += c;
            continue;
        }
        char escaped[4];
        std::snprintf(escaped, sizeof escaped, "%%%02X", data[i]);
        path += escaped;
    }
    CatalogueFuzzServer::Shared().Send("GET", path, "");
    return 0;
}
