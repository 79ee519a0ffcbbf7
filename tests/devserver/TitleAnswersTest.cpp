// The local world's titles over the sample tables: activation spends the title's item and
// adds it owned, with its end or none; one title worn at a time; a title past its end is
// gone; every refusal keeps the list and the bag.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "devserver/TitleAnswers.h"
#include "support/SourceTree.h"

namespace {

using devserver::Reply;
using devserver::TitleAnswers;
using platform::Json;

// A fixed clock makes every end time an exact number: a title that runs 864000 seconds, ten days,
// ends at 1900864000.
constexpr int64_t kNow = 1'900'000'000;

class TitleAnswersTest : public ::testing::Test {
protected:
    TitleAnswersTest() : answers(platform::test::sourceFolder() + "res/config/") {}
    // Titles lie under roleInfoEx.titleDB, keyed by title ID as a string, and the items that
    // activate them lie in itemDB.
    static Json role(const Json& items = Json::object(), const Json& titles = Json::object()) {
        return {{"roleDB", {{"roleID", 7}}}, {"itemDB", items}, {"roleInfoEx", {{"titleDB", titles}}}};
    }
    // Acts on the caller's state in place and hands back the whole reply, so a test can read a
    // refusal's code as well as a success. The time is a parameter, which lets a test move past a
    // title's end without waiting.
    Reply ask(const std::string& act, Json& state, int64_t title, int64_t now = kNow) {
        return answers.answer(act, Json{{"params", {{"titleID", title}}}}, state, now);
    }
    // For successful replies: the parse throws if the text is not JSON. The list is returned as a
    // copy because the parsed document is gone after the call.
    static Json list(const Reply& reply) { return Json::parse(reply.dataText)["titleDB"]; }
    TitleAnswers answers;
};

TEST_F(TitleAnswersTest, ActivateWearSwapAndTakeOff) {
    // Title 2001 is paid for with item 48006, title 2002 with 48007. The same state runs through
    // the whole test, so each step relies on the ones before it.
    Json state = role({{"48006", 1}, {"48007", 2}});
    Reply permanent = ask("activationTitle", state, 2001);
    ASSERT_EQ(permanent.code, "success");
    EXPECT_EQ(Json::parse(permanent.dataText)["itemId"], 48006);
    EXPECT_EQ(list(permanent)["2001"]["activation_time"], 0);
    EXPECT_EQ(list(permanent)["2001"]["type"], 3) << "a group-20 title without end";
    // State 2 is owned but not worn, state 1 is worn. Activation alone does not put a title on.
    EXPECT_EQ(list(permanent)["2001"]["state"], 2);
    EXPECT_EQ(state["itemDB"]["48006"], 0);
    Reply timed = ask("activationTitle", state, 2002);
    EXPECT_EQ(list(timed)["2002"]["activation_time"], kNow + 864000);

    EXPECT_EQ(list(ask("useTitle", state, 2001))["2001"]["state"], 1);
    // Wearing 2002 takes 2001 off in the same act, from state 1 back to 2, with no takeOffTitle
    // between.
    const Json swapped = list(ask("useTitle", state, 2002));
    EXPECT_EQ(swapped["2001"]["state"], 2);
    EXPECT_EQ(swapped["2002"]["state"], 1);
    EXPECT_EQ(list(ask("takeOffTitle", state, 2002))["2002"]["state"], 2);

    // Past its end the title is gone before the act.
    EXPECT_EQ(ask("useTitle", state, 2002, kNow + 864000).code, "title_not_owned");
    // The end itself counts as past: at exactly kNow + 864000 the title is removed. The removal
    // stays in the state although the act that followed was refused.
    EXPECT_FALSE(state["roleInfoEx"]["titleDB"].contains("2002"));
}

TEST_F(TitleAnswersTest, RefusalsKeepTheListAndTheBag) {
    // 2001 is worn and has no end. Title 1 ends 50 seconds after the time the cases use, so it is
    // not dropped as expired and the list can be compared whole.
    const Json held = {{"2001", {{"title_id", 2001}, {"state", 1}, {"effect", 1}, {"activation_time", 0}}},
                       {"1", {{"title_id", 1}, {"state", 2}, {"effect", 1}, {"activation_time", kNow + 50}}}};
    struct Case {
        const char* why;
        const char* act;
        int64_t title;
        Json items;
        const char* code;
    };
    // Where a row could fail for two reasons, the other is ruled out: the title already held comes
    // with its item in the bag, so only the ownership can refuse it.
    const std::vector<Case> cases = {
        {"no such title", "useTitle", 999, Json::object(), "title_not_exist"},
        {"a title without an item", "activationTitle", 1002, Json::object(), "title_not_exist"},
        {"a title held", "activationTitle", 2001, {{"48006", 1}}, "title_owned"},
        {"without the item", "activationTitle", 2002, Json::object(), "item_not_enough"},
        {"wearing one not held", "useTitle", 2002, Json::object(), "title_not_owned"},
        {"wearing the worn one", "useTitle", 2001, Json::object(), "title_worn"},
        {"taking off one not worn", "takeOffTitle", 1, Json::object(), "title_not_worn"},
    };
    for (const Case& c : cases) {
        // Each case starts from a new role, so nothing carries over from one act to the next.
        Json state = role(c.items, held);
        EXPECT_EQ(ask(c.act, state, c.title).code, c.code) << c.why;
        EXPECT_EQ(state["roleInfoEx"]["titleDB"], held) << c.why;
        EXPECT_EQ(state["itemDB"], c.items) << c.why;
    }
}

}  // namespace
