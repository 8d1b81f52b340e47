#include "graph_generator/level_graph_point.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/util/random.h"
#include "graph_generator/open_parents.h"
#include "graph_generator/parent_weights.h"
#include "graph_generator/refused_arcs.h"

Graph::PositionRegistry LevelGraphPoint::_positions;
int LevelGraphPoint::_currentId = 0;

namespace {
constexpr float TWO_PI = 6.2831855f;
// From this many points on, candidate ranges get wide and most attempts land among enclosed
// points: the open parents are worth keeping.
constexpr int OPEN_PARENTS_MIN_COUNT = 2048;

void ListOpenParents(const Graph::ParentWeights& weights, const Graph::RefusedArcs& refused,
                     Graph::OpenParents& open) {
    int64_t start = 0;
    for (int id = 0; id < weights.Count(); ++id) {
        open.Reweigh(id, start, 0, weights.WeightOf(id), refused.IsEnclosed(id));
        start += weights.WeightOf(id);
    }
}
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

std::array<float, 2> LevelGraphPoint::UnitStep(float angle) {
    return {static_cast<float>(std::cos(static_cast<double>(angle))),
            static_cast<float>(std::sin(static_cast<double>(angle)))};
}

bool LevelGraphPoint::PlaceAt(const LevelGraphPoint& parent, std::array<float, 2> step) {
    _currentId = parent.Id();
    return SetPosition(parent.X + step[0], parent.Y + step[1]);
}

bool LevelGraphPoint::MakeGeneratingAction(LevelGraphPoint& parent) {
    return PlaceAt(parent, UnitStep(Engine::Random::Range(0.0f, TWO_PI)));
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

namespace Graph {

// Each attempt draws the parent, then the angle, as the generic growth does. The weights stay
// the same over the attempts of a step, and a parent can only be chosen from the short range of
// candidates that exact sums give; when the angle falls in a refused arc of every candidate with a
// weight, the attempt is refused whichever of them the walk would pick, and neither the walk nor
// the trigonometry of the step is needed. On large graphs the open parents come first: a draw
// whose window of whole weight meets no open parent that may take the angle is refused by that
// one search.
template <>
Graph<LevelGraphPoint> GraphHelper::GenerateLevelGraph<LevelGraphPoint>(int totalEdgesCount) {
    Graph<LevelGraphPoint> graph;
    auto start = std::make_unique<LevelGraphPoint>();
    start->SetAsStartPoint();
    graph.AddPoint(std::move(start));
    if (totalEdgesCount < 1) return graph;

    ParentWeights weights;
    weights.Add(GetConnectProbability(graph[0]));
    RefusedArcs refused(LevelGraphPoint::_positions);
    refused.Added();
    OpenParents open;
    bool keepingOpen = false;
    for (int step = 0; step < totalEdgesCount; ++step) {
        if (!keepingOpen && weights.Count() >= OPEN_PARENTS_MIN_COUNT) {
            keepingOpen = true;
            ListOpenParents(weights, refused, open);
        }
        for (;;) {
            const float draw = Engine::Random::Range(0.0f, 1.0f);
            const float angle = Engine::Random::Range(0.0f, TWO_PI);
            double low = 0.0;
            double high = 0.0;
            if (keepingOpen && weights.WholeWindow(draw, low, high) &&
                !open.AnyMeeting(low, high, [&](int id) { return !refused.Refuses(id, angle); })) {
                continue;
            }
            int first = 0;
            int last = 0;
            int parentId = -1;
            if (weights.NarrowCandidates(draw, first, last) ||
                weights.Candidates(draw, first, last)) {
                if (!refused.AnyMayTake(weights.Weighted(), first, last, angle)) continue;
                parentId = weights.Weighted().CountIn(first, last) > 1
                               ? weights.Choose(draw)
                               : weights.Weighted().FirstIn(first, last);
            } else {
                parentId = weights.Choose(draw);
            }
            if (refused.Refuses(parentId, angle)) continue;
            LevelGraphPoint& parent = graph[parentId];
            auto point = std::make_unique<LevelGraphPoint>();
            if (!point->PlaceAt(parent, LevelGraphPoint::UnitStep(angle))) continue;
            graph.AddPoint(std::move(point), parentId);
            const std::vector<int>& enclosed = refused.Added();
            const int parentWeight = weights.WeightOf(parentId);
            weights.Set(parentId, GetConnectProbability(parent));
            const int id = weights.Count();
            const int64_t start = weights.WholeSum();
            weights.Add(GetConnectProbability(graph[id]));
            if (keepingOpen) {
                for (int k : enclosed) open.Drop(k);
                open.Reweigh(parentId, weights.WholeBefore(parentId), parentWeight,
                             weights.WeightOf(parentId), refused.IsEnclosed(parentId));
                open.Reweigh(id, start, 0, weights.WeightOf(id), refused.IsEnclosed(id));
            }
            break;
        }
    }
    return graph;
}

}  // namespace Graph
