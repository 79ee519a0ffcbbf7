// The local world's star chart over the sample tables: only the next star lights, its cost
// leaves the bag, an attribute star drops nothing, a fixed reward drops its object, a chosen
// one the offered count, a pet reward a new pet; the next choices come with the answer;
// every refusal keeps the state.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "devserver/StarAnswers.h"
#include "support/SourceTree.h"

namespace {

using devserver::Reply;
using devserver::StarAnswers;
using platform::Json;

// GoogleTest builds a fresh fixture for each test, so the answers object is loaded anew from
// res/config. The player's state is not kept here: each test makes its own with role() and passes
// it on by reference.
class StarAnswersTest : public ::testing::Test {
protected:
    StarAnswersTest() : answers(platform::test::sourceFolder() + "res/config/") {}
    // star is the last star lit, stones the count of 45051 in the bag, and choose the offer for a
    // chosen-reward star, as object ID to count.
    static Json role(int64_t star, int64_t stones, const Json& choose = Json::object()) {
        return {{"roleDB", {{"roleID", 7}}},
                {"itemDB", {{"45051", stones}}},
                {"starDB", {{"star", star}, {"choose", choose}}}};
    }
    // Changes the caller's state in place, so later checks can read both the reply and the state.
    // A refusal is reported but does not stop the test. The parse is told not to throw, so text
    // that is not JSON gives a discarded value.
    Json light(Json& state, int64_t star, int64_t objectID) {
        Reply reply = answers.answer("active", Json{{"params", {{"starID", star}, {"objectID", objectID}}}}, state);
        EXPECT_EQ(reply.code, "success") << star;
        return Json::parse(reply.dataText, nullptr, false);
    }
    StarAnswers answers;
};

TEST_F(StarAnswersTest, TheNextStarLightsForItsCostWithItsReward) {
    // With nothing lit the next star is 11. Star IDs run page by page with five to a page: 11 to
    // 15, then 21 to 25, then 31 to 35.
    Json state = role(0, 3);
    Json first = light(state, 11, 0);
    EXPECT_EQ(first["starDB"]["star"], 11);
    EXPECT_EQ(first["objectIDExpend"], 45051);
    EXPECT_EQ(first["objectNumExpend"], 1);
    EXPECT_EQ(first["dropDataArr"], Json::array());
    EXPECT_EQ(state["itemDB"]["45051"], 2);
    EXPECT_EQ(first["starDB"]["choose"], Json({{"40531", 2}, {"43001", 5000}, {"45051", 1}}))
        << "the choices of the chart's next chosen-reward star";

    // The only stone is spent, and its bag entry stays with count 0 instead of being removed. The
    // bag held no 40531 before, so the drop has to create that entry.
    Json fixed = role(14, 1);
    // The array is copied out of the temporary that light() returns; a plain reference to the
    // element would dangle after this statement.
    const Json drops = light(fixed, 15, 40531)["dropDataArr"];
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0]["objectID"], 40531);
    EXPECT_EQ(fixed["itemDB"]["40531"], 1);
    EXPECT_EQ(fixed["itemDB"]["45051"], 0);

    // The request names only the object, so the count comes from the offer stored in the state.
    // 43001 is credited as gold in roleDB and not as a bag item.
    Json chosen = role(24, 2, {{"43001", 5000}, {"40531", 2}});
    light(chosen, 25, 43001);
    EXPECT_EQ(chosen["roleDB"]["gold"], 5000);
    EXPECT_EQ(chosen["starDB"]["choose"], Json::object()) << "no chosen-reward star is left";

    Json pet = role(34, 3);
    const Json petDrop = light(pet, 35, 10002)["dropDataArr"][0];
    EXPECT_EQ(petDrop["dropType"], 17);
    // Must stop the test on failure: petDrop is const, and reading a missing key of a const Json
    // is undefined.
    ASSERT_TRUE(petDrop.contains("petID"));
    // The new pet is stored under its own petID written as a string, while its "id" field holds
    // the kind that was asked for, 10002.
    EXPECT_EQ(pet["petDB"][std::to_string(petDrop["petID"].get<int64_t>())]["id"], 10002);
}

TEST_F(StarAnswersTest, RefusalsKeepTheState) {
    struct Case {
        const char* why;
        Json state;
        int64_t star, objectID;
        const char* code;
    };
    // Apart from the row about stones, each row holds five, so a shortage cannot be the cause of
    // its refusal. In the page row 14 is lit, so 15 must come before 21.
    const std::vector<Case> cases = {
        {"a star after the next", role(10, 5), 12, 0, "star_not_next"},
        {"the first of the next page before the fifth", role(14, 5), 21, 0, "star_not_next"},
        {"the chart is complete", role(35, 5), 41, 0, "star_not_next"},
        {"too few stones", role(33, 2), 34, 0, "item_not_enough"},
        {"a reward with an attribute star", role(10, 5), 11, 40531, "star_reward_invalid"},
        {"another object than the fixed reward", role(14, 5), 15, 43001, "star_reward_invalid"},
        {"an object not offered", role(24, 5, {{"40531", 2}}), 25, 45051, "star_reward_invalid"},
    };
    for (const Case& c : cases) {
        // The answer works on its argument directly, so each case gets a copy and the untouched
        // original serves for comparison.
        Json state = c.state;
        Reply reply = answers.answer("active", Json{{"params", {{"starID", c.star}, {"objectID", c.objectID}}}}, state);
        EXPECT_EQ(reply.code, c.code) << c.why;
        EXPECT_EQ(state["starDB"]["star"], c.state["starDB"]["star"]) << c.why;
        EXPECT_EQ(state["itemDB"], c.state["itemDB"]) << c.why;
    }
    Json state = role(0, 1);
    Reply query = answers.answer("query", Json::object(), state);
    // A stored 0 is reported as 10, the number just before the first star, 11.
    EXPECT_EQ(Json::parse(query.dataText)["starDB"]["star"], 10) << "a stored 0 is nothing lit";
}

}  // namespace
