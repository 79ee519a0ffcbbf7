// The relic information tip: its panels by type and quality, the second attribute line
// left empty without a value, the skill colours, the bottom buttons' event to the team
// screen, and its development buttons into the relic host.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/layer/LayerFixture.h"
#include "app/tips/HolyInfo.h"
#include "app/tips/HolyInfoJinglian.h"
#include "app/tips/HolyInfoSkill.h"
#include "app/tips/HolyInfoStrength.h"
#include "config/Texts.h"
#include "data/Holy.h"
#include "engine/Context.h"
#include "managers/HolyManager.h"
#include "managers/TipManager.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"

namespace {

using platform::Json;

// Each test opens a relic by its id and examines the HolyInfo that comes back. An opened tip can
// still be in the tips layer when the next is wanted, so tests that open several in a row empty
// that layer in between.
class HolyInfoTest : public LayerFixture {
protected:
    void SetUp() override {
        LayerFixture::SetUp();
        // 1: exp relic; 2: quality 3 attack relic; 3: quality 1 refined to 2; 4: quality 2
        // whose second effect is 0.
        g_holyManager->setHolyDB(Json{{"1", {{"id", 60031}}},
                                      {"2", {{"id", 60001}, {"enhance", 4}}},
                                      {"3", {{"id", 60011}, {"refine", 2}}},
                                      {"4", {{"id", 60021}}}});
        HolyInfo::installOpener();
    }
    // Gives null when the shown node is not a HolyInfo, so callers check the result before using
    // it. The defaults, type 0 and slot 0, stand for a relic opened from the list; type 1 brings
    // the bottom buttons.
    std::shared_ptr<HolyInfo> tip(int64_t id, int type = 0, int slot = 0) {
        auto made = std::dynamic_pointer_cast<HolyInfo>(g_tipManager->showHolyInfoTip(g_holyManager->getHoly(id), type, slot));
        harness().advance(0.3);
        return made;
    }
    template <class T>
    static int count(const HolyInfo& shown) {
        int n = 0;
        // The comparison adds 1 when the cast succeeds and 0 otherwise, so a panel derived from T
        // counts as well.
        for (const auto& panel : shown.panels()) n += dynamic_cast<T*>(panel.get()) != nullptr;
        return n;
    }
    // The "(none)" result keeps a missing node, or one that is not a label, apart from a label
    // holding empty text.
    static std::string text(const platform::NodePtr& node) {
        auto label = std::dynamic_pointer_cast<platform::ui::Text>(node);
        return label ? label->getString() : std::string("(none)");
    }
};

TEST_F(HolyInfoTest, ThePanelsFollowTheTypeAndQuality) {
    struct Case {
        int64_t relic;
        int refine, skills;
    };
    // Strength is expected once for all four relics. Relic 1 has nothing more, relics 2 and 4 add
    // refining, and relic 3, of quality 1, adds refining and skills.
    for (const Case& c : {Case{1, 0, 0}, Case{2, 1, 0}, Case{3, 1, 1}, Case{4, 1, 0}}) {
        SCOPED_TRACE(c.relic);
        TipManager::clearLayer(*g_tipManager->getTipsLayer());
        harness().advance(0.3);
        auto shown = tip(c.relic);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(count<HolyInfoStrength>(*shown), 1);
        EXPECT_EQ(count<HolyInfoJinglian>(*shown), c.refine);
        EXPECT_EQ(count<HolyInfoSkill>(*shown), c.skills);
        EXPECT_FALSE(shown->part("Panel_bottom")->isVisible()) << "opened from the list";
        EXPECT_EQ(shown->extraHeight(), HolyInfo::kTypeZeroExtra);
    }
}

TEST_F(HolyInfoTest, TheSkillsAreGreenOnceReachedAndTheEmptySecondAttributeStaysEmpty) {
    auto shown = tip(3);
    HolyInfoSkill* skills = nullptr;
    // The panels are held by a common base type, so the skill panel is found by casting instead of
    // by a fixed position.
    for (const auto& panel : shown->panels())
        if (auto* found = dynamic_cast<HolyInfoSkill*>(panel.get())) skills = found;
    ASSERT_NE(skills, nullptr);
    ASSERT_EQ(skills->lines().size(), 2u);
    // Relic 3 is refined to 2: that reaches the first skill, which turns green, but not the
    // second, which keeps the plain colour.
    EXPECT_EQ(std::dynamic_pointer_cast<platform::ui::Text>(skills->lines()[0])->getTextColor(), platform::Color4B(0, 255, 0, 255));
    EXPECT_EQ(std::dynamic_pointer_cast<platform::ui::Text>(skills->lines()[1])->getTextColor(),
              platform::Color4B(255, 234, 202, 255));
    EXPECT_GT(skills->getContentSize().height, 0);
    // A quality-1 relic without skill rows: no panel at all.
    row("holyskill", 1)["holyId"] = 0;
    row("holyskill", 2)["holyId"] = 0;
    TipManager::clearLayer(*g_tipManager->getTipsLayer());
    harness().advance(0.3);
    // The rows changed after the first tip had built its panels, so a new tip is needed to see
    // their effect.
    shown = tip(3);
    EXPECT_EQ(count<HolyInfoSkill>(*shown), 0);

    TipManager::clearLayer(*g_tipManager->getTipsLayer());
    harness().advance(0.3);
    shown = tip(4);
    auto* strength = dynamic_cast<HolyInfoStrength*>(shown->panels()[0].get());
    ASSERT_NE(strength, nullptr);
    // An empty string proves that the label exists and was blanked; a missing label would read
    // "(none)".
    EXPECT_EQ(text(strength->part("name_3")), "");
    EXPECT_EQ(text(strength->part("value_3")), "");
    // Relic 4 was stored without an enhance entry and reads as level 1 of 70.
    EXPECT_EQ(text(strength->part("value_1")), "1/70");
}

TEST_F(HolyInfoTest, TheBottomButtonsTellTheTeamScreenAndTheDevelopmentButtonsOpenTheHost) {
    std::vector<Json> heard;
    // The handler writes to heard by reference, so heard is declared first and outlives the
    // registration.
    auto registration = g_gameContext->addEvt(TEAM_MSG::HOLYCHANGEFROMHOLYINFO, [&](Json& event) { heard.push_back(event); });
    for (int index : {1, 2}) {
        // Type 1 shows the bottom panel, and slot 5 must come back as equipIndex in both events;
        // index tells unequip (1) from replace (2).
        auto shown = tip(2, 1, 5);
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->part("Panel_bottom")->isVisible());
        if (index == 1)
            shown->onUnEquipBtnClick();
        else
            shown->onReplaceBtnClick();
        harness().advance(0.3);
    }
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0]["param"], (Json{{"index", 1}, {"equipIndex", 5}}));
    EXPECT_EQ(heard[1]["param"], (Json{{"index", 2}, {"equipIndex", 5}}));

    views.clear();
    auto shown = tip(2);
    auto* strength = dynamic_cast<HolyInfoStrength*>(shown->panels()[0].get());
    ASSERT_NE(strength, nullptr);
    // The argument tells whether the finger dragged: true ends the press without effect, false
    // counts as a tap.
    strength->onPress(true);
    EXPECT_TRUE(views.empty()) << "a drag opens nothing";
    strength->onPress(false);
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0]["view"], "FuncsView");
    // The data value 2 is the id of the relic shown, not an index.
    EXPECT_EQ(views[0]["data"], (Json{{"selViewIndex", 1}, {"data", 2}}));
    harness().advance(0.3);
    // The exp relic's enhance button says why instead.
    views.clear();
    shown = tip(1);
    dynamic_cast<HolyInfoStrength*>(shown->panels()[0].get())->onPress(false);
    EXPECT_TRUE(views.empty());
}

}  // namespace
