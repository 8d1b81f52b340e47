// The catalogue's upload handler on arbitrary bodies, through the real server: every body is
// answered with a status below 500 (a level taken or an error for the device), and the server
// answers the next one.
#include <cstddef>
#include <cstdint>
#include <string>

#include "catalogue_fuzz_server.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CatalogueFuzzServer::Shared().Send("POST", "/api/v1/levels",
                                       std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
