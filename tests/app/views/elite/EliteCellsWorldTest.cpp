// The elite barrier and barrier-box rows against the sample world (elite barrier 101 won
// with three stars, 102 the next, 103 with a box beyond it): the barrier row's stars,
// marker and grey, and the dialog its tap opens; the box row by its state, and a take that
// goes with the elite fields and leaves the note.
#include <gtest/gtest.h>

#include <atomic>
#include <nlohmann/json.hpp>

#include "app/views/ViewWorldFixture.h"
#include "app/views/elite/EliteTip.h"
#include "app/views/level/EliteRewardCell.h"
#include "app/views/level/EliteViewCell.h"
#include "config/Texts.h"
#include "data/LevelData.h"
#include "managers/EliteManager.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "platform/scene/Director.h"
#include "platform/ui/Button.h"
#include "support/Harness.h"

namespace {

using devserver::Reply;
using platform::Json;

class EliteCellsWorldTest : public ViewWorldFixture {
protected:
    EliteCellsWorldTest() : ViewWorldFixture([](Json& data) { data["roleDB"]["hp"] = 100; }) {
        Heard map;
        send("GetEliteMapData", map, {{"mapType", 2}});
        EXPECT_TRUE(world.pumpUntil([&] { return map.replies == 1; }));
    }
    ~EliteCellsWorldTest() override {
        if (auto layer = g_sceneManager->getTipsLayer()) layer->removeAllChildren();
    }
    template <class Cell>
    std::shared_ptr<Cell> place(std::shared_ptr<Cell> cell) {
        if (_view) _view->removeFromParent();
        cell->setPosition(20, 300);
        platform::Director::getInstance().getRunningScene()->addChild(cell);
        _view = cell;
        harness().advance(0.1);
        return cell;
    }
    // The chapter's list record of a barrier (those not reached yet are locked ones).
    static std::shared_ptr<LevelData> listed(int64_t id) {
        for (const auto& record : g_eliteManager->getBarrierList(1))
            if (record->getId() == id) return record;
        return nullptr;
    }
    std::shared_ptr<EliteViewCell> barrierRow(int64_t id) {
        auto cell = platform::ui::create<EliteViewCell>(1);
        cell->setData(listed(id), "");
        return place(cell);
    }
    std::shared_ptr<EliteRewardCell> boxRow(int64_t id) {
        auto cell = platform::ui::create<EliteRewardCell>();
        cell->setData(listed(id));
        return place(cell);
    }
    static bool visible(const std::shared_ptr<platform::Node>& node) { return node && node->isVisible(); }
    static std::string title(const std::shared_ptr<platform::Node>& node) {
        auto button = std::dynamic_pointer_cast<platform::ui::Button>(node);
        return button ? button->getTitleText() : "";
    }
};

TEST_F(EliteCellsWorldTest, TheBarrierRowShowsStarsMarksTheNextAndGreysWhatIsNotReached) {
    struct Case {
        int64_t id;
        int stars;
        bool grey;
        bool marked;  // the next barrier's marker and glow
    };
    // The row's layout root holds the marker and the glow beside its own parts.
    const size_t plain = barrierRow(101)->getChildren().front()->getChildrenCount();
    for (const Case& c : {Case{101, 3, false, false}, Case{102, 0, false, true}, Case{103, 0, true, false}}) {
        SCOPED_TRACE(c.id);
        auto row = barrierRow(c.id);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(visible(row->part(("start" + std::to_string(i)).c_str())), i < c.stars);
        EXPECT_EQ(row->isGrey(), c.grey);
        EXPECT_EQ(title(row->part("Button_attack")), texts::get(LevelCell::kTextAttack));
        EXPECT_EQ(row->getChildren().front()->getChildrenCount() == plain + 2, c.marked);
    }
}

TEST_F(EliteCellsWorldTest, ATapOnTheBarrierRowOpensTheEliteDialogUnlessTheFingerMoved) {
    auto row = barrierRow(101);
    const platform::Vec2 centre = platform::test::Harness::worldCentre(*row);
    row->showEliteTip(centre, centre + platform::Vec2(0, 12));
    harness().advance(0.3);
    EXPECT_FALSE(tipOf<EliteTip>()) << "a drag of the list opens nothing";
    row->showEliteTip(centre, centre + platform::Vec2(0, 6));
    harness().advance(0.3);
    auto tip = tipOf<EliteTip>();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->chapter(), 1);
}

TEST_F(EliteCellsWorldTest, TheBoxRowByItsStateAndATakeWithTheEliteFields) {
    // Barrier 103 not won yet: its box is not earned.
    auto row = boxRow(103);
    EXPECT_EQ(row->status(), 3);
    EXPECT_FALSE(visible(row->part("Text_1")));
    EXPECT_EQ(title(row->part("Button_attack")), texts::get(RewardCell::kTextTake));

    // Won (as the world would record it): the box can be taken.
    Json record = g_eliteManager->getEliteData();
    record["map"]["103"] = Json::array({3, 1, 0, 0, 0, 0, 0});
    g_eliteManager->setEliteData(record);
    std::atomic<int> takes{0};
    world.server().onAct("Level.takeSceneBox", [&](const Json&, const devserver::Request&) {
        ++takes;
        return Reply::success({{"mapID", 1}, {"sceneID", 3}, {"dropData", Json::array({{{"objectID", 43001}, {"objectCount", 5}}})}});
    });
    row = boxRow(103);
    EXPECT_EQ(row->status(), 2);
    EXPECT_EQ(title(row->part("Button_attack")), texts::get(EliteRewardCell::kTextGet));
    EXPECT_TRUE(row->part("Button_attack")->getChildByName("boxEffect")) << "the glow";
    const platform::Vec2 centre = platform::test::Harness::worldCentre(*row);
    row->onCellTouch(centre, centre + platform::Vec2(0, 4));
    world.settle();
    harness().advance(0.3);
    EXPECT_EQ(takes.load(), 1);
    auto request = world.server().lastRequest("takeSceneBox");
    ASSERT_TRUE(request);
    EXPECT_NE(request->paramsText.find("\"mapType\":2"), std::string::npos) << request->paramsText;
    EXPECT_EQ(row->status(), 1);
    EXPECT_TRUE(visible(row->part("Text_1"))) << "the note of a taken box";
    EXPECT_FALSE(visible(row->part("Button_attack")));
}

}  // namespace
