// A view that closes while work it started is still on its way: a server reply, a delay,
// a bus event and a callback it handed out. None of them may reach it (under ASan a
// slip is a use after free), and what it kept is undone.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "app/common/c_Base.h"
#include "devserver/Reply.h"
#include "engine/Context.h"
#include "platform/fs/FileUtils.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpRequest.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scheduler.h"
#include "support/DevServerFixture.h"
#include "support/LayoutHelper.h"
#include "support/SingletonScope.h"
#include "support/SourceTree.h"

namespace {

using platform::HttpEvent;
using platform::HttpRequest;
using platform::HttpResponse;

// What reached the test from outside the view, whatever became of it.
struct Heard {
    int delivered = 0;  // replies the client delivered at all
};

// A view that starts one of each kind of late work and counts, in itself, what reaches it.
class Watcher : public c_Base {
public:
    void start(const std::string& keptUrl, const std::string& looseUrl, Heard& heard) {
        kept = HttpRequest::create(keptUrl, whileAlive([this](HttpEvent, const HttpResponse&) { ++replies; }));
        keep(kept);
        kept->start();
        // A request the view does not keep: its reply comes, and finds the view gone.
        auto onReply = whileAlive([this](HttpEvent, const HttpResponse&) { ++replies; });
        loose = HttpRequest::create(looseUrl, [&heard, onReply](HttpEvent e, const HttpResponse& r) mutable {
            ++heard.delivered;
            onReply(e, r);
        });
        loose->start();
        delayCall(5.0f, [this] { ++delays; });  // long enough that no wait for the server reaches it
        keep(g_gameContext->addEvt("VIEW_PROBE", whileAlive([this](platform::Json&) { ++events; })));
        pending = whileAlive([this] { ++callbacks; });
    }
    int replies = 0, delays = 0, events = 0, callbacks = 0;
    std::shared_ptr<HttpRequest> kept, loose;
    std::function<void()> pending;
};

class ViewLifetimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        _singletons.emplace();  // opens first: it empties the search paths
        const std::string source = platform::test::sourceFolder();
        if (!source.empty()) platform::FileUtils::getInstance().setResourceRoot(source);
        _world = std::make_unique<platform::test::DevServerFixture>(platform::test::DevServerFixture::lenient());  // held replies of a made-up account
        ASSERT_TRUE(_world->started());
        _layouts = std::make_unique<platform::test::LayoutHelper>(_world->harness());
        _singletons->create({&g_gameContext});
        c_Base::install();
        c_Base::ccsClass<Watcher>("c_Probe");
        _world->harness().runScene();
        devserver::Reply held = devserver::Reply::success();
        held.neverAnswer = true;
        _world->server().setCannedReply("roleInfo", held);
    }
    void TearDown() override {
        _layouts.reset();
        _singletons.reset();  // closes before the harness of the world goes
        _world.reset();
    }
    std::string heldUrl() const { return _world->signedGameUrl(R"({"act":"roleInfo","mod":"Player"})"); }

    std::unique_ptr<platform::test::DevServerFixture> _world;
    std::unique_ptr<platform::test::LayoutHelper> _layouts;
    std::optional<platform::test::SingletonScope> _singletons;
};

TEST_F(ViewLifetimeTest, NothingStartedByAClosedViewReachesIt) {
    Heard heard;
    auto view = c_Base::createNode_ccs("c_Probe");
    ASSERT_TRUE(view);
    _world->harness().scene()->addChild(view);
    auto* watcher = c_Base::viewOf<Watcher>(view.get());
    watcher->start(heldUrl(), heldUrl(), heard);
    ASSERT_TRUE(_world->pumpUntil([&] { return _world->server().requests().size() == 2; }));

    // While it is there, its work reaches it.
    g_gameContext->dispatchEvt(platform::Json{{"name", "VIEW_PROBE"}});
    EXPECT_EQ(watcher->events, 1);
    EXPECT_EQ(g_gameContext->listenerCount("VIEW_PROBE"), 1u);

    std::function<void()> pending = watcher->pending;
    std::shared_ptr<HttpRequest> kept = watcher->kept;
    std::shared_ptr<HttpRequest> loose = watcher->loose;
    const size_t schedules = platform::Director::getInstance().getScheduler().getScheduleCount();
    view->removeFromParent();
    view.reset();  // the view and its node are gone

    EXPECT_EQ(g_gameContext->listenerCount("VIEW_PROBE"), 0u);
    EXPECT_EQ(kept->getState(), HttpRequest::State::cancelled);
    EXPECT_LT(platform::Director::getInstance().getScheduler().getScheduleCount(), schedules);
    g_gameContext->dispatchEvt(platform::Json{{"name", "VIEW_PROBE"}});
    pending();
    _world->pumpFor(6.0);  // past the delay
    _world->server().releaseHeld();
    ASSERT_TRUE(_world->pumpUntil([&] { return loose->getState() != HttpRequest::State::running; }));
    EXPECT_EQ(heard.delivered, 1);  // the reply came; the view's part of it did nothing
    EXPECT_EQ(loose->getState(), HttpRequest::State::completed);
}

TEST_F(ViewLifetimeTest, AViewThatLeftTheStageIsDoneWithWhatItStartedAndStartsAfreshWhenBack) {
    Heard heard;
    auto view = c_Base::createNode_ccs("c_Probe");
    auto scene = _world->harness().scene();
    scene->addChild(view);
    auto* watcher = c_Base::viewOf<Watcher>(view.get());
    watcher->start(heldUrl(), heldUrl(), heard);
    view->removeFromParent();  // still held here, but off the stage

    g_gameContext->dispatchEvt(platform::Json{{"name", "VIEW_PROBE"}});
    watcher->pending();
    _world->pumpFor(6.0);
    EXPECT_EQ(watcher->events, 0);
    EXPECT_EQ(watcher->callbacks, 0);
    EXPECT_EQ(watcher->delays, 0);
    EXPECT_EQ(watcher->scope().keptCount(), 0u);

    scene->addChild(view);
    watcher->start(heldUrl(), heldUrl(), heard);
    g_gameContext->dispatchEvt(platform::Json{{"name", "VIEW_PROBE"}});
    watcher->pending();
    _world->pumpFor(6.0);
    EXPECT_EQ(watcher->events, 1);
    EXPECT_EQ(watcher->callbacks, 1);
    EXPECT_EQ(watcher->delays, 1);
    _world->server().releaseHeld();
    ASSERT_TRUE(_world->pumpUntil([&] { return watcher->replies == 2; }));  // the kept and the loose reply
}

}  // namespace
