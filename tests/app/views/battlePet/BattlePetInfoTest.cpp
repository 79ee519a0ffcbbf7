// The battle pet information tip without a server: the opener's arguments, the buttons by
// the caps, the fragment bar's widths, the team effect lines and the star skill line.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/layer/LayerFixture.h"
#include "launcher/LauncherConfig.h"
#include "platform/ui/ListView.h"
#include "app/views/battlePet/BattlePetInfo.h"
#include "app/views/battlePet/BattlePetInfoCell1.h"
#include "app/views/battlePet/BattlePetInfoCell2.h"
#include "app/views/battlePet/BattlePetInfoCell3.h"
#include "app/views/battlePet/BattlePetInfoCell4.h"
#include "app/views/battlePet/BattlePetEvolvePreview.h"
#include "app/views/battlePet/BattlePetSkillInfo.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/BattlePet.h"
#include "managers/BattlePetManager.h"
#include "managers/TipManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

using platform::Json;

// Each test makes its own battle pets of base 110001 and reads the widgets of a tip or cell by
// part name. The two readers turn a missing node into a plain value, so a wrong name fails an
// expectation and does not crash the run.
class BattlePetInfoTest : public LayerFixture {
protected:
    // The caller's state is copied because base_id is written into it. The id is set before the
    // battle pet enters the roster, so the tip opened with battlePetID 7 finds this very record.
    std::shared_ptr<BattlePet> add(int64_t id, const Json& state) {
        Json record = state;
        record["base_id"] = 110001;
        auto pet = g_battlePetManager->createBattlePet(110001, record);
        pet->setID(id);
        g_battlePetManager->addBattlePet(pet);
        return pet;
    }
    // A null node or one that is not a Text gives "(none)", which differs from the strings
    // expected here.
    static std::string text(const std::shared_ptr<platform::Node>& node) {
        auto label = std::dynamic_pointer_cast<platform::ui::Text>(node);
        return label ? label->getString() : "(none)";
    }
    // A missing node and one that is not a Widget both count as not enabled.
    static bool enabled(const std::shared_ptr<platform::Node>& node) {
        auto button = std::dynamic_pointer_cast<platform::ui::Widget>(node);
        return button && button->isEnabled();
    }
};

TEST_F(BattlePetInfoTest, TheOpenerTakesTheIdAndHidesTheBottomWhenAsked) {
    // The power of 321 is what lbl1 must show below, and formation 100 puts the battle pet in the
    // formation.
    add(7, {{"level", 3}, {"formation", 100}, {"power", 321}});
    auto tip = std::dynamic_pointer_cast<BattlePetInfo>(
        g_tipManager->showTipLayerWithParams(BattlePetInfo::NAME, Json{{"battlePetID", 7}, {"hideBottom", true}}));
    ASSERT_TRUE(tip);
    EXPECT_EQ(text(tip->ui("lbl1")), "321");
    // In the formation or not, no join or leave button shows.
    EXPECT_FALSE(tip->ui("btnJoin")->isVisible());
    EXPECT_FALSE(tip->ui("btnLeave")->isVisible());
    // The list takes over the hidden bottom's room: the base height plus kBottomGrowth, plus the
    // screen's extra height from the launcher configuration. All three parts enter the sum, so the
    // expectation holds on taller screens too.
    EXPECT_FLOAT_EQ(tip->list()->getContentSize().height,
                    BattlePetInfo::kListHeight + BattlePetInfo::kBottomGrowth +
                        static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT));
    tip->hideBottomPanel();  // again: no further growth
    EXPECT_FLOAT_EQ(tip->list()->getContentSize().height,
                    BattlePetInfo::kListHeight + BattlePetInfo::kBottomGrowth +
                        static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT));
    // Hiding the bottom changes the list's height only; the five items stay.
    EXPECT_EQ(tip->list()->getItems().size(), 5u);
    EXPECT_FALSE(g_tipManager->showTipLayerWithParams(BattlePetInfo::NAME, Json{{"battlePetID", 999}}))
        << "a battle pet the roster lacks";
}

TEST_F(BattlePetInfoTest, TheButtonsFollowTheCaps) {
    // The caps come from the manager and not from literals, so the cases still sit exactly on the
    // caps when the tables change.
    const int64_t topLevel = g_battlePetManager->max_level, topRefine = g_battlePetManager->max_refine_level;
    // level, star and refine say whether btnLevel, btnStar and btnEvolve are enabled, while
    // preview and fullNote are about visibility. The second case reaches only the level cap, so
    // only btnLevel goes dead. The third reaches the star and refine caps, which also hides
    // btnPreview and swaps btnAdd for the note in lbl1.
    const struct {
        Json state;
        bool level, star, refine, preview, fullNote;
    } cases[] = {
        {{{"level", 1}, {"star", 0}, {"refine", {{"level", 0}, {"exp", 0}}}}, true, true, true, true, false},
        {{{"level", topLevel}, {"star", 2}, {"refine", {{"level", 1}, {"exp", 0}}}}, false, true, true, true, false},
        {{{"level", 1}, {"star", 5}, {"refine", {{"level", topRefine}, {"exp", 0}}}}, true, false, false, false, true},
    };
    // The id is raised before use, so the cases run as 11, 12 and 13 and none replaces another's
    // record in the roster.
    int64_t id = 10;
    for (const auto& c : cases) {
        auto pet = add(++id, c.state);
        // The cells are built straight from the record, without the tip around them, so the
        // buttons depend on nothing but the battle pet's state and the tables.
        auto one = platform::ui::create<BattlePetInfoCell1>(pet);
        auto two = platform::ui::create<BattlePetInfoCell2>(pet);
        auto four = platform::ui::create<BattlePetInfoCell4>(pet);
        EXPECT_EQ(enabled(one->part("btnLevel")), c.level) << c.state.dump();
        EXPECT_EQ(enabled(two->part("btnStar")), c.star) << c.state.dump();
        EXPECT_EQ(two->part("lbl1")->isVisible(), c.fullNote) << c.state.dump();
        EXPECT_EQ(two->part("btnAdd")->isVisible(), !c.fullNote) << c.state.dump();
        EXPECT_EQ(enabled(four->part("btnEvolve")), c.refine) << c.state.dump();
        EXPECT_EQ(four->part("btnPreview")->isVisible(), c.preview) << c.state.dump();
    }
}

// The bar is 168 points at full, never under 20, and full when the next star needs nothing.
TEST_F(BattlePetInfoTest, TheFragmentBarsWidthByTheHeldShare) {
    // The width is 168 x held / need, then held between 20 and 168. 10 of 20 gives 84; 1 of 100
    // would give 1.68 and is raised to 20; 50 of 20 would give 420 and is cut to 168. A need of 0
    // gives the full bar before any division, and a negative count falls to the minimum.
    const struct {
        int64_t held, need;
        float width;
    } cases[] = {{0, 20, 20}, {10, 20, 84}, {20, 20, 168}, {50, 20, 168}, {1, 100, 20}, {0, 0, 168}, {5, 0, 168}, {-3, 10, 20}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(BattlePetInfoCell2::barWidth(c.held, c.need), c.width) << c.held << "/" << c.need;
    // A star-1 battle pet of quality 3 with 10 fragments of the 30 the next star needs.
    g_battlePetManager->setBattlePetfragmentDB({{"120001", 10}});
    // The fragments are set before the cell is built. 10 of 30 is a third of the bar: 168 / 3 =
    // 56.
    auto two = platform::ui::create<BattlePetInfoCell2>(add(3, {{"star", 1}}));
    EXPECT_EQ(text(two->part("lbl3")), "10/30");
    EXPECT_FLOAT_EQ(two->part("img3")->getContentSize().width, 56);
}

TEST_F(BattlePetInfoTest, TeamEffectLinesAndTheStarSkill) {
    // Type 0 means no effect and gives dashes. Type 1 is a plain number, while type 51 is held in
    // hundredths of a per cent: 1550 is 15.5, shown as 15 with the fraction dropped. A blank
    // stands before the plus sign here, unlike in the preview's lines.
    const struct {
        int64_t type;
        double value;
        std::string shown;
    } cases[] = {{0, 0, "------------"}, {1, 20, g_clientDB->getEffectTypeStr(1).value_or("") + " +20"},
                 {51, 1550, g_clientDB->getEffectTypeStr(51).value_or("") + " +15%"}};
    for (const auto& c : cases) EXPECT_EQ(BattlePetInfoCell4::effectLine(c.type, c.value), c.shown) << c.type;
    auto pet = add(4, {{"star", 1}, {"refine", {{"level", 1}, {"exp", 0}}}});
    auto four = platform::ui::create<BattlePetInfoCell4>(pet);
    EXPECT_EQ(text(four->part("lbl6")), "------------") << "team row 101 gives position 6 nothing";
    EXPECT_EQ(text(four->part("lbl8")), "1");
    auto three = platform::ui::create<BattlePetInfoCell3>(pet);
    // Called without arguments, getSkills answers for the battle pet's present star, here 1.
    const Json skills = pet->getSkills();
    ASSERT_TRUE(skills.contains("extra"));
    const Json skill = skills["extra"][0];
    EXPECT_EQ(text(three->part("lbl2")), "[" + skill.value("name", "") + "]" + pet->getSkillDesc(skill));
    // With a skill to show in lbl2, lbl1 stays hidden.
    EXPECT_FALSE(three->part("lbl1")->isVisible());
}

// The skill tip lists every extra skill in order; the first carries no star note, a later
// one the star at which it is held. It opens from a record (the detail browser) or an id.
TEST_F(BattlePetInfoTest, TheSkillTipListsEveryExtraSkillWithItsStar) {
    // Star 0 is the lowest, so the later skills are not yet held and the tip has to list them all
    // the same.
    auto pet = add(5, {{"star", 0}});
    TipManager::TipArgs args;
    args.record = pet;
    auto tip = std::dynamic_pointer_cast<BattlePetSkillInfo>(g_tipManager->showTipLayer(BattlePetSkillInfo::NAME, args));
    ASSERT_TRUE(tip);
    // The second argument asks for the skills of later stars too: three at star 0. The tip's rows
    // are compared with this list one by one.
    const Json skills = pet->getSkills(std::nullopt, true);
    ASSERT_EQ(skills["extra"].size(), 3u);
    ASSERT_EQ(tip->rows().size(), 3u);
    for (size_t k = 0; k < 3; ++k) {
        const Json& skill = skills["extra"][k];
        std::string line = "[" + skill.value("name", "") + "]" + pet->getSkillDesc(skill);
        // The index is also the star: row 1 is held at star 1 and row 2 at star 2. Row 0 gets no
        // note.
        if (k > 0) line += texts::get(BattlePetSkillInfoCell::kTextHeldAt, static_cast<int64_t>(k));
        EXPECT_EQ(tip->rows()[k].text(), line) << k;
        // A height above the bare padding shows that the text's own height was added to the row.
        EXPECT_GT(tip->rows()[k].getCustomHeight(), BattlePetSkillInfoCell::kPadding);
    }
}

// The preview's columns: the level the current row names (refine 1 names 3) and the highest;
// lines without a blank before "+" and whole per cents; a level without a team row shows
// dashes in white.
TEST_F(BattlePetInfoTest, TheRefinePreviewShowsTheNamedLevelBesideTheHighest) {
    // The same values as in the cell's team lines, but written without the blank: 1550 again gives
    // 15%, and 300 of type 2 stays a plain number.
    const struct {
        int64_t type;
        double value;
        std::string shown;
    } cases[] = {{0, 0, "------------"}, {2, 300, g_clientDB->getEffectTypeStr(2).value_or("") + "+300"},
                 {51, 1550, g_clientDB->getEffectTypeStr(51).value_or("") + "+15%"}};
    for (const auto& c : cases) EXPECT_EQ(BattlePetEvolvePreview::effectLine(c.type, c.value), c.shown) << c.type;
    // The preview is made from the record directly and not through the tip manager.
    auto tip = std::make_shared<BattlePetEvolvePreview>(add(6, {{"refine", {{"level", 1}, {"exp", 0}}}}));
    auto shown = [&](const std::string& name) { return text(tip->ui(name)); };
    // The battle pet's present refine level, which is not the level in the left column's head.
    EXPECT_EQ(shown("lbl28"), "1");
    EXPECT_EQ(shown("lbl1"), texts::get(BattlePetEvolvePreview::kTextHead, 3));
    EXPECT_EQ(shown("lbl2"), texts::get(BattlePetEvolvePreview::kTextHead, g_battlePetManager->max_refine_level) +
                                 texts::get(BattlePetEvolvePreview::kTextTop));
    // Team row 103 (refine 3 of 110001).
    EXPECT_EQ(shown("Lable_LeftValue_1"), g_clientDB->getEffectTypeStr(1).value_or("") + "+40");
    // The seventh value stands alone as a per cent, without an effect name.
    EXPECT_EQ(shown("Lable_LeftValue_7"), "15%");
    auto orange = std::dynamic_pointer_cast<platform::ui::Text>(tip->ui("Lable_LeftValue_1"));
    // A column backed by a team row is written in orange, which tells it from the white dashes on
    // the right.
    EXPECT_EQ(orange->getTextColor(), platform::Color4B(255, 162, 0, 255));
    // No team row at the highest level: dashes in white.
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(shown("Lable_RightValue_" + std::to_string(i)), "------------") << i;
    auto white = std::dynamic_pointer_cast<platform::ui::Text>(tip->ui("Lable_RightValue_1"));
    EXPECT_EQ(white->getTextColor(), platform::Color4B(255, 255, 255, 255));
}

}  // namespace
