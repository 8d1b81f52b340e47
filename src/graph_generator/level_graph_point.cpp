#include "graph_generator/level_graph_point.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/random.h"

Graph::PositionRegistry LevelGraphPoint::_positions;
int LevelGraphPoint::_currentId = 0;

namespace {
constexpr float TWO_PI = 6.2831855f;
}  // namespace

LevelGraphPoint& LevelGraphPoint::From(Graph::IGraphPoint& point) {
    return const_cast<LevelGraphPoint&>(From(static_cast<const Graph::IGraphPoint&>(point)));
}

const LevelGraphPoint& LevelGraphPoint::From(const Graph::IGraphPoint& point) {
    const auto* levelPoint = dynamic_cast<const LevelGraphPoint*>(&point);
    if (levelPoint == nullptr) {
        throw std::invalid_argument("graph point " + std::to_string(point.Id()) +
                                    " is not a LevelGraphPoint");
    }
    return *levelPoint;
}

bool LevelGraphPoint::SetPosition(float x, float y) {
    if (_positions.HasEntryCloserThanOne(x, y, _currentId)) return false;
    Y = y;
    X = x;
    _positions.Add(x, y);
    return true;
}

void LevelGraphPoint::SetAsStartPoint() {
    _positions.Clear();
    Type = GraphPointType::Start;
    SetPosition(0.0f, 0.0f);
}

bool LevelGraphPoint::MakeGeneratingAction(Graph::IGraphPoint& parent) {
    return MakeGeneratingAction(From(parent));
}

bool LevelGraphPoint::MakeGeneratingAction(LevelGraphPoint& parent) {
    _currentId = parent.Id();
    float angle = Engine::Random::Range(0.0f, TWO_PI);
    float x = parent.X + static_cast<float>(std::cos(static_cast<double>(angle)));
    float y = parent.Y + static_cast<float>(std::sin(static_cast<double>(angle)));
    return SetPosition(x, y);
}

float LevelGraphPoint::GetConnectionProbability(Graph::IGraphPoint& parent) const {
    return GetConnectionProbability(From(parent));
}

float LevelGraphPoint::GetConnectionProbability(LevelGraphPoint& parent) const {
    if (_edges.size() > 3) return 0.0f;
    for (const Graph::GraphEdge& edge : _edges) {
        if (edge.EndPoint().Id() == parent.Id()) return 0.0f;
    }
    float dy = parent.Y - Y;
    float dx = X - parent.X;
    float distance = std::sqrt(dx * dx + dy * dy);
    if (dy >= 2.0f || distance == 0.0f || distance >= 1.5f) return 0.0f;
    return 1.0f / distance;
}
