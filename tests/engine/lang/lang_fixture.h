#pragma once
// The fixture catalogue (ru_fixture.po, compiled by msgfmt) in use for a test, English after it.
#include <fstream>
#include <sstream>
#include <string>

#include "engine/lang/language.h"

namespace Engine::Testing {

inline std::string FixtureBytes(const char* path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

struct RussianFixture {
    explicit RussianFixture(const char* path) {
        Language::UseCatalogue("ru", Catalogue::FromMo(FixtureBytes(path)));
    }
    ~RussianFixture() { Language::Use("en"); }
    RussianFixture(const RussianFixture&) = delete;
    RussianFixture& operator=(const RussianFixture&) = delete;
};

}  // namespace Engine::Testing
