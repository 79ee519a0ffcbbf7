// What the heavy screens keep once they have been visited, drawn: the city's home, the team,
// the battle tab, the adventure hub, the pet list, the arena and the guild, each opened
// from the city and left again, in two rounds, then the city alone. After each round it
// prints the heap in use, split by who holds it: the decoded pictures, the glyphs, the
// sprite frames, the animations, the parsed layouts, the screens' nodes still alive off
// the stage, and the rest. What is not a cache must be gone when its screen went (no node
// of a screen left alive off the stage), and a second round keeps nothing the first did not.
#include <malloc.h>

#include <cstdio>
#include <map>
#include <typeinfo>

#include "RoadFixture.h"
#include "app/scenes/CityScene.h"
#include "app/views/arena/ArenaView.h"
#include "app/views/genius/GeniusView.h"
#include "app/views/main/MainView.h"
#include "app/views/risk/RiskView.h"
#include "platform/scene/AnimationCache.h"
#include "platform/scene/Director.h"
#include "platform/scene/SpriteFrameCache.h"
#include "platform/sdl/FontCache.h"
#include "platform/sdl/ImageCache.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/ui/LayoutReader.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's own count of live bytes (its header is not shipped with every compiler).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

using Step = RoadFixture::Step;

// The bytes the program has allocated and not freed.
size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

double mb(double bytes) { return bytes / (1024.0 * 1024.0); }

// Back to the city's home from wherever a screen left the player: the footer's City
// button where the footer shows, else the screen's return button, once per screen on the way.
void toHome(RoadFixture& r) {
    for (int tries = 0; tries < 3 && !r.atHome(); ++tries) {
        auto city = r.player.find("btn_1");
        if (city && r.player.reaches(*city)) r.tap("btn_1", 0.8);
        else if (r.player.find("btnReturn")) r.tap("btnReturn", 2);
        else r.back(0.8);
    }
    ASSERT_TRUE(r.atHome()) << "not back on the city's home";
}

// One screen of the round: how the player opens it from the city.
struct Screen {
    const char* name;
    std::function<void(RoadFixture&)> open;
};

std::vector<Screen> heavyScreens() {
    auto footer = [](int place, double settle) { return [place, settle](RoadFixture& r) { r.tap("btn_" + std::to_string(place), settle); }; };
    return {
        {"team", footer(2, 1)},
        {"battle tab", footer(3, 1)},
        {"adventure hub", footer(4, 3)},
        {"pet list", [](RoadFixture& r) { r.tapDevelopEntry(200); r.wait(1); }},
        {"arena", [](RoadFixture& r) {
             ASSERT_TRUE(r.toAdventureHub());
             ASSERT_TRUE(r.tapHubCell(1200)) << "no arena cell";
             r.until([&] { return r.content<ArenaView>() && r.content<ArenaView>()->isBuilt(); }, "the arena's list", 10);
             r.wait(1);
         }},
        {"guild", [](RoadFixture& r) {
             auto home = r.home();
             ASSERT_TRUE(home);
             r.tapNode(home->btn(2900), 3);
         }},
    };
}

// What holds the heap at a moment of the walk.
struct Owners {
    size_t heap = 0;
    size_t images = 0, imageCount = 0;
    size_t glyphs = 0, glyphCount = 0, fonts = 0;
    size_t frames = 0, animations = 0;
    size_t layouts = 0, layoutBytes = 0;
    size_t nodesAlive = 0;  // nodes of the screens left alive off the stage
    size_t sceneNodes = 0;  // nodes on the stage
};

size_t nodesBelow(const platform::Node& n) {
    size_t count = 1;
    for (const auto& child : n.getChildren()) count += nodesBelow(*child);
    return count;
}

class Round {
public:
    explicit Round(RoadFixture& road) : _road(road) {}

    // Opens each screen from the city, draws it, and goes back to the city's home; the
    // nodes each screen showed are remembered weakly.
    void visit() {
        for (const auto& screen : heavyScreens()) {
            SCOPED_TRACE(screen.name);
            toHome(_road);
            screen.open(_road);
            if (::testing::Test::HasFatalFailure()) return;
            _road.shots->take();
            remember();
            toHome(_road);
            // A frame, so that what the screen handed to the next frame has run; then its
            // nodes must be gone. The weak references go too: each holds its node's
            // memory while it stands.
            _road.wait(1.0 / 30);
            for (const auto& weak : _shown)
                if (auto node = weak.lock(); node && !node->isRunning())
                    ++_aliveOffStage[std::string(screen.name) + ": " + typeid(*node).name()];
            _shown.clear();
        }
        _road.shots->take();
    }

    Owners owners() {
        // A few frames, so that what a screen hands to the next frame has run.
        _road.wait(1);
        _road.shots->take();
        Owners o;
        o.heap = heapInUse();
        const auto& backend = _road.shots->backend();
        o.images = backend.images().bytes();
        o.imageCount = backend.images().size();
        o.glyphs = backend.fonts().glyphBytes();
        o.glyphCount = backend.fonts().glyphCount();
        o.fonts = backend.fonts().fontCount();
        o.frames = platform::SpriteFrameCache::getInstance().getSpriteFrameCount();
        o.animations = platform::AnimationCache::getInstance().getAnimationCount();
        o.layouts = platform::ui::LayoutReader::keptFileCount();
        for (const auto& [what, count] : _aliveOffStage) o.nodesAlive += static_cast<size_t>(count);
        if (auto scene = platform::Director::getInstance().getRunningScene()) o.sceneNodes = nodesBelow(*scene);
        return o;
    }

    // The screens' nodes found alive off the stage after their screen went, by the screen
    // and class.
    const std::map<std::string, int>& aliveOffStage() const { return _aliveOffStage; }

private:
    void remember() {
        auto city = _road.city();
        if (!city) return;
        auto& nodes = _shown;
        std::function<void(const platform::NodePtr&)> walk = [&](const platform::NodePtr& n) {
            nodes.push_back(n);
            for (const auto& child : n->getChildren()) walk(child);
        };
        // The home stays with the city; what the screen put in the content layer goes with it.
        for (const auto& child : city->getContentLayer()->getChildren())
            if (child != city->mainView()) walk(child);
        if (auto tips = _road.tips())
            for (const auto& child : tips->getChildren()) walk(child);
    }

    RoadFixture& _road;
    std::vector<std::weak_ptr<platform::Node>> _shown;
    std::map<std::string, int> _aliveOffStage;
};

void print(const char* when, const Owners& o, const Owners& start) {
    std::printf("heap %-24s %8.2f MB (+%7.2f) | pictures %7.2f MB (%zu) | glyphs %6.2f MB (%zu, %zu fonts) | "
                "sprite frames %zu | animations %zu | layouts %zu | nodes on the stage %zu | screen nodes alive off it %zu\n",
                when, mb(static_cast<double>(o.heap)), mb(static_cast<double>(o.heap) - static_cast<double>(start.heap)),
                mb(static_cast<double>(o.images)), o.imageCount, mb(static_cast<double>(o.glyphs)), o.glyphCount, o.fonts,
                o.frames, o.animations, o.layouts, o.sceneNodes, o.nodesAlive);
}

TEST_F(Road, TheHeavyScreensGiveBackWhatIsNoCacheWhenTheyGo) {
    auto steps = pastTheTutorial();
    steps.push_back({"heap-raised-role", [](RoadFixture& r) { r.raiseTheRole(40); }, false});
    steps.push_back({"heap-rounds", [](RoadFixture& r) {
                         Round round(r);
                         toHome(r);
                         const Owners start = round.owners();
                         print("in the city", start, start);
                         round.visit();
                         const Owners first = round.owners();
                         print("after the first round", first, start);
                         round.visit();
                         const Owners second = round.owners();
                         print("after the second round", second, start);
                         toHome(r);
                         const Owners city = round.owners();
                         print("back in the city", city, start);

                         for (const auto& [what, count] : round.aliveOffStage())
                             ADD_FAILURE() << count << " node(s) of " << what << " alive after the screen went";
                         // The second round finds the caches filled: it keeps nothing more.
                         EXPECT_EQ(second.imageCount, first.imageCount);
                         EXPECT_LE(second.images, first.images);
                         EXPECT_EQ(second.layouts, first.layouts);
                         EXPECT_LT(mb(static_cast<double>(second.heap) - static_cast<double>(first.heap)), 1.0)
                             << "the second round kept more";
                     }, false});
    walk(steps);
}

}  // namespace

namespace {

// The pictures' budget holds on the road too: with a budget below what the screens show
// together, each screen keeps what it shows and the rest go, so that after each round the
// drawing holds no more than the budget (a screen's pictures are decoded again when it
// comes back).
TEST_F(Road, WithASmallPictureBudgetTheScreensKeepNoMoreThanIt) {
    static constexpr size_t kBudget = size_t{8} << 20;
    auto steps = pastTheTutorial();
    steps.push_back({"heap-raised-role", [](RoadFixture& r) { r.raiseTheRole(40); }, false});
    steps.push_back({"heap-small-budget", [](RoadFixture& r) {
                         r.shots->backend().setImageBudgetBytes(kBudget);
                         Round round(r);
                         toHome(r);
                         const Owners start = round.owners();
                         print("in the city", start, start);
                         for (int k = 0; k < 2; ++k) {
                             round.visit();
                             const Owners after = round.owners();
                             print(k == 0 ? "after the first round" : "after the second round", after, start);
                             EXPECT_LE(after.images, kBudget);
                         }
                         EXPECT_TRUE(round.aliveOffStage().empty());
                     }, false});
    walk(steps);
}

}  // namespace
