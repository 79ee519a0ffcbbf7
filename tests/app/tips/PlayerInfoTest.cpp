// The player information panel: what it shows of the role, its own countdowns on the
// virtual clock (formats, a full energy, a recovery after midnight, a spent copy), the
// idle battle waiting while it is open, the name and face events, and its picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <nlohmann/json.hpp>

#include "app/battleflow/BattleManager.h"
#include "app/common/ScreenFixture.h"
#include "app/tips/PlayerInfo.h"
#include "app/utility/Local.h"
#include "engine/Context.h"
#include "managers/PetManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "managers/TitleManager.h"
#include "managers/UIHelper.h"
#include "platform/fs/FileUtils.h"
#include "platform/scene/LayerColor.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"
#include "support/TempDir.h"

namespace {

using Json = platform::Json;
using platform::ui::LayoutReader;

// 2026-12-31 22:00:00 UTC.
constexpr int64_t kNow = 1798754400;

// Drawn only for the picture: the other cases run headless and quick.
template <class Base>
class PlayerInfoFixture : public Base {
protected:
    // The time zone is fixed before the base set-up and the singletons, so the clock times the
    // panel prints don't depend on the machine running the test.
    void SetUp() override {
        const char* zone = std::getenv("TZ");
        // An unset zone and an empty one are kept apart, so TearDown can restore either. The text
        // is copied because the later setenv may invalidate the pointer getenv returned.
        _zone = zone ? std::optional<std::string>(zone) : std::nullopt;
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        Base::SetUp();
        // Points writes at a temporary directory before the singletons are created, so that
        // nothing they save lands outside it.
        platform::FileUtils::getInstance().setWritablePath(_temp.path());
        g_clientDB->loadAll();
        this->_singletons->create({&g_localShare, &g_selfModel, &g_tipManager, &g_svrManager, &g_uiHelper, &g_petManager,
                             &g_titleManager, &g_battleManager});
        g_svrManager->setServerTime(kNow);
        // Mana has 50 of 100 points: 50 missing x 600 s = 30000 s, or 8 h 20 min after 22:00. The
        // second energy is full at 150, and the third lacks one point of 20.
        g_selfModel->setRoleData({{"roleID", 10001}, {"roleName", "Wanderer"}, {"level", 5}, {"exp", 30},
                                  {"gold", 1200}, {"diamond", 200}, {"titan", 7}, {"honor", 8}, {"prestige", 9},
                                  {"spirit", 10}, {"mp", 50}, {"hp", 150}, {"wp", 19}, {"mpTime", kNow},
                                  {"hpTime", kNow}, {"wpTime", kNow}});
        // Mana is full at 06:20 tomorrow (50 points of 600 s), the third energy at 22:30.
        g_selfModel->_Mp_timer = 59;
        // Set independently of the role's energy times, so a case can tell a label that follows
        // the countdown from one worked out from those times.
        g_selfModel->_Wp_timer = 3661;
    }
    // The base is taken down first, still under UTC; the process's zone is put back afterwards so
    // that later tests see the one they started with.
    void TearDown() override {
        Base::TearDown();
        if (_zone)
            ::setenv("TZ", _zone->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    // The 0.3 seconds stay below one full second, so the countdowns still show their starting
    // values when a case begins to read them.
    std::shared_ptr<PlayerInfo> open() {
        auto panel = std::dynamic_pointer_cast<PlayerInfo>(g_tipManager->showPlayerInfoTip());
        this->harness().advance(0.3);
        return panel;
    }
    std::shared_ptr<platform::ui::Text> label(const std::shared_ptr<PlayerInfo>& panel, const std::string& name) {
        return LayoutReader::findAs<platform::ui::Text>(panel->contentNode(), name);
    }
    std::string textOf(const std::shared_ptr<PlayerInfo>& panel, const std::string& name) {
        auto l = label(panel, name);
        return l ? l->getString() : "<none>";
    }

    platform::test::TempDir _temp;
    // Empty when TZ was not set at all before the test.
    std::optional<std::string> _zone;
};
using PlayerInfoTest = PlayerInfoFixture<ToolkitFixture>;
using PlayerInfoScreenTest = PlayerInfoFixture<ScreenFixture>;

// 3661 is one hour, one minute and one second, so each field is checked for its leading zero;
// 36000 checks that a two-digit hour gets none.
TEST(PlayerInfoCountdown, HoursMinutesAndSecondsTwoDigitsEach) {
    const std::pair<int64_t, const char*> cases[] = {{59, "00:00:59"}, {3661, "01:01:01"}, {0, "00:00:00"},
                                                     {36000, "10:00:00"}};
    for (const auto& [seconds, shown] : cases) EXPECT_EQ(PlayerInfo::formatCountdown(seconds), shown) << seconds;
}

TEST_F(PlayerInfoTest, ShowsTheRoleItsCurrenciesAndItsEnergies) {
    auto panel = open();
    ASSERT_TRUE(panel);
    EXPECT_EQ(textOf(panel, "playerName"), "Wanderer");
    EXPECT_EQ(textOf(panel, "roleLevel"), "Lv.5");
    EXPECT_EQ(textOf(panel, "coinValuelbl"), "1200");
    EXPECT_EQ(textOf(panel, "equipHunValuelbl"), "7");
    EXPECT_EQ(textOf(panel, "explbl"), g_clientDB->getTextByID(200063));
    EXPECT_FALSE(LayoutReader::find(panel->contentNode(), "Image_2")->isVisible());  // no title worn
    EXPECT_FALSE(LayoutReader::find(panel->contentNode(), "taofaPanel")->isVisible());
    // The requirement is read from the table and not written out, so the label and bar checks
    // follow a change to the level data.
    const int64_t need = g_clientDB->getExpForLvup(5);
    EXPECT_EQ(textOf(panel, "loadingBarlbl"), "30/" + std::to_string(need));
    // The bar's width is the share of experience reached, capped at 1 so that it can't grow past
    // its frame.
    EXPECT_FLOAT_EQ(LayoutReader::find(panel->contentNode(), "Image_8")->getScaleX(),
                    std::min(1.f, 30.f / static_cast<float>(need)));

    EXPECT_EQ(textOf(panel, "lbl1"), "50/100");
    EXPECT_EQ(textOf(panel, "lbl3"), "19/20");
    EXPECT_EQ(textOf(panel, "attrResetTime1"), "00:00:59");
    // Full recovery after midnight carries the next-day text.
    EXPECT_EQ(textOf(panel, "attrAllresetTime1"), g_clientDB->getTextByID(200087) + "06:20");
    // A full energy: no countdown, the full text in green, whatever its countdown says.
    EXPECT_EQ(textOf(panel, "attrResetTime2"), "00:00:00");
    // Being full is decided by the energy's value of 150 and not by its countdown.
    EXPECT_EQ(textOf(panel, "attrAllresetTime2"), g_clientDB->getTextByID(PlayerInfo::kFullText));
    EXPECT_EQ(label(panel, "attrAllresetTime2")->getTextColor(), platform::Color4B(0, 255, 0, 255));
    EXPECT_EQ(textOf(panel, "attrResetTime3"), "01:01:01");
    // One missing point is back at 22:30. The 3661 countdown would end at 23:01:01, so this time
    // comes from the role's data; it falls on the same day and has no next-day text.
    EXPECT_EQ(textOf(panel, "attrAllresetTime3"), "22:30");
}

TEST_F(PlayerInfoTest, TheCopiedCountdownsRunOnTheClockAndASpentOneStartsAgain) {
    // Set before opening, because the panel takes its copy of the countdown then and runs it by
    // itself.
    g_selfModel->_Mp_timer = 2;
    auto panel = open();
    EXPECT_EQ(textOf(panel, "attrResetTime1"), "00:00:02");
    harness().advance(1);
    EXPECT_EQ(textOf(panel, "attrResetTime1"), "00:00:01");
    EXPECT_EQ(textOf(panel, "attrResetTime3"), "01:01:00");
    // The clock now stands at 2.3 seconds since opening, which makes two whole ticks and uses up
    // the countdown of 2.
    harness().advance(1);
    // Spent: the copy starts again at the interval; the label keeps its text this second.
    EXPECT_EQ(panel->countdown(1), 600);
    // Zero is never shown: the label goes from 1 second to 1 again, then to 00:09:59, which is 600
    // less the next tick.
    EXPECT_EQ(textOf(panel, "attrResetTime1"), "00:00:01");
    harness().advance(1);
    EXPECT_EQ(textOf(panel, "attrResetTime1"), "00:09:59");
}

TEST_F(PlayerInfoTest, ACopyBelowZeroStartsAgainAsAtZero) {
    // A negative start must not count further down; after the opening wait the copy already holds
    // the full interval of 600.
    g_selfModel->_Mp_timer = -5;
    auto panel = open();
    EXPECT_EQ(panel->countdown(1), 600);
}

TEST_F(PlayerInfoTest, TheIdleBattleWaitsWhileThePanelIsOpen) {
    // Despite its name, the flag is true while the idle battle may run. Checking it first shows
    // that the panel is what turns it off.
    ASSERT_TRUE(g_battleManager->getPaseFight());
    auto panel = open();
    EXPECT_FALSE(g_battleManager->getPaseFight());
    panel->hide();
    // Hiding finishes on the clock, so the parent and the flag are checked only after this wait.
    harness().advance(0.3);
    EXPECT_FALSE(panel->getParent());
    EXPECT_TRUE(g_battleManager->getPaseFight());
}

TEST_F(PlayerInfoTest, ARenameOrAFaceChangeShowsAtOnce) {
    auto panel = open();
    // Changing the role data alone doesn't redraw the panel; the event does. The label is read
    // with no clock step between, so the refresh has to happen inside the dispatch.
    g_selfModel->getRoleVo()["roleName"] = "Zoë";
    g_gameContext->dispatchEvt(Json{{"name", MODIFY_MSG::NAME}});
    EXPECT_EQ(textOf(panel, "playerName"), "Zoë");
    auto head = LayoutReader::findAs<platform::ui::ImageView>(panel->contentNode(), "head");
    // A copy of the file name, kept to prove that the picture really changed and didn't just match
    // from the start.
    const std::string before = head->getRenderFile();
    g_selfModel->setFaceID(10004);
    g_gameContext->dispatchEvt(Json{{"name", MODIFY_MSG::FACE}});
    EXPECT_NE(head->getRenderFile(), before);
    EXPECT_EQ(head->getRenderFile(), UIHelper::getIconResByCode(
                                         g_clientDB->getBaseVoById("pet", 10004)->value("code1", ""), 2).value_or(""));
}

TEST_F(PlayerInfoTest, AWornTitleShowsItsPicture) {
    // Both titles are in the list but only the one with state 1 is worn, so the id must come from
    // the state and not from the position.
    g_titleManager->setTitleData(Json::array({{{"title_id", 1}, {"state", 0}}, {{"title_id", 2}, {"state", 1}}}));
    ASSERT_EQ(g_titleManager->getMyTitleId(), std::optional<int64_t>(2));
    auto row = g_titleManager->getTitleInfoById(2);
    auto panel = open();
    auto title = LayoutReader::findAs<platform::ui::ImageView>(panel->contentNode(), "Image_2");
    // The picture shows only if the title table has a row for id 2. The case accepts either
    // outcome, and checks the file name only when the row exists.
    EXPECT_EQ(title->isVisible(), row.has_value());
    if (row) EXPECT_EQ(title->getRenderFile(), "ui/title/" + row->value("code", "") + ".png");
}

TEST_F(PlayerInfoScreenTest, ThePanelLooksRight) {
    // An opaque backdrop at depth -1 lies behind the panel, so see-through parts are drawn over a
    // fixed colour.
    _scene->addChild(platform::LayerColor::create(platform::Color4B(70, 90, 110, 255)), -1);
    open();
    harness().step();
    EXPECT_TRUE(looksLike("player_info"));
}

}  // namespace
