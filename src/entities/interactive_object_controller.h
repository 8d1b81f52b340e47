#pragma once
// The one-shot collectibles: the first collider that enters the trigger spends the object's
// guard; when that collider is on the layer "Player" the object announces the pickup through its
// class's StartInteractionEvent, plays its sound and destroys itself. Anything else that enters
// first leaves the object inert for the rest of the level.
#include <mutex>

#include "engine/physics/collider.h"
#include "entities/level_piece.h"
#include "game_audio/audio_player.h"

namespace Skipmoor {

class InteractiveObjectController : public LevelPiece {
public:
    InteractiveObjectController() = default;
    // A copy gets a lock of its own and the original's guard.
    InteractiveObjectController(const InteractiveObjectController& other)
        : LevelPiece(other), _isFirstEntry(other._isFirstEntry) {}

    void OnTriggerEnter(Engine::Collider& other) final;
    // The pickup action, for the first collider that enters.
    virtual void OnTtiggerAction(Engine::Collider& /*collider*/) {}

    // Whether no collider has entered yet.
    bool IsArmed() const { return _isFirstEntry; }
    std::unique_ptr<Engine::PlayState> SavePlayState() const final {
        return std::make_unique<Engine::PlayValues<bool>>(_isFirstEntry);
    }
    void RestorePlayState(const Engine::PlayState& saved) final {
        _isFirstEntry = Engine::PlayValues<bool>::Of(saved);
    }

protected:
    // The pickup shared by every collectible: for a collider on "Player", raise the event (with
    // its argument), play the sound and go.
    template <class... Args>
    void Pickup(Engine::Collider& collider, Engine::Event<Args...>& event, const Clip& sound,
                Args... args);
    bool IsPlayer(const Engine::Collider& collider) const;
    void Vanish();

private:
    // Recursive, so that an entry delivered from inside the action finds the guard spent
    // instead of locking twice.
    std::recursive_mutex triggereLock;
    bool _isFirstEntry = true;
};

template <class... Args>
void InteractiveObjectController::Pickup(Engine::Collider& collider, Engine::Event<Args...>& event,
                                         const Clip& sound, Args... args) {
    if (!IsPlayer(collider)) return;
    if (event.Count() > 0) event.Invoke(args...);
    AudioPlayer::Instance().PlaySfx(sound);
    Vanish();
}

class InteractiveCoinController : public InteractiveObjectController {
    SKIPMOOR_COMPONENT(InteractiveCoinController)
public:
    using StartInteractionDelegate = void();
    Clip CoinPickupFx;
    static inline EventOf<StartInteractionDelegate> StartInteractionEvent;

    void OnTtiggerAction(Engine::Collider& collider) override;
    // Removes the coin with no event and no sound.
    void Die() { Vanish(); }
};

class InteractiveExtraLifeController : public InteractiveObjectController {
    SKIPMOOR_COMPONENT(InteractiveExtraLifeController)
public:
    using StartInteractionDelegate = void();
    Clip CoinPickupFx;
    static inline EventOf<StartInteractionDelegate> StartInteractionEvent;

    void OnTtiggerAction(Engine::Collider& collider) override;
    void Die() { Vanish(); }
};

class InteractiveTreasureController : public InteractiveObjectController {
    SKIPMOOR_COMPONENT(InteractiveTreasureController)
public:
    using StartInteractionDelegate = void();
    Clip TreasurePickupFx;
    static inline EventOf<StartInteractionDelegate> StartInteractionEvent;

    void OnTtiggerAction(Engine::Collider& collider) override;
};

}  // namespace Skipmoor
