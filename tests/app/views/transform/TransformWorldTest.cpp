// The transform screens against a copy of the strict sample world whose role stands at
// level 48 with 1000 diamonds, 20000 spirit and 10 sprite essence, and holds two more
// pets: 109 (19010, quality 2, camp 2, level 30, grade 1) and 110 (10010, quality 1).
// The sample roster's free quality-2 pets are 106 and 107 (10006, camp 3); 105 (10005)
// is an ally, 104 on standby. Controls: quality 2 from level 42, quality 1 from 50, other
// camps from 45 (quality 2) and 55 (quality 1); the quality-2 cost is "100;5000".
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/components/SeleSpriteCell.h"
#include "app/components/SourceListView.h"
#include "app/views/ViewWorldFixture.h"
#include "app/views/transform/TransformConfirm.h"
#include "app/views/transform/TransformPreview.h"
#include "app/views/transform/TransformSelectSource.h"
#include "app/views/transform/TransformSelectTarget.h"
#include "app/views/transform/TransformView.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "data/Pet.h"
#include "managers/PetManager.h"
#include "managers/TransformManager.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

using platform::Json;

// Real seconds a held reply waits: longer than any settling of a tap on a loaded machine.
constexpr double kReplyOnItsWay = 1.5;

class TransformWorldTest : public ViewWorldFixture {
protected:
    TransformWorldTest()
        : ViewWorldFixture(
              [](Json& data) {
                  data["roleDB"]["level"] = 48;
                  data["roleDB"]["diamond"] = 1000;
                  data["roleDB"]["spirit"] = 20000;
                  data["itemDB"]["45071"] = 10;
                  data["petDB"]["109"] = {{"id", 19010},        {"level", 30},
                                          {"grade", 1},         {"formation", 0},
                                          {"ally", 0},          {"wait_for_battle", 0},
                                          {"awake", {{"level", 0}, {"wear", {0, 0, 0, 0}}}}};
                  data["petDB"]["110"] = {{"id", 10010}, {"level", 20}, {"formation", 0}, {"ally", 0},
                                          {"wait_for_battle", 0}};
              },
              {&g_transformManager}) {}

    template <class T>
    std::shared_ptr<T> open(const Json& data = Json::object()) {
        return openView<T>(data);
    }
    // The last view change asked for: {sysID's folder/view, data}.
    const Json& lastChange() const { return views.back(); }
    static bool shown(const std::shared_ptr<platform::Node>& node) { return node && node->isVisible(); }
    static void setLevel(int64_t level) { g_selfModel->getRoleVo()["level"] = level; }
    bool tapPart(const std::shared_ptr<platform::Node>& node) {
        if (!node) return false;
        const bool tapped = harness().tap(*node);
        harness().advance(0.25);  // past the touch guard
        return tapped;
    }
};

TEST_F(TransformWorldTest, TheViewStartsEmptyAndThePickersTakeTheDataAlong) {
    auto view = open<TransformView>();
    EXPECT_EQ(view->state(), TransformView::State::Empty);
    EXPECT_TRUE(shown(view->part("btnAdd1")));
    for (const char* hidden : {"btnAdd2", "btnPreview", "lbl_3", "icon1", "imgShadow"})
        EXPECT_FALSE(shown(view->part(hidden))) << hidden;
    ASSERT_TRUE(tapPart(view->part("btnTransform")));
    EXPECT_TRUE(showsText(texts::get(TransformView::kTextNoSource)));

    // Below the open level the source list is empty: a message, and nothing opens.
    setLevel(41);
    ASSERT_TRUE(tapPart(view->part("btnAdd1")));
    EXPECT_TRUE(showsText(texts::get(TransformView::kTextNoPets)));
    EXPECT_TRUE(views.empty());

    setLevel(48);
    ASSERT_TRUE(tapPart(view->part("btnAdd1")));
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(lastChange()["view"], "TransformSelectSource");
    const Json ids = lastChange()["data"]["dataSource"];
    ASSERT_EQ(ids.size(), 3u) << ids.dump();  // 109 (level 30) first, then the two level-1 copies
    EXPECT_EQ(ids[0], 109);

    const Json given = lastChange()["data"];
    auto sources = open<TransformSelectSource>(given);
    ASSERT_EQ(sources->list().size(), 3u);
    // Leaving without a pick brings the view back as it was.
    sources->closeBtnClick();
    EXPECT_EQ(lastChange()["view"], "TransformView");
    EXPECT_EQ(lastChange()["data"], Json::object());
    sources = open<TransformSelectSource>(given);
    auto row = sources->listView()->rowAt(0);
    ASSERT_TRUE(row);
    auto* cell = dynamic_cast<SeleSpriteCell*>(row->getChildren().front().get());
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(shown(cell->part("btnOK")));
    EXPECT_FALSE(shown(cell->part("lblExp")));
    EXPECT_FALSE(shown(cell->part("Image_22")));
    EXPECT_NE(textOf(cell->part("lblName")).find("+1"), std::string::npos);
    ASSERT_TRUE(tapPart(cell->part("btnOK")));
    EXPECT_EQ(lastChange()["view"], "TransformView");
    EXPECT_EQ(lastChange()["data"], (Json{{"source", 109}}));

    view = open<TransformView>(lastChange()["data"]);
    EXPECT_EQ(view->state(), TransformView::State::SourceChosen);
    EXPECT_TRUE(shown(view->part("btnAdd2")));
    EXPECT_TRUE(shown(view->part("imgShadow")));
    ASSERT_TRUE(tapPart(view->part("btnAdd2")));
    EXPECT_EQ(lastChange()["view"], "TransformSelectTarget");

    // At 48 a quality-2 source may change camp; at 44 only its own camp (2) is offered.
    auto targets = open<TransformSelectTarget>(lastChange()["data"]);
    EXPECT_EQ(targets->camp(), 2);
    ASSERT_EQ(targets->shown().size(), 1u);
    EXPECT_EQ(targets->shown()[0]["ID"], 10005);
    EXPECT_TRUE(targets->campEnabled(1) && targets->campEnabled(3));
    targets->selectCamp(1);
    ASSERT_EQ(targets->shown().size(), 1u);
    EXPECT_EQ(targets->shown()[0]["ID"], 10011);  // a kind the role does not own
    setLevel(44);
    targets = open<TransformSelectTarget>(Json{{"source", 109}});
    EXPECT_FALSE(targets->campEnabled(1));
    EXPECT_FALSE(targets->campEnabled(3));
    targets->selectCamp(3);
    EXPECT_EQ(targets->camp(), 2);
    auto pick = dynamic_cast<SeleSpriteCell*>(targets->listView()->rowAt(0)->getChildren().front().get());
    ASSERT_NE(pick, nullptr);
    ASSERT_TRUE(tapPart(pick->part("btnOK")));
    EXPECT_EQ(lastChange()["data"], (Json{{"source", 109}, {"target", 10005}}));

    // A quality-1 source changes camp only from level 55.
    for (const auto& [level, others] : std::vector<std::pair<int64_t, bool>>{{54, false}, {55, true}}) {
        setLevel(level);
        targets = open<TransformSelectTarget>(Json{{"source", 110}});
        EXPECT_EQ(targets->camp(), 2) << level;
        EXPECT_TRUE(targets->shown().empty()) << "10010 is the only quality-1 kind of camp 2";
        EXPECT_EQ(targets->campEnabled(1), others) << level;
        EXPECT_EQ(targets->campEnabled(3), others) << level;
    }
    targets->selectCamp(1);
    ASSERT_EQ(targets->shown().size(), 1u);
    EXPECT_EQ(targets->shown()[0]["ID"], 18006);

    // The return button brings the view back as it was.
    targets = open<TransformSelectTarget>(Json{{"source", 109}, {"target", 19010}});
    targets->closeBtnClick();
    EXPECT_EQ(lastChange()["data"], (Json{{"source", 109}, {"target", 19010}}));
}

TEST_F(TransformWorldTest, BothChosenShowsTheCostAndTheChecksAnswerInTheirOrder) {
    auto view = open<TransformView>(Json{{"source", 109}, {"target", 10005}});
    EXPECT_EQ(view->state(), TransformView::State::BothChosen);
    EXPECT_TRUE(shown(view->part("btnPreview")));
    EXPECT_EQ(textOf(view->part("lbl_3")), "x100");
    EXPECT_EQ(textOf(view->part("lbl_4")), "x5000");
    EXPECT_FALSE(shown(view->part("lbl_5")));  // a two-number cost asks for no essence
    EXPECT_FALSE(shown(view->part("icon3")));

    // Spirit short: drawn red, and the transform answers with its message.
    g_selfModel->getRoleVo()["spirit"] = 4999;
    view = open<TransformView>(Json{{"source", 109}, {"target", 10005}});
    auto spirit = std::dynamic_pointer_cast<platform::ui::Text>(view->part("lbl_4"));
    ASSERT_TRUE(spirit);
    EXPECT_EQ(spirit->getTextColor(), platform::Color4B(255, 0, 0, 255));
    ASSERT_TRUE(tapPart(view->part("btnTransform")));
    EXPECT_TRUE(showsText(texts::get(TransformView::kTextNoSpirit)));
    EXPECT_FALSE(tipOf<TransformConfirm>());

    // Diamonds short come first: no message (the top-up dialog's turn), no confirm dialog.
    g_selfModel->getRoleVo()["diamond"] = 99;
    for (auto& child : g_sceneManager->getTipsLayer()->getChildren()) child->removeFromParent();
    ASSERT_TRUE(tapPart(view->part("btnTransform")));
    for (const int text : {TransformView::kTextNoSpirit, TransformView::kTextNoEssence})
        EXPECT_FALSE(showsText(texts::get(text)));
    EXPECT_FALSE(tipOf<TransformConfirm>());

    // A cost that is not two numbers makes the transform unavailable: a message, nothing sent.
    g_selfModel->getRoleVo()["diamond"] = 1000;
    g_selfModel->getRoleVo()["spirit"] = 20000;
    g_transformManager->mirror_cost_num_2 = "100";
    ASSERT_TRUE(tapPart(view->part("btnTransform")));
    EXPECT_TRUE(showsText(texts::get(TransformView::kTextUnavailable)));
    EXPECT_FALSE(tipOf<TransformConfirm>());
    EXPECT_EQ(world.server().requestCount("petSwitchSwitchPet"), 0u);

    // Exactly enough: nothing red, and the confirm dialog opens.
    g_transformManager->mirror_cost_num_2 = "1000;20000";
    view = open<TransformView>(Json{{"source", 109}, {"target", 10005}});
    EXPECT_EQ(std::dynamic_pointer_cast<platform::ui::Text>(view->part("lbl_3"))->getTextColor(),
              platform::Color4B(255, 255, 255, 255));
    ASSERT_TRUE(tapPart(view->part("btnTransform")));
    EXPECT_TRUE(tipOf<TransformConfirm>());
}

TEST_F(TransformWorldTest, TheConfirmedTransformPutsTheNewPetInTheSourceSlot) {
    auto view = open<TransformView>(Json{{"source", 109}, {"target", 10005}});
    ASSERT_TRUE(tapPart(view->part("btnTransform")));
    auto confirm = tipOf<TransformConfirm>();
    ASSERT_TRUE(confirm);
    EXPECT_EQ(textOf(confirm->part("lbl_3")), "x100");
    EXPECT_FALSE(shown(confirm->part("icon5")));
    // The reply is held back while the sending state is looked at: the tap's settling
    // frames would otherwise take a quick reply in.
    world.server().setDelay(kReplyOnItsWay);
    ASSERT_TRUE(tapPart(confirm->part("btnOK")));
    EXPECT_EQ(view->state(), TransformView::State::Sending);
    EXPECT_FALSE(shown(view->part("btnAdd1")));
    EXPECT_FALSE(shown(view->part("btnPreview")));
    world.server().setDelay(0);
    ASSERT_TRUE(world.pumpUntil([&] { return view->state() == TransformView::State::Animating; }));
    auto request = world.server().lastRequest("petSwitchSwitchPet");
    ASSERT_TRUE(request);
    const Json params = Json::parse(request->paramsText, nullptr, false);
    EXPECT_EQ(params["PetID"], 109) << request->paramsText;
    EXPECT_EQ(params["OpponetID"], 10005) << request->paramsText;
    EXPECT_FALSE(g_petManager->getPetByID(109));
    ASSERT_TRUE(view->source());
    EXPECT_EQ(view->source()->getConfigID(), 10005);
    EXPECT_FALSE(view->target());
    EXPECT_EQ(g_selfModel->getDiamond(), 900);
    EXPECT_EQ(g_selfModel->getSpirit(), 15000);

    harness().advance(2.5);
    EXPECT_FALSE(shown(view->part("btnAdd1")));
    harness().advance(0.6);
    EXPECT_EQ(view->state(), TransformView::State::SourceChosen);
    EXPECT_TRUE(shown(view->part("btnAdd1")));
    EXPECT_TRUE(shown(view->part("btnAdd2")));
    EXPECT_TRUE(std::dynamic_pointer_cast<platform::ui::Button>(view->part("btnTransform"))->isEnabled());
}

TEST_F(TransformWorldTest, ARefusedTransformComesBackToBothChosen) {
    world.server().onAct("petSwitchSwitchPet",
                         [](const Json&, const devserver::Request&) { return Reply::error("PetSwitch_DifftQuality"); });
    auto view = open<TransformView>(Json{{"source", 109}, {"target", 10005}});
    view->onTransformConfirm();
    EXPECT_EQ(view->state(), TransformView::State::Sending);
    ASSERT_TRUE(world.pumpUntil([&] { return view->state() != TransformView::State::Sending; }));
    EXPECT_EQ(view->state(), TransformView::State::BothChosen);
    for (const char* name : {"btnAdd1", "btnAdd2", "btnPreview", "lbl_3", "lbl_4"})
        EXPECT_TRUE(shown(view->part(name))) << name;
    EXPECT_TRUE(std::dynamic_pointer_cast<platform::ui::Button>(view->part("btnTransform"))->isEnabled());
    EXPECT_TRUE(g_petManager->getPetByID(109));
}

TEST_F(TransformWorldTest, ThePreviewShowsBothSidesFromTheServersProjection) {
    // 106 (10006: no combo skill, no awakening rows) into 10011 (a combo skill; its first
    // awakening row asks for two items).
    setLevel(48);
    auto view = open<TransformView>(Json{{"source", 106}, {"target", 10011}});
    world.server().setDelay(kReplyOnItsWay);  // the panels are looked at before the reply
    ASSERT_TRUE(tapPart(view->part("btnPreview")));
    auto preview = tipOf<TransformPreview>();
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->selectedTab(), 0);
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(shown(preview->part("Panel_" + std::to_string(i))));
    world.server().setDelay(0);
    ASSERT_TRUE(world.pumpUntil([&] { return preview->selectedTab() == 1; }));
    EXPECT_EQ(world.server().requestCount("petSwitchShowData"), 1u);
    ASSERT_TRUE(preview->previewPet());
    EXPECT_EQ(preview->previewPet()->getID(), -1);
    EXPECT_FALSE(g_petManager->getPetByID(-1));
    EXPECT_TRUE(shown(preview->part("Panel_1")));
    EXPECT_NE(textOf(preview->part("Panel_1")->findByName("lblR1")).find("1"), std::string::npos);

    preview->selectTab(4);
    EXPECT_FALSE(shown(preview->part("Panel_1")));
    auto panel = preview->part("Panel_4");
    EXPECT_TRUE(shown(panel->findByName("lblSkillL1")));
    EXPECT_FALSE(shown(panel->findByName("lblSkillL2")));  // 10006 has no combo skill
    EXPECT_FALSE(shown(panel->findByName("imgSkillL2")));
    EXPECT_TRUE(shown(panel->findByName("lblSkillR2")));

    preview->selectTab(5);
    panel = preview->part("Panel_5");
    for (int i = 1; i <= 4; ++i) EXPECT_FALSE(shown(panel->findByName("itemL" + std::to_string(i)))) << i;
    EXPECT_TRUE(shown(panel->findByName("itemR1")));
    EXPECT_TRUE(shown(panel->findByName("itemR2")));
    EXPECT_FALSE(shown(panel->findByName("itemR3")));
    EXPECT_EQ(g_petManager->getPetByID(106)->getConfigID(), 10006);  // the preview changed nothing
}

// A success that names no pet the roster holds leaves nothing to show: the view starts
// empty again instead of staying locked.
TEST_F(TransformWorldTest, ASuccessWithoutTheNewPetEmptiesTheViewInsteadOfLockingIt) {
    world.server().onAct("petSwitchSwitchPet", [](const Json&, const devserver::Request&) {
        return Reply::success({{"dropdataExtends", Json::array()}});
    });
    auto view = open<TransformView>(Json{{"source", 109}, {"target", 10005}});
    view->onTransformConfirm();
    ASSERT_TRUE(world.pumpUntil([&] { return view->state() != TransformView::State::Sending; }));
    EXPECT_EQ(view->state(), TransformView::State::Empty);
    EXPECT_FALSE(view->source());
    EXPECT_TRUE(shown(view->part("btnAdd1")));
    EXPECT_FALSE(shown(view->part("btnAdd2")));
    EXPECT_TRUE(std::dynamic_pointer_cast<platform::ui::Button>(view->part("btnTransform"))->isEnabled());
}

TEST_F(TransformWorldTest, AFailedPreviewKeepsItsPanelsHiddenAndStillCloses) {
    world.server().onAct("petSwitchShowData",
                         [](const Json&, const devserver::Request&) { return Reply::error("PetSwitch_QualityNone"); });
    auto view = open<TransformView>(Json{{"source", 109}, {"target", 10005}});
    ASSERT_TRUE(tapPart(view->part("btnPreview")));
    auto preview = tipOf<TransformPreview>();
    ASSERT_TRUE(preview);
    ASSERT_TRUE(world.pumpUntil([&] { return world.server().requestCount("petSwitchShowData") == 1; }));
    // The refusal handled, however long the world took to send it.
    ASSERT_TRUE(world.pumpUntil([] { return platform::HttpClient::getInstance().getActiveCount() == 0; }));
    harness().advance(0.5);
    EXPECT_EQ(preview->selectedTab(), 0);
    EXPECT_FALSE(preview->previewPet());
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(shown(preview->part("Panel_" + std::to_string(i))));
    EXPECT_FALSE(preview->part("icon2")->getChildByName("icon"));
    std::weak_ptr<platform::Node> gone = preview;
    ASSERT_TRUE(tapPart(preview->part("btnClose")));
    preview.reset();
    harness().advance(0.5);
    EXPECT_TRUE(gone.expired());
}

}  // namespace
