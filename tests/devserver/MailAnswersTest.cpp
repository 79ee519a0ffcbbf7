// The local world's mail: the three lists, a mail read once pays its attachment once, and
// notes need text and another player; refusals keep the mail.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "devserver/MailAnswers.h"

namespace {

using devserver::MailAnswers;
using devserver::Reply;
using platform::Json;

// Builds a new role on each call, which lets the refusal test compare against a second one. Mail 1
// is a notice without an attachment; mail 2 carries 100 of object 43001, which is paid as gold.
Json role() {
    return {{"roleDB", {{"roleID", 7}, {"gold", 0}}},
            {"mailDB", Json::parse(R"({"sysMailText": [{"mailID": 1, "isRead": 0}], "roleMail": [],
                "sysMailReward": [{"mailID": 2, "isRead": 0,
                                   "dropData": [{"dropType": 0, "objectID": 43001, "objectCount": 100}]}]})")}};
}

TEST(MailAnswersTest, ListsAndAReadMailsAttachmentPaidOnce) {
    // There is no copy in between here: the static answer writes straight into this state.
    Json state = role();
    const Json lists = Json::parse(MailAnswers::answer("getMailData", Json::object(), state).dataText);
    EXPECT_EQ(lists["roleMail"], Json::array());
    EXPECT_EQ(lists["sysMailText"].size(), 1u);

    // A mail is named by its id alone. Mails 1 and 2 lie in different lists, so the answer has to
    // find the right one itself.
    const Json plain = Json::parse(MailAnswers::answer("readMail", Json{{"params", {{"mailID", 1}}}}, state).dataText);
    EXPECT_FALSE(plain.contains("dropData"));
    EXPECT_EQ(state["mailDB"]["sysMailText"][0]["isRead"], 1);
    // Reading again is a success, not a refusal; only the first pass carries dropData. A payment
    // on both passes would leave 200 gold below.
    for (int time = 0; time < 2; ++time) {
        Reply reply = MailAnswers::answer("readMail", Json{{"params", {{"mailID", 2}}}}, state);
        ASSERT_EQ(reply.code, "success");
        EXPECT_EQ(Json::parse(reply.dataText).contains("dropData"), time == 0);
    }
    EXPECT_EQ(state["roleDB"]["gold"], 100);
}

TEST(MailAnswersTest, EveryMailIsAnsweredWithTheFieldsOfItsList) {
    Json state = role();
    // The first mail has every field set, several of them to values other than the defaults; the
    // second has just an id and a text, so the rest must be filled in.
    state["mailDB"]["roleMail"] = Json::parse(R"([
        {"mailID": 5, "isRead": 1, "text": "Good fight", "postTime": 1500000000000, "mType": 2, "params": [0, 1],
         "senderID": 8, "senderName": "Bea"},
        {"mailID": 6, "text": "hi"}])");
    const Json lists = Json::parse(MailAnswers::answer("getMailData", Json::object(), state).dataText);
    EXPECT_EQ(lists["roleMail"][0], state["mailDB"]["roleMail"][0]) << "a whole record as stored";
    EXPECT_EQ(lists["roleMail"][1], Json::parse(R"({"mailID": 6, "isRead": 0, "text": "hi", "postTime": 0, "mType": 1,
        "params": [], "senderID": 0, "senderName": ""})")) << "a player's mail without a kind is a note";
    // The notice in role() stores no text or time; a notice gets fewer default fields than a
    // player's mail.
    EXPECT_EQ(lists["sysMailText"][0], Json::parse(R"({"mailID": 1, "isRead": 0, "text": "", "postTime": 0})"));
    EXPECT_FALSE(lists["sysMailText"][0].contains("senderID")) << "a notice has no sender";
    EXPECT_EQ(lists["sysMailReward"][0]["dropData"].size(), 1u);
    // The defaults belong to the answer only: getMailData must not write them back into the stored
    // mail.
    EXPECT_EQ(state["mailDB"]["roleMail"][1], Json::parse(R"({"mailID": 6, "text": "hi"})")) << "the store is unchanged";
}

TEST(MailAnswersTest, Refusals) {
    // why is printed when a case fails, as several cases share the same act and code.
    struct Case {
        const char* why;
        const char* act;
        Json params;
        const char* code;
    };
    // Two blanks count as no text, recipient 7 is the role itself, and 301 letters are over the
    // allowed length. Apart from the one fault it names, each note is valid.
    const std::vector<Case> cases = {
        {"no such mail", "readMail", {{"mailID", 9}}, "mail_not_exist"},
        {"a note without text", "postNote", {{"recipientID", 8}, {"text", "  "}}, "common_game_praram"},
        {"a note to no one", "postNote", {{"text", "hi"}}, "common_game_praram"},
        {"a note to oneself", "postNote", {{"recipientID", 7}, {"text", "hi"}}, "common_game_praram"},
        {"a note too long", "postNote", {{"recipientID", 8}, {"text", std::string(301, 'a')}}, "common_game_praram"},
    };
    for (const Case& c : cases) {
        // A new role for each case, so that a change made by one cannot hide in the next.
        Json state = role();
        EXPECT_EQ(MailAnswers::answer(c.act, Json{{"params", c.params}}, state).code, c.code) << c.why;
        EXPECT_EQ(state, role()) << c.why;
    }
    // The counterpart to the refusals: the same act succeeds once both the recipient and the text
    // are good.
    Json state = role();
    EXPECT_EQ(MailAnswers::answer("postNote", Json{{"params", {{"recipientID", 8}, {"text", "hi"}}}}, state).code,
              "success");
}

}  // namespace
