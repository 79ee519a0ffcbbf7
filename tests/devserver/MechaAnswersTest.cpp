// The local world's outfit acts over the sample role's stored collection (the general
// outfit 100001 at level 3 with two herbs fed, 100005 and the face's own 100003 at level 1,
// nothing worn; 5000 gold, 200 diamonds, six herbs 40531): what each act answers and changes, and
// each refusal with its code and the state as it was.
#include "devserver/MechaAnswers.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/JsonField.h"
#include "support/SourceTree.h"

namespace {

using devserver::MechaAnswers;
using devserver::Reply;
using platform::Json;
using platform::JsonField;

// Each test starts from the sample files, parsed again in the constructor, so a test may edit
// state freely.
class MechaAnswersTest : public ::testing::Test {
protected:
    MechaAnswersTest() : outfits(platform::test::sourceFolder() + "res/config/") {
        const std::string acts = platform::test::sourceFolder() + "tools/devserver/world/acts/";
        // Both files wrap their content in "data". The second one is stored under BLOCK inside the
        // first, which is where the collection is looked up. A file that cannot be opened makes
        // the parse throw.
        state = Json::parse(std::ifstream(acts + "roleInfo.json"))["data"];
        state[MechaAnswers::BLOCK] = Json::parse(std::ifstream(acts + "roleInfoEx.json"))["data"];
    }
    // The act works on state itself and not on a copy, so an unchanged state after a refusal shows
    // that the act checks everything before it writes.
    Reply ask(const char* act, int64_t id) { return outfits.answer(act, {{"mechaId", id}}, state); }
    // An answer without data counts as an empty object, because an empty string is not valid JSON.
    static Json dataOf(const Reply& reply) { return Json::parse(reply.dataText.empty() ? "{}" : reply.dataText); }
    // Returns a reference so that tests can edit an outfit. An id that is not owned would be added
    // as null, so ask only for owned ones.
    Json& outfit(int64_t id) { return state[MechaAnswers::BLOCK][MechaAnswers::COLLECTION][std::to_string(id)]; }
    int64_t role(const char* field) { return JsonField::wholeOr(state["roleDB"], field, 0); }
    int64_t herbs() { return JsonField::wholeOr(state["itemDB"], "40531", 0); }

    MechaAnswers outfits;
    Json state;
};

TEST_F(MechaAnswersTest, TheCollectionIsTheStoredOne) {
    Reply reply = outfits.answer("mechaGetData", Json::object(), state);
    ASSERT_EQ(reply.code, "success");
    EXPECT_EQ(dataOf(reply)["mechaDB"], state[MechaAnswers::BLOCK][MechaAnswers::COLLECTION]);
    EXPECT_EQ(dataOf(reply)["mechaDB"].size(), 3u);
}

TEST_F(MechaAnswersTest, WearingMovesTheWornMark) {
    ASSERT_EQ(ask("mechaUsemecha", 100001).code, "success");
    // 2 marks the worn outfit and 1 an owned one that is not worn.
    EXPECT_EQ(outfit(100001)["state"], 2);
    Reply second = ask("mechaUsemecha", 100003);
    ASSERT_EQ(second.code, "success");
    // Putting on 100003 has to set 100001 back to 1, so that a single outfit is worn. The answer
    // shows both changes.
    EXPECT_EQ(dataOf(second)["mechaDB"]["100001"]["state"], 1);
    EXPECT_EQ(dataOf(second)["mechaDB"]["100003"]["state"], 2);
    EXPECT_EQ(ask("mechaUsemecha", 100003).code, "mecha_already_use");
}

TEST_F(MechaAnswersTest, EnhancingRaisesOneLevelAndChargesTheNextLevelsGoldAndItem) {
    // Quality 3, level 3 to 4: 800 gold and two herbs, both as costs below 0.
    Reply reply = ask("mechaEnhance", 100001);
    ASSERT_EQ(reply.code, "success");
    const Json data = dataOf(reply);
    // Costs are sent as negative numbers, while the role's own gold falls from 5000 to 4200.
    EXPECT_EQ(data["goldExpend"], -800);
    EXPECT_EQ(data["itemExpend"], Json::parse(R"([{"objectID": 40531, "objectCount": -2}])"));
    EXPECT_EQ(data["mechaDB"]["100001"]["level"], 4);
    // The two herbs paid are added to the two fed before. This total is what a decompose gives
    // back.
    EXPECT_EQ(data["mechaDB"]["100001"]["feeds"], Json::parse(R"({"40531": 4})"));
    EXPECT_EQ(role("gold"), 4200);
    EXPECT_EQ(herbs(), 4);
    // Level 1 to 2 needs gold only: nothing fed.
    ASSERT_EQ(ask("mechaEnhance", 100003).code, "success");
    EXPECT_EQ(outfit(100003)["level"], 2);
    EXPECT_TRUE(outfit(100003)["feeds"].empty());
}

TEST_F(MechaAnswersTest, EnhanceRefusalsChangeNothing) {
    struct Case {
        const char* what;
        // Prepares the state for the case; it does nothing where the id alone brings the refusal.
        std::function<void(Json&)> edit;
        int64_t id;
        const char* code;
    };
    // The fifth way to fail, gold and herbs both short, must name gold, which fixes the order of
    // the checks. At role level 1 the cap is 2, below the outfit's level 3.
    const std::vector<Case> cases = {
        {"no such outfit", [](Json&) {}, 100099, "common_game_praram"},
        {"not owned", [](Json&) {}, 100002, "mecha_not_own"},
        {"gold short", [](Json& s) { s["roleDB"]["gold"] = 599; }, 100001, "role_gold_not_enough"},
        {"gold short before items", [](Json& s) { s["roleDB"]["gold"] = 1; s["itemDB"]["40531"] = 0; }, 100001,
         "role_gold_not_enough"},
        {"herbs short", [](Json& s) { s["itemDB"]["40531"] = 1; }, 100001, "item_not_enough"},
        {"twice the role level", [](Json& s) { s["roleDB"]["level"] = 1; }, 100001, "mecha_level_limit"},
        {"top level", [](Json& s) { s[MechaAnswers::BLOCK][MechaAnswers::COLLECTION]["100001"]["level"] = 45; },
         100001, "mecha_level_max"},
    };
    for (const Case& c : cases) {
        c.edit(state);
        // Taken after the edit, so the comparison covers the act alone.
        const Json before = state;
        EXPECT_EQ(ask("mechaEnhance", c.id).code, c.code) << c.what;
        EXPECT_EQ(state, before) << c.what;
        // The edits would otherwise pile up: a role left with 1 gold would answer the herb case
        // with the gold code.
        state = Json::parse(std::ifstream(platform::test::sourceFolder() + "tools/devserver/world/acts/roleInfo.json"))["data"];
        state[MechaAnswers::BLOCK] = Json::parse(
            std::ifstream(platform::test::sourceFolder() + "tools/devserver/world/acts/roleInfoEx.json"))["data"];
    }
    // An id that is not a number and a missing id are both refused as bad parameters.
    EXPECT_EQ(outfits.answer("mechaEnhance", {{"mechaId", "x"}}, state).code, "common_game_praram");
    EXPECT_EQ(outfits.answer("mechaEnhance", Json::object(), state).code, "common_game_praram");
}

TEST_F(MechaAnswersTest, DecomposingReturnsTheFeedsForTheControlPrice) {
    Reply reply = ask("mechaDecompose", 100001);
    ASSERT_EQ(reply.code, "success");
    const Json data = dataOf(reply);
    // The price has a minus sign and the returned herbs below a plus: itemExpend is a signed
    // change here.
    EXPECT_EQ(data["diamondExpend"], -50);
    EXPECT_EQ(data["itemExpend"], Json::parse(R"([{"objectID": 40531, "objectCount": 2}])"));
    EXPECT_EQ(data["mechaDB"]["100001"]["level"], 1);
    EXPECT_TRUE(data["mechaDB"]["100001"]["feeds"].empty());
    EXPECT_EQ(role("diamond"), 150);
    // Six held plus the two fed.
    EXPECT_EQ(herbs(), 8);
    // Now at level 1 it is refused; so is a decompose the diamonds cannot pay.
    EXPECT_EQ(ask("mechaDecompose", 100001).code, "mecha_level_low");
    // The level is raised by hand and the feeds stay empty, so what allows a decompose is the
    // level, not something to give back.
    outfit(100001)["level"] = 2;
    // One diamond short of the price of 50; exactly 50 is enough below and leaves 0.
    state["roleDB"]["diamond"] = 49;
    const Json before = state;
    EXPECT_EQ(ask("mechaDecompose", 100001).code, "role_diamond_not_enough");
    EXPECT_EQ(state, before);
    state["roleDB"]["diamond"] = 50;
    EXPECT_EQ(ask("mechaDecompose", 100001).code, "success");
    EXPECT_EQ(role("diamond"), 0);
}

}  // namespace
