/*
 * Fills a world with engine services: one function adds physics and the interface alone, the other
 * adds these together with headless drawing, sound, screen capture and URI services.
 */
#include "content/game_services.h"

#include <memory>

#include "platform/audio/audio_service.h"
#include "platform/graphics/render_service.h"
#include "platform/graphics/screen_capture.h"
#include "platform/physics/physics_service.h"
#include "platform/system/uri_opener.h"
#include "platform/ui/ui_service.h"

namespace Skipmoor {

// The level editor also hands this function to its bot, so a change here reaches the bot's check
// as well as headless worlds.
void AddSimulationServices(Engine::World& world) {
    world.AddService(std::make_unique<Engine::PhysicsService>());
    world.AddService(std::make_unique<Engine::UiService>());
}

void AddHeadlessServices(Engine::World& world) {
    world.AddService(std::make_unique<Engine::HeadlessRenderService>());
    AddSimulationServices(world);
    world.AddService(Engine::CreateAudioService(Engine::AudioOutput::Headless));
    world.AddService(std::make_unique<Engine::HeadlessScreenCapture>());
    world.AddService(std::make_unique<Engine::RecordingUriOpener>());
}

}  // namespace Skipmoor
