/*
 * Gives physics tests a base fixture that owns a World with a PhysicsService, three named layers
 * and a set gravity. Tests build boxes and bodies through the helpers, call Step to advance the
 * simulation, then read positions, queries or the contact list. Recorders attached through Record
 * append to one shared list, so its order is the order in which the hooks ran.
 */
#pragma once
// A world with a physics simulation, and a few ways to fill it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_service.h"
#include "engine/physics/rigidbody.h"
#include "engine/time.h"
#include "engine/world.h"

namespace Engine::Testing {

inline constexpr int SOLID = 8;
inline constexpr int PLAYER = 9;
inline constexpr int WATER = 10;

// Writes every contact hook it receives as "object:hook:other object".
class ContactRecorder : public Component {
    SKIPMOOR_COMPONENT(ContactRecorder)
public:
    void OnTriggerEnter(Collider& other) override { Note("enter", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }
    void OnCollisionEnter(const Collision& collision) override {
        Note("hit", collision.Other);
        Normal = collision.Normal;
        RelativeVelocity = collision.RelativeVelocity;
    }

    // Record fills this in. Note dereferences it unchecked, so it has to be set before a step can
    // bring a contact.
    std::vector<std::string>* Log = nullptr;
    Vec2 Normal;
    Vec2 RelativeVelocity;

private:
    void Note(const char* hook, const Collider& other) {
        Log->push_back(Owner().Name() + ":" + hook + ":" + other.Owner().Name());
    }
};

struct PhysicsTest : ::testing::Test {
    PhysicsTest() : physics(world.AddService(std::make_unique<PhysicsService>())) {
        Physics::DefineLayer(SOLID, "Solid");
        Physics::DefineLayer(PLAYER, "Player");
        Physics::DefineLayer(WATER, "Water");
        Physics::SetGravity({0.0f, -30.0f});
    }

    // Frames of one fixed step each.
    void Step(int frames = 1) {
        // A frame of exactly FIXED_STEP runs one step and carries no remainder over, so Step(60)
        // simulates one second.
        for (int i = 0; i < frames; ++i) world.Frame(Time::FIXED_STEP);
    }

    SceneObject& Box(const std::string& name, Vec2 position, Vec2 size, int layer = SOLID) {
        SceneObject& object = world.CreateObject(name);
        object.SetLayer(layer);
        object.SetLocalPosition(position);
        // No Rigidbody is added here, so the box acts as static ground until a caller adds one, as
        // Body does.
        object.AddComponent<BoxCollider>().SetSize(size);
        return object;
    }

    // A dynamic body with a box collider.
    Rigidbody& Body(const std::string& name, Vec2 position, Vec2 size = {1, 1}) {
        SceneObject& object = Box(name, position, size, PLAYER);
        return object.AddComponent<Rigidbody>();
    }

    ContactRecorder& Record(SceneObject& object) {
        ContactRecorder& recorder = object.AddComponent<ContactRecorder>();
        recorder.Log = &contacts;
        return recorder;
    }

    size_t Count(const std::string& line) const {
        return static_cast<size_t>(std::count(contacts.begin(), contacts.end(), line));
    }

    // Declared ahead of physics because members initialise in declaration order and the
    // initialiser of physics calls into world.
    World world;
    PhysicsService& physics;
    std::vector<std::string> contacts;
};

}  // namespace Engine::Testing
