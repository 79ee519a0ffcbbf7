// Another player's team as the dialog shows it: a real player of three fighting pets
// (one wearing gear and relics, one allied to a battle pet), a robot of the sample
// table, a low-level player without battle pets, and the strip's scrolling.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/views/CityScreens.h"
#include "app/scenes/CityScene.h"
#include "app/tips/OpponentInfo.h"
#include "data/BattlePet.h"
#include "data/Equip.h"
#include "data/Holy.h"
#include "data/Pet.h"
#include "managers/ArenaManager.h"
#include "managers/BattlePetManager.h"
#include "managers/RiskManager.h"
#include "managers/TitleManager.h"
#include "platform/scene/SpriteFrameCache.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"

namespace {

using platform::Json;

// A player of level 45 (past the battle-pet level) with three fighting pets and one on
// the bench; pet 501 wears four pieces and two relics and battle pet 801 is its ally.
Json playerReply(int64_t level = 45) {
    // Formation 0 is the bench and 1 to 3 are fighting places, and the pets are written out of
    // formation order so that the order shown has to come from sorting. Pets, gear and relics are
    // maps keyed by record id, while the battle pets are an array. Both owner and ally hold a
    // pet's record id (501, 502), not its table id (10001, 10002).
    return {{"baseInfo", {{"roleID", 200017}, {"lvl", level}, {"name", "Kestrel"}, {"title", 0}, {"face", 3}}},
            {"pet",
             {{"503", {{"id", 10003}, {"formation", 3}, {"level", 30}}},
              {"501", {{"id", 10001}, {"formation", 1}, {"level", 32}, {"grade", 2}}},
              {"504", {{"id", 10004}, {"formation", 0}, {"level", 20}}},
              {"502", {{"id", 10002}, {"formation", 2}, {"level", 31}}}}},
            {"equip",
             {{"601", {{"id", 30001}, {"owner", 501}, {"enhance", 6}}},
              {"602", {{"id", 30002}, {"owner", 501}, {"enhance", 5}}},
              {"603", {{"id", 30003}, {"owner", 501}, {"enhance", 4}}},
              {"604", {{"id", 30004}, {"owner", 501}, {"enhance", 3}}},
              {"605", {{"id", 30011}, {"owner", 502}, {"enhance", 2}}}}},
            {"holy", {{"701", {{"id", 60001}, {"owner", 501}}}, {"702", {{"id", 60002}, {"owner", 501}}}}},
            {"battlePet",
             {{{"battle_pet_id", 801}, {"base_id", 110001}, {"formation", 100}, {"ally", 502}, {"power", 1500}},
              {{"battle_pet_id", 802}, {"base_id", 110002}, {"formation", 0}, {"ally", 0}}}}};
}

class OpponentInfoTest : public CityScreens {
protected:
    // The three managers are created on top of what the base set up, so the base call comes first.
    // The viewer's own role is level 40 with role id 77, apart from the level and role id in the
    // reply.
    void SetUp() override {
        CityScreens::SetUp();
        _singletons->create({&g_titleManager, &g_arenaManager, &g_riskManager});
        g_selfModel->getRoleVo() = Json{{"roleName", "Mira"}, {"level", 40}, {"exp", 50}, {"roleID", 77},
                                        {"gold", 1234},       {"mp", 30},    {"hp", 40},  {"diamond", 560}};
    }
    // Gives one comparable number for a slot whether it holds equipment or a relic. A null item
    // fails both casts and yields 0, so an empty slot shows up as a failed comparison instead of a
    // crash.
    static int64_t idOf(const std::shared_ptr<BaseData>& item) {
        if (auto equip = std::dynamic_pointer_cast<Equip>(item)) return equip->getConfigID();
        if (auto holy = std::dynamic_pointer_cast<Holy>(item)) return holy->getConfigID();
        return 0;
    }
};

TEST_F(OpponentInfoTest, APlayersFightingPetsStandByFormationWithTheirGearAndAlly) {
    // Guards the premise of the test: if the table's level rose above 45, the expectations on slot
    // eleven and the fourth page would no longer apply.
    ASSERT_GE(45, g_battlePetManager->animal_level);
    auto info = std::make_shared<OpponentInfo>(playerReply());
    ASSERT_EQ(info->pets().size(), 3u) << "the benched pet is not shown";
    EXPECT_EQ(info->pets()[0]->getID(), 501);
    EXPECT_EQ(info->pets()[1]->getID(), 502);
    EXPECT_EQ(info->pets()[2]->getID(), 503);
    EXPECT_EQ(info->petPages(), 3);
    EXPECT_TRUE(info->hasBattlePetSlot());
    // The strip runs to the battle pet slot although three pets fight, so the empty team slots in
    // between still count. Pages do not work that way: three pets and the battle pets' page make
    // four.
    EXPECT_EQ(info->stripSlots(), OpponentInfo::kBattlePetSlot);
    EXPECT_EQ(info->pageCount(), 4);
    const int64_t gear[] = {30001, 30002, 30003, 30004, 60001, 60002};
    // Pages and slots count from 1 and the array from 0, hence slot - 1. Slots 1 to 4 hold the
    // equipment and slots 5 and 6 the relics.
    for (int slot = 1; slot <= 6; ++slot) EXPECT_EQ(idOf(info->itemFor(1, slot)), gear[slot - 1]) << slot;
    EXPECT_EQ(idOf(info->itemFor(2, 1)), 30011);
    EXPECT_FALSE(info->itemFor(2, 2)) << "nothing of that type on pet 502";
    EXPECT_FALSE(info->allyOf(1));
    // Battle pet 801 names 502 in its ally field, and record 502 stands second by formation, so
    // the ally appears on page 2 and page 1 has none.
    ASSERT_TRUE(info->allyOf(2)) << "the battle pet's ally is the record id of the pet";
    EXPECT_EQ(info->allyOf(2)->getBaseID(), 110001);

    info->onSlotTap(3);
    EXPECT_EQ(info->currentPage(), 3);
    auto type = std::dynamic_pointer_cast<platform::ui::ImageView>(info->part("imgPetType"));
    ASSERT_TRUE(type);
    // Page 3 belongs to pets()[2], since the pet list counts from 0. The expected picture is built
    // from that pet's own deviation, so it follows the table.
    EXPECT_EQ(type->getRenderFile(), "pet/petRelated/petType_" + std::to_string(info->pets()[2]->getDeviation()) + ".png");
    info->onSlotTap(7);  // empty
    EXPECT_EQ(info->currentPage(), 3);
    // For pets the slot and the page have the same number, but slot 11 leads to page 4 here. That
    // is why currentPage and shownSlot are checked separately.
    info->onSlotTap(OpponentInfo::kBattlePetSlot);
    EXPECT_EQ(info->currentPage(), 4);
    EXPECT_EQ(info->shownSlot(), OpponentInfo::kBattlePetSlot);
    EXPECT_FALSE(info->part("itemSlot1")->isVisible()) << "the battle pet's page has no item slots";
    EXPECT_TRUE(info->part("battlePetPanel")->isVisible());
    EXPECT_FALSE(info->part("imgPetType")->isVisible());
    EXPECT_FALSE(info->part("lblPetName")->isVisible());
    // Going back to a pet must hide the battle pet panel again, as both kinds of page share the
    // same dialog parts.
    info->onSlotTap(1);
    EXPECT_FALSE(info->part("battlePetPanel")->isVisible());
    info->onSlotTap(OpponentInfo::kBattlePetSlot);
    info->showPage(9);
    EXPECT_EQ(info->currentPage(), 4) << "a page past the last is ignored";
}

TEST_F(OpponentInfoTest, BelowTheBattlePetLevelNeitherSlotElevenNorItsPageNorTheAlly) {
    // The reply still carries both battle pet records and the ally, so the player's level of 10
    // alone makes the difference.
    auto info = std::make_shared<OpponentInfo>(playerReply(10));
    EXPECT_FALSE(info->showsBattlePets());
    EXPECT_EQ(info->stripSlots(), OpponentInfo::kTeamSlots);
    EXPECT_EQ(info->pageCount(), 3);
    EXPECT_FALSE(info->part("allySlot")->isVisible());
    // With no slot eleven on the strip, the tap is ignored and the first page stays.
    info->onSlotTap(OpponentInfo::kBattlePetSlot);
    EXPECT_EQ(info->currentPage(), 1);
}

TEST_F(OpponentInfoTest, MoreThanTenFightingPetsFillTenSlots) {
    Json reply = playerReply();
    Json pets = Json::object();
    // The formation falls as the id rises: pet 901 gets 12 and pet 912 gets 1. An order by id
    // would put 901 in front, so finding 912 there proves the sort by formation.
    for (int i = 1; i <= 12; ++i) pets[std::to_string(900 + i)] = {{"id", 10001}, {"formation", 13 - i}};
    reply["pet"] = pets;
    auto info = std::make_shared<OpponentInfo>(reply);
    ASSERT_EQ(info->pets().size(), 10u);
    EXPECT_EQ(info->pets()[0]->getID(), 912) << "formation 1 first";
}

TEST_F(OpponentInfoTest, ARobotIsShownFromItsRowByKeys) {
    // Robot 3: pets at stations 1, 2 and 4; equipment keys 1 to 9 with levels for 1 to 8;
    // relic keys 1 to 3.
    Json reply = {{"baseInfo", {{"roleID", 3}, {"lvl", 15}, {"name", "from the reply"}}}};
    // The reply has no pets, gear or relics, so whatever the dialog shows of them comes from the
    // table row found by role id 3.
    auto info = std::make_shared<OpponentInfo>(reply);
    ASSERT_TRUE(info->isRobot());
    ASSERT_EQ(info->pets().size(), 3u);
    // The empty station 3 leaves no gap in the list: stations 1, 2 and 4 become indices 0, 1 and
    // 2, and the pet's level still comes from its station.
    EXPECT_EQ(info->pets()[2]->getConfigID(), 10003);
    EXPECT_EQ(info->pets()[2]->getLevel(), 17) << "the level of station 4";
    // Pet 1 wears keys 1 to 4 (types 2, 1, 4, 3) and relic keys 1, 2 (types 2, 1).
    const int64_t first[] = {30001, 30002, 30003, 30004, 60001, 60002};
    for (int slot = 1; slot <= 6; ++slot) EXPECT_EQ(idOf(info->itemFor(1, slot)), first[slot - 1]) << slot;
    auto enhanced = std::dynamic_pointer_cast<Equip>(info->itemFor(1, 1));
    ASSERT_TRUE(enhanced);
    EXPECT_EQ(enhanced->getEnhance(), 5);
    EXPECT_EQ(enhanced->getOwner(), 3);
    // Pet 2: keys 5 to 8; relic key 3, key 4 past the list.
    EXPECT_EQ(idOf(info->itemFor(2, 1)), 30011);
    EXPECT_EQ(idOf(info->itemFor(2, 5)), 60011);
    EXPECT_FALSE(info->itemFor(2, 6));
    // Pet 3: key 9 has a piece but no level, keys 10 to 12 nothing.
    for (int slot = 1; slot <= 6; ++slot) EXPECT_FALSE(info->itemFor(3, slot)) << slot;

    // A robot id without a row is shown from the reply.
    Json other = playerReply();
    // No robot row has id 77, so the same constructor falls back to the pets in the reply.
    other["baseInfo"]["roleID"] = 77;
    auto shown = std::make_shared<OpponentInfo>(other);
    EXPECT_FALSE(shown->isRobot());
    EXPECT_EQ(shown->pets().size(), 3u);
}

TEST_F(OpponentInfoTest, TheStripScrollsTheShownSlotIntoView) {
    // offset, slot -> new offset (none: it shows)
    const struct {
        float offset;
        int slot;
        std::optional<float> to;
    } cases[] = {{0, 1, std::nullopt},   {0, 4, std::nullopt},      {0, 5, -52.5f},  {0, 11, -682.5f},
                 {-630, 3, -210.f},      {-630, 7, std::nullopt},   {-630, 10, std::nullopt}, {-630, 11, -682.5f}};
    // The numbers fit slots 105 wide in a view of 472.5. Slot 5 ends at 525, so the strip moves by
    // 472.5 - 525 = -52.5; slot 11 ends at 1155, which gives -682.5. A slot cut off on the left is
    // aligned to its left edge: slot 3 starts at 210, hence -210. From -630 the view covers 630 to
    // 1102.5, where slots 7 and 10 fit whole and slot 11 does not.
    for (const auto& c : cases) EXPECT_EQ(OpponentInfo::stripOffsetFor(c.slot, c.offset), c.to) << c.offset << "/" << c.slot;
    auto info = std::make_shared<OpponentInfo>(playerReply());
    // The strip moves over time, so the dialog is attached first and the clock is advanced after
    // each tap before a position is read.
    g_tipManager->addChild(info);
    harness().advance(0.5);
    info->onSlotTap(OpponentInfo::kBattlePetSlot);
    harness().advance(0.3);
    // The strip cannot scroll past its own right end. Of the two negative offsets the larger one,
    // nearer to 0, is the one reached.
    EXPECT_FLOAT_EQ(info->strip()->getInnerContainer()->getPositionX(),
                    std::max(-682.5f, info->strip()->getContentSize().width - info->strip()->getInnerContainerSize().width));

    // Slot 2 lies left of the view (slots 7 to 11 show): the strip goes back to it.
    info->onSlotTap(2);
    harness().advance(0.5);
    EXPECT_FLOAT_EQ(info->strip()->getInnerContainer()->getPositionX(), -105);
    // A swipe that lands on another page shows it; its slot 3 already shows.
    auto pages = info->part("pageView");
    ASSERT_TRUE(pages);
    // Dragging 250 to the left from page 2 brings in page 3. At -105 the view covers 105 to 577.5,
    // and slot 3 spans 210 to 315, so the strip has no reason to move.
    ASSERT_TRUE(harness().drag(*pages, platform::Vec2(-250, 0)));
    harness().advance(0.6);
    EXPECT_EQ(info->currentPage(), 3);
    EXPECT_EQ(info->shownSlot(), 3);
    EXPECT_FLOAT_EQ(info->strip()->getInnerContainer()->getPositionX(), -105);
}

TEST_F(OpponentInfoTest, TheDialogOverTheCity) {
    auto city = CityScene::create(Json::object());
    harness().runScene(city);
    // The top layers are put on the city once it runs and before the dialog is opened over it.
    g_sceneManager->addTopLayers(*city);
    harness().advance(0.6);
    g_tipManager->showOpponentInfo(playerReply());
    harness().advance(1);
    EXPECT_TRUE(looksLike("opponent_info_player"));
}

TEST_F(OpponentInfoTest, TheBattlePetsPageOverTheCity) {
    auto city = CityScene::create(Json::object());
    harness().runScene(city);
    g_sceneManager->addTopLayers(*city);
    harness().advance(0.6);
    // The dialog is cast back to its own type so that its slots can be tapped, and a null result
    // ends the test before it is used.
    auto info = std::dynamic_pointer_cast<OpponentInfo>(g_tipManager->showOpponentInfo(playerReply()));
    ASSERT_TRUE(info);
    harness().advance(0.5);
    info->onSlotTap(OpponentInfo::kBattlePetSlot);
    harness().advance(1);
    EXPECT_TRUE(looksLike("opponent_info_battle_pet"));
}

}  // namespace
