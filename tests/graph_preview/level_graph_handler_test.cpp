/*
 * Runs the preview handler in a small world and checks the scene objects it leaves under its host:
 * the points first, in id order, then one line for each joined pair. Some tests step a frame, in
 * which the handler generates and draws a graph of its own. Others pass a hand-built graph
 * straight to Draw, which fixes the positions and allows repeated edges.
 */
#include "graph_preview/level_graph_handler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/graphics/line_renderer.h"
#include "engine/util/random.h"
#include "engine/world.h"
#include "graph_generator/graph_fixtures.h"

namespace {

using Engine::LineRenderer;
using Engine::SceneObject;

// A world with one host object that carries the handler. Both pointers lead into World, so they
// are usable only while the Preview lives.
struct Preview {
    Engine::World World;
    SceneObject* Host = nullptr;
    Graph::LevelGraphHandler* Handler = nullptr;

    explicit Preview(int totalEdgesCount) {
        Host = &World.CreateObject("Preview");
        Graph::LevelGraphHandler handler;
        handler.Point = Engine::Prefab::Create("Point");
        handler.Line = Engine::Prefab::Create("Line");
        handler.Line.Root().AddComponent<LineRenderer>();
        handler.TotalEdgesCount = totalEdgesCount;
        // The address is taken from what AddComponent returns, because the local handler only
        // carries the settings and ends with the constructor.
        Handler = &Host->AddComponent<Graph::LevelGraphHandler>(handler);
    }

    int CountNamed(const std::string& prefix) const {
        int count = 0;
        for (size_t i = 0; i < Host->ChildCount(); ++i) {
            // Searching backwards from position 0 can match only at the very start, so this is a
            // starts-with test; each match adds 1.
            count += Host->Child(i).Name().rfind(prefix, 0) == 0;
        }
        return count;
    }
};

TEST(LevelGraphHandlerTest, NoEdgesDrawsTheStartPointAlone) {
    Preview preview(0);
    preview.World.Frame(0.016);
    ASSERT_EQ(preview.Host->ChildCount(), 1u);
    const SceneObject& point = preview.Host->Child(0);
    EXPECT_EQ(point.Name(), "GraphPoint0");
    EXPECT_EQ(point.Position(), (Engine::Vec3{0.0f, 0.0f, 0.0f}));
}

TEST(LevelGraphHandlerTest, FourEdgesDrawFivePointsThenFourUnitLines) {
    Engine::Random::InitState(8);
    Preview preview(4);
    preview.World.Frame(0.016);
    // Every edge of the growth brings one new point, so 4 edges give children 0 to 4 as points and
    // 5 to 8 as lines.
    ASSERT_EQ(preview.Host->ChildCount(), 9u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(preview.Host->Child(i).Name(), "GraphPoint" + std::to_string(i));
    }
    for (size_t i = 5; i < 9; ++i) {
        auto* line = preview.Host->Child(i).GetComponent<LineRenderer>();
        ASSERT_NE(line, nullptr);
        ASSERT_EQ(line->PositionCount(), 2u);
        Engine::Vec3 a = line->Positions()[0];
        Engine::Vec3 b = line->Positions()[1];
        // Points are placed by a cosine and sine rounded to float, so the unit length holds only
        // within a tolerance.
        EXPECT_NEAR(std::hypot(a.x - b.x, a.y - b.y), 1.0, 1e-5) << i;
        EXPECT_EQ(a.z, 0.0f);
        // The first end is the lower id, a point drawn at that position.
        bool atPoint = false;
        for (size_t k = 0; k < 5; ++k) atPoint = atPoint || preview.Host->Child(k).Position() == a;
        EXPECT_TRUE(atPoint) << i;
    }
}

TEST(LevelGraphHandlerTest, TwoEdgesBetweenTheSamePointsDrawOneLine) {
    Preview preview(0);
    // The edges {0, 1} and {1, 0} join the same pair, so three edges leave two lines. The one
    // given as {2, 1} is still drawn from point 1 to point 2, lower id first.
    auto graph = GraphFixtures::BuildGraph({{0, 0}, {1, 0}, {1, 1}}, {{0, 1}, {1, 0}, {2, 1}});
    preview.Handler->Draw(graph);
    ASSERT_EQ(preview.CountNamed("GraphPoint"), 3);
    ASSERT_EQ(preview.Host->ChildCount(), 5u);
    auto* first = preview.Host->Child(3).GetComponent<LineRenderer>();
    auto* second = preview.Host->Child(4).GetComponent<LineRenderer>();
    EXPECT_EQ(first->Positions()[0], (Engine::Vec3{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(first->Positions()[1], (Engine::Vec3{1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(second->Positions()[0], (Engine::Vec3{1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(second->Positions()[1], (Engine::Vec3{1.0f, 1.0f, 0.0f}));
}

TEST(LevelGraphHandlerTest, StartDestroysEveryEarlierDescendant) {
    Preview preview(2);
    SceneObject& authored = preview.World.CreateObject("Authored", preview.Host);
    preview.World.CreateObject("Grandchild", &authored);
    preview.World.Frame(0.016);
    // Two edges make 3 points and 2 lines, so 5 children after two frames mean that the authored
    // child is gone and that drawings do not pile up from frame to frame.
    preview.World.Frame(0.016);
    EXPECT_EQ(preview.Host->FindChild("Authored"), nullptr);
    EXPECT_EQ(preview.Host->ChildCount(), 5u);
    EXPECT_EQ(preview.CountNamed("GraphPoint"), 3);
}

TEST(LevelGraphHandlerTest, ALineTemplateWithoutALineRendererIsAnError) {
    Preview preview(0);
    preview.Handler->Line = Engine::Prefab::Create("Bare");
    // The graph needs an edge, since the line template comes into play only when there is a line
    // to draw.
    auto graph = GraphFixtures::BuildGraph({{0, 0}, {1, 0}}, {{0, 1}});
    EXPECT_THROW(preview.Handler->Draw(graph), std::logic_error);
}

}  // namespace
