// One main-loop step of a busy headless scene: 5,000 nodes, 1,000 running actions and
// 200 schedules. Reports the time per frame and per node.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scheduler.h"

namespace {

using namespace platform;

constexpr int kNodes = 5000;  // the scene included
constexpr int kGroups = 50;
constexpr int kActions = 1000;
constexpr int kSchedules = 200;
constexpr float kFrame = 1.0f / 60;

void BM_MainLoopStep(benchmark::State& state) {
    // The virtual clock is installed before the director is reset and fetched again, so the scene
    // is built and stepped under it from the start.
    auto clock = std::make_shared<VirtualClock>();
    SystemClock::setCurrent(clock);
    Director::reset();
    Director& director = Director::getInstance();

    auto scene = Scene::create("BenchScene");
    director.runWithScene(scene);
    std::vector<NodePtr> nodes;
    nodes.reserve(kNodes);
    // Groups of siblings under the scene, as views and their widgets are.
    const int perGroup = (kNodes - 1) / kGroups - 1;
    // Each group is one parent with 4999 / 50 - 1 = 98 children, so the groups give 50 * 99 = 4950
    // nodes. The z orders cycle, so they differ from the order of insertion.
    for (int g = 0; g < kGroups; ++g) {
        auto group = Node::create();
        group->setPosition(static_cast<float>(g * 10), static_cast<float>(g * 15));
        scene->addChild(group, g % 3);
        nodes.push_back(group);
        for (int i = 0; i < perGroup; ++i) {
            auto n = Node::create();
            n->setContentSize({32, 32});
            n->setPosition(static_cast<float>(i % 20) * 30, static_cast<float>(i / 20) * 30);
            group->addChild(n, i % 5);
            nodes.push_back(n);
        }
    }
    // The division leaves a remainder: 49 more nodes go straight under the scene, making 4999, or
    // 5000 with the scene.
    while (static_cast<int>(nodes.size()) < kNodes - 1) {
        auto n = Node::create();
        scene->addChild(n);
        nodes.push_back(n);
    }

    for (int i = 0; i < kActions; ++i) {
        // Spreads the actions evenly over the tree: with 4999 nodes, i = 1 picks node 4 and i =
        // 999 node 4994, never the same node twice.
        Node& n = *nodes[static_cast<size_t>(i) * nodes.size() / kActions];
        // Both kinds repeat forever, so the load stays constant however many frames are run; the
        // moves go 10 out and 10 back, so nodes don't drift.
        if (i % 2 == 0)
            n.runAction(RepeatForever::create(RotateBy::create(1.0f, 360)));
        else
            n.runAction(RepeatForever::create(
                Sequence::create({MoveBy::create(0.5f, {10, 0}), MoveBy::create(0.5f, {-10, 0})})));
    }

    int fired = 0;
    Scheduler& scheduler = director.getScheduler();
    std::vector<Registration> globalSchedules;
    for (int i = 0; i < kSchedules; ++i) {
        // Every fourth interval is 0, the others run from 0.01 to 0.5 s: i = 50 gives 0.01, i = 49
        // gives 0.5.
        const float interval = (i % 4 == 0) ? 0.0f : 0.01f * static_cast<float>(1 + i % 50);
        // Even i go to the scheduler itself, which thus gets all the zero intervals; odd i go to
        // distinct nodes, each under its own key.
        if (i % 2 == 0)
            globalSchedules.push_back(scheduler.schedule([&fired](float) { ++fired; }, interval));
        else
            nodes[static_cast<size_t>(i) * 7 % nodes.size()]->schedule([&fired](float) { ++fired; }, interval,
                                                                       "bench" + std::to_string(i));
    }

    for (auto _ : state) {
        // Clock and loop advance by the same step, so both agree on the time passed.
        clock->advance(kFrame);
        director.mainLoop(kFrame);
    }
    benchmark::DoNotOptimize(fired);

    const double frames = static_cast<double>(state.iterations());
    // An inverted rate is elapsed seconds over the count: 1000 frames in 2 s give 0.002 per frame
    // and, over 5000 nodes, 0.0000004 per node.
    state.counters["per_frame"] = benchmark::Counter(frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["per_node"] =
        benchmark::Counter(frames * kNodes, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);

    nodes.clear();
    scene.reset();
    Director::reset();
    SystemClock::setCurrent(nullptr);
}

BENCHMARK(BM_MainLoopStep)->Unit(benchmark::kMicrosecond);

}  // namespace
