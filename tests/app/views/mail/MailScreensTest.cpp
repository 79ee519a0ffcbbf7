// The mail view in the city as a player sees it, on its player tab: an unread note, a read
// note, a won and a lost battle notice, with the red dots of the tabs that hold unread mail;
// and the two note dialogs over it with a note typed.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/tips/MainAns.h"
#include "app/views/CityScreens.h"
#include "app/views/mail/MailSend.h"
#include "app/views/mail/MailView.h"
#include "app/views/mail/SysCell.h"
#include "managers/TipManager.h"
#include "platform/ui/TextField.h"
#include "platform/scene/Sprite.h"
#include "serviceModel/SelfModel.h"

namespace {

using platform::Json;

// Sets up a player and a mailbox with fixed values, opens the city and compares the mail view and
// its two dialogs with stored pictures. The role and mail data go into the self model before the
// city opens, so the screens draw from them from the start. The second test takes both dialog
// pictures over the same player tab, one after the other.
class MailScreens : public CityScreens {
protected:
    void SetUp() override {
        CityScreens::SetUp();
        g_selfModel->getRoleVo() = Json{{"roleName", "Mira"}, {"level", 40}, {"exp", 50}, {"roleID", 7},
                                        {"gold", 1234},       {"mp", 12},    {"hp", 40},  {"diamond", 560}};
        // Times and senders follow from the id: mail 11 is posted 11 × 61 s, or 11 min 11 s, after
        // the base time and comes from player 900011. Each row thus shows a time of its own.
        auto mail = [](int64_t id, int read, const char* text, int mType, Json params, const char* from) {
            return Json{{"mailID", id},        {"isRead", read}, {"text", text},     {"postTime", 1767600000000 + id * 61000},
                        {"mType", mType},      {"params", params}, {"senderID", 900000 + id}, {"senderName", from}};
        };
        g_selfModel->setMailData(
            {{"sysMailText", {{{"mailID", 1}, {"isRead", 1}, {"text", "Welcome"}, {"postTime", 1767600000000}}}},
             {"roleMail",
              {mail(11, 1, "Thanks for the help in the guild copy yesterday!", 1, Json::array(), "Bea"),
               mail(12, 1, "Aldo attacked your energy and lost.", 2, {0, 1}, "Aldo"),
               mail(13, 1, "Cyr took 36 energy from you.", 2, {0, 0}, "Cyr"),
               mail(14, 0, "Want to team up for the league tonight?", 1, Json::array(), "Dana")}},
             {"sysMailReward", {{{"mailID", 21}, {"isRead", 0}, {"text", "Gift"}, {"postTime", 1767600000000}}}}});
        openCity();
    }
    // Returns the first child of the tips layer that has the wanted type, or null when there is
    // none.
    template <class T>
    std::shared_ptr<T> tip() const {
        for (const auto& child : g_tipManager->getTipsLayer()->getChildren())
            if (auto found = std::dynamic_pointer_cast<T>(child)) return found;
        return nullptr;
    }
};

TEST_F(MailScreens, ThePlayersTab) {
    auto view = show<MailView>(MailView::FOLDER, MailView::VIEW);
    ASSERT_TRUE(view);
    view->setCurrentCheckBox(2);
    harness().advance(0.5);
    ASSERT_EQ(view->rows().size(), 4u);
    // The only notice, mail 1, is read, so tab 1 has no dot. Mail 14 and reward 21 are unread and
    // light tabs 2 and 3.
    EXPECT_FALSE(view->redPoint(1)->isVisible());
    EXPECT_TRUE(view->redPoint(2)->isVisible());
    EXPECT_TRUE(view->redPoint(3)->isVisible());
    EXPECT_TRUE(looksLike("mail_players_tab"));
}

TEST_F(MailScreens, TheNoteDialogAndTheReplyDialog) {
    auto view = show<MailView>(MailView::FOLDER, MailView::VIEW);
    ASSERT_TRUE(view);
    view->setCurrentCheckBox(2);
    g_tipManager->showMailSend(Json{{"ID", 900011}, {"name", "Bea"}});
    harness().advance(0.4);
    auto note = tip<MailSend>();
    ASSERT_TRUE(note);
    note->field()->setString("Good luck in the league tonight, see you at the arena afterwards!");
    harness().advance(0.1);
    EXPECT_TRUE(looksLike("mail_note_dialog"));
    // The note dialog is hidden and given 0.4 s to go, so that it does not show in the reply
    // picture.
    note->hide();
    harness().advance(0.4);

    MainAns::installOpener();
    // Unread mail comes first, so row 0 is Dana's mail 14 and row 1 is Bea's mail 11, the one
    // answered here.
    g_tipManager->showMailAns(view->rows()[1]->mail(), Json());
    harness().advance(0.4);
    auto reply = tip<MainAns>();
    // The reply field appears a moment after its dialog, so its visibility is checked before
    // anything is typed.
    ASSERT_TRUE(reply && reply->field()->isVisible());
    reply->field()->setString("You are welcome, any time!");
    harness().advance(0.1);
    EXPECT_TRUE(looksLike("mail_reply_dialog"));
}

}  // namespace
