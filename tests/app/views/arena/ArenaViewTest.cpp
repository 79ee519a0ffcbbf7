// The arena screen against a copy of the sample world whose role stands at level 40 on
// place 15 (best 12) of the robots' ladder: the first ten places, the ten just above him
// (5 to 14) and the three below (16 to 18).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/battleflow/BattleManager.h"
#include "app/common/c_Base.h"
#include "app/network/ServerLinkFixture.h"
#include "app/views/ViewWorldFixture.h"
#include "app/tips/EasyBuyItemTips.h"
#include "app/tips/TipConfirm.h"
#include "app/views/ArenaIcon.h"
#include "app/network/Http.h"
#include "app/views/arena/ArenaBtmInfo.h"
#include "app/views/arena/ArenaLevelUp.h"
#include "app/views/arena/ArenaMopup.h"
#include "app/views/arena/ArenaMopupCell.h"
#include "app/views/arena/ArenaRank.h"
#include "app/views/arena/ArenaRankCell.h"
#include "app/views/arena/ArenaPlayerCell.h"
#include "app/views/arena/ArenaTopInfo.h"
#include "app/views/arena/ArenaView.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "managers/ArenaManager.h"
#include "managers/BattlePetManager.h"
#include "managers/EquipManager.h"
#include "managers/GAudioManager.h"
#include "managers/GuideManager.h"
#include "managers/HolyManager.h"
#include "managers/ItemManager.h"
#include "managers/LevelManager.h"
#include "managers/ModelBinding.h"
#include "managers/PetCalculateManager.h"
#include "managers/PetManager.h"
#include "managers/RiskManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/UIHelper.h"
#include "managers/ViewInfo.h"
#include "platform/scene/Director.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "support/TempDir.h"

namespace {

using platform::Json;

// Each test works on the one page held in _view, which open(), row() and the destructor share. A
// test that takes the page off the stage itself also clears _view, so that nobody removes it a
// second time.
class ArenaViewTest : public ViewWorldFixture {
protected:
    ArenaViewTest()
        : ViewWorldFixture(
              [](Json& data) {
                  // Level 40 is high enough for the mass challenge, so a lower player is met with
                  // a question first. The test of the single fight drops the level to 20 to get
                  // past that.
                  data["roleDB"]["level"] = 40;
                  // A fight costs two energy, so 20 pays for ten: every kind of challenge is
                  // affordable until a test calls setEnergy().
                  data["roleDB"]["mp"] = 20;
                  // The best rank differs from the present one, so a check that finds 12 cannot
                  // have read the current rank by mistake.
                  data["arenaDB"] = {{"rank", 15}, {"topRank", 12}};
              },
              {&g_arenaManager, &g_riskManager}) {
        // Without an opener the quick-buy dialog could not be asked for by name, and quickBuys()
        // would have nothing to find on the tips layer.
        EasyBuyItemTips::installOpener();
    }
    ~ArenaViewTest() override {
        // The opener is registered statically and would outlive this test, so it is taken back
        // here.
        TipManager::setOpener(EasyBuyItemTips::NAME, nullptr);
        // This body runs before the base fixture's destructor, so the page leaves the stage while
        // the fixture's world still stands.
        if (_view) _view->removeFromParent();
    }

    // Puts a fresh page on the running scene and waits until it is built. A page still open is
    // removed first, so calling this twice plays a leave followed by a new visit; the best-rank
    // test depends on that.
    std::shared_ptr<ArenaView> open() {
        if (_view) _view->removeFromParent();
        auto view = platform::ui::create<ArenaView>();
        platform::Director::getInstance().getRunningScene()->addChild(view);
        _view = view;
        // EXPECT rather than ASSERT, because gtest's ASSERT macros need a function that returns
        // void. On a timeout the failure is recorded and the unbuilt page is still returned.
        EXPECT_TRUE(world.pumpUntil([&] { return view->isBuilt(); }));
        harness().advance(0.3);
        return view;
    }
    // Finds a row by its place, not by user id. It needs an open page, and gives null for a place
    // not listed; callers that use the result unchecked ask only for places 1 to 18, which the
    // sample ladder fills.
    std::shared_ptr<ArenaPlayerCell> row(int64_t rank) const {
        for (const auto& cell : _view->cells())
            if (cell->player().rank == rank) return cell;
        return nullptr;
    }
    // The placeholder for a missing or different part keeps a wrong name from passing where an
    // empty text is expected, as with lblNextRank in the top list.
    static std::string textOf(const std::shared_ptr<platform::Node>& node) {
        auto label = std::dynamic_pointer_cast<platform::ui::Text>(node);
        return label ? label->getString() : std::string("<no label>");
    }
    static std::string titleOf(const std::shared_ptr<platform::Node>& node) {
        auto button = std::dynamic_pointer_cast<platform::ui::Button>(node);
        return button ? button->getTitleText() : std::string("<no button>");
    }
    // Changes the client's role record directly and sends nothing, so it takes effect on the next
    // check the page makes, even after the page is open.
    void setEnergy(int64_t mp) { g_selfModel->getRoleVo()["mp"] = mp; }
    void setLevel(int64_t level) { g_selfModel->getRoleVo()["level"] = level; }
    // Presses a button of the confirmation on the tips layer.
    bool press(const std::shared_ptr<TipConfirm>& confirm, const char* name) {
        harness().advance(0.5);  // the dialog has opened
        // With no confirmation open the button stays null and the press reports false, so the
        // caller's assertion fails instead of a null pointer being followed.
        auto button = confirm ? platform::ui::LayoutReader::find(confirm->contentNode(), name) : nullptr;
        const bool tapped = button && harness().tap(*button);
        harness().advance(0.1);
        return tapped;
    }

    // The items of the quick-buy dialogs open.
    static std::vector<Json> quickBuys() {
        // One entry per open dialog, repeats included, in the order of the layer's children. Three
        // refused challenges therefore give three equal items.
        std::vector<Json> items;
        for (const auto& child : g_sceneManager->getTipsLayer()->getChildren())
            if (auto tip = std::dynamic_pointer_cast<EasyBuyItemTips>(child)) items.push_back(tip->itemID());
        return items;
    }
    std::shared_ptr<ArenaView> _view;
};

TEST_F(ArenaViewTest, RowsStandBestFirstWithTheButtonOfTheirKind) {
    auto view = open();
    // The lists overlap: ten top places, ten above the player, his own and three below make 24,
    // and places 5 to 10 come twice, which leaves 18 rows.
    ASSERT_EQ(view->cells().size(), 18u);
    // The strict comparison also rules out a place that is shown twice.
    for (size_t i = 1; i < view->cells().size(); ++i)
        EXPECT_LT(view->cells()[i - 1]->player().rank, view->cells()[i]->player().rank);
    // The cases sit on the borders of each kind. Place 5 is both in the first ten and among the
    // ten above the player, and there the challenge button wins over the view button.
    const struct {
        int64_t rank;
        int title;  // 0: no button
    } cases[] = {{1, ArenaPlayerCell::kTextView},       {4, ArenaPlayerCell::kTextView},
                 {5, ArenaPlayerCell::kTextChallenge},  {14, ArenaPlayerCell::kTextChallenge},
                 {15, 0},                               {16, ArenaPlayerCell::kTextFight},
                 {18, ArenaPlayerCell::kTextFight}};
    for (const auto& c : cases) {
        auto cell = row(c.rank);
        ASSERT_TRUE(cell) << c.rank;
        auto button = cell->part("btnAction");
        if (c.title == 0) {
            EXPECT_FALSE(button->isVisible()) << "the own row has no button";
        } else {
            EXPECT_TRUE(button->isVisible()) << c.rank;
            EXPECT_EQ(titleOf(button), texts::get(c.title)) << c.rank;
        }
    }
    EXPECT_EQ(textOf(row(15)->icon()->part("lblName")), g_selfModel->getRoleVo().value("roleName", std::string()));
    EXPECT_EQ(textOf(view->topInfo()->part("lblRank")), "15");
    // Place 15 lies in the band 11 to 100: 150 honour and 100000 gold a day.
    EXPECT_EQ(textOf(view->topInfo()->part("lblHonor")), "150");
    EXPECT_EQ(textOf(view->topInfo()->part("lblGold")), "100000");
    EXPECT_EQ(textOf(view->topInfo()->part("lblTrain")), "0");
}

TEST_F(ArenaViewTest, TheListStartsSoThatTheRowBelowThePlayersOwnShows) {
    // count, own row, rows shown -> first row shown
    const struct {
        // The expected values follow own + 2 - shown, held between 1 and count - shown + 1. Own
        // row 15 with four shown gives 13, so rows 13 to 16 are in view; own row 18 would give 16
        // but is held at 15, and own row 1 would give -1 but is held at 1.
        int count, own, shown, first;
    } cases[] = {{18, 15, 4, 13}, {18, 18, 4, 15}, {3, 3, 4, 1}, {18, 1, 4, 1}, {18, 3, 4, 1}, {18, 4, 4, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(ArenaView::firstShownRow(c.count, c.own, c.shown), c.first) << c.count << "/" << c.own;

    auto view = open();
    const auto& list = view->listView();
    // Row 16, just below the player's own, ends flush with the list's bottom.
    const float row16Bottom = list->getInnerContainerSize().height - 16 * ArenaView::kCellHeight;
    // The container's y runs upwards and is negative while rows lie hidden below the view. Its
    // size without the sign is the height left under row 16, where rows 17 and 18 are.
    EXPECT_FLOAT_EQ(-list->getInnerContainerPosition().y, row16Bottom);
}

TEST_F(ArenaViewTest, WithTooLittleEnergyEveryKindAsksTheQuickBuyAndSendsNothing) {
    auto view = open();
    // One less than a single fight costs, so even the first energy check must refuse.
    setEnergy(1);
    // Counted as a difference from here, so requests made while the page opened do not matter.
    const size_t asked = received("queryRoleDetailInfo");
    // One place of each kind: view, challenge and fight. At level 40 place 16 would normally bring
    // up the mass-challenge question, so its absence shows that energy is checked before the
    // question is asked.
    for (int64_t rank : {1, 5, 16}) {
        view->onChallenge(row(rank)->player().userid);
        world.pumpFor(0.3);
    }
    EXPECT_EQ(received("queryRoleDetailInfo"), asked);
    EXPECT_EQ(quickBuys(), (std::vector<Json>{ITEM_MP, ITEM_MP, ITEM_MP}));
    EXPECT_FALSE(tipOf<TipConfirm>()) << "no mass-challenge question";
}

TEST_F(ArenaViewTest, BelowTheMassLevelALowerPlayerIsFoughtOnceWithTheDetailReply) {
    auto view = open();
    // Set after the page was built: the level is looked at when the challenge is made, not when
    // the rows are.
    setLevel(20);
    const Json detail = {{"baseInfo", {{"roleID", 16}, {"name", "Robot 16"}, {"lvl", 30}, {"face", 2}}},
                         {"pet", Json::object()}};
    // The reply is captured by value because the server keeps the handler beyond this statement.
    world.server().onAct("queryRoleDetailInfo",
                         [detail](const Json&, const devserver::Request&) { return Reply::success(detail); });
    // The argument is a user id; in the sample ladder robot 16 stands on place 16, as the check of
    // the opponent's rank below confirms.
    view->onChallenge(16);
    ASSERT_TRUE(world.pumpUntil([&] { return view->battleStarted(); }));
    EXPECT_FALSE(tipOf<TipConfirm>());
    EXPECT_EQ(g_battleManager->getBattleType(), G_BATTLE_TYPE_TAB::BattleArena);
    ASSERT_TRUE(g_arenaManager->getCurOpponent());
    EXPECT_EQ(g_arenaManager->getCurOpponent()->rank, 16);
    EXPECT_EQ(g_arenaManager->getOldTopRank(), 12) << "the ranks are saved as the challenge starts";
}

TEST_F(ArenaViewTest, AtTheMassLevelTheSecondButtonNeedsEnergyForFiveFights) {
    auto view = open();
    // Four covers the two energy of one fight, so the question still appears, but not the ten that
    // five fights need.
    setEnergy(4);  // two fights' worth
    view->onChallenge(17);
    auto confirm = tipOf<TipConfirm>();
    ASSERT_TRUE(confirm) << "a lower player at the mass level asks first";
    const size_t asked = received("queryRoleDetailInfo");
    ASSERT_TRUE(press(confirm, "btn2"));
    world.pumpFor(0.3);
    EXPECT_EQ(quickBuys(), (std::vector<Json>{ITEM_MP}));
    // The second button's refusal must not fall back to a single fight, which would first ask for
    // the opponent's details.
    EXPECT_EQ(received("queryRoleDetailInfo"), asked);
    EXPECT_EQ(received("arenaMopup"), 0u);
}

TEST_F(ArenaViewTest, TheOwnHeadFloatsAMessageAndAnothersAsksForHisTeam) {
    auto view = open();
    row(15)->onHeadTap();
    const size_t asked = received("queryRoleDetailInfo");
    EXPECT_TRUE(showsText(texts::get(ArenaPlayerCell::kTextSelf)));
    row(3)->onHeadTap();
    EXPECT_TRUE(world.pumpUntil([&] { return received("queryRoleDetailInfo") == asked + 1; }));
}

TEST_F(ArenaViewTest, TheHeadShowsThePetItsCodeNamesOrTheFirstFace) {
    const struct {
        const char* code;
        int64_t pet;
    } cases[] = {{"pet10003", 10003}, {"pet1", 10001}, {"petab123", 10001}, {"", 10001}, {"xyz10005", 10005}};
    // The cases fit a rule that drops the first three characters, whatever they are, and reads the
    // rest as a pet id: "xyz10005" gives 10005. A rest that is no number ("ab123"), names no pet
    // ("1") or is empty gives 10001. A missing result would show up as 0.
    for (const auto& c : cases) EXPECT_EQ(ArenaIcon::headPetID(c.code).value_or(0), c.pet) << c.code;

    // No player changes nothing; ranks past 3 keep the layout's colour.
    auto icon = ArenaIcon::create();
    icon->setData(nullptr);
    EXPECT_EQ(textOf(icon->part("lblName")), "");
    ArenaPlayer fourth(9, 4, ArenaPlayer::ArenaTop);
    fourth.name = "Dalia";
    fourth.face = "pet10002";
    // Read before any player is set, so this is the layout's own colour, the measure for both
    // later comparisons.
    const auto plain = std::dynamic_pointer_cast<platform::ui::Text>(icon->part("lblRank"))->getTextColor();
    icon->setData(&fourth);
    EXPECT_EQ(textOf(icon->part("lblRank")), "4");
    EXPECT_EQ(std::dynamic_pointer_cast<platform::ui::Text>(icon->part("lblRank"))->getTextColor(), plain);
    ArenaPlayer first(8, 1, ArenaPlayer::ArenaTop);
    icon->setData(&first);
    EXPECT_NE(std::dynamic_pointer_cast<platform::ui::Text>(icon->part("lblRank"))->getTextColor(), plain);
    // The same player again, now with the mode that leaves just the head: it must hide parts the
    // previous call had filled.
    icon->setData(&first, ArenaIcon::ShowOnlyIcon);
    EXPECT_FALSE(icon->part("lblName")->isVisible());
    EXPECT_FALSE(icon->part("imgRankFlag")->isVisible());
}

TEST_F(ArenaViewTest, LeavingForgetsTheListsAndRecordsTheArenaUnlessReturning) {
    auto view = open();
    ASSERT_TRUE(g_arenaManager->hasPlayerList());
    // Leaving the stage is what triggers the clean-up; the local pointer still keeps the page
    // object alive.
    view->removeFromParent();
    _view = nullptr;
    EXPECT_FALSE(g_arenaManager->hasPlayerList());
    EXPECT_EQ(g_sceneManager->getLastLayerInfo(true).value("view", std::string()), "ArenaView");
    auto again = open();
    // Marks this departure as a return, so the removal on the next line must not record the arena
    // as the last screen.
    again->onReturn();
    again->removeFromParent();
    _view = nullptr;
    // Either no record or another screen's record will do.
    EXPECT_TRUE(g_sceneManager->getLastLayerInfo(true).is_null() ||
                g_sceneManager->getLastLayerInfo(true).value("view", std::string()) != "ArenaView");
}

// ---- the top list, the mass challenge and the best rank ----

TEST_F(ArenaViewTest, TheTopListIsAskedOncePerVisitAndShowsSixRowsFirst) {
    open();
    auto first = std::dynamic_pointer_cast<ArenaRank>(g_tipManager->showArenaRank());
    ASSERT_TRUE(first);
    ASSERT_TRUE(world.pumpUntil([&] { return first->isFilled(); }));
    EXPECT_EQ(first->cells().size(), ArenaRank::kFirstRows);
    // Together with the next step this straddles the half second: at 0.45 the remaining rows must
    // still be missing, at 0.55 they must be there.
    harness().advance(0.45);
    EXPECT_EQ(first->cells().size(), ArenaRank::kFirstRows) << "the rest waits half a second";
    harness().advance(0.1);
    ASSERT_EQ(first->cells().size(), 20u);
    // Rows count from 0, so index 14 is place 15, the player's own.
    EXPECT_EQ(first->cells()[14]->player().userid, g_selfModel->getRoleID());
    // Place 15's band pays 150 honour; the next band (2 to 10) starts at 10.
    EXPECT_EQ(textOf(first->part("lblMyRank")), "15");
    EXPECT_EQ(textOf(first->part("lblMyHonor")), "150");
    EXPECT_EQ(textOf(first->part("lblNextRank")), "10");
    EXPECT_EQ(textOf(first->part("lblNextHonor")), "300");
    EXPECT_EQ(textOf(first->part("lblNextTrain")), "5");
    EXPECT_EQ(textOf(first->cells()[0]->part("lblGold")), "1200k") << "gold is shortened";
    EXPECT_EQ(textOf(first->cells()[14]->part("lblLevel")),
              "Level " + std::to_string(first->cells()[14]->player().level)) << "the word before the number";
    first->removeFromParent();
    harness().advance(0.3);

    // Puts the player in the best band, which has no next one to show. The rows come from the kept
    // list and do not change.
    g_arenaManager->setRank(1);
    auto second = std::dynamic_pointer_cast<ArenaRank>(g_tipManager->showArenaRank());
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->isFilled()) << "the kept list fills at once";
    world.pumpFor(0.6);
    // Still one request after two openings, and the wait before it also let the second list add
    // its delayed rows.
    EXPECT_EQ(received("arenaGetRank"), 1u);
    ASSERT_EQ(second->cells().size(), 20u);
    EXPECT_EQ(textOf(second->part("lblNextRank")), "") << "nothing better than the best band";
    for (const char* name : {"lblNextHonor", "lblNextTrain", "lblNextGold"}) EXPECT_EQ(textOf(second->part(name)), "0");
    const size_t asked = received("queryRoleDetailInfo");
    second->cells()[14]->onTeam();
    EXPECT_TRUE(world.pumpUntil([&] { return received("queryRoleDetailInfo") == asked + 1; }))
        << "the own row asks too";
}

TEST_F(ArenaViewTest, TheMassChallengeRevealsFiveResultsBeforeItsButtonsOpen) {
    auto view = open();
    view->onChallenge(17);
    ASSERT_TRUE(press(tipOf<TipConfirm>(), "btn2"));
    auto sweep = tipOf<ArenaMopup>();
    ASSERT_TRUE(sweep) << "energy for five fights opens the sweep";
    ASSERT_TRUE(world.pumpUntil([&] { return !sweep->cells().empty(); }));
    // Taken while the sweep's own mask is up, so the count must be exactly one lower once the
    // buttons open.
    const int masks = g_http->getMaskCount();
    EXPECT_GE(masks, 1) << "touches are held while the results come in";
    // Steps of a twentieth of a second look at the dialog again and again during the reveal,
    // trying to close it each time.
    while (sweep->cells().size() < 5) {
        EXPECT_FALSE(sweep->buttonsEnabled()) << sweep->cells().size() << " rows";
        sweep->onClose();
        EXPECT_TRUE(sweep->getParent()) << "a disabled close closes nothing";
        harness().advance(0.05);
    }
    harness().advance(0.4);
    EXPECT_TRUE(sweep->buttonsEnabled());
    EXPECT_EQ(g_http->getMaskCount(), masks - 1);
    EXPECT_TRUE(sweep->cells()[0]->hasDrop());
    EXPECT_FALSE(sweep->cells()[2]->hasDrop()) << "the third fight drew no card";
    EXPECT_TRUE(sweep->cells()[2]->part("imgNoDrop")->isVisible());
    EXPECT_EQ(textOf(sweep->cells()[4]->part("lblTitle")), texts::get(ArenaMopupCell::kTextFight, 5));
    // The role began with 20 and the sweep took ten.
    EXPECT_EQ(g_selfModel->getMp(), 10) << "five fights of two energy";
}

TEST_F(ArenaViewTest, ARefusedOrEmptySweepOpensItsButtonsAtOnce) {
    open();
    const struct {
        const char* what;
        Reply answer;
    } cases[] = {{"refused", Reply::error("role_mp_not_enough")},
                 {"empty", Reply::success({{"awardArray", Json::array()}, {"roleDB", g_selfModel->getRoleVo()}})}};
    for (const auto& c : cases) {
        world.server().onAct("arenaMopup", [answer = c.answer](const Json&, const devserver::Request&) { return answer; });
        // Taken before the sweep exists, so an equal count at the end shows that its mask was
        // raised and lowered in balance, even with no result to reveal.
        const int masks = g_http->getMaskCount();
        // Built directly, past the page and its energy check, so that the server's answer alone
        // decides what happens.
        auto sweep = std::make_shared<ArenaMopup>(nullptr, 17);
        g_tipManager->addChild(sweep);
        world.pumpFor(0.5);
        EXPECT_TRUE(sweep->buttonsEnabled()) << c.what;
        EXPECT_TRUE(sweep->cells().empty()) << c.what;
        EXPECT_EQ(g_http->getMaskCount(), masks) << c.what;
        sweep->removeFromParent();
        harness().advance(0.3);
    }
}

TEST_F(ArenaViewTest, ASweepLeftMidRevealLowersItsMask) {
    open();
    bool called = false;
    const int masks = g_http->getMaskCount();
    auto sweep = std::make_shared<ArenaMopup>([&called] { called = true; }, 17);
    g_tipManager->addChild(sweep);
    // Stops partway, with two of five results shown and the mask still up.
    ASSERT_TRUE(world.pumpUntil([&] { return sweep->cells().size() == 2; }));
    EXPECT_EQ(g_http->getMaskCount(), masks + 1);
    sweep->removeFromParent();
    EXPECT_EQ(g_http->getMaskCount(), masks);
    harness().advance(2);
    // The test's own pointer keeps the removed sweep alive, so its rows can still be counted.
    EXPECT_EQ(sweep->cells().size(), 2u) << "nothing more is revealed once it has gone";
    EXPECT_FALSE(called);
}

TEST_F(ArenaViewTest, ABetterBestRankShowsItsNewsOnceInTheRewardedPlaces) {
    auto view = open();
    EXPECT_FALSE(tipOf<ArenaLevelUp>()) << "the first opening has no saved best rank";
    // Choosing an opponent saves the ranks, and the next opening compares its reply with them.
    g_arenaManager->setCurOpponent(9);  // saves rank 15, best 12
    g_arenaManager->setWinDiamond(0);
    auto reply = [](int64_t rank, int64_t best) {
        return Json{{"rank", rank}, {"topRank", best}, {"topN", Json::object()}, {"frontN", Json::object()},
                    {"backN", Json::object()}, {"hots", Json::object()}};
    };
    world.server().onAct("getArenaData", [&](const Json&, const devserver::Request&) { return Reply::success(reply(9, 9)); });
    // Reopening fetches the new ranks: from best 12 to best 9 makes the gain of 3 checked below.
    view = open();
    auto news = tipOf<ArenaLevelUp>();
    ASSERT_TRUE(news);
    EXPECT_EQ(textOf(news->part("lblGain")), "3");
    EXPECT_EQ(textOf(news->part("lblDiamond")), "0");
    EXPECT_EQ(textOf(news->part("lblBest")), texts::get(ArenaLevelUp::kTextBest, 9));
    // Zero stands for no saved best rank, the same state as at the first opening, so another visit
    // has nothing to compare with.
    EXPECT_EQ(g_arenaManager->getOldTopRank(), 0) << "shown once";
    // The dialog gets a whole touch, press and release.
    news->onTouch_(TipBase::TouchType::BEGAN);
    news->onTouch_(TipBase::TouchType::ENDED);
    harness().advance(0.5);
    EXPECT_FALSE(tipOf<ArenaLevelUp>()) << "a touch closes it";

    // Worse than 4000 no news shows, however much better the best rank.
    Json far = reply(4500, 4500);
    // An opponent can be chosen only from the lists held by the manager, so the reply must carry
    // one for the ranks to be saved.
    far["backN"] = {{"4600", {{"rank", 4600}}}};
    g_arenaManager->setArenaData(far);
    ASSERT_TRUE(g_arenaManager->setCurOpponent(4600));
    EXPECT_EQ(g_arenaManager->getOldTopRank(), 4500);
    // The best rank improves by 499 places, from 4500 to 4001, yet ends one place past the 4000
    // limit, so it is the limit that keeps the news away.
    world.server().onAct("getArenaData", [&](const Json&, const devserver::Request&) { return Reply::success(reply(4001, 4001)); });
    view = open();
    EXPECT_FALSE(tipOf<ArenaLevelUp>());
}

}  // namespace
