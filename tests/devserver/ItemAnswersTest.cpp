// Opening boxes and packages over a small role and the sample item and reward tables: the
// items are taken, every reward (or the chosen one) is paid once per item opened, each pet,
// piece and relic under a new id, and a refusal leaves the role as it was.
#include "devserver/ItemAnswers.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "support/SourceTree.h"

namespace {

using devserver::ItemAnswers;
using platform::Json;

// Level 20, 100 gold, one pet and one piece already held; boxes of every sort.
Json role() {
    // New IDs are expected above the highest one held, so pet 101 and piece 7 decide what the
    // tests see. There is no holyDB, and level 20 is too low for box 41106.
    return {{"roleDB", {{"level", 20}, {"gold", 100}}},
            {"petDB", {{"101", {{"id", 10001}}}}},
            {"equipDB", {{"7", {{"id", 30001}}}}},
            {"itemDB",
             {{"41101", 3}, {"41102", 30}, {"41103", 5}, {"41104", 2}, {"41105", 1}, {"41106", 1}, {"45505", 2}}}};
}

// The tables are read once, on the first call, and shared by all tests. That works because the
// object is const and everything that changes is in the role each test passes in.
const ItemAnswers& items() {
    static const ItemAnswers answers(platform::test::sourceFolder() + "res/config/");
    return answers;
}

// Sends a request that must succeed and returns its data. The ASSERT macros need a function that
// returns void, so a missing reply is reported with EXPECT and then left by hand before it is
// dereferenced.
Json opened(const char* act, const Json& params, Json& state) {
    auto reply = items().answer(act, params, state);
    EXPECT_TRUE(reply);
    if (!reply) return Json();
    EXPECT_EQ(reply->code, "success") << params.dump();
    return Json::parse(reply->dataText);
}

TEST(ItemAnswersTest, EachBoxPaysEveryRewardOfItsRow) {
    Json state = role();
    // Two gold chests: 1000 gold each, one drop per chest.
    Json data = opened("openBox", {{"itemID", 41101}, {"choose", 0}, {"useNum", 2}, {"notShow", true}}, state);
    EXPECT_EQ(data["boxID"], 41101);
    EXPECT_EQ(data["useNum"], 2);
    const Json gold = {{"dropType", 16}, {"objectID", 43001}, {"objectCount", 1000}};
    // Two chests give two entries of 1000 instead of one of 2000. The role's gold becomes 100 + 2
    // x 1000 = 2100.
    EXPECT_EQ(data["dropData"], Json::array({gold, gold}));
    EXPECT_EQ(state["roleDB"]["gold"], 2100);
    EXPECT_EQ(state["itemDB"]["41101"], 1);
    // Without useNum one box is opened, which takes the last of the three.
    opened("openBox", {{"itemID", 41101}}, state);  // one without a count
    EXPECT_FALSE(state["itemDB"].contains("41101")) << "the last one leaves the bag";

    // A pet crate gives both its rewards: two pets of each kind, each a pet of its own.
    data = opened("openBox", {{"itemID", 41102}, {"choose", 0}, {"useNum", 2}}, state);
    // 2 crates x 2 kinds x 2 pets = 8 entries, each with a count of 1.
    ASSERT_EQ(data["dropData"].size(), 8u);
    // The set would shrink if two pets shared an ID, and the multiset counts how many came of each
    // kind.
    std::set<std::string> ids;
    std::multiset<int64_t> kinds;
    for (const Json& drop : data["dropData"]) {
        EXPECT_EQ(drop["dropType"], 17);
        EXPECT_EQ(drop["objectCount"], 1);
        const std::string id = std::to_string(drop["petID"].get<int64_t>());
        // Checked before indexing, because operator[] on a Json that is not const would add the
        // missing pet as null.
        ASSERT_TRUE(state["petDB"].contains(id));
        EXPECT_EQ(state["petDB"][id]["id"], drop["objectID"]);
        ids.insert(id);
        kinds.insert(drop["objectID"].get<int64_t>());
    }
    EXPECT_EQ(ids.size(), 8u);
    EXPECT_EQ(kinds.count(10001), 4u);
    EXPECT_EQ(kinds.count(10004), 4u);
    EXPECT_EQ(state["itemDB"]["41102"], 28);

    // A package: gold and herbs, under its own id field.
    data = opened("openPkg", {{"itemID", 41104}, {"useNum", 1}}, state);
    EXPECT_EQ(data["packageID"], 41104);
    // The order of the entries matters here, as arrays are compared element by element: gold
    // first, then the herbs.
    EXPECT_EQ(data["dropData"], Json::parse(R"([{"dropType": 16, "objectID": 43001, "objectCount": 2000},
                                                {"dropType": 16, "objectID": 40531, "objectCount": 5}])"));
    // The bag held no herbs before, so the reward has to create the entry.
    EXPECT_EQ(state["itemDB"]["40531"], 5);
    EXPECT_EQ(state["itemDB"]["41104"], 1);
}

TEST(ItemAnswersTest, AChosenRewardIsTheOnlyOnePaidAndGearJoinsItsStoreUnworn) {
    Json state = role();
    // The choice names one reward of the box, and the others are not paid.
    Json data = opened("openBox", {{"itemID", 41103}, {"choose", 6}, {"useNum", 1}, {"notShow", true}}, state);
    ASSERT_EQ(data["dropData"].size(), 3u) << "three pieces of armour, nothing else";
    std::set<int64_t> pieces;
    for (const Json& drop : data["dropData"]) {
        EXPECT_EQ(drop["dropType"], 19);
        EXPECT_EQ(drop["objectID"], 30002);
        const std::string id = std::to_string(drop["equipID"].get<int64_t>());
        EXPECT_EQ(state["equipDB"][id]["id"], 30002);
        EXPECT_EQ(state["equipDB"][id]["owner"], 0);
        pieces.insert(drop["equipID"].get<int64_t>());
    }
    // Piece 7 is the highest held, so the three new ones are numbered 8, 9 and 10.
    EXPECT_EQ(pieces, (std::set<int64_t>{8, 9, 10})) << "above the piece already held";

    data = opened("openBox", {{"itemID", 41103}, {"choose", 5}, {"useNum", 2}}, state);
    EXPECT_EQ(data["dropData"].size(), 4u) << "a pet and a piece, twice";
    // One pet held plus two new ones makes 3, and one piece held plus three from the first opening
    // and two from this one makes 6. The boxes go from 5 to 2.
    EXPECT_EQ(state["petDB"].size(), 3u);
    EXPECT_EQ(state["equipDB"].size(), 6u);
    EXPECT_EQ(state["itemDB"]["41103"], 2);

    // The role starts without a holyDB, so paying the first relic also has to create that store.
    data = opened("openBox", {{"itemID", 41105}}, state);
    ASSERT_EQ(data["dropData"].size(), 1u);
    EXPECT_EQ(data["dropData"][0]["dropType"], 21);
    EXPECT_EQ(state["holyDB"][std::to_string(data["dropData"][0]["holyID"].get<int64_t>())]["id"], 60001);
}

TEST(ItemAnswersTest, AnOpeningTheBoxDoesNotAllowIsRefusedAndChangesNothing) {
    struct Case {
        const char* what;
        const char* act;
        Json params;
        const char* code;
    };
    // Several rows fix which check comes first. 51 boxes are more than the 30 held, yet the code
    // is that of a bad parameter, so the limit per request is tested before the bag. Choice 6 is
    // valid for 41103 in openBox, which shows that openPkg is what refuses it. Box 41106 is held,
    // so only the role's level stands in the way.
    const Case refusals[] = {
        {"more boxes than held", "openBox", {{"itemID", 41101}, {"useNum", 4}}, "item_not_enough"},
        {"a box the role lacks", "openBox", {{"itemID", 40003}}, "item_not_enough"},
        {"more than one request opens", "openBox", {{"itemID", 41102}, {"useNum", 51}}, "common_game_praram"},
        {"a count of 0", "openBox", {{"itemID", 41101}, {"useNum", 0}}, "common_game_praram"},
        {"a negative count", "openPkg", {{"itemID", 41104}, {"useNum", -1}}, "common_game_praram"},
        {"a count that is no number", "openBox", {{"itemID", 41101}, {"useNum", "two"}}, "common_game_praram"},
        {"no item", "openBox", {{"useNum", 1}}, "common_game_praram"},
        {"an item without rewards", "openBox", {{"itemID", 45505}}, "common_game_praram"},
        {"an item without a row", "openPkg", {{"itemID", 49999}}, "common_game_praram"},
        {"a choice on a box that offers none", "openBox", {{"itemID", 41101}, {"choose", 1}}, "common_game_praram"},
        {"no choice on a box that offers one", "openBox", {{"itemID", 41103}, {"choose", 0}}, "common_game_praram"},
        {"a choice the box does not list", "openBox", {{"itemID", 41103}, {"choose", 7}}, "common_game_praram"},
        {"a package cannot choose", "openPkg", {{"itemID", 41103}, {"choose", 6}}, "common_game_praram"},
        {"a box above the role's level", "openBox", {{"itemID", 41106}, {"useNum", 1}}, "item_box_level"},
    };
    for (const Case& c : refusals) {
        SCOPED_TRACE(c.what);
        Json kept = role();
        auto reply = items().answer(c.act, c.params, kept);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->code, c.code);
        // Compared with a newly built role, so neither the bag nor any store may have changed.
        EXPECT_EQ(kept, role());
    }
    // No reply at all is different from a refusal: it means that this class does not handle the
    // request. It happens for a role without roleDB and, below, for an act other than opening.
    Json noRole = {{"itemDB", {{"41101", 1}}}};
    EXPECT_FALSE(items().answer("openBox", {{"itemID", 41101}}, noRole)) << "left to the world's reply";
    Json state = role();
    EXPECT_FALSE(items().answer("useHP", {{"itemID", 41101}}, state));
}

}  // namespace
