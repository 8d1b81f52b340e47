/*
 * Hands a world its services, each passed as a unique_ptr the world takes over. The headless set
 * calls the simulation set itself, so a world without a window needs only that one call, while a
 * windowed world takes the simulation set and gets its device services elsewhere.
 */
#include "scenes/game_services.h"

#include <memory>

#include "engine/audio/audio_service.h"
#include "engine/graphics/render_service.h"
#include "engine/graphics/screen_capture.h"
#include "engine/physics/physics_service.h"
#include "engine/system/uri_opener.h"
#include "engine/system/vibrator.h"
#include "engine/ui/ui_service.h"

namespace Skipmoor {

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
    world.AddService(std::make_unique<Engine::RecordingVibrator>());
}

}  // namespace Skipmoor
