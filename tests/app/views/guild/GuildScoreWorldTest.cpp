// The guild copy's damage ranking against a copy of the sample world whose guild's copy
// counts five members' attacks (the player, role 10001, among them): the bottom bar opens
// it on the world's answer (an empty ranking floats its message instead), the first three
// lines carry medals, a VIP of "0" is none, the own head says so, a drag that starts on a
// head opens nothing, and another member's head hands that entry to the player's card.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "app/views/ViewWorldFixture.h"
#include "app/views/guild/GuildCopy.h"
#include "app/views/guild/GuildCopyBtm.h"
#include "app/views/guild/GuildScore.h"
#include "app/views/guild/GuildScoreCell.h"
#include "config/Texts.h"
#include "managers/GuildManager.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"

namespace {

using platform::Json;

// Builds one ranking row. vip and face are taken as Json because the rows below mix numbers and
// strings, such as vip "0" beside 0 and face "x" beside 3.
Json entry(int64_t id, const char* name, const Json& vip, int64_t damage, const Json& face) {
    return {{"ID", id}, {"name", name}, {"face", face}, {"vip", vip}, {"hitNum", 2}, {"hitDamage", damage}};
}

class GuildScoreWorldTest : public ViewWorldFixture {
protected:
    GuildScoreWorldTest()
        : ViewWorldFixture([](Json& data) {
              // The score rows fall from 900 to 100 damage. Their vip values cover 2, 1, 0 and the
              // string "0", and their faces range from small ids to 99999 and a word, so one list
              // exercises the badge and head cases together.
              data["roleDB"]["level"] = 30;
              data["guildDB"] = {
                  {"allianceDB", {{"alliance_id", 7}, {"level", 2}}},
                  {"memberDB", {{"rank", 0}}},
                  {"copyDB",
                   {{"score", Json::array({entry(21, "Ash", 2, 900, 3), entry(10001, "Wanderer", "0", 700, 1),
                                           entry(23, "Cedar", "0", 500, 10001), entry(24, "Dune", 1, 300, 99999),
                                           entry(25, "Elm", 0, 100, "x")})}}}};
          }) {}
    bool floats(const std::string& text) const {
        const auto all = floatingTexts();
        return std::find(all.begin(), all.end(), text) != all.end();
    }
};

TEST_F(GuildScoreWorldTest, FiveEntriesShowThreeMedalsAndTheHeadsAnswerTaps) {
    auto copy = openView<GuildCopy>();
    copy->bottom()->onScore();
    // The ranking opens on the world's reply, so tipOf finds nothing until that reply has been
    // pumped through.
    ASSERT_TRUE(world.pumpUntil([&] { return bool(tipOf<GuildScore>()); }));
    auto score = tipOf<GuildScore>();
    // Wanderer's 700 stands behind Ash's 900, which gives rank 2 here and the 700 read below.
    EXPECT_EQ(textOf(score->part("lblRank")), "2") << "the server's own rank";
    EXPECT_EQ(textOf(score->part("lblThis")), "700");
    ASSERT_EQ(score->cells().size(), 5u);
    const struct {
        bool medal, vip;
        const char* name;
    } lines[] = {{true, true, "Ash"}, {true, false, "Wanderer"}, {true, false, "Cedar"}, {false, true, "Dune"},
                 {false, false, "Elm"}};
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i + 1);
        const auto& cell = score->cells()[i];
        EXPECT_EQ(cell->part("imgMedal")->isVisible(), lines[i].medal);
        // Medal and number exclude each other: rows 1 to 3 hide the number, rows 4 and 5 show it.
        EXPECT_EQ(cell->part("lblRank")->isVisible(), !lines[i].medal);
        EXPECT_EQ(cell->part("imgVip")->isVisible(), lines[i].vip);
        EXPECT_EQ(textOf(cell->part("lblName")), lines[i].name);
        EXPECT_FALSE(cell->part("headPanel")->getChildren().empty()) << "every face gives a head, bounded or not";
    }
    EXPECT_EQ(textOf(score->cells()[3]->part("lblRank")), "4");

    Json shown;
    // The player's card is replaced by a recorder that keeps the entry it is handed. A default
    // Json is null, so shown.is_null() below means that the opener has not run.
    TipManager::setOpener("FriendInfo", [&shown](const TipManager::TipArgs& args) {
        shown = args.arg("player");
        return platform::Node::create();
    });
    harness().advance(0.5);
    auto own = score->cells()[1]->part("headPanel");
    ASSERT_TRUE(harness().tap(*own));
    EXPECT_TRUE(floats(texts::get(GuildScoreCell::kTextSelf)));
    EXPECT_TRUE(shown.is_null());

    auto other = score->cells()[0]->part("headPanel");
    // The drag comes before the tap on the same head, so a press that moved and one that did not
    // are told apart with nothing else changed.
    ASSERT_TRUE(harness().drag(*other, platform::Vec2(0, 10)));
    harness().advance(0.3);
    EXPECT_TRUE(shown.is_null()) << "a drag of 10 points scrolls";
    ASSERT_TRUE(harness().tap(*other));
    harness().advance(0.3);
    // Ash's ID is 21; the fallback 0 would show up here if the entry held no whole ID.
    EXPECT_EQ(platform::JsonField::wholeOr(shown, "ID", 0), 21) << shown.dump();
    // The recorder refers to the local variable shown, so it is taken out before that goes out of
    // scope.
    TipManager::setOpener("FriendInfo", nullptr);
}

TEST_F(GuildScoreWorldTest, AnEmptyRankingFloatsItsMessageAndOpensNothing) {
    // This handler answers the act with an empty list, so the five seeded rows play no part in
    // this test.
    world.server().onAct("guildCopyScore", [](const Json&, const devserver::Request&) {
        return devserver::Reply::success({{"list", Json::array()}, {"myrank", 0}, {"myhitNum", 0}, {"myhitDamage", 0}});
    });
    auto copy = openView<GuildCopy>();
    copy->bottom()->onScore();
    ASSERT_TRUE(world.pumpUntil([&] { return floats(texts::get(GuildCopyBtm::kTextEmptyRanking)); }));
    // Checked after the message has appeared, when the reply has already been handled.
    EXPECT_FALSE(tipOf<GuildScore>());
}

}  // namespace
