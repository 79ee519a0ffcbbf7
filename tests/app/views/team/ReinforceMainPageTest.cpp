// The ally page on its own (no screen opens it): the five first team pets with their
// names broken by length, a missing card picture, the ally slots by level, and the
// switch between the pets and the fate list.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/layer/LayerFixture.h"
#include "app/views/team/ReinforceInfoCell.h"
#include "app/views/team/ReinforceMainPage.h"
#include "app/views/team/ReinforceSpriteInfo.h"
#include "app/views/team/ReinforceSprite.h"
#include "data/Pet.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"
#include "platform/scene/Label.h"
#include "platform/ui/Text.h"

namespace {

using platform::Json;

class ReinforceMainPageTest : public LayerFixture {
protected:
    std::shared_ptr<Pet> addPet(int64_t typeID, int64_t id, int64_t slot) {
        auto pet = g_petManager->createPetByTypeID(typeID);
        pet->setID(id);
        pet->setData({{"formation", slot}, {"formation_p", slot}, {"grade", 2}});
        g_petManager->addPet(pet);
        return pet;
    }
    ReinforceMainPage* page() {
        // As the team screen would: its page node takes the page's layout and class.
        auto node = platform::Node::create();
        auto content = platform::ui::LayoutReader::load(c_Base::layoutPath(ReinforceMainPage::CLASS));
        if (!content) return nullptr;
        node->addChild(content);
        _scene->addChild(node);
        c_Base::createNodeFromNode_ccs(node, ReinforceMainPage::CLASS);
        return c_Base::viewOf<ReinforceMainPage>(node.get());
    }
    std::string textOf(const platform::NodePtr& root, const char* name) {
        auto label = std::dynamic_pointer_cast<platform::ui::Text>(platform::test::Harness::find(root, name));
        return label ? label->getString() : "<none>";
    }
};

TEST_F(ReinforceMainPageTest, AFiveCharacterNameBreaksBeforeTheGradeAndASixCharacterOneDoesNot) {
    row("pet", 10001)["name"] = "Ästér";   // five characters, more bytes
    row("pet", 10002)["name"] = "Briars";  // six
    addPet(10001, 1, 1);
    addPet(10002, 2, 3);
    addPet(10003, 3, 7);  // team slot 7 is not on the page
    g_petManager->updateInfo();
    ReinforceMainPage* view = page();
    ASSERT_TRUE(view);
    auto first = view->getUI("pet1");
    auto third = view->getUI("pet3");
    EXPECT_EQ(textOf(first, "tName"), "Ästér\n+2");
    EXPECT_EQ(textOf(third, "tName"), "Briars+2");
    EXPECT_FALSE(view->getUI("pet2")->isVisible()) << "an empty team slot shows no sprite";
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(textOf(first, "tYF"), text(104039));
}

TEST_F(ReinforceMainPageTest, AMissingCardPictureIsReportedAndAddsNoFates) {
    row("pet", 10001)["code1"] = "pet10001_without_art";  // the sample art has every table pet's card
    addPet(10001, 1, 1);
    g_petManager->updateInfo();
    ReinforceMainPage* view = page();
    ASSERT_TRUE(view);
    const std::string code = g_petManager->getPetByID(Json(1))->getBase()->value("code1", "");
    bool reported = false;
    for (const auto& t : platform::test::Harness::labelTexts(*tips(), true))
        reported |= t == "file pet/comCard/" + code + "_c.png can not found!";
    EXPECT_TRUE(reported);
    EXPECT_EQ(view->fateTotal(), 0);
    EXPECT_EQ(textOf(view->node(), "tYFCount"), "0");
}

TEST_F(ReinforceMainPageTest, AllySlotsOpenAtTheirLevelAndTheButtonSwitchesPanels) {
    g_selfModel->setLevel(30);  // ally_enable opens slots at 20, 30, 40, ...
    ReinforceMainPage* view = page();
    ASSERT_TRUE(view);
    for (int slot = 1; slot <= 6; ++slot) {
        SCOPED_TRACE(slot);
        auto* icon = c_Base::viewOf<PetIcon>(view->getUI("i" + std::to_string(slot)).get());
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->isLocked(), slot > 2) << "a slot opening at the player's level is open";
    }
    auto button = std::dynamic_pointer_cast<platform::ui::Button>(view->getUI("btnInfo"));
    EXPECT_TRUE(view->getUI("spritePanel")->isVisible());
    view->onBtnInfo();
    EXPECT_FALSE(view->getUI("spritePanel")->isVisible());
    EXPECT_TRUE(view->getUI("infoPanel")->isVisible());
    EXPECT_TRUE(c_Base::viewOf<ReinforceSpriteInfo>(view->getUI("infoPanel").get())) << "the fate list fills it";
    EXPECT_EQ(button->getTitleText(), text(104037));
    view->onBtnInfo();
    EXPECT_TRUE(view->getUI("spritePanel")->isVisible());
    EXPECT_EQ(button->getTitleText(), text(104038));
}

// The fate list's cell: a row per fate group, fulfilled ones green and outlined, the
// others grey; a description of several lines pushes the next row down a line step each
// and the cell grows with its lines.
TEST_F(ReinforceMainPageTest, AFateCellGrowsWithTheLinesOfItsDescriptions) {
    auto pet = addPet(10001, 1, 1);
    Json& groups = pet->getAllGroup();
    ASSERT_TRUE(groups.is_array());
    for (auto& entry : groups) entry = Json{{"group", ""}, {"des", ""}, {"isActive", false}};
    const std::string longText(120, 'w');  // several lines at 300 points
    groups[0] = {{"group", "Dawn"}, {"des", "Attack +10%"}, {"isActive", true}};
    groups[2] = {{"group", "Pair"}, {"des", longText}, {"isActive", false}};
    groups[5] = {{"group", "Old"}, {"des", "Defence +5%"}, {"isActive", true}};

    auto cell = c_Base::createNode_ccs(ReinforceInfoCell::CLASS);
    auto* view = cell ? c_Base::viewOf<ReinforceInfoCell>(cell.get()) : nullptr;
    ASSERT_TRUE(view);
    const auto [height, active] = view->setPetInfo(pet);
    EXPECT_EQ(active, 2);

    std::vector<std::shared_ptr<platform::Label>> names, descriptions;
    for (const auto& child : view->getUI("rows")->getChildren()) {
        auto label = std::dynamic_pointer_cast<platform::Label>(child);
        ASSERT_TRUE(label);
        (label->getName() == "fateName" ? names : descriptions).push_back(label);
    }
    ASSERT_EQ(names.size(), 3u) << "empty groups have no row";
    const size_t wrapped = descriptions[1]->getStringNumLines();
    ASSERT_GT(wrapped, 1u);
    EXPECT_FLOAT_EQ(height, 70 + 26 * static_cast<float>(2 + wrapped));
    EXPECT_FLOAT_EQ(names[0]->getPositionY(), 230);
    EXPECT_FLOAT_EQ(names[1]->getPositionY(), 230 - 26);
    EXPECT_FLOAT_EQ(names[2]->getPositionY(), 230 - 26 * static_cast<float>(1 + wrapped));
    EXPECT_FLOAT_EQ(names[0]->getPositionX(), 18);
    EXPECT_FLOAT_EQ(descriptions[0]->getPositionX(), 113);
    EXPECT_EQ(names[0]->getString(), "Dawn:");
    EXPECT_EQ(names[0]->getTextColor(), platform::Color4B(0, 255, 0, 255));
    EXPECT_EQ(names[1]->getTextColor(), platform::Color4B(206, 206, 206, 255));
    EXPECT_FLOAT_EQ(view->getUI("rows")->getPositionY(), height - 292);
    EXPECT_EQ(cell->getContentSize(), platform::Size(428, height));
}

// A fate name longer than its column keeps the cell's 16-point size and wraps inside the
// column instead of shrinking; its lines push the next row down like a description's.
TEST_F(ReinforceMainPageTest, ALongFateNameWrapsInItsColumnAtItsFullSize) {
    auto pet = addPet(10001, 1, 1);
    Json& groups = pet->getAllGroup();
    ASSERT_TRUE(groups.is_array());
    for (auto& entry : groups) entry = Json{{"group", ""}, {"des", ""}, {"isActive", false}};
    groups[0] = {{"group", "Tidecat and friends"}, {"des", "Fights better"}, {"isActive", false}};
    groups[1] = {{"group", "Pair"}, {"des", "Defence +10%"}, {"isActive", true}};

    auto cell = c_Base::createNode_ccs(ReinforceInfoCell::CLASS);
    auto* view = cell ? c_Base::viewOf<ReinforceInfoCell>(cell.get()) : nullptr;
    ASSERT_TRUE(view);
    const auto [height, active] = view->setPetInfo(pet);
    std::vector<std::shared_ptr<platform::Label>> names, descriptions;
    for (const auto& child : view->getUI("rows")->getChildren())
        if (auto label = std::dynamic_pointer_cast<platform::Label>(child))
            (label->getName() == "fateName" ? names : descriptions).push_back(label);
    ASSERT_EQ(names.size(), 2u);
    const auto& name = names[0];
    EXPECT_FLOAT_EQ(name->getFontSize(), ReinforceInfoCell::kFontSize);
    EXPECT_FLOAT_EQ(name->getScale(), 1);
    const size_t lines = name->getStringNumLines();
    ASSERT_GT(lines, 1u) << "the name is wider than its column";
    // The name ends before its description begins and does not reach the next row.
    const float right = name->getPositionX() + name->getContentSize().width * name->getScale();
    EXPECT_LE(right, descriptions[0]->getPositionX()) << right;
    const float bottom = name->getPositionY() - name->getContentSize().height;
    EXPECT_GE(bottom, names[1]->getPositionY() - 0.5f) << bottom;
    EXPECT_FLOAT_EQ(names[1]->getPositionY(), 230 - 26 * static_cast<float>(lines));
    EXPECT_FLOAT_EQ(height, 70 + 26 * static_cast<float>(lines + 1));
}

}  // namespace
