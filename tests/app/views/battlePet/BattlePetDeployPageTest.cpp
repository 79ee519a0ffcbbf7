// The team screen's battle pet page against the local world: the empty slot, the choice
// that sends nothing for the battle pet already fighting and joins another through the
// world's own answer, the green and red labels that fly to the attribute lines, and the
// position rows' lines.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/RefAndUpgActMg.h"
#include "app/views/team/BattlePetDeployPage.h"
#include "app/views/team/SelectBattlePetView.h"
#include "app/views/team/TeamView.h"
#include "app/views/team/TeamViewFixture.h"
#include "config/Texts.h"
#include "data/BattlePet.h"
#include "managers/BattlePetManager.h"
#include "platform/scene/Label.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace {

using platform::Json;

class BattlePetDeployPageTest : public TeamViewFixture {
protected:
    BattlePetDeployPageTest() {
        g_selfModel->setLevel(35);  // battle pets open at 30
        // The world's sample role holds the same two: 401 (110001, fighting) and 402.
        g_battlePetManager->setBattlePetDB(
            {{"401", {{"base_id", 110001}, {"level", 10}, {"star", 1}, {"power", 1200}, {"formation", 100},
                      {"refine", {{"level", 1}, {"exp", 0}}}}},
             {"402", {{"base_id", 110002}, {"level", 5}, {"power", 800}, {"formation", 0},
                      {"refine", {{"level", 0}, {"exp", 0}}}}}});
        updates = g_gameContext->addEvt("l_TeamLayer_update", [this](Json& event) { indexes.push_back(event["index"]); });
    }
    BattlePetDeployPage* page() {
        auto node = _view ? _view->findByName("btpetdep") : nullptr;
        return node ? c_Base::viewOf<BattlePetDeployPage>(node.get()) : nullptr;
    }
    std::string textAt(std::initializer_list<const char*> path) {
        std::shared_ptr<platform::Node> node = page()->ui(*path.begin());
        for (auto it = path.begin() + 1; node && it != path.end(); ++it) node = node->findByName(*it);
        auto label = std::dynamic_pointer_cast<platform::ui::Text>(node);
        return label ? label->getString() : "(none)";
    }
    std::vector<std::string> flying() {
        std::vector<std::string> out;
        for (const auto& child : page()->ui("Panel_2")->getChildren())
            if (child->getName().rfind("flyVal", 0) == 0)
                if (auto label = std::dynamic_pointer_cast<platform::Label>(child))
                    out.push_back(child->getName() + " " + label->getString());
        return out;
    }

    platform::Registration updates;
    std::vector<Json> indexes;
};

TEST_F(BattlePetDeployPageTest, WithoutABattlePetThePageShowsTheEmptySlotAndThePictureOpensTheChoice) {
    g_battlePetManager->setBattlePetDB({{"402", {{"base_id", 110002}, {"level", 5}, {"formation", 0}}}});
    open();
    ASSERT_NE(page(), nullptr);
    EXPECT_FALSE(page()->ui("Panel_1")->isVisible());
    EXPECT_FALSE(page()->ui("Panel_ZhenWei")->isVisible());
    EXPECT_FALSE(page()->ui("Panel_5")->findByName("Panel_5")->isVisible());
    EXPECT_EQ(textAt({"Panel_4", "Panel_1", "Text_1"}), text(200011) + ": ???");
    EXPECT_EQ(textAt({"Panel_4", "Panel_1", "Text_3"}), text(104017) + ": ???");
    page()->onTap(true);
    auto picker = _view->getChildByTag(BattlePetDeployPage::kPickerTag);
    ASSERT_TRUE(picker);
    EXPECT_TRUE(std::dynamic_pointer_cast<SelectBattlePetView>(picker));
    // A second choice replaces the chooser still open.
    page()->openChoice();
    int pickers = 0;
    for (const auto& child : _view->getChildren()) pickers += child->getTag() == BattlePetDeployPage::kPickerTag;
    EXPECT_EQ(pickers, 1);
}

TEST_F(BattlePetDeployPageTest, ChoosingAnotherBattlePetJoinsTheSlotAndFliesTheChanges) {
    open();
    ASSERT_NE(page(), nullptr);
    EXPECT_TRUE(page()->ui("Panel_1")->isVisible());
    const auto strong = g_battlePetManager->getPet(401)->getBaseAttr();
    EXPECT_EQ(textAt({"Panel_4", "Panel_1", "Text_2"}), text(104016) + ": " + std::to_string(strong[0]));
    EXPECT_EQ(textAt({"Panel_4", "Panel_1", "Text_1"}),
              text(200011) + ": 10/" + std::to_string(g_battlePetManager->max_level));

    page()->onPetSelectedCallback(g_battlePetManager->getPet(401));
    world.pumpFor(0.5);
    EXPECT_EQ(received("battlePetjoinFormation"), 0u) << "the one that fights already";

    const size_t before = indexes.size();
    page()->onPetSelectedCallback(g_battlePetManager->getPet(402));
    ASSERT_TRUE(world.pumpUntil([&] { return indexes.size() >= before + 2; }));
    auto sent = world.server().lastRequest("battlePetjoinFormation");
    ASSERT_TRUE(sent);
    Json params = Json::parse(sent->paramsText);
    EXPECT_EQ(params["slot"], 100);
    EXPECT_EQ(params["battlepetID"], 402);
    EXPECT_EQ(g_battlePetManager->getPetByTeamPos(100)->getID(), 402);
    EXPECT_EQ(page()->oldBattlePet()->getID(), 401);
    // The page's own update (index 11) in the reply's callback, then the handler's (7).
    EXPECT_EQ(std::vector<Json>(indexes.begin() + static_cast<long>(before), indexes.end()), (std::vector<Json>{11, 7}));

    // 402 is weaker in every attribute: four red labels with the differences.
    const auto weak = g_battlePetManager->getPet(402)->getBaseAttr();
    std::vector<std::string> expected;
    for (int i = 4; i >= 1; --i)
        expected.push_back("flyVal" + std::to_string(i) + " " + text(BattlePetDeployPage::kTextCaptions[i - 1]) + " " +
                           std::to_string(weak[i - 1] - strong[i - 1]));
    EXPECT_EQ(flying(), expected);
    auto label = std::dynamic_pointer_cast<platform::Label>(page()->ui("Panel_2")->getChildByName("flyVal1"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getTextColor(), platform::Color4B(255, 0, 0, 255));
    EXPECT_TRUE(page()->ui("Panel_2")->getChildByName("flySuc"));

    harness().advance(4);
    EXPECT_TRUE(flying().empty());
    EXPECT_EQ(textAt({"Panel_4", "Panel_1", "Text_2"}), text(104016) + ": " + std::to_string(weak[0]));
    EXPECT_EQ(textAt({"Panel_3", "Text_1"}), "800");

    // And back: green labels with the gains.
    page()->onPetSelectedCallback(g_battlePetManager->getPet(401));
    ASSERT_TRUE(world.pumpUntil([&] { return !flying().empty(); }));
    auto gain = std::dynamic_pointer_cast<platform::Label>(page()->ui("Panel_2")->getChildByName("flyVal1"));
    ASSERT_TRUE(gain);
    EXPECT_EQ(gain->getString(), text(104016) + " +" + std::to_string(strong[0] - weak[0]));
    EXPECT_EQ(gain->getTextColor(), platform::Color4B(0, 255, 0, 255));
}

TEST_F(BattlePetDeployPageTest, EachPositionRowNamesItsEffectOrShowsDashes) {
    const struct {
        int64_t type;
        double value;
        std::string shown;
    } cases[] = {
        {0, 0, "-----------------------"},
        {1, 20, *g_clientDB->getEffectTypeStr(1) + "+20"},
        {51, 250, *g_clientDB->getEffectTypeStr(51) + "+2.5%"},
        {51, 1550, *g_clientDB->getEffectTypeStr(51) + "+15.5%"},
    };
    for (const auto& c : cases) EXPECT_EQ(BattlePetDeployPage::effectLine(c.type, c.value), c.shown) << c.type;
    // Refine 1 of 110001 is team row 101, whose sixth position gives nothing.
    open();
    EXPECT_EQ(textAt({"Panel_3", "Panel_ZhenWei", "dep_6", "Text_2"}), "-----------------------");
    EXPECT_EQ(textAt({"Panel_3", "Panel_ZhenWei", "dep_2", "Text_2"}), *g_clientDB->getEffectTypeStr(51) + "+15.5%");
}

// The team screen's icon row: the battle pet card with no battle pet deployed opens the
// chooser a moment later; another card's tap does nothing here.
TEST_F(BattlePetDeployPageTest, TheIconRowsBattlePetCardOpensTheChoiceWhenNoneIsDeployed) {
    g_battlePetManager->setBattlePetDB({{"402", {{"base_id", 110002}, {"level", 5}, {"formation", 0}}}});
    open();
    ASSERT_NE(page(), nullptr);
    g_gameContext->dispatchEvt(Json{{"name", "l_TeamLayerIcon_click"}, {"id", 3}});
    harness().advance(0.3);
    EXPECT_FALSE(_view->getChildByTag(BattlePetDeployPage::kPickerTag));
    g_gameContext->dispatchEvt(Json{{"name", "l_TeamLayerIcon_click"}, {"id", TeamView::kBattlePetIndex}});
    harness().advance(0.05);
    EXPECT_FALSE(_view->getChildByTag(BattlePetDeployPage::kPickerTag)) << "not before 0.1 s";
    harness().advance(0.1);
    EXPECT_TRUE(_view->getChildByTag(BattlePetDeployPage::kPickerTag));
}

// The team pet's own name, attributes, slots and buttons stand beside the pages: on the
// battle pet page they go, or they would read as the battle pet's; back on a pet they return.
TEST_F(BattlePetDeployPageTest, TheBattlePetPageHidesTheTeamPetsOwnWidgetsUntilAPetPageIsBack) {
    auto view = open();
    ASSERT_NE(page(), nullptr);
    const std::vector<std::string> petWidgets = {"Panel_Attribute", "Panel_name", "Button_friend", "panelEquip_1",
                                                 "panelEquip_6", "buttom_onekey", "button_strengthen"};
    auto shownOf = [&](bool shown) {
        for (const auto& name : petWidgets) EXPECT_EQ(view->part(name)->isVisible(), shown) << name;
    };
    shownOf(true);
    view->setCurrentIndex(TeamView::kBattlePetIndex);
    shownOf(false);
    for (int k = 1; k <= 6; ++k) EXPECT_FALSE(view->part("friend_" + std::to_string(k))->isVisible());
    view->setCurrentIndex(1);
    shownOf(true);
}

}  // namespace
