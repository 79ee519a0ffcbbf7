// The garrison of a war city against a copy of the sample world whose role (10001, team
// level 30) is a member of guild 7 "Tide" (side 11) at war with guild 8 "Ebb" (side 22) and
// holds position 2 of its city 1 with one pet. In the sign-up the other positions refuse
// him, his own one takes pets through the chooser up to ten, and a placed pet leaves the
// chooser; in the fight an enemy city offers the fight button by its strength and the
// attacks left, and the button starts the city battle with the world's answer. The
// confirmation dialog only closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "app/views/ViewWorldFixture.h"
#include "config/GlobalConstants.h"
#include "app/views/guild/GuildDefend.h"
#include "app/views/guild/GuildDefendArrange.h"
#include "app/views/guild/GuildDefendCell.h"
#include "app/views/guild/GuildDefendConfirm.h"
#include "app/views/guild/GuildDefendSelectPetCell.h"
#include "app/views/guild/GuildDefendSelectPetView.h"
#include "config/Texts.h"
#include "data/Pet.h"
#include "managers/GuildManager.h"
#include "managers/PetManager.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListView.h"

namespace {

using platform::Json;

// The role's own city at full strength, 300 of 300, with a single garrison record under position
// 2. Its one pet stands on formation place 1, which leaves places 2 to 10 for the test to fill.
Json garrisonedCity() {
    return {{"cityID", 1}, {"state", 1}, {"level", 1}, {"sid", 11}, {"hp", 300}, {"map", {{"monsterTotalHP", 300}}},
            {"role_id2", 10001}, {"dFlag", {{"2", 1}}},
            {"defendInfo",
             {{"2", {{"roleInfo", {{"roleID", "10001"}, {"name", "Me"}}},
                     {"state", 1},
                     {"defendDB", Json::array({{{"id", 10001}, {"power", 50}, {"hp", 10}, {"attr", {{"sumHp", 10}}},
                                                {"formation_p", 1}}})}}}}}};
}

class DefendFixture : public ViewWorldFixture {
protected:
    // The phase goes into the guild's data as alliance_battle_state before the world starts, so
    // one guild and war serve both the sign-up and the fight tests.
    explicit DefendFixture(int64_t phase)
        : ViewWorldFixture([phase](Json& data) {
              data["roleDB"]["level"] = 30;
              // Twelve pets, their kinds taking turns: 201 is kind 10001, 202 is 10002, 203 is
              // 10003, 204 is 10001 again. With 201 held by the war, eleven remain for the nine
              // free places.
              for (int id = 201; id <= 212; ++id)
                  data["petDB"][std::to_string(id)] = {{"id", 10001 + (id % 3)}, {"level", 3}, {"formation", 0}};
              // Strength is monsterTotalHP against hp, so enemy city 1 stands at two thirds and
              // city 2 at nothing.
              Json enemy = {{"1", {{"cityID", 1}, {"state", 1}, {"level", 1}, {"sid", 22}, {"hp", 3},
                                   {"map", {{"monsterTotalHP", 2}}}}},
                            {"2", {{"cityID", 2}, {"state", 1}, {"level", 1}, {"sid", 22}, {"hp", 3},
                                   {"map", {{"monsterTotalHP", 0}}}}}};
              // The war's petDB holds pet 201, which is why the chooser must not offer it, and
              // battleNum leaves one attack.
              data["guildDB"] = {
                  {"allianceDB", {{"alliance_id", "7"}, {"level", 2}, {"alliance_name", "Tide"}, {"sid", 11}}},
                  {"memberDB", {{"rank", 0}}},
                  {"signal", {{"alliance_battle_state", phase}}},
                  {"cityDB", {{"1", garrisonedCity()},
                              {"2", {{"cityID", 2}, {"state", 1}, {"level", 1}, {"sid", 11}, {"hp", 300},
                                     {"map", {{"monsterTotalHP", 300}}}}}}},
                  {"war", {{"battleTime", 100}, {"battleNum", 1}, {"petDB", Json::array({201})},
                           {"enemy", {{"alliance_id", 8}, {"alliance_name", "Ebb"}, {"sid", 22}, {"cityDB", enemy}}}}}};
          }) {
        // The guild first, then the war, each waited for before the next is sent. Both are in the
        // manager before a test opens a city.
        for (const char* key : {"AllianceInfo", "AllianceFight"}) {
            Heard heard;
            send(key, heard);
            EXPECT_TRUE(world.pumpUntil([&] { return heard.replies == 1; })) << key;
        }
    }
    // What the war map's building does on a touch: the garrison, then the dialog.
    std::shared_ptr<GuildDefend> openCity(const Json& city) {
        // The garrison is asked for first, because the dialog takes it from the selected
        // building's data together with the city. All three entries have to be written before
        // showTipLayer makes the dialog.
        Heard heard;
        send("AllianceDefendInfo", heard, {{"cityID", city["cityID"]}, {"sid", city["sid"]}});
        EXPECT_TRUE(world.pumpUntil([&] { return heard.replies == 1; }));
        g_guildManager->writeSelBuildData("citySide", 1);
        g_guildManager->writeSelBuildData("cityData", city);
        // A city without a garrison gets an empty object here, so the dialog still finds an entry
        // to read.
        g_guildManager->writeSelBuildData("defendInfo", g_guildManager->getDefendInfo().value("defendInfo", Json::object()));
        harness().advance(0.3);
        return std::dynamic_pointer_cast<GuildDefend>(g_tipManager->showTipLayer(GuildDefend::NAME));
    }
    // True only for a label whose whole text matches. Without a scene manager or a tips layer the
    // answer is false.
    bool tipsShow(const std::string& text) const {
        auto layer = g_sceneManager ? g_sceneManager->getTipsLayer() : nullptr;
        if (!layer) return false;
        const auto all = platform::test::Harness::labelTexts(*layer, true);
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    // The arrange panel is found as a direct child of the tips layer. nullptr means that no panel
    // is open, which is what a refused position has to leave behind.
    static std::shared_ptr<GuildDefendArrange> arrange() {
        if (auto layer = g_sceneManager->getTipsLayer())
            for (const auto& child : layer->getChildren())
                if (auto panel = std::dynamic_pointer_cast<GuildDefendArrange>(child)) return panel;
        return nullptr;
    }
    // Each comparison adds 1 or 0, so the result is how often the pet is on offer, and 0 means
    // that it is taken.
    static size_t chooserHolds(int64_t petID) {
        size_t n = 0;
        for (const auto& pet : g_petManager->getCanGuildDefendPetList()) n += pet->getID() == petID;
        return n;
    }
};

// Phase 3 is the sign-up, in which garrisons are placed.
struct SignUp : DefendFixture {
    SignUp() : DefendFixture(3) {}
};
// Phase 5 is the fight, in which enemy cities can be attacked.
struct Fight : DefendFixture {
    Fight() : DefendFixture(5) {}
};

// A role who holds one position can add pets there and nowhere else. The test first tries the two
// other positions, then fills his own place by place until ten pets stand on it.
TEST_F(SignUp, HoldingPosition2TheOthersRefuseAndPosition2TakesPetsUpToTen) {
    auto dialog = openCity(garrisonedCity());
    ASSERT_TRUE(dialog);
    ASSERT_EQ(dialog->cells().size(), 3u);
    // Each cell lies one step below the one before it, hence the negative difference.
    EXPECT_FLOAT_EQ(dialog->cells()[1]->getPositionY() - dialog->cells()[0]->getPositionY(), -GuildDefend::kCellStep);
    EXPECT_FALSE(dialog->part("btnFight")->isVisible()) << "no fight on an own city";
    EXPECT_EQ(textOf(dialog->cells()[1]->part("lblName")), "Me");
    EXPECT_EQ(textOf(dialog->cells()[1]->part("lblPower")), "50");
    EXPECT_EQ(textOf(dialog->cells()[0]->part("lblName")), texts::get(GuildDefendCell::kTextNobody));
    for (int position : {1, 3}) {
        SCOPED_TRACE(position);
        auto cell = dialog->cells()[static_cast<size_t>(position - 1)];
        EXPECT_FALSE(std::dynamic_pointer_cast<platform::ui::Button>(cell->part("btnGarrison"))->isEnabled());
        // onTap is called directly although the button is disabled, so the cell itself has to
        // refuse: a message, and no panel.
        cell->onTap();
        EXPECT_TRUE(tipsShow(texts::get(GuildDefendCell::kTextHoldsAnother)));
        EXPECT_FALSE(arrange());
    }

    // Position 2: pets from the chooser until ten stand on the formation.
    dialog->cells()[1]->onTap();
    auto panel = arrange();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->placeable());
    EXPECT_FALSE(std::dynamic_pointer_cast<platform::ui::Widget>(panel->slot(1))->isTouchEnabled()) << "an occupied slot takes no tap";
    // Pet 201 is not in this city's garrison; it is held back because the war's petDB lists it.
    EXPECT_EQ(chooserHolds(201), 0u) << "a pet the war already holds is not offered";
    // Place 1 is taken from the start, so nine rounds, 2 to 10, bring the total to ten.
    for (int slot = 2; slot <= 10; ++slot) {
        SCOPED_TRACE(slot);
        panel->openChooser(slot);
        ASSERT_TRUE(panel->chooser());
        ASSERT_GT(panel->chooser()->list()->getItemCount(), 0u);
        auto row = std::dynamic_pointer_cast<GuildDefendSelectPetCell>(panel->chooser()->list()->getItem(0));
        ASSERT_TRUE(row && row->getData());
        // The id is read before placing, because the row belongs to the chooser, which closes with
        // the reply.
        const int64_t pet = row->getData()->getID();
        harness().advance(0.3);
        row->onPlace();
        const size_t before = received("allianceDefendCity");
        // Both conditions are needed: the request has reached the world, and the chooser is gone,
        // so the next round opens a new one with a fresh list.
        ASSERT_TRUE(world.pumpUntil([&] { return received("allianceDefendCity") > before && !panel->chooser(); }));
        EXPECT_EQ(chooserHolds(pet), 0u) << "a placed pet leaves the chooser for every city";
    }
    EXPECT_FALSE(panel->placeable()) << "ten pets: the position is full";
    // Place 11 is empty but takes no tap either, since the position already has its ten pets.
    EXPECT_FALSE(std::dynamic_pointer_cast<platform::ui::Widget>(panel->slot(11))->isTouchEnabled());
    EXPECT_EQ(g_guildManager->readSelBuildData("defendInfo")["2"]["defendDB"].size(), 10u)
        << "the cell keeps each reply as the position's record";
}

// One enemy city is opened in three states: 2 of 3, which can be fought; 0 of 3, with the button
// shown but disabled; and a full strength of 0, which has no share to show.
TEST_F(Fight, AnEnemyCityOffersTheFightByItsStrengthAndTheAttacksLeft) {
    g_guildManager->writeSelBuildData("enemySID", 22);
    Json city = {{"cityID", 1}, {"state", 1}, {"level", 1}, {"sid", 22}, {"hp", 3}, {"map", {{"monsterTotalHP", 2}}}};
    auto dialog = openCity(city);
    ASSERT_TRUE(dialog);
    // strengthShare may hold no value, so it is tested before it is read.
    ASSERT_TRUE(GuildDefend::strengthShare(city));
    EXPECT_DOUBLE_EQ(*GuildDefend::strengthShare(city), 2.0 / 3.0 * 100);
    EXPECT_EQ(textOf(dialog->part("lblHp")), texts::get(GuildDefend::kTextStrength, 2.0 / 3.0 * 100));
    auto fight = std::dynamic_pointer_cast<platform::ui::Button>(dialog->part("btnFight"));
    EXPECT_TRUE(fight->isVisible());
    EXPECT_TRUE(fight->isEnabled());
    for (const auto& cell : dialog->cells()) EXPECT_FALSE(cell->part("nodePet1")->isVisible());

    // No attacks left: the message, and nothing sent.
    Json war = g_guildManager->getAllianceFight();
    // The war is copied, changed and stored while the dialog is open, so the attacks left have to
    // be read when the button is pressed.
    war["battleNum"] = 0;
    g_guildManager->setAllianceFight(war);
    dialog->onFight();
    EXPECT_TRUE(tipsShow(texts::get(GuildDefend::kTextNoAttacks)));
    // Half a second of pumping gives a request sent by mistake time to arrive before the count is
    // checked.
    world.pumpFor(0.5);
    EXPECT_EQ(received("allianceBattle"), 0u);
    // The dialog is hidden and given time to go before the same city is opened again in another
    // state.
    dialog->hide();
    harness().advance(0.5);

    // A city at no strength keeps its fight button, disabled; one without a full strength
    // shows no share at all.
    city["map"]["monsterTotalHP"] = 0;
    dialog = openCity(city);
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(std::dynamic_pointer_cast<platform::ui::Button>(dialog->part("btnFight"))->isEnabled());
    dialog->hide();
    harness().advance(0.5);
    // Both numbers are now nought. A share would mean dividing by zero, so label and bar are
    // hidden, and the city must not be drawn as destroyed either.
    city["hp"] = 0;
    dialog = openCity(city);
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->part("lblHp")->isVisible());
    EXPECT_FALSE(dialog->part("barHp")->isVisible());
    EXPECT_FALSE(dialog->part("imgDestroy")->isVisible());
}

// The battle starts from the world's reply: the message is kept under "battleMsg", the city's data
// is handed over as fight data, and the battle type changes.
TEST_F(Fight, TheFightButtonHandsTheCityOverAndStartsTheCityBattleWithTheReply) {
    g_guildManager->writeSelBuildData("enemySID", 22);
    const Json city = {{"cityID", 1}, {"state", 1}, {"level", 1}, {"sid", 22}, {"hp", 3}, {"map", {{"monsterTotalHP", 2}}}};
    auto dialog = openCity(city);
    ASSERT_TRUE(dialog);
    // The type is put to 0 first, so the wait below can only end through a change made by this
    // fight.
    g_battleManager->setBattleType(0);
    dialog->onFight();
    ASSERT_TRUE(world.pumpUntil([&] { return g_battleManager->getBattleType() == G_BATTLE_TYPE_TAB::BattleGuildFight; }));
    ASSERT_EQ(received("allianceBattle"), 1u);
    const Json msg = g_guildManager->readSelBuildData("battleMsg");
    EXPECT_EQ(msg["cityID"], 1) << "the reply is kept with the city's id";
    EXPECT_EQ(msg["position"], 4) << "nobody guards the city: its own guard";
    EXPECT_EQ(g_guildManager->getBuildFightData().size(), 20u) << "the city handed over for its guard";
}

// Cancel and close each get a newly opened dialog, which has to be gone afterwards without a
// request to the world.
TEST_F(Fight, TheConfirmationOnlyCloses) {
    for (const char* button : {"btnCancel", "btnClose"}) {
        SCOPED_TRACE(button);
        auto tip = std::dynamic_pointer_cast<GuildDefendConfirm>(g_tipManager->showTipLayer(GuildDefendConfirm::NAME));
        ASSERT_TRUE(tip);
        harness().advance(0.5);
        // Counted after the dialog has opened, so only the tap can add to it. The total covers
        // requests of every kind, not one message.
        const size_t sent = world.server().requests().size();
        auto b = tip->contentNode()->findByName(button);
        ASSERT_TRUE(b && harness().tap(*b));
        harness().advance(0.5);
        EXPECT_FALSE(tipOf<GuildDefendConfirm>());
        EXPECT_EQ(world.server().requests().size(), sent);
    }
    // The confirm button gets a dialog of its own, because the loop has closed the earlier ones.
    auto tip = std::dynamic_pointer_cast<GuildDefendConfirm>(g_tipManager->showTipLayer(GuildDefendConfirm::NAME));
    ASSERT_TRUE(tip);
    harness().advance(0.5);
    const size_t sent = world.server().requests().size();
    auto ok = tip->contentNode()->findByName("btnConfirm");
    ASSERT_TRUE(ok);
    harness().tap(*ok);
    // The pump gives a request time to reach the world, so an unchanged total shows that
    // confirming sent none.
    world.pumpFor(0.5);
    EXPECT_EQ(world.server().requests().size(), sent) << "confirming sends nothing";
}

}  // namespace
