// The two note dialogs against the world: the note dialog refuses blanks and sends the
// trimmed note, the reply dialog sends what its field holds as typed (a single blank too)
// to the mail's sender; a reply closes them, a refusal leaves them open with their text.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/tips/MainAns.h"
#include "app/views/ViewWorldFixture.h"
#include "app/views/mail/MailSend.h"
#include "config/Texts.h"
#include "managers/TipManager.h"
#include "platform/ui/TextField.h"

namespace {

using platform::Json;

// Opens the note and reply dialogs through the tip manager, types into their fields, taps their
// buttons and then reads two things: the postNote requests that reached the server, and whether
// the dialog is still there. A note given up by the dialog leaves no request, while one refused by
// the world leaves a request and an open dialog. The requests add up over a test, so their counts
// include the earlier presses.
const Json kBea = {{"ID", 900002}, {"name", "Bea"}};
const Json kBeasNote = {{"mailID", 14}, {"isRead", 1}, {"text", "Hello there"}, {"mType", 1},
                        {"senderID", 900002}, {"senderName", "Bea"}};

class MailDialogsWorldTest : public ViewWorldFixture {
protected:
    // The empty function leaves the world's sample data as it is.
    MailDialogsWorldTest() : ViewWorldFixture([](Json&) {}) {
        MainAns::installOpener();  // a test before may have put a stand-in in its place
    }
    // Takes what the tip manager returned, lets 0.35 s pass and then finds the dialog by its type.
    // The result is null if no such dialog is up, so callers assert on it before use.
    template <class T>
    std::shared_ptr<T> opened(const std::shared_ptr<platform::Node>& shown) {
        EXPECT_TRUE(shown);
        harness().advance(0.35);
        return tipOf<T>();
    }
    // Taps, lets the server's answer arrive and then gives a closing dialog 0.35 s to go, so
    // callers can check the outcome at once. A failed ASSERT leaves only this helper; the test
    // itself goes on.
    void press(const std::shared_ptr<platform::Node>& button) {
        ASSERT_TRUE(button && button->isVisible()) << (button ? button->getName() : "no button");
        ASSERT_TRUE(harness().tap(*button)) << button->getName();
        EXPECT_TRUE(world.settle());
        harness().advance(0.35);
    }
    // Collects the parameters of the postNote requests so far, refused ones too, oldest first.
    // Text that does not parse becomes a discarded value instead of throwing.
    std::vector<Json> notes() {
        std::vector<Json> params;
        for (const auto& request : world.server().requests())
            if (request.act == "postNote") params.push_back(Json::parse(request.paramsText, nullptr, false));
        return params;
    }
    // The newest floating text, or an empty string when there is none.
    std::string floated() const {
        const auto all = floatingTexts();
        return all.empty() ? std::string() : all.back();
    }
};

TEST_F(MailDialogsWorldTest, TheNoteDialogNamesTheReceiverAndRefusesBlanks) {
    auto dialog = opened<MailSend>(g_tipManager->showMailSend(kBea));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(textOf(dialog->part("lblMe")), texts::get(MailSend::kTextMe));
    EXPECT_EQ(textOf(dialog->part("lblSay")), texts::get(MailSend::kTextSay));
    EXPECT_EQ(textOf(dialog->part("lblName")), "Bea");
    // Tabs and line breaks count as blank just as spaces do.
    for (const char* blanks : {"", "   ", " \t \n "}) {
        dialog->field()->setString(blanks);
        press(dialog->part("btnSend"));
        EXPECT_EQ(floated(), texts::get(MailSend::kTextEmpty)) << "'" << blanks << "'";
    }
    EXPECT_TRUE(notes().empty());
    // Compares pointers, so a closed and reopened dialog would not pass.
    EXPECT_EQ(tipOf<MailSend>(), dialog) << "the dialog stays open";
}

TEST_F(MailDialogsWorldTest, TheNoteDialogSendsTheTrimmedNoteAndClosesOnTheReply) {
    auto dialog = opened<MailSend>(g_tipManager->showMailSend(kBea));
    ASSERT_TRUE(dialog);
    dialog->field()->setString("  See you at the arena!  ");
    press(dialog->part("btnSend"));
    ASSERT_EQ(notes().size(), 1u);
    // The receiver is the ID of the player the dialog was opened for; only the text is trimmed.
    EXPECT_EQ(notes()[0]["recipientID"], 900002);
    EXPECT_EQ(notes()[0]["text"], "See you at the arena!");
    EXPECT_TRUE(showsText(texts::get(MailSend::kTextSent)));
    EXPECT_EQ(tipOf<MailSend>(), nullptr);
}

TEST_F(MailDialogsWorldTest, ARefusedNoteLeavesTheDialogOpenWithItsText) {
    // The dialog does not check the receiver: ID 0 is sent and turned down by the server. That is
    // why one request is counted although nothing was delivered.
    auto dialog = opened<MailSend>(g_tipManager->showMailSend(Json{{"ID", 0}, {"name", "Nobody"}}));
    ASSERT_TRUE(dialog);
    dialog->field()->setString("hi");
    press(dialog->part("btnSend"));
    EXPECT_EQ(notes().size(), 1u) << "the world refuses a note to no one";
    EXPECT_FALSE(showsText(texts::get(MailSend::kTextSent)));
    EXPECT_EQ(tipOf<MailSend>(), dialog);
    EXPECT_EQ(dialog->field()->getString(), "hi");
    press(dialog->part("btnCancel"));
    EXPECT_EQ(tipOf<MailSend>(), nullptr);
}

TEST_F(MailDialogsWorldTest, TheReplyDialogShowsItsFieldAfterAMomentAndSendsASingleBlank) {
    ASSERT_TRUE(g_tipManager->showMailAns(kBeasNote, Json()));
    auto dialog = tipOf<MainAns>();
    ASSERT_TRUE(dialog && dialog->field());
    // The field is still hidden at 0.15 s and visible at 0.25 s, so it comes up later than the
    // dialog itself.
    harness().advance(0.15);
    EXPECT_FALSE(dialog->field()->isVisible());
    harness().advance(0.1);
    EXPECT_TRUE(dialog->field()->isVisible());
    EXPECT_EQ(dialog->field()->getPlaceHolder(), " ");
    EXPECT_EQ(dialog->field()->getMaxLength(), MainAns::kMaxLength);
    EXPECT_EQ(textOf(dialog->part("lbl_name")), "Bea");
    EXPECT_EQ(textOf(dialog->part("Label_12")), "");

    press(dialog->part("btn_send"));
    // Only a truly empty field is held back. The single blank typed next does go out, and it is
    // the world that refuses it.
    EXPECT_TRUE(notes().empty()) << "an empty field sends nothing";
    dialog->field()->setString(" ");
    press(dialog->part("btn_send"));
    ASSERT_EQ(notes().size(), 1u);
    // The reply goes to the mail's senderID, while the name shown comes from its senderName.
    EXPECT_EQ(notes()[0]["recipientID"], 900002);
    EXPECT_EQ(notes()[0]["text"], " ");
    EXPECT_EQ(tipOf<MainAns>(), dialog) << "the world refuses a blank note: the dialog stays open";
    EXPECT_EQ(dialog->field()->getString(), " ");
}

TEST_F(MailDialogsWorldTest, TheReplyDialogSendsTheNoteAsTypedAndClosesWithoutAMessage) {
    g_tipManager->showMailAns(kBeasNote, Json());
    harness().advance(0.35);
    auto dialog = tipOf<MainAns>();
    ASSERT_TRUE(dialog);
    dialog->field()->setString(" Thanks, Bea ");
    press(dialog->part("btn_send"));
    ASSERT_EQ(notes().size(), 1u);
    // The blanks at both ends survive, where the note dialog would have cut them off.
    EXPECT_EQ(notes()[0]["text"], " Thanks, Bea ");
    EXPECT_EQ(tipOf<MainAns>(), nullptr);
    EXPECT_TRUE(floatingTexts().empty()) << "no message";

    // Opened a second time to show that cancel closes the dialog without sending: the count stays
    // at the one note from before.
    g_tipManager->showMailAns(kBeasNote, Json());
    harness().advance(0.35);
    ASSERT_TRUE(tipOf<MainAns>());
    press(tipOf<MainAns>()->part("btn_cancel"));
    EXPECT_EQ(tipOf<MainAns>(), nullptr);
    EXPECT_EQ(notes().size(), 1u);
}

}  // namespace
