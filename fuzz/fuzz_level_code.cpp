// The level code reader on arbitrary input, twice: as the text of a code (which the checksum
// nearly always refuses) and as the sections inside a well-formed frame (which reaches the
// section reader, the name check and the level reader). Each either gives a level that encodes
// and decodes to itself, or raises one of the errors a bad code gives; nothing else may escape.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/json/json.h"
#include "level_content/level_code.h"

namespace {

void DecodeOrRefuse(std::string_view code) {
    try {
        const Level::SharedLevel level = Level::LevelCode::Decode(code);
        if (Level::LevelCode::Decode(Level::LevelCode::Encode(level)) != level) std::abort();
    } catch (const Engine::JsonError&) {
    } catch (const Level::LevelFormatError&) {}
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    DecodeOrRefuse(input);
    DecodeOrRefuse(Level::LevelCode::FrameCode(Level::LevelCode::VERSION, input));
    return 0;
}
