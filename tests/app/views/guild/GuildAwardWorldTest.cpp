// The guild copy's chapter awards against a copy of the sample world whose guild has
// reached map 4 of the shipped eight (and fights map 3 again after a fall-back), with map
// 2's award taken: maps 1 and 3 can be taken, 4 to 8 are not passed, 2 comes last; the
// line names the map being fought; taking map 1 credits its award and moves it
// down, and taking the only award left clears the copy's award mark.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "app/common/c_Icon.h"
#include "app/tips/ItemInfoTips.h"
#include "app/views/ViewWorldFixture.h"
#include "app/views/guild/GuildAward.h"
#include "app/views/guild/GuildAwardCell.h"
#include "config/Texts.h"
#include "managers/GuildManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ImageView.h"
#include "platform/scene/Director.h"
#include "serviceModel/SelfModel.h"

namespace {

using platform::Json;

Json passed() {
    Json map = {{"win", 1}, {"time", 0}};
    for (const char* g : {"1", "2", "3"}) map[g] = {{"win", 1}, {"killName", "Ash"}, {"monster", Json::object()}};
    return map;
}

class GuildAwardWorldTest : public ViewWorldFixture {
protected:
    GuildAwardWorldTest()
        : ViewWorldFixture([](Json& data) {
              data["roleDB"]["level"] = 30;
              data["guildDB"] = {{"allianceDB", {{"alliance_id", 7}, {"level", 2}}},
                                 {"memberDB", {{"rank", 0}, {"honor", 40}}},
                                 {"copyDB",
                                  {{"maxMap", 4},
                                   {"chapter_award", Json::array({2})},
                                   {"maps", {{"1", passed()}, {"2", passed()}}}}}};
          }) {
        for (const char* key : {"QureyGuildCopyData", "GuildCopyGetAwardListing"}) {
            Heard heard;
            send(key, heard);
            EXPECT_TRUE(world.pumpUntil([&] { return heard.replies == 1; })) << key;
        }
        g_guildManager->updateAllianceSignal("chapter_award", 1);
    }
    std::vector<std::pair<int64_t, int>> listed(const std::shared_ptr<GuildAward>& dialog) const {
        std::vector<std::pair<int64_t, int>> out;
        for (const auto& cell : dialog->cells()) out.emplace_back(cell->mapID(), cell->state());
        return out;
    }
};

TEST_F(GuildAwardWorldTest, ReadyMapsComeFirstThenClosedThenTakenAndTakingOneMovesItDown) {
    auto dialog = std::make_shared<GuildAward>();
    const std::vector<std::pair<int64_t, int>> first = {{1, 1}, {3, 1}, {4, 3}, {5, 3}, {6, 3}, {7, 3}, {8, 3}, {2, 2}};
    EXPECT_EQ(listed(dialog), first);
    EXPECT_EQ(textOf(dialog->part("lblCurrent")),
              texts::get(GuildAward::kTextCurrent) + texts::name(g_guildManager->getConfigMapDataById(3)->at("name")));
    for (const auto& cell : dialog->cells()) {
        SCOPED_TRACE(cell->mapID());
        EXPECT_EQ(cell->part("btnGet")->isVisible(), cell->state() == 1);
        EXPECT_EQ(cell->part("imgStamp")->isVisible(), cell->state() != 1);
        if (cell->state() == 3)
            EXPECT_EQ(std::dynamic_pointer_cast<platform::ui::ImageView>(cell->part("imgStamp"))->getRenderFile(),
                      GuildAwardCell::kClosedStamp);
    }
    EXPECT_EQ(dialog->cells()[3]->part("iconStrip")->getChildren().size(), 0u) << "map 5 shows no items";
    EXPECT_EQ(dialog->cells()[2]->part("iconStrip")->getChildren().size(), 2u);

    dialog->cells()[0]->onGet();
    ASSERT_TRUE(world.pumpUntil([&] { return dialog->cells().size() == 8 && dialog->cells()[0]->mapID() == 3; }));
    EXPECT_EQ(listed(dialog).back(), (std::pair<int64_t, int>{2, 2}));
    EXPECT_EQ(listed(dialog)[6], (std::pair<int64_t, int>{1, 2}));
    EXPECT_EQ(platform::JsonField::wholeOr(g_guildManager->getAllianceSignal(), "chapter_award", 0), 1) << "map 3 still waits";

    dialog->cells()[0]->onGet();
    ASSERT_TRUE(world.pumpUntil([&] { return dialog->cells()[0]->state() == 3; }));
    for (const auto& cell : dialog->cells()) EXPECT_FALSE(cell->part("btnGet")->isVisible()) << cell->mapID();
    EXPECT_EQ(platform::JsonField::wholeOr(g_guildManager->getAllianceSignal(), "chapter_award", 1), 0) << "nothing left to take";
    EXPECT_EQ(received("guildCopyGetAward"), 2u);
}

// An award's item answers a tap with the item's information; the strip still lets the
// list scroll.
TEST_F(GuildAwardWorldTest, AnAwardsItemOpensTheItemsInformation) {
    auto dialog = std::make_shared<GuildAward>();
    platform::Director::getInstance().getRunningScene()->addChild(dialog);
    harness().advance(1);
    auto strip = dialog->cells()[2]->part("iconStrip");
    ASSERT_TRUE(strip && !strip->getChildren().empty());
    auto* icon = c_Base::viewOf<c_Icon>(strip->getChildren().front().get());
    ASSERT_TRUE(icon);
    ASSERT_TRUE(harness().tap(*icon->getUI("bg")));
    harness().advance(0.3);
    EXPECT_TRUE(tipOf<ItemInfoTips>());
    dialog->removeFromParent();
}

}  // namespace
