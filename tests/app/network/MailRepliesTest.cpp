// The mail replies of the server link against the local world's mail acts: the lists come
// whole, reading a mail marks it read in all three lists and shows its attachment only when
// it has one, and a note stores nothing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/network/ServerLinkFixture.h"
#include "managers/ModelBinding.h"
#include "managers/SystemFuncsManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "serviceModel/SelfModel.h"

namespace {

using platform::JsonField;

// Checks how mail replies change the lists kept in the model and when they open a reward dialog.
// One test loads three lists, reads mails from them with different attachments and compares the
// read marks and a dialog counter. The other sends a note full of special characters and inspects
// the request as the world received it. The dialog is replaced by a counter for the lifetime of
// the fixture.
class MailRepliesTest : public ServerLinkFixture {
protected:
    MailRepliesTest() {
        g_clientDB->loadAll();
        singletons.create({&g_systemModelManager, &g_uiHelper});
        ModelBinding::install();
        TipManager::setOpener("STipGetReward", [this](const TipManager::TipArgs&) {
            ++rewardDialogs;
            return platform::Node::create();
        });
    }
    ~MailRepliesTest() override {
        TipManager::setOpener("STipGetReward", nullptr);
        ModelBinding::uninstall();
    }
    // Gives false for a mail that is missing as well as for one that is unread. Kind 3 is the
    // sysMailReward list, the only one with mail 2.
    static bool read(int kind, int64_t mailID) {
        for (const Json& mail : g_selfModel->getMailData(kind))
            if (JsonField::wholeAt(mail, "mailID") == mailID) return JsonField::wholeOr(mail, "isRead", 0) == 1;
        return false;
    }
    int rewardDialogs = 0;
};

TEST_F(MailRepliesTest, ReadingMarksTheMailInEveryListAndOnlyDropsOpenADialog) {
    // Mail 1 is in all three lists, while 2 and 3 are in one each, so marking everywhere can be
    // told from marking too much.
    const Json lists = Json::parse(R"({
        "sysMailText": [{"mailID": 1, "isRead": 0}, {"mailID": 3, "isRead": 0}],
        "roleMail": [{"mailID": 1, "isRead": 0}],
        "sysMailReward": [{"mailID": 1, "isRead": 0}, {"mailID": 2, "isRead": 0}]})");
    Heard listed = answered("GetMailData", "getMailData", Reply::success(lists));
    ASSERT_EQ(listed.replies, 1);
    EXPECT_FALSE(read(1, 1));

    // The reply is empty, so the mail to mark can only be known from the mailID sent with the
    // request.
    ASSERT_EQ(answered("ReadMail", "readMail", Reply::success(Json::object()), {{"mailID", 1}}).replies, 1);
    EXPECT_TRUE(read(1, 1) && read(2, 1) && read(3, 1));
    EXPECT_FALSE(read(1, 3));
    EXPECT_EQ(rewardDialogs, 0) << "no attachment, no dialog";
    ASSERT_EQ(answered("ReadMail", "readMail", Reply::success({{"dropData", Json::array()}}), {{"mailID", 3}}).replies, 1);
    EXPECT_EQ(rewardDialogs, 0) << "an empty attachment, no dialog";
    const Json drops = Json::parse(R"([{"dropType": 0, "objectID": 43001, "objectCount": 100}])");
    ASSERT_EQ(answered("ReadMail", "readMail", Reply::success({{"dropData", drops}}), {{"mailID", 2}}).replies, 1);
    EXPECT_TRUE(read(3, 2));
    // The counter is still 0 before this read, so 1 means that this attachment alone opened a
    // dialog.
    EXPECT_EQ(rewardDialogs, 1);

    Heard note = answered("PostNote", "postNote", Reply::success(Json::object()), {{"recipientID", 8}, {"text", "hi"}});
    EXPECT_EQ(note.replies, 1);
    // The earlier marks are still there after the note, whose reply has no lists to store.
    EXPECT_TRUE(read(1, 1));
}

// A note is the player's text: what looks like another query parameter stays inside it.
TEST_F(MailRepliesTest, ANoteArrivesAtTheWorldByteForByte) {
    // Unescaped, the & would start a new parameter, the + could turn into a space and %41 into A.
    // The last two bytes are one UTF-8 character.
    const std::string note = "see you&uuid=x+1 %41 \xC3\xA9";
    Heard sent;
    send("PostNote", sent, {{"recipientID", 8}, {"text", note}});
    // Waits for either outcome, so a failed request is reported by the next check without running
    // into the time limit.
    ASSERT_TRUE(world.pumpUntil([&] { return sent.replies + sent.failures > 0; }));
    EXPECT_EQ(sent.replies, 1);
    auto request = world.server().lastRequest("postNote");
    ASSERT_TRUE(request);
    EXPECT_TRUE(request->signatureValid);
    // The text is compared after parsing the received parameters, so it has passed through both
    // the JSON and the URL encoding.
    EXPECT_EQ(Json::parse(request->paramsText).value("text", ""), note);
    EXPECT_EQ(request->value("uuid"), uuid) << "the session's own uuid is not overridden";
}

}  // namespace
