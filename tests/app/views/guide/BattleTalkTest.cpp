// Talks inside a battle: the talk overlay's lines, tap locks and rewards, and the tutorial
// layer's scripted starts and closing talks driving a real battle layer on the virtual
// clock, with the tutorial's real dialogue box.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/battle/BattleLoopFixture.h"
#include "app/scene/BattleGuideLayer.h"
#include "app/scene/BattleTalkHost.h"
#include "app/scene/FightTalk.h"
#include "app/views/guide/GuideTalk.h"
#include "managers/LevelManager.h"
#include "managers/SceneManager.h"
#include "engine/ConfigTable.h"
#include "platform/core/Log.h"
#include "platform/fs/FileUtils.h"
#include "config/GlobalConstants.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"
#include "support/ScreenshotCheck.h"

using platform::Json;

namespace {

// A battle that says what its fields say.
class TalkFlow : public TestFlow {
public:
    // An absent key gives a null value, not an empty list, so a test makes a battle without a
    // given talk by leaving its key out of talks.
    Json getTalkId(const std::string& key) const override { return talks.contains(key) ? talks[key] : Json(); }
    // Dialogues count as present as soon as dialogs is an array, even an empty one; the null it
    // starts with means a battle without them.
    bool hasDialogs() const override { return dialogs.is_array(); }
    // Parts count from 1, so part 4 reads dialogs[3]. Part 0 has to be refused by its own check:
    // it would pass the size comparison and then index with -1 turned into a huge number. Whatever
    // is out of range gives an empty array, which lets the callers below simply ask empty().
    Json getWaveDialogs(int part) const override {
        if (!dialogs.is_array() || part < 1 || static_cast<size_t>(part) > dialogs.size()) return Json::array();
        return dialogs[static_cast<size_t>(part - 1)];
    }
    // With talk1 set, the answer is yes for whatever wave is asked; otherwise only a wave whose
    // own list has lines says yes.
    bool hasWaveTalk(int wave) const override { return talks.contains("talk1") || !getWaveDialogs(wave).empty(); }
    // A talk3 entry closes a loss as well as a win, while the fourth dialogue list counts only
    // after a win.
    bool hasClosingTalk(bool win) const override {
        return talks.contains("talk3") || (win && !getWaveDialogs(4).empty());
    }
    Json talks = Json::object();
    // One list of lines per part: the first three belong to the waves, the fourth to the end of a
    // won battle.
    Json dialogs;
};

// The battle interface as the tutorial layer sees it: a new hidden talk overlay each time
// the wave display is set up, talks on the newest one; the layer's tutorial hooks go to
// the guide layer.
class TalkHost : public RecordingHost, public BattleTalkHost {
public:
    // The old overlay leaves the scene before the new one joins, so the host keeps at most one
    // there. When overlays are switched off or no scene is set, the pointer stays null and talk()
    // takes its short way out.
    void setGoBattle(const std::vector<int>&, bool, int) override {
        if (!makesOverlays || !scene) return;
        if (overlay) overlay->removeFromParent();
        overlay = FightTalk::create();
        overlay->setBattleIndex(index);
        overlay->setVisible(false);
        scene->addChild(overlay, 800);
    }
    // The layer's callback is dropped here; the guide layer learns only the wave. Without a living
    // guide the hook does nothing.
    void stepGuideStart(int wave, std::function<void()>) override {
        if (auto g = guide.lock()) g->stepGuideStart(wave);
    }
    // Only the outcome is passed on, not the callback. Tests that want to see the processed
    // outcome call goGameOver on the guide themselves, with a callback of their own.
    void guideGoGameOver(bool win, std::function<void()>) override {
        if (auto g = guide.lock()) g->goGameOver(win);
    }
    void talk(std::function<void()> endFunc, const Json& talkId, bool isEnd) override {
        // Noted before the overlay is looked for, so a talk that cannot be shown still counts as
        // asked for.
        talks.push_back(talkId);
        if (!overlay) {
            platform::Log::warning("battleui: no talk overlay for {}", talkId.dump());
            // The caller waits for this callback before it goes on; without the call a battle
            // lacking an overlay would stand still at its first talk.
            if (endFunc) endFunc();
            return;
        }
        overlay->setVisible(true);
        overlay->talk(std::move(endFunc), talkId, isEnd);
    }
    void talkHide() override {
        // The overlay is only hidden and stays on the scene, so tests can still look into it after
        // the talk.
        if (overlay) overlay->setVisible(false);
    }
    void setInterfaceVisible(bool visible) override { shown.push_back(visible); }

    // Has to be cleared before start(), since the battle set up there is what makes the host
    // create overlays.
    bool makesOverlays = true;
    int index = 0;
    // Borrowed from the harness, not owned; SetUp fills it in.
    platform::Scene* scene = nullptr;
    std::shared_ptr<FightTalk> overlay;
    // Weak, so the host does not keep the guide layer alive; the hooks lock it at each call.
    std::weak_ptr<BattleGuideLayer> guide;
    std::vector<Json> talks;
    std::vector<bool> shown;
};

// Joins a scripted flow, a real battle layer, the recording host and the guide layer. A test first
// fills in flow and the host's switches, then calls start(), then moves the virtual clock with
// play() and readTalk() and reads what the host noted and what flow.outcome became.
class BattleTalkTest : public BattleLoopFixture {
protected:
    void SetUp() override {
        BattleLoopFixture::SetUp();
        platform::FileUtils::getInstance().addSearchPath((_root / "res").string() + "/");
        // Walks through all table groups and loads just these two, wherever they are listed. A
        // table without a key is passed on as nullopt, because building a string from a null
        // pointer is not allowed.
        for (const char* table : {"guide", "mapdata"}) {
            for (int group = 1; group <= ClientDB::GROUP_COUNT; ++group)
                for (const auto& t : ClientDB::group(group))
                    if (std::string(t.field) == table)
                        g_clientDB->loadTable(t.field, t.file,
                                              t.key ? std::optional<std::string>(t.key) : std::nullopt);
        }
        _singletons->create({&g_sceneManager});
        // The level manager outlives a single step of the test, so each test starts without a
        // level; the closing rewards depend on whether one is set.
        g_levelManager->setLevelDataBeforeFight(nullptr);
        host = std::make_shared<TalkHost>();
        host->scene = harness().scene().get();
    }
    void TearDown() override {
        // Guide and overlay are children of the harness's scene and have to be taken off by hand.
        // The checks cover tests that never call start() or never get an overlay.
        if (guide) guide->removeFromParent();
        if (host && host->overlay) host->overlay->removeFromParent();
        BattleLoopFixture::TearDown();
    }
    void start(int waves = 1) {
        platform::Json own = platform::Json::array();
        // Takes the first five fighters that are not on standby; an entry without standbyPos
        // counts as 0 and is taken.
        for (const auto& args : list("own"))
            if (own.size() < 5 && args.value("standbyPos", 0) == 0) own.push_back(args);
        flow.own = {own};
        flow.enemies = {};
        // Wave files count from 1: start(3) reads enemy_wave1, enemy_wave2 and enemy_wave3.
        for (int w = 1; w <= waves; ++w) flow.enemies.push_back(list("enemy_wave" + std::to_string(w)));
        // Copied before the layer exists, so that every overlay made for this battle gets the
        // right index.
        host->index = flow.index;
        layer = BattleNormalLayer::create(flow, host);
        flow.layer = layer.get();
        guide = BattleGuideLayer::create(flow.index);
        guide->setBaseLayer(layer);
        guide->setTalkHost(host);
        // Has to be set before the layer joins the scene: the host drops a start hook silently
        // while it knows no guide, and the scripted start would not happen.
        host->guide = guide;
        harness().scene()->addChild(layer);
        // One above the overlay's 800, so the guide layer lies over the talk.
        harness().scene()->addChild(guide, 801);
    }
    platform::Json list(const std::string& name) const {
        std::ifstream in(_root / "tests/fixtures/battleloop/fighters" / (name + ".json"));
        // With exceptions turned off, a missing or broken file gives a discarded value instead of
        // throwing.
        return platform::Json::parse(in, nullptr, false);
    }
    // Taps through the open talk: one tap per line, each once the line takes taps.
    void readTalk(int lines) {
        for (int i = 0; i < lines; ++i) {
            // Waits at most 300 frames for a line and then taps anyway, so a stuck talk ends in a
            // failed expectation and not in an endless loop.
            for (int f = 0; f < 300 && !(host->overlay && host->overlay->acceptsTaps()); ++f) harness().step();
            harness().tap({320, 480});
        }
        // The end callback comes only this delay after the last tap; the extra 0.05 s makes sure
        // it has run when readTalk returns.
        harness().advance(FightTalk::kEndDelay + 0.05);
    }
    void play(double seconds) { harness().advance(seconds); }

    TalkFlow flow;
    std::shared_ptr<TalkHost> host;
    std::shared_ptr<BattleNormalLayer> layer;
    std::shared_ptr<BattleGuideLayer> guide;
};

// A standalone overlay on the scene.
std::shared_ptr<FightTalk> overlayOn(platform::Scene& scene) {
    auto talk = FightTalk::create();
    scene.addChild(talk, 800);
    return talk;
}

}  // namespace

TEST_F(BattleTalkTest, AGuideRowShowsOneLinePerSpeakerWithTapLocksAndEndsAMomentAfterTheLastTap) {
    auto talk = overlayOn(*harness().scene());
    int ended = 0;
    talk->talk([&] { ++ended; }, 1309, false);
    auto box = std::dynamic_pointer_cast<GuideTalk>(talk->talker());
    ASSERT_TRUE(box);
    EXPECT_FALSE(box->isVisible());
    play(0.25);  // the row's delay
    ASSERT_TRUE(box->isVisible());
    EXPECT_EQ(box->textLabel()->getString(), "The bridge is ours again.");
    // A tap within 0.2 s of a line does nothing.
    harness().tap({320, 480});
    EXPECT_EQ(talk->getTalkIndex(), 1);
    // Together with the time before the refused tap, the line has now stood for at least 0.2 s, so
    // the next tap counts.
    play(0.2);
    harness().tap({320, 480});
    EXPECT_EQ(box->textLabel()->getString(), "Well fought, all of you.");
    play(0.25);
    harness().tap({320, 480});
    EXPECT_EQ(box->textLabel()->getString(), "Take these for the road.");
    play(0.25);
    harness().tap({320, 480});
    // The third tap closes the last line but does not end the talk yet: the callback is still out
    // after 0.1 s and has come after 0.25 s.
    EXPECT_EQ(ended, 0);
    play(0.1);
    EXPECT_EQ(ended, 0);
    play(0.15);
    EXPECT_EQ(ended, 1);
    // Later taps do nothing; the same talk again is ignored.
    harness().tap({320, 480});
    talk->talk([&] { ++ended; }, 1309, false);
    play(1);
    EXPECT_EQ(ended, 1);
    // The index is back at 0, which shows that the repeated request did not open a first line.
    EXPECT_EQ(talk->getTalkIndex(), 0);
}

TEST_F(BattleTalkTest, ShortListsShowWhatTheyHaveAndAnEmptyListEndsAtOnce) {
    auto talk = overlayOn(*harness().scene());
    auto box = std::dynamic_pointer_cast<GuideTalk>(talk->talker());
    int ended = 0;
    // Two speakers, one text: the second line has no text.
    talk->talk([&] { ++ended; }, Json::array({{{"petID", 10000}, {"station", 1}, {"dialogContent", "Only me"}}}), false);
    // No time has passed since the call: a line given directly shows at once, unlike guide row
    // 1309 with its delay.
    ASSERT_TRUE(box->isVisible());
    EXPECT_EQ(box->textLabel()->getString(), "Only me");
    play(0.25);
    harness().tap({320, 480});
    play(0.25);
    EXPECT_EQ(ended, 1);
    talk->talk([&] { ++ended; }, Json::array(), false);
    // A talk without lines needs no tap, but its callback is looked for only after the usual end
    // delay.
    play(FightTalk::kEndDelay + 0.05);
    EXPECT_EQ(ended, 2);
    // A guide id without a row is a talk without lines.
    talk->talk([&] { ++ended; }, 987654, false);
    play(0.5);
    EXPECT_EQ(ended, 3);
}

TEST_F(BattleTalkTest, TheFallbackRewardsReadTheCountAsOneNumberOrAListByPlace) {
    struct Case {
        Json nums;
        std::vector<int> counts;
    };
    // One number holds for all three awards. A list is read by place, and its last number serves
    // the awards beyond its end: {1, 2} gives 1, 2, 2.
    const std::vector<Case> cases = {
        {7, {7, 7, 7}},
        {Json::array({1, 2}), {1, 2, 2}},
        {Json::array({1, 2, 3}), {1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nums.dump());
        auto talk = FightTalk::create();
        // The case's row joins the guide table.
        Json rows = Json::array();
        // setTable replaces the whole table, so the other rows are carried over. Row 4242 of the
        // case before is left out, or the table would hold that ID twice.
        g_clientDB->table("guide").forEachRow([&](const Json& row) {
            if (row.value("ID", 0) != 4242) rows.push_back(row);
        });
        rows.push_back({{"ID", 4242}, {"petID", {10000}}, {"station", {1}}, {"dialogContent", "x"},
                        {"awardObjID", {43001, 43501, 40531}}, {"awardObjNum", c.nums}});
        g_clientDB->setTable("guide", ConfigTable::raw(rows));
        harness().scene()->addChild(talk);
        // Played as a closing talk with no level set, since SetUp cleared it, so the rewards come
        // from the row's own award fields.
        talk->talk([] {}, 4242, true);
        const Json rewards = talk->getRewardMap();
        ASSERT_EQ(rewards.size(), 3u);
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(rewards[i]["objectCount"], c.counts[i]);
        EXPECT_EQ(rewards[2]["objectID"], 40531);
        // This overlay does not belong to the host, so TearDown would not take it away.
        talk->removeFromParent();
    }
}

TEST_F(BattleTalkTest, APlainStartOfThreeWavesTalksEachWaveBeforeTheLoopRuns) {
    flow.talks = {{"talk1", 102}};
    flow.skip = false;
    start(3);
    play(0.5);
    ASSERT_EQ(host->talks.size(), 1u);
    EXPECT_EQ(host->talks[0], 102);
    // The battle stands still while the talk is open.
    EXPECT_FALSE(layer->isTurnTickRunning());
    readTalk(2);
    EXPECT_TRUE(layer->isTurnTickRunning());
    // The waves go on; each new overlay hears talk1 again.
    for (int i = 0; i < 3000 && host->talks.size() < 3 && !flow.outcome; ++i) {
        // At most 3000 steps of 0.1 s, which is 300 s of battle time; an earlier outcome also ends
        // the loop.
        play(0.1);
        if (host->overlay && host->overlay->isVisible() && host->overlay->acceptsTaps()) harness().tap({320, 480});
    }
    EXPECT_EQ(host->talks, (std::vector<Json>{102, 102, 102}));
}

TEST_F(BattleTalkTest, WithoutAnOverlayATalkEndsAtOnceAndTheLoopStillStarts) {
    flow.talks = {{"talk1", 102}};
    host->makesOverlays = false;
    // The capture has to exist before start(), or the warning could pass unseen.
    platform::LogCapture log;
    start();
    play(0.5);
    EXPECT_TRUE(log.contains("no talk overlay"));
    EXPECT_TRUE(layer->isTurnTickRunning());
}

TEST_F(BattleTalkTest, TutorialBattleTwoRunsItsGroupsAndTalksAndClosesWithBarrierRewardsOnTheRealOutcome) {
    flow.index = 2;
    flow.battleType = G_BATTLE_TYPE_TAB::BattleGuide;
    flow.talks = {{"talk1", 1307}, {"talk2", 1308}, {"talk3", 1309}};
    // Gives the closing talk a level whose rewards it can show; set before start(), after SetUp
    // had cleared it.
    g_levelManager->setLevelDataBeforeFight({{"mapid", 1}, {"levelid", 5}});
    start();
    play(0.1);  // the interlude, then 0.1 s
    play(0.2);
    // Group A (the own soldier at place 1 and every enemy) is in and talking; group B waits.
    ASSERT_EQ(host->talks.size(), 1u);
    EXPECT_EQ(host->talks[0], 1307);
    // The interface was hidden for the scripted entrance and shown again by the time the first
    // talk is open.
    EXPECT_EQ(host->shown, (std::vector<bool>{false, true}));
    int ownIn = 0, ownWaiting = 0;
    for (const auto& [pos, s] : layer->getAllBattleSolders()) {
        if (s->getSide() != 1) {
            EXPECT_TRUE(s->isVisible()) << pos;
            continue;
        }
        if (s->getPosIndex() == 1) ++ownIn;
        else {
            // A waiting soldier is both hidden and fully transparent, and the two states are
            // checked apart.
            ++ownWaiting;
            EXPECT_FALSE(s->isVisible()) << pos;
            EXPECT_EQ(s->getAvatar()->getOpacity(), 0) << pos;
        }
    }
    EXPECT_EQ(ownIn, 1);
    EXPECT_GT(ownWaiting, 0);
    EXPECT_FALSE(layer->isTurnTickRunning());
    // Row 1307 has two lines. Its end brings in group B and opens talk 1308 within the small
    // margin readTalk leaves.
    readTalk(2);
    ASSERT_EQ(host->talks.size(), 2u);
    EXPECT_EQ(host->talks[1], 1308);
    for (const auto& [pos, s] : layer->getAllBattleSolders())
        if (s->getSide() == 1) EXPECT_EQ(s->getAvatar()->getOpacity(), 255) << pos;
    readTalk(1);
    EXPECT_TRUE(layer->isTurnTickRunning());

    // To the end: the closing talk comes 0.5 s after the outcome and holds it back.
    for (int i = 0; i < 6000 && host->talks.size() < 3; ++i) play(0.1);
    ASSERT_EQ(host->talks.size(), 3u);
    EXPECT_EQ(host->talks[2], 1309);
    // The closing talk is open and the flow has no outcome yet: it is handed over only after the
    // talk ends.
    EXPECT_FALSE(flow.outcome);
    // Row 1309 has three lines. Two are read here, so the third, with the rewards, stays open.
    readTalk(2);
    // The last line carries barrier 105's first-clear rewards (a pet, gold and diamonds);
    // taps wait 2 s.
    auto box = std::dynamic_pointer_cast<GuideTalk>(host->overlay->talker());
    play(0.25);
    harness().tap({320, 480});
    ASSERT_TRUE(host->overlay->isShowingItem());
    EXPECT_EQ(box->rewardItems().size(), 3u);
    play(1);
    harness().tap({320, 480});
    EXPECT_TRUE(host->overlay->isShowingItem());
    EXPECT_EQ(host->overlay->getTalkIndex(), 3);
    // Since the last line opened, 0.05 + 0.25 + 1 + 1.1 = 2.4 s and the end delay have gone by,
    // which is past the 2 s lock; at the tap before it was still short of it.
    play(1.1);
    harness().tap({320, 480});
    for (int i = 0; i < 100 && !flow.outcome; ++i) play(0.1);
    ASSERT_TRUE(flow.outcome);
    // The real outcome: whatever the fixture's battle gave, a loss is not turned into a win.
    const bool ownAlive = layer->handedStars().has_value();
    // Stars are handed over only for a win here, so both must agree: stars with "win", none with
    // any other outcome.
    EXPECT_EQ(*flow.outcome == "win", ownAlive);
}

TEST_F(BattleTalkTest, TutorialBattleOneProcessesALossAsWonAndItsSkipButtonLeavesForRoleScene) {
    flow.index = 1;
    flow.battleType = G_BATTLE_TYPE_TAB::BattleGuide;
    flow.talks = {{"talk3", 105}};
    start();
    ASSERT_TRUE(guide->skipButton());
    // Called directly with a loss, so the test need not fight the battle to its end; the callback
    // writes down what the guide makes of it.
    guide->goGameOver(false, [&](bool outcome) { flow.outcome = outcome ? "win" : "failed"; });
    // Covers the 0.5 s wait before a closing talk opens.
    play(0.6);
    ASSERT_EQ(host->talks.size(), 1u);
    EXPECT_EQ(host->talks[0], 105);
    readTalk(2);
    // No rewards in the first tutorial battle's closing talk.
    EXPECT_FALSE(host->overlay->isShowingItem());
    ASSERT_TRUE(flow.outcome);
    // The loss given above comes back as a win, which the guide does for the first tutorial battle
    // but not for the second.
    EXPECT_EQ(*flow.outcome, "win");

    // Released outside after a press: nothing; inside: the role scene, no request.
    bool left = false;
    g_sceneManager->registerScene("RoleScene", [&left](const Json&) {
        left = true;
        return platform::Scene::create();
    });
    auto skip = guide->skipButton();
    // The harness taps in world coordinates, so the button's own middle has to be converted first.
    const auto centre = skip->convertToWorldSpace({skip->getContentSize().width / 2, skip->getContentSize().height / 2});
    harness().drag(centre, {centre.x - 200, centre.y - 200});
    EXPECT_FALSE(left);
    // The button is back at full size after a press that was released elsewhere.
    EXPECT_FLOAT_EQ(skip->getScale(), 1);
    harness().tap(centre);
    EXPECT_TRUE(left);
}

TEST_F(BattleTalkTest, ABattleWithDialoguesPlaysTheWaveListNotTalkOneAndAWinPlaysTheEndList) {
    const Json line = {{"petID", 10000}, {"station", 1}, {"dialogContent", "Here they come"}};
    const Json end = {{"petID", 10002}, {"station", 2}, {"dialogContent", "Done"}, {"starStation", 0}};
    flow.talks = {{"talk1", 102}};
    // Wave 1 has a line, waves 2 and 3 have none, and the fourth list is for the end.
    flow.dialogs = Json::array({Json::array({line}), Json::array(), Json::array(), Json::array({end})});
    start();
    play(0.4);
    ASSERT_EQ(host->talks.size(), 1u);
    // The talk receives the list itself in place of an id, although talk1 is set as well.
    EXPECT_EQ(host->talks[0], Json::array({line}));
    readTalk(1);
    EXPECT_TRUE(layer->isTurnTickRunning());
    bool closed = false;
    // It has to be a win: the flow offers the fourth list only then, and there is no talk3 to step
    // in.
    guide->goGameOver(true, [&](bool) { closed = true; });
    play(0.6);
    EXPECT_EQ(host->talks.back(), Json::array({end}));
    readTalk(1);
    EXPECT_TRUE(closed);
}

TEST_F(BattleTalkTest, PictureOfATalkOverTheBattle) {
    platform::test::ScreenshotCheck shots;
    flow.talks = {{"talk1", 1307}};
    start();
    // A fixed time on the virtual clock, so the picture is taken at the same moment in each run.
    play(0.6);
    ASSERT_TRUE(host->overlay && host->overlay->isVisible());
    EXPECT_TRUE(shots.matches("tests/fixtures/screens/battle_talk.png"));
}

// ---- the presentations nothing calls ----

TEST_F(BattleTalkTest, TheBigMoveHintShowsOnceAboveTheBattle) {
    // SetUp loads only guide and mapdata; the hint also needs textNode, which is read without a
    // key.
    for (int group = 1; group <= ClientDB::GROUP_COUNT; ++group)
        for (const auto& t : ClientDB::group(group))
            if (std::string(t.field) == "textNode") g_clientDB->loadTable(t.field, t.file, std::nullopt);
    start();
    auto tip = guide->showTip();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->getParent(), guide.get());
    EXPECT_FLOAT_EQ(tip->getPositionY(), BattleGuideLayer::kTipHeight);
    auto desc = platform::ui::LayoutReader::findAs<platform::ui::Text>(tip, "lblDesc");
    ASSERT_TRUE(desc);
    EXPECT_EQ(desc->getString(), "Tap the glowing card to cast its big move");
    // A second call hands back the bubble already there, and the count below shows that no other
    // was added.
    EXPECT_EQ(guide->showTip(), tip) << "once per layer";
    size_t bubbles = 0;
    for (const auto& child : guide->getChildren()) bubbles += child->getName() == "tiper";
    EXPECT_EQ(bubbles, 1u);
}

TEST_F(BattleTalkTest, TheStoryPicturesComeAndGoOnTheirTimesAndTheBattleEndsAsWon) {
    flow.talks = {{"talk1", 102}};  // the battle waits at its first talk meanwhile
    start();
    play(0.5);
    // Looked up anew at each use, because the pictures come and go; a null result means not there
    // yet or gone again.
    auto pic = [this](int i) { return guide->getChildByName("pic" + std::to_string(i)); };
    auto caption = [this](int i) { return guide->getChildByName("caption" + std::to_string(i)); };
    guide->showPics();
    play(0.75);
    // Half of the 1.5 s has passed, so about half of 255.
    EXPECT_NEAR(guide->colorLayer()->getOpacity(), 127, 8) << "the mask darkens over 1.5 s";
    EXPECT_FALSE(pic(1));
    play(0.8);  // 1.55 s: the pictures have started
    EXPECT_EQ(guide->colorLayer()->getOpacity(), 255);
    ASSERT_TRUE(pic(1) && pic(4));
    // Picture 1 began at 1.5 s and fades in over 1 s: after 0.05 s its opacity is about 13.
    EXPECT_LT(pic(1)->getOpacity(), 30);
    EXPECT_EQ(pic(2)->getOpacity(), 0);
    auto label = [&](int i) {
        const auto texts = platform::test::Harness::labelTexts(*caption(i));
        return texts.empty() ? std::string() : texts.front();
    };
    EXPECT_EQ(label(1), "Long ago the four kingdoms lived in peace.");
    EXPECT_EQ(label(4), "Only a handful of heroes stood against it.");
    play(0.5);  // 2.05 s: picture 1 halfway in, its caption just starting
    // 0.55 s into the fade gives about 140, inside the range of 127 plus or minus 25.
    EXPECT_NEAR(pic(1)->getOpacity(), 127, 25);
    EXPECT_LT(caption(1)->getOpacity(), 40);
    play(1);  // 3.05 s
    EXPECT_EQ(pic(1)->getOpacity(), 255);
    EXPECT_EQ(caption(1)->getOpacity(), 255);
    play(2.5);  // 5.55 s: picture 2 is coming in (from 5 s)
    // Also 0.55 s into its fade, so about 140.
    EXPECT_GT(pic(2)->getOpacity(), 100);
    EXPECT_TRUE(pic(1));
    play(1.5);  // 7.05 s: picture 1 went after its 1 + 4.5 s, with its caption
    // Started at 1.5 s, faded in for 1 s and held for 4.5 s: it leaves at 7.0 s, just before this
    // check.
    EXPECT_FALSE(pic(1));
    EXPECT_FALSE(caption(1));
    EXPECT_TRUE(pic(2));
    // 14 s after the pictures start (15.5 s) the game over is processed as won; the win
    // reaches the battle 1.5 s after that.
    play(15.4 - 7.05);
    EXPECT_FALSE(flow.outcome);
    // This reaches 17.1 s; the win is due at 15.5 + 1.5 = 17.0 s.
    play(1.7);
    ASSERT_TRUE(flow.outcome);
    EXPECT_EQ(*flow.outcome, "win");
}

TEST_F(BattleTalkTest, TheFragmentSpinsInAndAwayThenTheTalkHidesAndTheGivenOutcomeIsProcessed) {
    flow.talks = {{"talk1", 102}};
    start();
    play(0.5);
    ASSERT_TRUE(host->overlay && host->overlay->isVisible());
    // The argument is the outcome to process at the end. A loss stays a loss here, as the last
    // line of the test shows.
    auto piece = guide->showCanPian(false);
    ASSERT_TRUE(piece);
    EXPECT_FLOAT_EQ(piece->getScale(), 0.01f);
    // Half of the 0.6 s growth, so the scale should be near 0.5.
    play(0.3);
    EXPECT_GT(piece->getScale(), 0.3f);
    EXPECT_LT(piece->getScale(), 0.7f);
    play(0.3);  // grown, three full turns
    EXPECT_FLOAT_EQ(piece->getScale(), 1);
    EXPECT_NEAR(piece->getRotation(), 1080, 1);
    play(1);  // it stays 1 s
    EXPECT_FLOAT_EQ(piece->getScale(), 1);
    EXPECT_TRUE(host->overlay->isVisible());
    play(1.05);  // then into the lower-left corner
    EXPECT_NEAR(piece->getScale(), 0.01f, 0.001);
    EXPECT_NEAR(piece->getPositionX(), 0, 0.5);
    EXPECT_NEAR(piece->getPositionY(), 0, 0.5);
    // Three more full turns on the way out: 1080 + 1080.
    EXPECT_NEAR(piece->getRotation(), 2160, 1);
    EXPECT_FALSE(host->overlay->isVisible());
    play(1.1);  // a loss reaches the battle 1 s later
    ASSERT_TRUE(flow.outcome);
    EXPECT_EQ(*flow.outcome, "failed");
}

TEST_F(BattleTalkTest, TheBoxGroupHangsFromTheTopMiddleOfTheSceneNode) {
    // Three of the four pets join the table; the one missing is left out with a log line.
    Json rows = Json::array();
    g_clientDB->table("pet").forEachRow([&](const Json& row) { rows.push_back(row); });
    // The code takes the last two digits without padding: 10015 gives pet015, but 10009 gives
    // pet09.
    for (int id : {10015, 10089, 10009}) rows.push_back({{"ID", id}, {"code1", "pet0" + std::to_string(id % 100)}, {"quality", 2}});
    g_clientDB->setTable("pet", ConfigTable::raw(rows));
    start();
    // Started after start(), so only what showBox logs can satisfy the check below.
    platform::LogCapture log;
    auto group = guide->showBox();
    ASSERT_TRUE(group);
    EXPECT_EQ(group->getParent(), layer->getSceneNode().get());
    EXPECT_FLOAT_EQ(group->getPositionX(), 320);
    struct Place {
        int id;
        platform::Vec2 at;
        float scaleX;
    };
    // A negative scaleX mirrors the pet, so the second and third face the other way from the
    // first.
    for (const auto& p : std::vector<Place>{{10015, {-40, -210}, 0.9f}, {10089, {100, -230}, -0.9f}, {10009, {30, -240}, -0.9f}}) {
        SCOPED_TRACE(p.id);
        auto pet = group->getChildByName("boxPet" + std::to_string(p.id));
        ASSERT_TRUE(pet);
        EXPECT_EQ(pet->getPosition(), p.at);
        EXPECT_FLOAT_EQ(pet->getScaleX(), p.scaleX);
        EXPECT_FLOAT_EQ(pet->getScaleY(), 0.9f);
    }
    EXPECT_TRUE(log.contains("no pet 10090"));
    // The missing pet leaves no empty node behind: 3 + 3 = 6.
    EXPECT_EQ(group->getChildrenCount(), 6u) << "the three box pictures and three pets";
}
