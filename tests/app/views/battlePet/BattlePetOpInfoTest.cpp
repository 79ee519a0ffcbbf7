// The opponent's battle pet panel on its own: each position's line by the effect's kind,
// a record whose kind and refine level have no team row, and a record with one position
// that gives nothing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/layer/LayerFixture.h"
#include "app/layer/BattlePetOpInfo.h"
#include "config/ClientDB.h"
#include "data/BattlePet.h"
#include "managers/BattlePetManager.h"
#include "platform/ui/Text.h"

namespace {

using platform::Json;

class BattlePetOpInfoTest : public LayerFixture {
protected:
    static std::string text(const std::shared_ptr<platform::Node>& node) {
        auto label = std::dynamic_pointer_cast<platform::ui::Text>(node);
        return label ? label->getString() : "(none)";
    }
    static std::string effectName(int64_t type) { return g_clientDB->getEffectTypeStr(type).value_or("?"); }
};

TEST_F(BattlePetOpInfoTest, EachPositionWritesItsEffectWithoutABlankAndPercentsWithOneDecimal) {
    const struct {
        int64_t type;
        double value;
        std::string shown;
    } cases[] = {
        {51, 1250, effectName(51) + "+12.5%"},
        {51, 800, effectName(51) + "+8.0%"},
        {1, 300, effectName(1) + "+300"},
        {0, 0, "-----------------------"},
    };
    for (const auto& c : cases) EXPECT_EQ(BattlePetDepEffectPanel::line(c.type, c.value), c.shown) << c.type << " " << c.value;
}

TEST_F(BattlePetOpInfoTest, ThePanelShowsTheRecordsNamePowerAndPositions) {
    BattlePetOpInfo panel;
    ASSERT_TRUE(panel.node());
    // Refine 1 of 110001: team row 101, whose sixth position gives nothing.
    auto fighting = g_battlePetManager->createBattlePet(
        110001, Json{{"base_id", 110001}, {"power", 1234}, {"formation", 100}, {"refine", {{"level", 1}, {"exp", 0}}}});
    panel.setData(fighting);
    EXPECT_EQ(text(panel.ui("Image_1")->findByName("Text_1")), g_clientDB->getBaseVoById("animal", 110001)->at("name"));
    EXPECT_EQ(text(panel.ui("Panel_1")->findByName("Image_1")->findByName("Text_1")), "1234");
    ASSERT_EQ(panel.positions().size(), 6u);
    EXPECT_EQ(text(panel.positions()[1].effectLabel()), effectName(51) + "+15.5%");
    EXPECT_EQ(text(panel.positions()[0].effectLabel()), effectName(1) + "+20");
    EXPECT_EQ(text(panel.positions()[5].effectLabel()), "-----------------------");
    auto gold = std::dynamic_pointer_cast<platform::ui::Text>(panel.positions()[0].effectLabel());
    EXPECT_EQ(gold->getTextColor(), platform::Color4B(254, 196, 0, 255));
    EXPECT_EQ(text(panel.ui("Panel_1")->findByName("dep_3")->findByName("Text_1")), g_clientDB->getTextByID(101124) + "3");

    // A refine level without a team row: dashes everywhere.
    auto bare = g_battlePetManager->createBattlePet(110003, Json{{"base_id", 110003}, {"refine", {{"level", 9}, {"exp", 0}}}});
    BattlePetOpInfo other;
    other.setData(bare);
    for (const auto& position : other.positions()) EXPECT_EQ(text(position.effectLabel()), "-----------------------");
}

}  // namespace
