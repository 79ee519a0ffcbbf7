// The equipment list and the enhance tab against the strict sample world, logged in as its
// sample account (level 5, 5000 gold; piece 202 of 30012, quality 2, free at level 1).
// Composing and enhancing go through the real link; the world's answers are scripted where
// a case needs a result the world would not give by itself (a drop, critical steps).
#include <gtest/gtest.h>

#include <concepts>
#include <nlohmann/json.hpp>

#include "app/views/ViewMaker.h"
#include "app/layer/l_DetailedInfo.h"
#include "app/layer/l_ObtainWay.h"
#include "app/views/ViewWorldFixture.h"
#include "app/views/equip/EquipFragmentCell.h"
#include "app/views/equip/EquipFuncsView.h"
#include "app/views/equip/EquipView.h"
#include "app/views/equip/StrongFunc.h"
#include "config/Texts.h"
#include "data/Equip.h"
#include "data/EquipFragment.h"
#include "managers/EquipManager.h"
#include "platform/ui/Text.h"
#include "platform/ui/Screen.h"

namespace {

// Opens real views in the running scene and lets their requests travel to the sample world and
// back. A test acts on the view, pumps until the answer has taken effect, then compares the
// request sent, the managers and the labels. An answer set with onAct stands in for the world's
// own where a test needs a fixed result.
class EquipWorldTest : public ViewWorldFixture {
protected:
    // The argument is where a fixture may pass a function that edits the sample data; null leaves
    // the account as it is.
    EquipWorldTest() : ViewWorldFixture(nullptr) {}
    // Takes the previous view out of the scene, then adds the new one before it receives its data.
    // _view keeps the view alive, so a raw pointer to one of its tabs stays usable until the next
    // open or until _view is reset.
    template <class T>
    std::shared_ptr<T> open(const Json& data = nullptr) {
        if (_view) _view->removeFromParent();
        auto view = makeView<T>();
        platform::Director::getInstance().getRunningScene()->addChild(view);
        if (!data.is_null()) view->receive(data);
        _view = view;
        harness().advance(0.35);
        return view;
    }
    // Only the last request of that act, or null when there was none. The routing fields mod and
    // act are removed so a test compares the parameters alone.
    Json sent(const std::string& act) {
        auto request = world.server().lastRequest(act);
        if (!request) return nullptr;
        Json params = Json::parse(request->paramsText);
        params.erase("mod");
        params.erase("act");
        return params;
    }
    // The enhance tab on piece 202, pressed `kind` (1 five steps, 2 one), the result played.
    StrongFunc* enhance(int kind) {
        auto host = open<EquipFuncsView>(Json{{"selViewIndex", 1}, {"data", 202}});
        // Null when the host shows another tab, and the callers assert on that.
        auto* tab = dynamic_cast<StrongFunc*>(host->currentLayer().get());
        if (!tab) return nullptr;
        // Requests of earlier presses in the same test must not satisfy the wait below.
        const size_t before = world.server().requestCount("equipEnhance");
        tab->onCmd(kind);
        // Both conditions are needed: the request is counted when it reaches the world, while the
        // result text appears only once the answer is back at the tab.
        world.pumpUntil([&] { return world.server().requestCount("equipEnhance") > before && !tab->resultText().empty(); });
        return tab;
    }
    std::string label(StrongFunc* tab, const char* name) {
        auto text = std::dynamic_pointer_cast<platform::ui::Text>(tab->part(name));
        return text ? text->getString() : std::string("(none)");
    }

    // The children of the tips layer wrap the views they show, so the type is looked for inside
    // each child and not on the child itself.
    template <class T>
    static bool shownOn() {
        for (const auto& tip : g_tipManager->getTipsLayer()->getChildren())
            if (c_Base::viewOf<T>(tip.get())) return true;
        return false;
    }
};

TEST_F(EquipWorldTest, ComposingAddsThePieceOpensItsDetailAndRebuildsTheTabWhenTheKindRunsOut) {
    g_equipManager->setFragmentDB(Json{{"50021", 10}, {"50011", 29}});
    // The reply is scripted to drop a piece with the known id 209, which the rest of the test can
    // look for. The check inside runs when the request arrives.
    world.server().onAct("summonEquip", [](const Json& params, const devserver::Request&) {
        EXPECT_EQ(params.value("fragmentID", Json()), 50021);
        return devserver::Reply::success(
            {{"fragmentID", 50021},
             {"fragmentNum", 10},
             {"dropData", Json::array({{{"dropType", 3}, {"objectID", 30021}, {"objectCount", 1}, {"equipID", 209}}})}});
    });
    auto list = open<EquipView>(Json{{"selViewIndex", 2}});
    ASSERT_EQ(list->fragments().size(), 2u);
    auto* cell = dynamic_cast<EquipFragmentCell*>(list->cellAt(1).get());
    ASSERT_TRUE(cell && cell->part("btn_right_0")->isVisible());
    harness().tap(*cell->part("btn_right_0"));
    // Waits for the piece itself, since that is proof that the answer was handled and not just
    // sent.
    ASSERT_TRUE(world.pumpUntil([&] { return g_equipManager->getEquipBySvrID(209) != nullptr; }));
    world.pump();
    EXPECT_EQ(sent("summonEquip"), (Json{{"fragmentID", 50021}}));
    EXPECT_EQ(g_equipManager->getEquipBySvrID(209)->getConfigID(), 30021);
    ASSERT_EQ(list->fragments().size(), 1u) << "the kind ran out: the tab was rebuilt";
    EXPECT_EQ(dynamic_cast<EquipFragmentCell*>(list->cellAt(1).get())->equipID(), 30011);
    EXPECT_TRUE(shownOn<l_DetailedInfo>()) << "the detail browser shows the new piece";
    // The remaining kind has 29 of its 30 fragments, so nothing can be composed and the mark goes
    // out.
    EXPECT_FALSE(list->redPoint()->isVisible());
}

TEST_F(EquipWorldTest, FiveStepsGoThroughTheWorldAndTheCountUpEndsInARefresh) {
    auto* tab = enhance(1);
    ASSERT_NE(tab, nullptr);
    // Kind 1 asks for five steps whatever the role level allows; the world decides how many are
    // made.
    EXPECT_EQ(sent("equipEnhance"), (Json{{"equipID", 202}, {"enhanceNum", 5}}));
    // The world stops at the role level 5: four steps, no critical one.
    EXPECT_EQ(tab->resultText(), texts::get(StrongFunc::kTextSteps, 4, 0, 4));
    EXPECT_EQ(g_equipManager->getEquipBySvrID(202)->getEnhance(), 5);
    // From level 1 to 5 the steps cost 4200 together, which leaves 800 of the 5000 gold.
    EXPECT_EQ(g_selfModel->getGold(), 5000 - (600 + 900 + 1200 + 1500));
    harness().advance(3);  // the labels fly, count up in ten frames, and the tab refreshes
    EXPECT_EQ(label(tab, "lblLv_1"), "5/5");
    EXPECT_EQ(label(tab, "lblLv_2"), "5/5");
    EXPECT_TRUE(tab->part("imgArrow")->isVisible());
    // The flying label has to remove itself when its flight ends, or it would stay over the
    // refreshed tab.
    EXPECT_EQ(tab->getChildByName("flyLevel"), nullptr);
}

TEST_F(EquipWorldTest, TheResultTextFollowsTheLevelsAndCriticalSteps) {
    // levels holds what each step gained; a gain above 1 is a critical step.
    struct Case {
        const char* why;
        int kind;
        Json levels;
        int64_t reached;
        std::string text;
    };
    // The single step of 2 leads from level 1 to 3. The five gains 1, 2, 1, 2, 1 add up to 7 with
    // two above 1, so the piece reaches 8 and the text names 5 steps, 2 critical, 7 levels.
    const std::vector<Case> cases = {
        {"one critical step of two levels", 2, Json::array({2}), 3, texts::get(StrongFunc::kTextOneStep, 2)},
        {"five steps, two critical, seven levels", 1, Json::array({1, 2, 1, 2, 1}), 8,
         texts::get(StrongFunc::kTextSteps, 5, 2, 7)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The case before has raised the piece, and these sums start from level 1.
        g_equipManager->getEquipBySvrID(202)->setEnhance(1);
        world.server().onAct("equipEnhance", [&c](const Json&, const devserver::Request&) {
            return devserver::Reply::success({{"equipID", 202},
                                              {"equipData", {{"enhance", c.reached}, {"feeds", Json::object()}}},
                                              {"goldArr", Json::array({600})},
                                              {"levelArr", c.levels}});
        });
        auto* tab = enhance(c.kind);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->resultText(), c.text);
        EXPECT_NE(tab->getChildByName("flyBaoSp"), nullptr) << "the critical mark";
        // Lets the labels finish their flight before the next case replaces the tab.
        harness().advance(3);
    }
}

TEST_F(EquipWorldTest, GoldShortOfTheStepsOpensTheObtainWayAndSendsNothing) {
    // The tab compares the gold with five times the present step price of 600, not with the rising
    // prices of later steps. So 2999 is refused and 3000 passes.
    g_selfModel->setGold(5 * 600 - 1);
    // Opened by hand, because the enhance helper waits for a request that must not be sent here.
    auto host = open<EquipFuncsView>(Json{{"selViewIndex", 1}, {"data", 202}});
    auto* tab = dynamic_cast<StrongFunc*>(host->currentLayer().get());
    ASSERT_NE(tab, nullptr);
    tab->onCmd(1);
    // Gives a request the chance to reach the world, so that the count of 0 means something.
    world.pump();
    EXPECT_EQ(world.server().requestCount("equipEnhance"), 0u);
    EXPECT_TRUE(shownOn<l_ObtainWay>());
    // Exactly enough gold passes.
    g_selfModel->setGold(5 * 600);
    tab->onCmd(1);
    ASSERT_TRUE(world.pumpUntil([&] { return world.server().requestCount("equipEnhance") == 1; }));
    EXPECT_EQ(sent("equipEnhance"), (Json{{"equipID", 202}, {"enhanceNum", 5}}));
}

}  // namespace

namespace {

TEST_F(EquipWorldTest, ARefusalLeavesTheTabAnsweringAndTheNextEnhanceClearsWhatStillFlies) {
    // The world refuses: the link shows the refusal, the tab is not called.
    world.server().onAct("equipEnhance", [](const Json&, const devserver::Request&) {
        return devserver::Reply::error("equip_level_max");
    });
    // Enhance 5 under role level 9 leaves room to grow, so the press passes the tab's own checks
    // and the refusal comes from the world.
    g_equipManager->getEquipBySvrID(202)->setEnhance(5);
    g_selfModel->setLevel(9);
    auto host = open<EquipFuncsView>(Json{{"selViewIndex", 1}, {"data", 202}});
    auto* tab = dynamic_cast<StrongFunc*>(host->currentLayer().get());
    ASSERT_NE(tab, nullptr);
    tab->onCmd(2);
    ASSERT_TRUE(world.pumpUntil([&] { return world.server().requestCount("equipEnhance") == 1; }));
    // The request is counted before its answer is back, so the link gets time to deliver the
    // refusal.
    world.pumpFor(0.5);
    EXPECT_TRUE(tab->resultText().empty()) << "no result is shown for a refusal";
    EXPECT_EQ(g_equipManager->getEquipBySvrID(202)->getEnhance(), 5);
    for (const char* name : {"btnUpgrade", "btnUpgradeFive"})
        EXPECT_TRUE(std::dynamic_pointer_cast<platform::ui::Widget>(tab->part(name))->isEnabled()) << name;

    // A result that flies, then a new press: the flying labels go first.
    world.server().onAct("equipEnhance", [](const Json&, const devserver::Request&) {
        return devserver::Reply::success({{"equipID", 202},
                                          {"equipData", {{"enhance", 7}, {"feeds", Json::object()}}},
                                          {"goldArr", Json::array({600})},
                                          {"levelArr", Json::array({2})}});
    });
    tab->onCmd(2);
    ASSERT_TRUE(world.pumpUntil([&] { return !tab->resultText().empty(); }));
    ASSERT_NE(tab->getChildByName("flyLevel"), nullptr);
    // The piece now stands at 7, and a role level of 7 makes that its cap. The press still clears
    // the flying labels first, but sends nothing, so the count stays at two.
    g_selfModel->setLevel(7);  // at the cap now: the press only clears and says so
    tab->onCmd(2);
    EXPECT_EQ(tab->getChildByName("flyLevel"), nullptr);
    EXPECT_EQ(tab->getChildByName("flyVal"), nullptr);
    EXPECT_EQ(tab->getChildByName("flyBaoSp"), nullptr);
    EXPECT_EQ(world.server().requestCount("equipEnhance"), 2u);

    // The tab going mid-flight ends its feedback without calling back.
    std::weak_ptr<platform::Node> gone = host->currentLayer();
    _view->removeFromParent();
    _view.reset();
    host.reset();
    // Runs the clock well past a flight, so that feedback still bound to the tab would have its
    // chance to call back.
    harness().advance(3);
    EXPECT_TRUE(gone.expired());
}

}  // namespace
