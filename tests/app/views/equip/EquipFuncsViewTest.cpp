// The equipment development host and its enhance tab without a server: the tabs greyed by
// the piece's entries and re-greyed when a tab steps to another slot (the tab itself not
// rebuilt), the return record, the enhance tab's columns at and below the cap, the percent
// form of an effect, and the side arrows over the pet's worn slots.
//
// Pet 7 wears piece 11 (30031, quality 1) in slot 1 and piece 14 (30004, quality 4) in
// slot 4; piece 20 (30041, a per cent effect of 1250 at level 1) is free.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/layer/LayerFixture.h"
#include "app/views/equip/EquipFuncsView.h"
#include "app/views/equip/PurifyFunc.h"
#include "app/views/equip/StrongFunc.h"
#include "config/Texts.h"
#include "data/Equip.h"
#include "engine/Context.h"
#include "managers/EquipManager.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"
#include "support/RosterPet.h"

namespace {

using platform::Json;

class EquipFuncsViewTest : public LayerFixture {
protected:
    void SetUp() override {
        LayerFixture::SetUp();
        g_selfModel->setLevel(50);
        addPet(10001, 7, {{"formation", 1}, {"formation_p", 1}, {"level", 20}});
        g_equipManager->setEquipDB(Json{{"11", {{"id", 30031}, {"enhance", 3}, {"owner", 7}}},
                                        {"14", {{"id", 30004}, {"enhance", 2}, {"owner", 7}}},
                                        {"20", {{"id", 30041}, {"enhance", 1}}}});
    }
    void TearDown() override {
        if (_host) _host->removeFromParent();
        _host.reset();
        LayerFixture::TearDown();
    }
    std::shared_ptr<EquipFuncsView> open(const Json& params) {
        if (_host) _host->removeFromParent();
        _host = platform::ui::create<EquipFuncsView>();
        _scene->addChild(_host);
        _host->receive(params);
        harness().advance(0.3);
        return _host;
    }
    StrongFunc* tab() const { return dynamic_cast<StrongFunc*>(_host->currentLayer().get()); }
    std::string label(const char* name) const {
        auto text = std::dynamic_pointer_cast<platform::ui::Text>(tab()->part(name));
        return text ? text->getString() : std::string("(none)");
    }

    std::shared_ptr<EquipFuncsView> _host;
};

TEST_F(EquipFuncsViewTest, TheTabsFollowThePiecesEntriesAndAStepReGreysWithoutRebuilding) {
    open(Json{{"selViewIndex", 1}, {"data", 11}, {"petData", 7}, {"idex", 1}});
    ASSERT_NE(tab(), nullptr);
    EXPECT_EQ(tab()->piece()->getID(), 11);
    EXPECT_FALSE(_host->isTabDisabled(1));
    EXPECT_FALSE(_host->isTabDisabled(3)) << "quality 1 rises in stars at team level 50";
    const auto shownTab = _host->currentLayer();

    // The tab's right arrow steps to slot 4: a quality-4 piece has no stars.
    tab()->changeEquipRight();
    EXPECT_EQ(_host->slot(), 4);
    EXPECT_EQ(_host->piece()->getID(), 14);
    EXPECT_EQ(tab()->piece()->getID(), 14);
    EXPECT_TRUE(_host->isTabDisabled(3));
    EXPECT_FALSE(_host->isTabDisabled(1));
    EXPECT_EQ(_host->currentLayer(), shownTab) << "the tab is not rebuilt";
    tab()->changeEquipLeft();
    EXPECT_EQ(_host->slot(), 1);
    EXPECT_FALSE(_host->isTabDisabled(3));
    EXPECT_EQ(_host->currentLayer(), shownTab);

    // Choosing the tab already shown does not rebuild it.
    _host->showListByType(1);
    EXPECT_EQ(_host->currentLayer(), shownTab);
}

TEST_F(EquipFuncsViewTest, LeftByItsOwnButtonItRecordsNothingOtherwiseWhatItWasOpenedWith) {
    open(Json{{"selViewIndex", 1}, {"data", 11}, {"petData", 7}, {"idex", 1}});
    tab()->changeEquipRight();
    _host->removeFromParent();
    const Json record = g_sceneManager->getLastLayerInfo(true);
    EXPECT_EQ(record["view"], "FuncsView");
    EXPECT_EQ(record["data"], (Json{{"selViewIndex", 1}, {"data", 11}, {"petData", 7}, {"idex", 1}}))
        << "the piece it was opened with, though the tab stepped";

    open(Json{{"selViewIndex", 1}, {"data", 11}});
    views.clear();
    _host->closeBtnClick();
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0]["view"], "EquipView") << "nothing recorded: back to the list";
    _host->removeFromParent();
    const Json after = g_sceneManager->getLastLayerInfo(true);
    EXPECT_FALSE(after.is_object() && after.value("view", "") == "FuncsView") << after.dump();
    _host.reset();
}

TEST_F(EquipFuncsViewTest, OpenedWithAServerIdAloneItShowsThatPieceWithoutArrows) {
    // As the masters tip opens it: a tab and the piece's server id.
    open(Json{{"selViewIndex", 2}, {"data", 14}});
    EXPECT_EQ(_host->piece()->getID(), 14);
    EXPECT_EQ(_host->currentTab(), 2);
    EXPECT_NE(dynamic_cast<PurifyFunc*>(_host->currentLayer().get()), nullptr) << "the refine tab";
    _host->setCurrentCheckBox(1);
    ASSERT_NE(tab(), nullptr);
    EXPECT_FALSE(tab()->part("btn_left")->isVisible());
    EXPECT_FALSE(tab()->part("btn_right")->isVisible());
}

TEST_F(EquipFuncsViewTest, TheEnhanceColumnsBelowAndAtTheCap) {
    g_selfModel->setLevel(20);
    g_equipManager->getEquipBySvrID(20)->setEnhance(19);
    open(Json{{"selViewIndex", 1}, {"data", 20}});
    ASSERT_NE(tab(), nullptr);
    EXPECT_EQ(label("lblLv_1"), "19/20");
    EXPECT_EQ(label("lblLv_2"), "20/20");
    EXPECT_EQ(std::dynamic_pointer_cast<platform::ui::Text>(tab()->part("lblLv_2"))->getTextColor(),
              platform::Color4B(0, 255, 0, 255));
    EXPECT_FALSE(tab()->part("imgArrow")->isVisible());

    g_equipManager->getEquipBySvrID(20)->setEnhance(20);
    tab()->updInfo();
    EXPECT_EQ(label("lblLv_1"), "20/20");
    EXPECT_EQ(label("lblLv_2"), "20/20");
    EXPECT_EQ(std::dynamic_pointer_cast<platform::ui::Text>(tab()->part("lblLv_2"))->getTextColor(),
              platform::Color4B(255, 0, 0, 255));
    EXPECT_TRUE(tab()->part("imgArrow")->isVisible());
    for (int kind : {1, 2}) {
        TipManager::clearLayer(*g_tipManager->getTipsLayer());
        tab()->onCmd(kind);
        EXPECT_EQ(platform::test::Harness::labelTexts(*g_tipManager->getTipsLayer()),
                  std::vector<std::string>{texts::get(StrongFunc::kTextCap)});
    }
}

TEST_F(EquipFuncsViewTest, APercentEffectReadsWithOneDecimalInBothColumns) {
    g_equipManager->getEquipBySvrID(20)->setEnhance(1);
    open(Json{{"selViewIndex", 1}, {"data", 20}});
    EXPECT_EQ(label("lblAttrValue_1"), "+12.5%");
    EXPECT_EQ(label("lblAttrValue_2"), "+13.5%");
}

TEST_F(EquipFuncsViewTest, TheSideArrowsShowTheWornSlotsOfThePet) {
    // Slots 1 and 4 worn: from slot 1 only the right arrow, and it lands on 4.
    open(Json{{"selViewIndex", 1}, {"data", 11}, {"petData", 7}, {"idex", 1}});
    EXPECT_FALSE(tab()->part("btn_left")->isVisible());
    EXPECT_TRUE(tab()->part("btn_right")->isVisible());
    std::vector<int64_t> heard;
    auto listener = g_gameContext->addEvt(SELETE_EQUIP::SET_EQUIP_IDEX, [&](Json& event) {
        heard.push_back(event["param"]["idex"]);
    });
    tab()->changeEquipRight();
    EXPECT_EQ(heard, std::vector<int64_t>{4});
    EXPECT_EQ(tab()->slot(), 4);
    EXPECT_TRUE(tab()->part("btn_left")->isVisible());
    EXPECT_FALSE(tab()->part("btn_right")->isVisible());
}

}  // namespace
