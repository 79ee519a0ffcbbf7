// The arena's rules: which kind each listed player gets from the arena reply, the order
// of the list, the opponent taken for a challenge with the ranks saved as it starts, and
// the daily reward bands of the shipped sample table.
#include "managers/ArenaManager.h"

#include <string>
#include <vector>

#include "config/ConfigFixture.h"
#include "serviceModel/SelfModel.h"

namespace {

using platform::Json;

// Drives the arena manager with replies built by hand and checks the player list, the opponent,
// the top list and the reward bands it derives from them. setArenaData replaces the list and the
// ranks; the kinds, the order and the opponent all come from that state. Taking an opponent also
// records the ranks of the moment, and both survive the clearing of the list. The reward tests
// depend instead on the tables loaded during set-up and on the rank passed in or last set.
class ArenaManagerTest : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        // The order matters: the store must exist before its tables are loaded, and the self model
        // must be created before the role id is written into it. That id is how the manager
        // recognises the player's own row.
        makeStore();
        g_clientDB->loadAll();
        _singletons->create({&g_gameContext, &g_selfModel, &g_arenaManager});
        g_selfModel->getRoleVo()["roleID"] = kSelf;
    }
    static constexpr int64_t kSelf = 700;

    int kindOf(int64_t userid) const {
        for (const auto& p : g_arenaManager->getArenaPlayers())
            if (p.userid == userid) return p.type;
        // -1 marks a user who is not in the list at all, so a dropped player shows up as a wrong
        // kind in the failing check.
        return -1;
    }
};

TEST_F(ArenaManagerTest, RankBeforeAnyReplyIsZeroOrTheLogins) {
    EXPECT_EQ(g_arenaManager->getRank(), 0);
    EXPECT_EQ(g_arenaManager->getTopRank(), 0);
    EXPECT_FALSE(g_arenaManager->hasPlayerList());
    EXPECT_TRUE(g_arenaManager->getArenaPlayers().empty());
    g_arenaManager->setRank(321);
    EXPECT_EQ(g_arenaManager->getRank(), 321);
    // setRank changes the current rank alone; the best rank stays 0 until a reply brings one.
    EXPECT_EQ(g_arenaManager->getTopRank(), 0);
}

// Kinds by distance above the player; an entry in both upper lists may be challenged.
TEST_F(ArenaManagerTest, EachListedPlayerGetsItsKind) {
    struct Case {
        const char* name;
        int64_t rank;
        Json reply;
        std::vector<std::pair<int64_t, int>> kinds;
    };
    // At rank 100 the entry at 90 is ten above and may be challenged, while 89 is eleven above and
    // can only be viewed. Rank 5 is far out of reach, but it stands in topN and frontN, which
    // makes it a challenge. With rank 0 nobody counts as above the player, so even rank 1 is a
    // loser. The player's own row is expected in every case, also where no list names him.
    const Case cases[] = {
        {"no rank sees every top entry as a loser",
         0,
         {{"rank", 0}, {"topN", {{"1", {{"rank", 1}}}, {"2", {{"rank", 2}}}, {"3", {{"rank", 3}}}}}},
         {{1, ArenaPlayer::ArenaLoser}, {2, ArenaPlayer::ArenaLoser}, {3, ArenaPlayer::ArenaLoser},
          {kSelf, ArenaPlayer::ArenaSelf}}},
        {"ten above challenges, eleven above is view-only, both lists challenge",
         100,
         {{"rank", 100},
          {"topN", {{"90", {{"rank", 90}}}, {"89", {{"rank", 89}}}, {"5", {{"rank", 5}}}, {"101", {{"rank", 101}}}}},
          {"frontN", {{"5", {{"rank", 5}}}, {"95", {{"rank", 95}}}}},
          {"backN", {{"120", {{"rank", 120}}}}}},
         {{90, ArenaPlayer::ArenaChallenge}, {89, ArenaPlayer::ArenaTop}, {5, ArenaPlayer::ArenaChallenge},
          {101, ArenaPlayer::ArenaLoser}, {95, ArenaPlayer::ArenaChallenge}, {120, ArenaPlayer::ArenaLoser},
          {kSelf, ArenaPlayer::ArenaSelf}}},
        {"the own row stays the player's own whichever list names him",
         50,
         {{"rank", 50},
          {"topN", {{std::to_string(kSelf), {{"rank", 50}}}}},
          {"backN", {{std::to_string(kSelf), {{"rank", 50}}}, {"60", {{"rank", 60}}}}}},
         {{kSelf, ArenaPlayer::ArenaSelf}, {60, ArenaPlayer::ArenaLoser}}},
    };
    for (const auto& c : cases) {
        g_arenaManager->setArenaData(c.reply);
        EXPECT_EQ(g_arenaManager->getRank(), c.rank) << c.name;
        // The loop below looks only at expected users, so the size is what catches extra rows:
        // leftovers of the previous case, or the player listed twice when topN and backN both name
        // him.
        EXPECT_EQ(g_arenaManager->getArenaPlayers().size(), c.kinds.size()) << c.name;
        for (const auto& [id, kind] : c.kinds) EXPECT_EQ(kindOf(id), kind) << c.name << ": user " << id;
    }
}

// Best first, equal ranks by user id as a number (not as text: "9" before "10"), details
// from `hots` by the id as text, a key that is no user id left out.
TEST_F(ArenaManagerTest, PlayersComeBestFirstWithTheirDetails) {
    g_arenaManager->setArenaData({{"rank", 30},
                                  {"topRank", 12},
                                  {"frontN", {{"10", {{"rank", 25}}}, {"9", {{"rank", 25}}}, {"x", {{"rank", 21}}}}},
                                  {"backN", {{"40", {{"rank", 31}}}, {"41", {{"rank", "bad"}}}}},
                                  {"hots",
                                   {{"9", {{"name", "Nine"}, {"lvl", 33}, {"power", 4000}, {"ytdRank", 27}}},
                                    {std::to_string(kSelf), {{"name", "Me"}, {"lvl", 40}}}}}});
    const auto players = g_arenaManager->getArenaPlayers();
    std::vector<int64_t> ids;
    for (const auto& p : players) ids.push_back(p.userid);
    // Users 9 and 10 share rank 25 and are ordered by id, then come the player at 30 and user 40
    // at 31. The key x would have led with rank 21 but is no user id, and 41 is dropped because
    // its rank cannot be read.
    EXPECT_EQ(ids, (std::vector<int64_t>{9, 10, kSelf, 40}));
    EXPECT_EQ(players[0].name, "Nine");
    EXPECT_EQ(players[0].level, 33);
    EXPECT_EQ(players[0].power, 4000);
    EXPECT_EQ(players[0].ytdRank, 27);
    // User 10 has no entry in hots. He stays in the list with an empty name instead of being
    // skipped.
    EXPECT_EQ(players[1].name, "");
    EXPECT_EQ(players[2].name, "Me");
    // The player's entry in hots holds no rank; the 30 is the reply's own rank field.
    EXPECT_EQ(players[2].rank, 30);
    EXPECT_EQ(g_arenaManager->getTopRank(), 12);
}

// The opponent is a copy under shared ownership: leaving for the battle clears the list,
// the result panel still reads the name and rank; the ranks at the start are saved.
TEST_F(ArenaManagerTest, TheOpponentOutlivesTheListAndTheStartingRanksAreSaved) {
    g_arenaManager->setArenaData({{"rank", 30},
                                  {"topRank", 12},
                                  {"frontN", {{"25", {{"rank", 25}}}}},
                                  {"hots", {{"25", {{"name", "Kato"}}}}}});
    // An id that is not in the list gives nothing back, sets no opponent and saves no ranks, so a
    // failed attempt leaves the state as it was.
    EXPECT_FALSE(g_arenaManager->setCurOpponent(99));
    EXPECT_FALSE(g_arenaManager->getCurOpponent());
    EXPECT_EQ(g_arenaManager->getOldRank(), 0);

    const auto taken = g_arenaManager->setCurOpponent(25);
    // Ends the test here if no opponent was taken, since the checks below would have nothing to
    // read.
    ASSERT_TRUE(taken);
    g_arenaManager->clear();
    EXPECT_FALSE(g_arenaManager->hasPlayerList());
    const auto opponent = g_arenaManager->getCurOpponent();
    ASSERT_TRUE(opponent);
    EXPECT_EQ(opponent->name, "Kato");
    EXPECT_EQ(opponent->rank, 25);
    EXPECT_EQ(g_arenaManager->getCurOpponentId(), 25);
    // 30 and 12 are the reply's rank and topRank, recorded when the opponent was taken; clearing
    // the list does not touch them.
    EXPECT_EQ(g_arenaManager->getOldRank(), 30);
    EXPECT_EQ(g_arenaManager->getOldTopRank(), 12);

    g_arenaManager->setWinDiamond(8);
    g_arenaManager->clearOldRank();
    EXPECT_EQ(g_arenaManager->getOldRank(), 0);
    EXPECT_EQ(g_arenaManager->getOldTopRank(), 0);
    // clearOldRank resets the diamonds won along with the two saved ranks, so a caller that still
    // needs the amount must read it first.
    EXPECT_EQ(g_arenaManager->getWinDiamond(), 0);
    EXPECT_FALSE(g_arenaManager->checkCurOpponentIsGuide());
}

TEST_F(ArenaManagerTest, TheTopListKeepsTheServersOrder) {
    // Before any reply the result is a null pointer, not an empty list, so callers must test it
    // before use.
    EXPECT_EQ(g_arenaManager->getTopRankList(), nullptr);
    g_arenaManager->setTopRankList({{"topn",
                                     {{{"roleID", 8}, {"rank", 2}, {"name", "B"}, {"level", 20}, {"power", 9}},
                                      {{"name", "no id"}},
                                      {{"roleID", "3"}, {"rank", 1}, {"name", "A"}}}}});
    const auto* list = g_arenaManager->getTopRankList();
    ASSERT_TRUE(list);
    // Three rows were sent. The one without a roleID is left out, and the text "3" is read as the
    // number 3.
    ASSERT_EQ(list->size(), 2u);
    // Rank 2 stays ahead of rank 1 because it was sent first: this list is not sorted, unlike the
    // one of arena players.
    EXPECT_EQ((*list)[0].userid, 8);
    EXPECT_EQ((*list)[0].level, 20);
    EXPECT_EQ((*list)[0].type, ArenaPlayer::ArenaTop);
    EXPECT_EQ((*list)[1].userid, 3);
    EXPECT_EQ((*list)[1].name, "A");
}

// The shipped bands: 1, 2-10, 11-100, 101-1000, 1001-5000.
TEST_F(ArenaManagerTest, RewardAndNextRankByBand) {
    struct Case {
        int64_t rank;
        std::map<int64_t, int64_t> reward;
        // Empty when no better band exists, which keeps that case apart from any real rank.
        std::optional<int64_t> next;
        std::map<int64_t, int64_t> nextReward;
    };
    const std::map<int64_t, int64_t> first{{44501, 500}, {43001, 1200000}, {40531, 10}};
    const std::map<int64_t, int64_t> third{{44501, 150}, {43001, 100000}};
    const std::map<int64_t, int64_t> fourth{{44501, 80}, {43001, 30000}};
    const std::map<int64_t, int64_t> last{{44501, 30}, {43001, 10000}};
    // Rank 250 lies in 101-1000, so the next goal is 100, the last place of the band above, with
    // that band's reward. 1000 still belongs to its band, as the upper ends are inclusive. 5001
    // and the unranked 0 lie in no band: they earn nothing and are pointed to 5000.
    const Case cases[] = {
        {1, first, std::nullopt, {}},
        {250, fourth, 100, third},
        {1000, fourth, 100, third},
        {5001, {}, 5000, last},
        {0, {}, 5000, last},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(g_arenaManager->getRankReward(c.rank), c.reward) << c.rank;
        EXPECT_EQ(g_arenaManager->getNextRank(c.rank), c.next) << c.rank;
        EXPECT_EQ(g_arenaManager->getNextRankReward(c.rank), c.nextReward) << c.rank;
    }
    // Without a rank given, the player's own.
    g_arenaManager->setRank(1);
    EXPECT_EQ(g_arenaManager->getRankReward(), first);
    // Rank 1 is in the best band, so the optional is empty.
    EXPECT_FALSE(g_arenaManager->getNextRank());
}

}  // namespace
