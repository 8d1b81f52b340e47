// The level catalogue's schema on arbitrary JSON text: it either fills a catalogue or raises a
// JsonError naming the asset; nothing else may escape.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/json/json.h"
#include "engine/util/log.h"
#include "flow/levels_package.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Engine::Log::SetQuiet(true);
    std::string text(reinterpret_cast<const char*>(data), size);
    try {
        Skipmoor::LevelsPackage package =
            Engine::FromJson<Skipmoor::LevelsPackage>(text, Skipmoor::LevelsPackage::ResourcePath);
        for (const Skipmoor::LevelMetadata& level : package.metadataList) {
            (void)level.LevelName();
            (void)level.SceneName();
        }
    } catch (const Engine::JsonError&) {}
    return 0;
}
