// The equipment information tip: its panels by the piece's quality, the arrows over the
// pet's worn slots, the set lines green up to the worn count, the replace red point
// following the piece shown, the development buttons (a drag opens nothing), and the
// events of its bottom buttons.
//
// Pet 7 wears 30011 (server id 1, slot 1, set 2), 30013 (3, slot 3, set 2) and 30014 (4,
// slot 4, set 2); free: 30031 (9, type 1, quality 1, better than piece 1), 30021 (5, quality
// 3), 30041 (6, type 4, three stars).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/layer/LayerFixture.h"
#include "app/tips/EquipInfo.h"
#include "app/tips/EquipInfoRise.h"
#include "app/tips/EquipInfoStrength.h"
#include "app/tips/EquipInfoTeam.h"
#include "config/Texts.h"
#include "data/Equip.h"
#include "engine/Context.h"
#include "managers/EquipManager.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"
#include "support/RosterPet.h"

namespace {

using platform::Json;

// The tests share one pet with pieces in slots 1, 3 and 4 and leave slot 2 empty, so moving
// between worn pieces has a gap to jump. The other pieces are free and differ in quality and
// stars.
class EquipInfoTest : public LayerFixture {
protected:
    void SetUp() override {
        LayerFixture::SetUp();
        g_selfModel->setLevel(50);
        _pet = addPet(10001, 7, {{"formation", 1}, {"formation_p", 1}, {"level", 20}});
        // The keys are the server ids that getEquipBySvrID() looks up, while "id" names the kind
        // of piece. "owner" 7 is the pet's server id; a piece without it is free.
        g_equipManager->setEquipDB(Json{{"1", {{"id", 30011}, {"owner", 7}}},
                                        {"3", {{"id", 30013}, {"owner", 7}}},
                                        {"4", {{"id", 30014}, {"owner", 7}}},
                                        {"5", {{"id", 30021}}},
                                        {"6", {{"id", 30041}, {"star", {{"level", 3}}}}},
                                        {"9", {{"id", 30031}}}});
    }
    std::shared_ptr<EquipInfo> open(int64_t piece, int type, int slot = 0, bool withPet = false) {
        // The layer is emptied first, so a test can open several tips in turn without an older one
        // remaining on it. The pet is passed on when withPet is set, and a null result means no
        // EquipInfo was shown.
        TipManager::clearLayer(*g_tipManager->getTipsLayer());
        harness().advance(0.3);  // past the tip guard
        auto tip = g_tipManager->showEquipInfoTip(g_equipManager->getEquipBySvrID(piece), type, slot,
                                                  withPet ? _pet : nullptr);
        harness().advance(0.1);
        return std::dynamic_pointer_cast<EquipInfo>(tip);
    }
    static std::vector<std::string> kinds(const EquipInfo& tip) {
        std::vector<std::string> out;
        for (const auto& panel : tip.panels()) out.push_back(panel->kind());
        return out;
    }
    // Finds the first panel of type T, or null. The pointer is raw and the tip owns the panel, so
    // it must be fetched again after another tip is opened into the same variable.
    template <class T>
    static T* panel(const EquipInfo& tip) {
        for (const auto& p : tip.panels())
            if (auto* found = dynamic_cast<T*>(p.get())) return found;
        return nullptr;
    }
    std::vector<std::string> messages() const {
        return platform::test::Harness::labelTexts(*g_tipManager->getTipsLayer());
    }

    std::shared_ptr<Pet> _pet;
};

TEST_F(EquipInfoTest, TypeZeroHasNoBottomNoArrowsAndATallerList) {
    auto tip = open(9, 0);
    ASSERT_NE(tip, nullptr);
    EXPECT_FALSE(tip->part("Panel_bottom")->isVisible());
    EXPECT_FLOAT_EQ(tip->extraHeight(), 114);
    // Type 0 hides the bottom panel and the list takes its room: 490 + 114 = 604.
    EXPECT_FLOAT_EQ(tip->scrollView()->getContentSize().height, 490 + 114);
    EXPECT_FALSE(tip->part("btn_left")->isVisible());
    EXPECT_FALSE(tip->part("btn_right")->isVisible());
    // Quality 1 allows stars, but 30031 has no star rows: no star panel.
    EXPECT_EQ(kinds(*tip), (std::vector<std::string>{"EquipInfoStrength", "EquipInfoJinglian", "EquipInfoTeam", "EquipInfoDes"}));
}

TEST_F(EquipInfoTest, ThePanelsFollowTheQualityAndAThreeStarPieceShowsThree) {
    auto tip = open(6, 0);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(kinds(*tip), (std::vector<std::string>{"EquipInfoStrength", "EquipInfoJinglian", "EquipInfoRise",
                                                      "EquipInfoTeam", "EquipInfoDes"}));
    auto* rise = panel<EquipInfoRise>(*tip);
    ASSERT_NE(rise, nullptr);
    EXPECT_TRUE(rise->part("Image_5")->isVisible());
    EXPECT_FALSE(rise->part("Image_6")->isVisible());
    EXPECT_FALSE(rise->part("Image_7")->isVisible());
    // At its highest star the button says so and the tip stays.
    rise->onPress();
    EXPECT_EQ(messages().back(), texts::get(EquipInfoRise::kTextFull));
    EXPECT_TRUE(views.empty());

    tip = open(5, 0);  // quality 3: no stars
    EXPECT_EQ(kinds(*tip).size(), 4u);
    // A per cent effect of 1250: "+12.5%" on the enhance panel.
    tip = open(6, 0);
    // The enhance panel comes first, as the order checked above shows. The effect 1250 is in
    // hundredths of a per cent: 1250 / 100 = 12.5.
    auto value = std::dynamic_pointer_cast<platform::ui::Text>(tip->panels()[0]->findByName("value_2"));
    EXPECT_EQ(value->getString(), "+12.5%");
}

TEST_F(EquipInfoTest, TheArrowsFollowTheWornSlotsAndTheRedPointThePieceShown) {
    auto tip = open(1, 1, 1, true);
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->part("Panel_bottom")->isVisible());
    EXPECT_FALSE(tip->part("btn_left")->isVisible());
    EXPECT_TRUE(tip->part("btn_right")->isVisible());
    ASSERT_NE(tip->replaceRedPoint(), nullptr);
    EXPECT_TRUE(tip->replaceRedPoint()->isVisible()) << "piece 9 is a better free weapon";
    // The listener writes to heard by reference. It is declared after it and so is destroyed
    // before it; keep that order.
    std::vector<int64_t> heard;
    auto listener = g_gameContext->addEvt(SELETE_EQUIP::SET_EQUIP_IDEX, [&](Json& event) {
        heard.push_back(event["param"]["idex"]);
    });
    // From slot 1 the right arrow jumps the empty slot 2 to 3, and from there goes to 4, the last
    // worn slot, where it is hidden. The event carries the slot number, 3, not a position in the
    // list of worn pieces.
    tip->changeEquipRight();
    EXPECT_EQ(heard, std::vector<int64_t>{3});
    EXPECT_EQ(tip->slot(), 3);
    EXPECT_EQ(tip->piece()->getID(), 3);
    EXPECT_FALSE(tip->replaceRedPoint()->isVisible()) << "no better free helmet";
    EXPECT_TRUE(tip->part("btn_left")->isVisible());
    tip->changeEquipRight();
    EXPECT_EQ(tip->slot(), 4);
    EXPECT_FALSE(tip->part("btn_right")->isVisible());
}

TEST_F(EquipInfoTest, TheSetLinesAreGreenUpToTheWornCount) {
    const platform::Color4B green(0, 255, 0, 255);
    auto tip = open(1, 1, 1, true);
    auto* set = panel<EquipInfoTeam>(*tip);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->wornCount(), 3);
    auto line = [&](int i) { return std::dynamic_pointer_cast<platform::ui::Text>(set->part("value_" + std::to_string(i))); };
    EXPECT_EQ(line(1)->getTextColor(), green);
    EXPECT_EQ(line(2)->getTextColor(), green);
    EXPECT_NE(line(3)->getTextColor(), green);
    EXPECT_EQ(line(3)->getString(), "Attack +10%, defence +5%");

    // The same set's free piece: no line is green.
    g_equipManager->getEquipBySvrID(3)->setOwner(0);
    tip = open(3, 0);
    set = panel<EquipInfoTeam>(*tip);
    // Pieces 1 and 4 are still worn by pet 7, yet a piece shown without an owner counts 0.
    EXPECT_EQ(set->wornCount(), 0);
    EXPECT_NE(std::dynamic_pointer_cast<platform::ui::Text>(set->part("value_1"))->getTextColor(), green);
}

TEST_F(EquipInfoTest, ASetWithoutBonusRowsKeepsItsCaptionsWithEmptyValues) {
    g_equipManager->setEquipDB(Json{{"8", {{"id", 30004}}}});  // set 3 has no bonus rows
    auto tip = open(8, 0);
    auto* set = panel<EquipInfoTeam>(*tip);
    ASSERT_NE(set, nullptr);
    const int captions[] = {EquipInfoTeam::kTextTwo, EquipInfoTeam::kTextThree, EquipInfoTeam::kTextFour};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(std::dynamic_pointer_cast<platform::ui::Text>(set->part("name_" + std::to_string(i)))->getString(),
                  texts::get(captions[i - 1]) + ": ");
        EXPECT_EQ(std::dynamic_pointer_cast<platform::ui::Text>(set->part("value_" + std::to_string(i)))->getString(), "");
    }
}

TEST_F(EquipInfoTest, TheEnhanceButtonOpensTheHostWithIdsButADragOpensNothing) {
    auto tip = open(1, 1, 1, true);
    auto* strength = panel<EquipInfoStrength>(*tip);
    ASSERT_NE(strength, nullptr);
    auto button = strength->part("Button_right");
    // Sideways past the guard's 30 points, still on the button: the list does not move, the press was a drag.
    harness().drag(*button, platform::Vec2(40, 0));
    harness().advance(0.3);
    // The streamed text is evaluated just when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(views.empty()) << views.front().dump();
    harness().tap(*button);
    harness().advance(0.3);
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0]["view"], "FuncsView");
    // The view is handed plain numbers rather than objects: piece 1, slot 1 and pet 7.
    EXPECT_EQ(views[0]["data"], (Json{{"selViewIndex", 1}, {"data", 1}, {"idex", 1}, {"petData", 7}}));

    // At the enhance maximum the tip stays with its message.
    views.clear();
    tip = open(9, 0);
    // The level is raised after the tip is open, so the check has to read the piece at the press,
    // not a value kept from opening.
    g_equipManager->getEquipBySvrID(9)->setEnhance(1000);
    tip->onStrengthBtnClick();
    EXPECT_TRUE(views.empty());
    EXPECT_EQ(messages().back(), texts::get(EquipInfo::kTextEnhanceMax));
}

TEST_F(EquipInfoTest, ReplaceAndTakeOffCarryTheirIndexAndTheSlot) {
    std::vector<Json> heard;
    auto listener = g_gameContext->addEvt(TEAM_MSG::EQUIPCHANGEFROMEQUIPINFO, [&](Json& event) { heard.push_back(event["param"]); });
    auto tip = open(4, 1, 4, true);
    tip->onReplaceBtnClick();
    // Once the test's own pointer is dropped, an expired weak pointer shows that pressing replace
    // took the tip off the layer and that nothing else holds it.
    std::weak_ptr<EquipInfo> gone = tip;
    tip.reset();
    EXPECT_TRUE(gone.expired()) << "the tip went";
    tip = open(3, 1, 3, true);
    tip->onUnEquipBtnClick();
    // Index 2 stands for replace and 1 for take off; equipIndex is the slot the tip was opened on,
    // 4 and then 3.
    EXPECT_EQ(heard, (std::vector<Json>{{{"index", 2}, {"equipIndex", 4}}, {{"index", 1}, {"equipIndex", 3}}}));
}

TEST_F(EquipInfoTest, TheScrollingHintEndsWithTheTip) {
    auto tip = open(9, 0);
    auto frame = tip->part("Panel_Tip");
    EXPECT_NE(frame->getChildByName("marquee"), nullptr);
    // Hints start at 0, 12 and 24 s and last 16 s. At 12.5 s the first two are on; at 24.5 s the
    // first, over since 16 s, is gone and the third has joined the second.
    harness().advance(12.5);
    int hints = 0;
    for (const auto& child : frame->getChildren()) hints += child->getName() == "marquee";
    EXPECT_EQ(hints, 2) << "a new hint every 12 s, each 16 s across";
    harness().advance(12);  // 24.5 s: the first has gone, the second and third are on
    hints = 0;
    for (const auto& child : frame->getChildren()) hints += child->getName() == "marquee";
    EXPECT_EQ(hints, 2);
    std::weak_ptr<EquipInfo> gone = tip;
    tip->onClickBack();
    tip.reset();
    frame.reset();
    // 30 s would cover two more starts of the hint. A repeating timer left behind could keep
    // running or hold the tip; the weak pointer shows that the tip is freed.
    harness().advance(30);
    EXPECT_TRUE(gone.expired());
}

}  // namespace
