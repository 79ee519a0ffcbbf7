// Talks in the battle scene through the real battle interface: the tutorial battles 2 and 3
// run their scripts (the interface hidden while the troops come in, a talk per group, the
// closing talk with its rewards) and end on the battle's own outcome; a plain battle of
// three waves talks `talk1` at each wave on a new overlay; and a talk over the battle, drawn.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/battle/BattleNormalLayer.h"
#include "app/battle/Soldier.h"
#include "app/utility/Local.h"
#include "app/battleflow/BattleManager.h"
#include "app/common/ScreenFixture.h"
#include "app/layer/LayerFixture.h"
#include "app/scene/BattleGuideLayer.h"
#include "app/scene/BattleUI.h"
#include "app/scene/FightTalk.h"
#include "app/scenes/BattleScene.h"
#include "app/views/guide/GuideTalk.h"
#include "config/GlobalConstants.h"
#include "managers/ActivityManager.h"
#include "managers/BattleReportManager.h"
#include "managers/ChatManager.h"
#include "managers/HandUpManager.h"
#include "managers/PetCalculateManager.h"
#include "platform/core/Random.h"
#include "platform/fs/FileUtils.h"
#include "platform/scene/Label.h"
#include "support/TempDir.h"

namespace {

using platform::Json;
namespace BT = G_BATTLE_TYPE_TAB;

// Headless for the battles played through; over the screen for the picture.
template <class Base>
class BattleSceneTalkOn : public LayerFixtureOn<Base> {
protected:
    void SetUp() override {
        LayerFixtureOn<Base>::SetUp();
        platform::FileUtils::getInstance().setWritablePath(_temp.path());
        this->_singletons->create({&g_activityManager, &g_chatManager, &g_battleManager, &g_handUpManager,
                             &g_battleReportManager, &g_localShare, &g_petCalculateManager});
        g_selfModel->getRoleVo() = Json{{"roleName", "Mira"}, {"level", 12}, {"roleID", 77}};
        platform::Random::current().setSource({});
        platform::Random::current().seed(31);
        // The battle's start asks for the scene; the test makes the real one itself.
        g_sceneManager->registerScene(BattleScene::NAME, [] { return platform::Scene::create("Elsewhere"); });
    }

    // The battle scene of the battle the manager holds, running.
    void enter() {
        _scene = BattleScene::create(Json{{"from", "CityScene"}, {"to", "BattleScene"}});
        this->harness().runScene(_scene);
        this->harness().step();
    }
    std::shared_ptr<BattleUI> ui() const {
        return std::dynamic_pointer_cast<BattleUI>(_scene->getCurLayer()->getHost());
    }

    // Plays on, reading every line the interface's talk overlay shows as soon as it takes
    // a tap, until `done` or the time runs out. The lines read, in order.
    std::vector<std::string> readAlong(const std::function<bool()>& done, double seconds = 600) {
        std::vector<std::string> lines;
        bool took = false;  // a line takes taps from the moment its lock ends until a tap
        for (int f = 0; f < static_cast<int>(seconds * 60) && !done(); ++f) {
            this->harness().step();
            if (!ui()->isVisible()) _sawHidden = true;
            auto talk = ui()->talker();
            const bool takes = talk && talk->isVisible() && talk->acceptsTaps();
            if (talk && talk->isVisible()) {
                if (_overlays.empty() || _overlays.back() != talk.get()) _overlays.push_back(talk.get());
                if (_scene->getCurLayer()->isTurnTickRunning()) _ranWhileTalking = true;
            }
            if (takes && !took) {
                auto box = std::dynamic_pointer_cast<GuideTalk>(talk->talker());
                lines.push_back(box ? box->textLabel()->getString() : "<no box>");
                if (talk->isShowingItem() && box) _rewardsShown = box->rewardItems().size();
                this->harness().tap({320, 480});
            }
            took = takes && talk->acceptsTaps();
        }
        return lines;
    }

    platform::test::TempDir _temp;
    std::shared_ptr<BattleScene> _scene;
    bool _sawHidden = false;
    bool _ranWhileTalking = false;
    size_t _rewardsShown = 0;
    std::vector<const FightTalk*> _overlays;  // every overlay seen talking, in order
};

using BattleSceneTalk = BattleSceneTalkOn<ToolkitFixture>;
using BattleSceneTalkPicture = BattleSceneTalkOn<ScreenFixture>;

TEST_F(BattleSceneTalk, TutorialBattlesTwoAndThreeRunTheirScriptAndEndOnTheirOwnOutcome) {
    struct Case {
        int index;
        Json talks;
        Json barrier;  // the campaign barrier attacked
        std::vector<std::string> lines;
        size_t rewards;
    };
    const std::vector<Case> cases{
        {2,
         {{"talk1", 1307}, {"talk2", 1308}, {"talk3", 1309}},
         {{"mapid", 1}, {"levelid", 5}},
         {"The bandits took the old bridge.", "Our leader will clear the way.", "Everyone, follow me in!",
          "The bridge is ours again.", "Well fought, all of you.", "Take these for the road."},
         3},  // barrier 105's first-clear rewards: a pet, gold and diamonds
        // The third tutorial battle plays the second one's script with its own talks; its
        // barrier has no first-clear list, so the closing talk shows the row's own rewards.
        {3,
         {{"talk1", 2550}, {"talk2", 2551}, {"talk3", 2552}},
         {{"mapid", 2}, {"levelid", 6}},
         {"The fort on the hill is theirs now.", "We take it back tonight.", "Forward, together!",
          "The fort is ours.", "Rest, the road goes on tomorrow."},
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        _sawHidden = _ranWhileTalking = false;
        _rewardsShown = 0;
        _overlays.clear();
        g_levelManager->setLevelDataBeforeFight(c.barrier);
        Json enemy = c.talks;
        enemy["index"] = c.index;
        g_battleManager->battleStart(BT::BattleGuide, enemy);
        enter();
        auto layer = _scene->getCurLayer();
        ASSERT_TRUE(ui()->guideLayer());
        EXPECT_FALSE(ui()->guideLayer()->skipButton()) << "only the first tutorial battle has a skip button";
        EXPECT_FALSE(layer->isTurnTickRunning());

        const auto lines = readAlong([&] { return layer->handedStars().has_value(); });
        EXPECT_EQ(lines, c.lines);
        EXPECT_TRUE(_sawHidden) << "the interface steps aside while the troops come in";
        EXPECT_EQ(_rewardsShown, c.rewards);
        EXPECT_FALSE(_ranWhileTalking) << "the battle stands still while a talk is open";
        ASSERT_TRUE(layer->handedStars().has_value()) << "the end is processed once the closing talk is read";
        // The battle's own outcome: stars only for a side still standing.
        int standing = 0;
        for (const auto& s : layer->getAllSoldiers())
            if (s->getSide() == 1 && !s->isDead()) ++standing;
        EXPECT_EQ(*layer->handedStars() > 0, standing > 0);
    }
}

TEST_F(BattleSceneTalk, APlainBattleOfThreeWavesTalksTalkOneOnANewOverlayEachWave) {
    // A team of two strong pets.
    PetManager::PetList team;
    for (auto [svr, cell] : {std::pair{106, 3}, std::pair{107, 8}})
        team.push_back(g_petManager->addPetByServiceData(
            svr, {{"id", 10001}, {"grade", 30}, {"formation", static_cast<int>(team.size()) + 1}, {"formation_p", cell}}));
    g_petManager->setTeamPetList(team);
    g_battleManager->battleStart(BT::BattleDungeon, Json{{"station1", 401}, {"talk1", 104}});
    // Three weak waves the team beats.
    Json waves = Json::array();
    for (int w = 1; w <= 3; ++w) {
        Json wave = Json::array();
        for (auto [id, cell] : {std::pair{401, 2}, std::pair{402, 7}}) {
            Json f = BattleManager::createMonsterFighter(id, static_cast<int>(wave.size()) + 1, -1, 2, 0, cell);
            f["otherAttr"]["_hp"] = 1;
            wave.push_back(f);
        }
        waves.push_back(wave);
    }
    g_battleManager->setEnemyFightList(waves);
    enter();
    auto layer = _scene->getCurLayer();
    const auto lines = readAlong([&] { return _overlays.size() == 3 && layer->isTurnTickRunning(); });
    EXPECT_EQ(lines, (std::vector<std::string>{"More of them! Hold the line!", "More of them! Hold the line!",
                                                "More of them! Hold the line!"}));
    EXPECT_EQ(_overlays.size(), 3u) << "a new overlay each wave";
    EXPECT_FALSE(_ranWhileTalking) << "each wave stands still while its talk is open";
    EXPECT_EQ(layer->getBigRound(), 3);
}

TEST_F(BattleSceneTalkPicture, ATalkOverTheBattleDrawn) {
    g_levelManager->setLevelDataBeforeFight(Json{{"mapid", 1}, {"levelid", 5}});
    g_battleManager->battleStart(BT::BattleGuide, Json{{"index", 2}, {"talk1", 1307}, {"talk2", 1308}});
    enter();
    for (int f = 0; f < 600 && !(ui()->talker() && ui()->talker()->acceptsTaps()); ++f) harness().step();
    ASSERT_TRUE(ui()->talker()->isVisible());
    EXPECT_TRUE(ui()->isVisible());
    EXPECT_TRUE(looksLike("battle_scene_talk"));
}

}  // namespace
