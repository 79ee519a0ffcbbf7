// The sacred lobby's decisions over scripted status replies: the state of each reply, the
// member's script (the matching dialog once per match, the battle, the poll stopped), the
// start countdown from five marks, the captain's fight check and the poll's guard.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/views/sacred/SacredLobbyFlow.h"

namespace {

using platform::Json;
using State = SacredLobbyFlow::State;
using Script = SacredLobbyFlow::Script;
using Fight = SacredLobbyFlow::Fight;

// Checks the lobby's decisions without a world or a clock. room() and db() build the two halves of
// a status reply, applyStatus takes them in and hands back a state and a script, and time passes
// only through tickCountdown. One flow keeps its memory between replies, so in the longer tests
// the order of the calls is part of what is tested. This id cannot clash with the other seats,
// which are numbered from 101.
constexpr int64_t kSelf = 7;

// A room of `members` (the captain in slot 1), `ready` of the members after the captain
// ready, the player in `selfSlot` (0: not seated).
Json room(int members, int ready, int selfSlot, int64_t script = 0) {
    Json slots = Json::array();
    for (int s = 1; s <= 5; ++s) {
        // An empty seat is an empty object and not a missing entry, so the array has five entries
        // for any number of members.
        if (s > members) {
            slots.push_back(Json::object());
            continue;
        }
        // For example room(3, 2, 3) gives 101 as captain, 102 and the player as ready members,
        // then two empty seats. The captain's ready stays 0, so ready counts only the members
        // after slot 1.
        slots.push_back({{"roleID", s == selfSlot ? kSelf : 100 + s},
                         {"symbol", s == 1 ? 1 : 0},
                         {"ready", s > 1 && s <= ready + 1 ? 1 : 0}});
    }
    return {{"data", slots}, {"open", 1}, {"script", script}};
}

// A roomID of 0 stands for no room; captain is 1 or 0.
Json db(int64_t roomID, int captain) { return {{"room", roomID}, {"captain", captain}}; }

// The room id decides first: with room 0, neither a captain mark nor a leftover room block changes
// the answer. A member who cannot be found in the slots counts as not ready.
TEST(SacredLobbyFlowTest, EachStatusPicksItsState) {
    struct Case {
        const char* name;
        Json wonderDB;
        Json roomInfo;
        State state;
    };
    // Index 2 is slot 3, the player's own seat, so the other member stays ready and only the
    // player's mark can decide the state.
    Json unready = room(3, 2, 3);
    unready["data"][2]["ready"] = 0;
    const std::vector<Case> cases = {
        {"no room", db(0, 0), Json(), State::NoRoom},
        {"no room, a stale room block", db(0, 1), room(5, 4, 1), State::NoRoom},
        {"captain", db(7, 1), room(1, 0, 1), State::Captain},
        {"member, not ready", db(9, 0), unready, State::Standby},
        {"member, ready", db(9, 0), room(3, 2, 3), State::Ready},
        {"member not found in the slots", db(9, 0), room(3, 2, 0), State::Standby},
        {"member, no slots at all", db(9, 0), Json::object(), State::Standby},
    };
    for (const Case& c : cases) {
        SacredLobbyFlow flow;
        EXPECT_EQ(flow.applyStatus(c.wonderDB, c.roomInfo, kSelf, 0).state, c.state) << c.name;
        // The static lookup must agree with what applyStatus reports for the same reply.
        EXPECT_EQ(SacredLobbyFlow::stateOf(c.wonderDB, c.roomInfo, kSelf), c.state) << c.name;
    }
}

// Feeds one flow the scripts 1, 1, 0, 1, 2. The dialog opens when script 1 first appears and again
// only after a 0 has come between. The countdown length is 0 throughout, so no count mixes in.
TEST(SacredLobbyFlowTest, AMemberOpensTheMatchOncePerMatchAndFollowsTheBattle) {
    SacredLobbyFlow flow;
    flow.startPoll();
    EXPECT_EQ(flow.applyStatus(db(9, 0), room(5, 4, 3, 1), kSelf, 0).script, Script::OpenMatch);
    EXPECT_EQ(flow.applyStatus(db(9, 0), room(5, 4, 3, 1), kSelf, 0).script, Script::None)
        << "two polls of script 1 open it once";
    EXPECT_TRUE(flow.polling());
    EXPECT_EQ(flow.applyStatus(db(9, 0), room(5, 4, 3, 0), kSelf, 0).script, Script::None);
    EXPECT_EQ(flow.applyStatus(db(9, 0), room(5, 4, 3, 1), kSelf, 0).script, Script::OpenMatch)
        << "script 0 in between: a second match in one visit opens it again";
    EXPECT_EQ(flow.applyStatus(db(9, 0), room(5, 4, 3, 2), kSelf, 0).script, Script::FetchBattle);
    EXPECT_FALSE(flow.polling()) << "the battle stops the poll";

    // The captain gets the same scripts 1 and 2 but no action for either, and the poll goes on.
    SacredLobbyFlow captain;
    captain.startPoll();
    EXPECT_EQ(captain.applyStatus(db(7, 1), room(5, 4, 1, 1), kSelf, 0).script, Script::None);
    EXPECT_EQ(captain.applyStatus(db(7, 1), room(5, 4, 1, 2), kSelf, 0).script, Script::None)
        << "the captain's own dialog starts the battle";
    EXPECT_TRUE(captain.polling());
}

TEST(SacredLobbyFlowTest, FiveMarksStartTheCountdownAndACancelStopsIt) {
    SacredLobbyFlow flow;
    // A count needs five marks, and the captain's seat is one of them without a ready flag: 1 + 3
    // = 4 is too few, 1 + 4 = 5 starts it.
    flow.applyStatus(db(7, 1), room(5, 3, 1), kSelf, 10);
    EXPECT_FALSE(flow.counting()) << "the captain and three ready members: four marks";
    flow.applyStatus(db(7, 1), room(5, 4, 1), kSelf, 10);
    ASSERT_TRUE(flow.counting()) << "the captain and four ready members";
    EXPECT_EQ(flow.countdown(), 10);
    EXPECT_TRUE(flow.tickCountdown());
    EXPECT_TRUE(flow.tickCountdown());
    // Two ticks have taken 10 to 8, and this reply offers 10 again. Taking it would restart the
    // count at every poll, and it would never run out.
    flow.applyStatus(db(7, 1), room(5, 4, 1), kSelf, 10);
    EXPECT_EQ(flow.countdown(), 8) << "a later reply does not restart a running count";
    flow.applyStatus(db(7, 1), room(5, 3, 1), kSelf, 10);
    EXPECT_FALSE(flow.counting()) << "a member cancelled: stopped at the next poll";

    // A length of 2 shows both results of a tick: 2 to 1 returns true, 1 to 0 returns false and
    // ends the count.
    flow.applyStatus(db(7, 1), room(5, 4, 1), kSelf, 2);
    EXPECT_TRUE(flow.tickCountdown());
    EXPECT_FALSE(flow.tickCountdown()) << "run out at 0";
    EXPECT_FALSE(flow.counting());

    flow.applyStatus(db(7, 1), room(5, 4, 1), kSelf, 0);
    EXPECT_FALSE(flow.counting()) << "no countdown without startBattleCD";
    flow.applyStatus(db(7, 1), room(5, 4, 1), kSelf, 5);
    ASSERT_TRUE(flow.counting());
    flow.applyStatus(db(0, 0), Json(), kSelf, 5);
    EXPECT_FALSE(flow.counting()) << "leaving the room stops it";

    SacredLobbyFlow member;
    member.applyStatus(db(9, 0), room(5, 4, 3), kSelf, 5);
    ASSERT_TRUE(member.counting());
    // All five marks still stand, so it is script 1 alone that ends this count.
    member.applyStatus(db(9, 0), room(5, 4, 3, 1), kSelf, 5);
    EXPECT_FALSE(member.counting()) << "the matching dialog takes its place";
}

TEST(SacredLobbyFlowTest, TheCaptainsFightNeedsFiveSeatsAllReady) {
    Json oneUnready = room(5, 4, 1);
    // Index 3 is slot 4, a member after the captain.
    oneUnready["data"][3]["ready"] = 0;
    Json gap = room(5, 4, 1);
    // The array keeps five entries while slot 3 is emptied, so the seats have to be counted by who
    // sits in them and not by the array's length.
    gap["data"][2] = Json::object();
    EXPECT_EQ(SacredLobbyFlow::checkFight(room(4, 3, 1)), Fight::NotFull);
    EXPECT_EQ(SacredLobbyFlow::checkFight(gap), Fight::NotFull);
    EXPECT_EQ(SacredLobbyFlow::checkFight(Json()), Fight::NotFull);
    EXPECT_EQ(SacredLobbyFlow::checkFight(oneUnready), Fight::NotReady);
    EXPECT_EQ(SacredLobbyFlow::checkFight(room(5, 4, 1)), Fight::Start) << "the captain needs no ready mark";
}

// A request may go out only while the poll is started and no earlier one is unanswered. statusSent
// and statusDone have to come in pairs, since the guard stays shut until statusDone.
TEST(SacredLobbyFlowTest, NoStatusRequestWhileOneIsOut) {
    SacredLobbyFlow flow;
    EXPECT_FALSE(flow.shouldPoll()) << "not started";
    flow.startPoll();
    EXPECT_TRUE(flow.shouldPoll());
    flow.statusSent();
    EXPECT_FALSE(flow.shouldPoll()) << "a reply held past the next tick: no second request";
    flow.statusDone();
    EXPECT_TRUE(flow.shouldPoll());
    flow.stopPoll();
    EXPECT_FALSE(flow.shouldPoll());
}

}  // namespace
