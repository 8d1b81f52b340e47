/*
 * Keeps the layer names and collision matrix in one table for the whole process, and forwards
 * gravity and queries to the current world's PhysicsService. The layer functions need no world;
 * the forwarding ones throw when the world has no such service. The service's contact filter reads
 * the matrix through LayersCollide.
 */
#include "engine/physics/physics.h"

#include <array>
#include <stdexcept>

#include "engine/physics/physics_service.h"
#include "engine/world.h"

namespace Engine {
namespace {

struct LayerSettings {
    std::array<std::string, Physics::LAYER_COUNT> Names{"Default"};
    std::array<uint32_t, Physics::LAYER_COUNT> Collides;  // bit b of entry a: a touches b
    LayerSettings() { Collides.fill(Physics::ALL_LAYERS); }
};

LayerSettings& Layers() {
    static LayerSettings settings;
    return settings;
}

// Hands the number back so that the check can wrap an index or a shift; shifting a 32-bit value by
// 32 or more is undefined.
int CheckedLayer(int number) {
    if (number < 0 || number >= Physics::LAYER_COUNT)
        throw std::out_of_range("physics layer " + std::to_string(number) + " is outside 0 to 31");
    return number;
}

PhysicsService& Service() {
    auto* service = World::Current().GetService<PhysicsService>();
    if (!service) throw std::logic_error("the world has no PhysicsService; add one at start-up");
    return *service;
}

}  // namespace

void Physics::DefineLayer(int number, std::string name) {
    Layers().Names[CheckedLayer(number)] = std::move(name);
}

int Physics::LayerNumber(std::string_view name) {
    const auto& names = Layers().Names;
    // Unnamed layers hold empty strings, so an empty name matches none. If two layers share a
    // name, the lower number wins.
    for (int i = 0; i < LAYER_COUNT; ++i)
        if (!names[i].empty() && names[i] == name) return i;
    return -1;
}

uint32_t Physics::LayerMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (std::string_view name : names)
        if (int number = LayerNumber(name); number >= 0) mask |= 1u << number;
    return mask;
}

void Physics::SetLayersCollide(int a, int b, bool collide) {
    auto& matrix = Layers().Collides;
    // Both numbers are checked before anything is written. Layers 2 and 5 set bit 5 of row 2 and
    // bit 2 of row 5, which keeps the matrix symmetric.
    uint32_t bitA = 1u << CheckedLayer(a);
    uint32_t bitB = 1u << CheckedLayer(b);
    matrix[a] = collide ? matrix[a] | bitB : matrix[a] & ~bitB;
    matrix[b] = collide ? matrix[b] | bitA : matrix[b] & ~bitA;
}

bool Physics::LayersCollide(int a, int b) {
    return (Layers().Collides[CheckedLayer(a)] >> CheckedLayer(b)) & 1u;
}

Vec2 Physics::Gravity() { return Service().Gravity(); }
void Physics::SetGravity(Vec2 gravity) { Service().SetGravity(gravity); }

Collider* Physics::OverlapCircle(Vec2 point, float radius, uint32_t mask) {
    return Service().OverlapCircle(point, radius, mask);
}

Collider* Physics::OverlapPoint(Vec2 point, uint32_t mask) {
    return Service().OverlapPoint(point, mask);
}

std::vector<NearCollider> Physics::CollidersNear(Vec2 centre, float radius, float reach,
                                                 uint32_t mask) {
    return Service().CollidersNear(centre, radius, reach, mask);
}

}  // namespace Engine
