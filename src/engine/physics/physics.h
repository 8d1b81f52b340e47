#pragma once
// 2D physics for game code: named layers and their collision matrix, global gravity and point
// and circle queries. Bodies and colliders are components (rigidbody.h, collider.h); the
// simulation is the PhysicsService of the current world (physics_service.h).
//
// Units: world units (one grid cell is 1.28 units) and seconds; y grows upward.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace Engine {

class Collider;

// A collider near a circle: its point nearest to the circle's centre, and the gap between the
// circle's edge and that point (negative where they overlap). The pointer is valid until the end
// of the frame.
struct NearCollider {
    Collider* Found = nullptr;
    Vec2 Point;
    float Gap = 0.0f;
};

class Physics {
public:
    static constexpr int LAYER_COUNT = 32;
    static constexpr uint32_t ALL_LAYERS = 0xFFFFFFFFu;

    // Names a layer (0 to 31; layer 0 is "Default" from the start). Layer names and the
    // collision matrix are project settings: they hold for the whole run, for every world.
    // A number outside 0 to 31 is an std::out_of_range error.
    static void DefineLayer(int number, std::string name);
    // The number of a named layer, or -1 when no layer has that name.
    static int LayerNumber(std::string_view name);
    // A mask with the bit of each named layer set; unknown names add nothing.
    static uint32_t LayerMask(std::initializer_list<std::string_view> names);
    // Whether colliders on layers a and b touch at all (true for every pair at the start).
    // Takes effect for pairs that meet after the call.
    static void SetLayersCollide(int a, int b, bool collide);
    static bool LayersCollide(int a, int b);

    // Gravity of the current world's simulation in units per second squared; (0, -9.81) until
    // set. It stays until it is set again.
    static Vec2 Gravity();
    static void SetGravity(Vec2 gravity);

    // A collider (triggers included) on a layer in the mask that overlaps the circle, or
    // nullptr. The pointer is valid until the end of the frame; keep a Ref<Collider> beyond.
    static Collider* OverlapCircle(Vec2 point, float radius, uint32_t mask);
    // A collider on a layer in the mask that contains the point, or nullptr (same lifetime).
    static Collider* OverlapPoint(Vec2 point, uint32_t mask);
    // Every collider (triggers included) on a layer in the mask whose gap to the circle is at
    // most `reach`, in no particular order. A collider of several shapes (a composite: a floor
    // and a wall of one piece of ground) comes once for each of its shapes within reach, with
    // that shape's nearest point. A shape that holds the centre itself has the centre as its
    // nearest point.
    static std::vector<NearCollider> CollidersNear(Vec2 centre, float radius, float reach,
                                                   uint32_t mask);
};

}  // namespace Engine
