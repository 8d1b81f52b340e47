/*
 * Builds up a level in an order that matters: the player is found first because the camera aims at
 * it, and the camera must exist before the backdrop is laid around it. Sky and gravity given
 * before the start wait in fields for these steps; given later, they are passed straight on.
 */
#include "entities/level.h"

#include "engine/physics/physics.h"
#include "engine/util/log.h"
#include "engine/world.h"

namespace Skipmoor {

Level* Level::Instance() {
    if (!_instance) _instance = Engine::World::Current().FindObjectOfType<Level>();
    return _instance.Get();
}

void Level::OnCreate() { _instance = this; }

void Level::Start() {
    CheckForPlayer();
    AddCamera();
    AddBackground();
    SetGravity();
    AudioPlayer::Instance().PlayBgm(_bgm, true);
}

void Level::CheckForPlayer() {
    player = Engine::World::Current().FindObjectOfType<PlayerController>();
    if (!player)
        Engine::Log::Error("Error: There must to be one CharacterController in the level!");
}

void Level::AddCamera() {
    Engine::SceneObject& host = Engine::World::Current().CreateObject("PlayerCamera", &Owner());
    LevelCamera& camera = host.AddComponent<LevelCamera>();
    playerCamera = camera;
    camera.Camera()->SetBackgroundColor(SkyColor);
    // Without a player the camera has nothing to aim at and stays where it was made.
    camera.SetTarget(player ? &player->Owner() : nullptr);
    // SetTarget has already placed the camera with its previous offset; this one counts from the
    // next LateUpdate.
    camera.Offset = CAMERA_OFFSET;
}

void Level::AddBackground() {
    Engine::SceneObject& host = Engine::World::Current().CreateObject("Background", &Owner());
    background = host.AddComponent<Skipmoor::Background>();
    background->Init(_background, playerCamera->Camera());
}

void Level::SetGravity(float gravity) {
    _gravity = gravity;
    if (_gravityApplied) SetGravity();
}

void Level::SetSky(Engine::SpritePtr picture) {
    if (!picture) return;
    // Reads the corner of the sprite's own rectangle within its image. Without a pixel there the
    // old colour stays, but the picture is still taken over.
    if (auto corner = picture->GetImage()->PixelColor(picture->Rect().x, picture->Rect().y))
        SkyColor = *corner;
    _background = picture;
    if (playerCamera) playerCamera->Camera()->SetBackgroundColor(SkyColor);
    if (background) background->SetPicture(std::move(picture));
}

void Level::SetGravity() {
    _gravityApplied = true;
    const Engine::Vec2 gravity = Engine::Physics::Gravity();
    // Only y is compared: at (3, -30) with _gravity at -30 nothing is written and x stays 3, while
    // a differing y also sets x to 0.
    if (gravity.y == _gravity) return;
    Engine::Physics::SetGravity({0.0f, _gravity});
}

}  // namespace Skipmoor
