#pragma once
// The root component of the level scene. At start it finds the player, creates the following
// camera "PlayerCamera" and the camera backdrop "Background" as children of its own object, sets
// the physics gravity and starts the level's music. Destroying its object drops the whole level.
#include <cstdint>
#include <utility>

#include "engine/component.h"
#include "engine/graphics/sprite.h"
#include "engine/handle.h"
#include "entities/background.h"
#include "entities/level_camera.h"
#include "entities/player_controller.h"
#include "game_audio/audio_player.h"

namespace Skipmoor {

class Level : public Engine::Component {
    SKIPMOOR_COMPONENT(Level)
public:
    // The camera stands one unit above the player, so that more of what lies ahead and above
    // shows than of the ground below; the on-screen buttons are translucent over pit spikes.
    static constexpr Engine::Vec3 CAMERA_OFFSET{0.0f, 1.0f, -15.8f};

    // The current level, found among the loaded scenes when the remembered one is gone; nullptr
    // when no level is loaded.
    static Level* Instance();
    // Trades the remembered level with one kept for a world beside the running one.
    static void ExchangeInstance(Engine::Ref<Level>& other) { std::swap(_instance, other); }

    // What the camera shows where no picture is drawn: the colour of the camera backdrop's
    // top-left pixel, once SetSky has given one.
    Engine::Color SkyColor{0.353f, 0.698f, 0.941f, 1.0f};

    Engine::Ref<PlayerController> player;
    Engine::Ref<LevelCamera> playerCamera;
    Engine::Ref<Background> background;

    int32_t TotalTime() const { return _totalTime; }
    void SetTotalTime(int32_t seconds) { _totalTime = seconds; }
    float Gravity() const { return _gravity; }
    // Once the level has started, a new gravity takes effect at once.
    void SetGravity(float gravity);
    const Clip& Bgm() const { return _bgm; }
    void SetBgm(Clip bgm) { _bgm = std::move(bgm); }
    const Engine::SpritePtr& GetBackground() const { return _background; }
    void SetBackground(Engine::SpritePtr picture) { _background = std::move(picture); }
    // The style's sky: the camera backdrop's picture and the clear colour read from its
    // top-left pixel, taking effect at once when the level has already started.
    void SetSky(Engine::SpritePtr picture);
    const Engine::SpritePtr& Background2() const { return _background2; }
    void SetBackground2(Engine::SpritePtr picture) { _background2 = std::move(picture); }

    void OnCreate() override;
    void Start() override;

    // Sets the physics gravity to (0, _gravity), unless its y already is _gravity.
    void SetGravity();

private:
    void CheckForPlayer();
    void AddCamera();
    void AddBackground();

    static inline Engine::Ref<Level> _instance;
    int32_t _totalTime = 60;
    float _gravity = -30.0f;
    bool _gravityApplied = false;
    Clip _bgm;
    Engine::SpritePtr _background;
    Engine::SpritePtr _background2;
};

}  // namespace Skipmoor
