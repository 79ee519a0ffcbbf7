// The epic tip against the sample world (epic 1 stands after map 1 and follows level
// 103): locked it names the map being fought and offers no fight, open it offers only the
// fight, passed only the passed words; its fight keeps the fight record and starts the
// epic battle.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/battleflow/BattleManager.h"
#include "app/views/ViewWorldFixture.h"
#include "app/views/dungeon/DungeonTip.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "managers/DungeonManager.h"
#include "managers/TipManager.h"

namespace {

using platform::Json;

// Needs no screen below the tip: the record goes straight into the manager and the tip is opened
// through the tip manager.
class DungeonTipTest : public ViewWorldFixture {
protected:
    DungeonTipTest() : ViewWorldFixture([](Json& data) { data["roleDB"]["level"] = 40; }) {}

    // Builds the state and then the tip. The old tip is removed first so the returned one belongs
    // to this record, and the record is in place before the tip is shown. The 1 in the parameters
    // is the epic's id.
    std::shared_ptr<DungeonTip> open(std::vector<int64_t> bio, std::vector<int64_t> epic = {}) {
        if (auto old = tipOf<DungeonTip>()) old->removeFromParent();
        g_dungeonManager->setDungeonData({{"bio", bio}, {"tdbio", Json::array()}, {"epic", epic}, {"box", Json::array()}});
        g_tipManager->showTipLayerWithParams(DungeonTip::NAME, Json::array({1}));
        harness().advance(0.5);
        return tipOf<DungeonTip>();
    }
    // A part that is not there counts as hidden. A misspelt name would still be caught, as each of
    // the three parts is expected visible in one case.
    static bool visible(const std::shared_ptr<platform::Node>& node) { return node && node->isVisible(); }
};

TEST_F(DungeonTipTest, ItsThreeStatesShowOnlyTheirOwnPart) {
    struct Case {
        std::vector<int64_t> bio, epic;
        int status;
        bool passed, fight, locked;
    };
    // Status 2 is locked, 1 open and 0 passed. Winning 101 alone is not enough; 103 has to be won,
    // and the id 1 in the epic list then turns open into passed.
    for (const Case& c : {Case{{101}, {}, 2, false, false, true}, Case{{101, 102, 103}, {}, 1, false, true, false},
                          Case{{101, 102, 103}, {1}, 0, true, false, false}}) {
        SCOPED_TRACE(c.status);
        auto tip = open(c.bio, c.epic);
        ASSERT_TRUE(tip);
        EXPECT_EQ(tip->status(), c.status);
        EXPECT_EQ(visible(tip->part("lblPassed")), c.passed);
        EXPECT_EQ(visible(tip->part("btnFight")), c.fight);
        EXPECT_EQ(visible(tip->part("lblLocked")), c.locked);
        EXPECT_EQ(textOf(tip->part("lblName")), "The Emberfox's trial");
        if (c.status != 1) {
            // Called directly, past the hidden button: onFight itself has to refuse, and the
            // battle type shows that nothing was started.
            EXPECT_FALSE(tip->onFight()) << "no fight without its button";
            EXPECT_NE(g_battleManager->getBattleType(), G_BATTLE_TYPE_TAB::BattleEpic);
        }
    }
    // Opened afresh, since the last case left the tip in its passed state.
    auto locked = open({101});
    EXPECT_EQ(textOf(locked->part("lblLocked")), texts::get(DungeonTip::kTextLocked, "Tale of the Emberfox"));
}

TEST_F(DungeonTipTest, ItsFightKeepsTheRecordAndStartsTheEpicBattle) {
    auto tip = open({101, 102, 103});
    // The pointer is tested before the status is read, and only an open epic can be fought.
    ASSERT_TRUE(tip && tip->status() == 1);
    EXPECT_TRUE(tip->onFight());
    EXPECT_EQ(g_dungeonManager->getFightData().value("id", 0), 1);
    EXPECT_EQ(g_dungeonManager->getFightData()["bg"], Json::array({4}));
    EXPECT_EQ(g_battleManager->getBattleType(), G_BATTLE_TYPE_TAB::BattleEpic);
    EXPECT_EQ(g_dungeonManager->getDungeonData()["tdbio"], Json::array()) << "an epic takes no attempt";
}

}  // namespace
