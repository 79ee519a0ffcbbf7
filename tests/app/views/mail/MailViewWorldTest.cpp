// The mail view against a copy of the sample world whose role holds mail: the rows of each
// tab as the kind of mail and its state name them, unread first, and what the row's button
// does: a read sent by number that relabels the row, goods that arrive with the reward
// dialog, and the reply dialog on the second tap of a player's mail.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/scenes/CityScene.h"
#include "app/tips/MainAns.h"
#include "app/tips/STipGetReward.h"
#include "app/utility/lazy.h"
#include "app/views/ViewWorldFixture.h"
#include "app/views/mail/MailView.h"
#include "app/views/mail/SysCell.h"
#include "app/components/UIGroup.h"
#include "app/components/UISelectButton.h"
#include "config/Texts.h"
#include "managers/ViewInfo.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "serviceModel/SelfModel.h"

namespace {

using platform::Json;
using platform::JsonField;

// Drives the mail view with real taps against a world whose data holds a known mailbox, and checks
// rows, red dots, requests and gold. Opening the view fetches the mail once, and switching tabs
// works from the stored lists. A tap on a row's button sends a request whose answer changes the
// row, so the tests settle the world before they look and find a row again by its mail id after
// each change.
constexpr int64_t kPosted = 1767600000000;  // milliseconds

// Each mail is posted id seconds after kPosted, so mail 2 is one second later than mail 1. The
// extra fields are merged in last and would replace a basic field of the same name.
Json mail(int64_t id, int read, const char* text, Json more = Json::object()) {
    Json m = {{"mailID", id}, {"isRead", read}, {"text", text}, {"postTime", kPosted + id * 1000}};
    for (const auto& [k, v] : more.items()) m[k] = v;
    return m;
}

// The sender's fields of a player's mail. Type 1 shows as a note and type 2 as a battle; for a
// battle the second entry of params tells the outcome, 1 for won and 0 for lost.
Json sender(int mType, Json params = Json::array()) {
    return {{"mType", mType}, {"params", params}, {"senderID", 900002}, {"senderName", "Bea"}};
}

// Notices: three unread and two read, mixed; players: a read note, a won and a lost battle,
// an unread note; rewards: 300 gold and one whose attachment is empty.
Json mailBlock() {
    return {{"sysMailText", {mail(1, 1, "Old news"), mail(2, 0, "Maintenance at noon"), mail(3, 1, "Older news"),
                             mail(4, 0, "New pets"), mail(5, 0, "Weekend event")}},
            {"roleMail", {mail(11, 1, "Thanks for the help", sender(1)), mail(12, 1, "Bea attacked you", sender(2, {0, 1})),
                          mail(13, 1, "Bea beat you", sender(2, {0, 0})), mail(14, 0, "Hello there", sender(1))}},
            {"sysMailReward",
             {mail(21, 0, "Sorry for the wait",
                   {{"dropData", Json::array({{{"dropType", 0}, {"objectID", 43001}, {"objectCount", 300}}})}}),
              mail(22, 0, "Nothing inside", {{"dropData", Json::array()}})}}};
}

class MailViewWorldTest : public ViewWorldFixture {
protected:
    // The mailbox is written into the world's data before the test body runs, so the view's first
    // request already finds it.
    MailViewWorldTest() : ViewWorldFixture([](Json& data) { data["mailDB"] = mailBlock(); }) {}

    // Settling lets the answer to the mail request arrive before the 0.35 s pass; without it the
    // rows could be read too early.
    std::shared_ptr<MailView> open() {
        auto view = openView<MailView>();
        EXPECT_TRUE(world.settle());
        harness().advance(0.35);
        return view;
    }
    // The index counts from 1, as the view's own tab numbers do.
    void tab(MailView& view, int index) {
        ASSERT_TRUE(harness().tap(*view.getGroup()->getButtonByIndex(index)));
        harness().advance(0.35);
    }
    // After the tap it waits for the server's answer and then for the view to redraw. The result
    // may have replaced the row, so a row pointer taken before a press should not be relied on
    // after it.
    void press(const std::shared_ptr<platform::Node>& button) {
        ASSERT_TRUE(button && button->isVisible()) << (button ? button->getName() : "no button");
        ASSERT_TRUE(harness().tap(*button)) << button->getName();
        EXPECT_TRUE(world.settle());
        harness().advance(0.35);
    }
    // Each row as "kind line | text | button or label | mark".
    static std::vector<std::string> rows(const MailView& view) {
        // Turns the rows into plain strings, top to bottom, so that one comparison covers order,
        // wording and state. An action in square brackets is a button that can be tapped; without
        // them it is the state label.
        std::vector<std::string> lines;
        for (const auto& row : view.rows()) {
            auto button = row->part<platform::ui::Button>("btn_right");
            const std::string action = button->isVisible() ? "[" + button->getTitleText() + "]"
                                                           : textOf(row->part("lbl_state"));
            // Just one of the two may be visible: a row offers an action or states that it is
            // done.
            EXPECT_NE(button->isVisible(), row->part("lbl_state")->isVisible());
            const std::string mark = row->part("img_win")->isVisible()    ? " | won"
                                     : row->part("img_fail")->isVisible() ? " | lost"
                                                                          : "";
            lines.push_back(textOf(row->part("lbl_name")) + " | " + textOf(row->part("lbl_content")) + " | " + action +
                            mark);
        }
        return lines;
    }
    // Finds a row by its mail's id, since positions shift when mail is read. It gives null if the
    // tab on show does not hold that mail, and the tests use the result unchecked, so the right
    // tab has to be open.
    std::shared_ptr<SysCell> rowOf(const MailView& view, int64_t id) {
        for (const auto& row : view.rows())
            if (JsonField::wholeOr(row->mail(), "mailID", 0) == id) return row;
        return nullptr;
    }
    // The parameters of the requests sent for one act, in order and counted from the start of the
    // test. Unparsable text becomes a discarded value rather than an exception.
    std::vector<Json> sentOf(const std::string& act) {
        std::vector<Json> params;
        for (const auto& request : world.server().requests())
            if (request.act == act) params.push_back(Json::parse(request.paramsText, nullptr, false));
        return params;
    }
    static std::string t(int id) { return texts::get(id); }
};

TEST_F(MailViewWorldTest, ItHasItsViewTableRowAndAsksForTheMailWhenItOpens) {
    // The view table has to name the same folder and view as the class constants, and the city has
    // to accept the pair, or the view could not be opened by its table id.
    auto row = g_viewInfo->getViewInfoByID(3100);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->folder, MailView::FOLDER);
    EXPECT_EQ(row->view, MailView::VIEW);
    EXPECT_TRUE(CityScene::canShow(MailView::FOLDER, MailView::VIEW));

    EXPECT_EQ(world.server().requestCount("getMailData"), 0u) << "nothing else asks for the mail";
    auto view = open();
    EXPECT_EQ(world.server().requestCount("getMailData"), 1u);
    EXPECT_EQ(view->getCurrentCheckBox(), 1);
    // Buttons count from 1 and the text table from 0, hence the i - 1.
    for (int i = 1; i <= MailView::kTabs; ++i)
        EXPECT_EQ(view->getGroup()->getButtonByIndex(i)->getLabel()->getString(), t(MailView::kTextTabs[i - 1])) << i;
    // Each tab holds unread mail at the start: notices 2, 4 and 5, player mail 14, and rewards 21
    // and 22.
    EXPECT_TRUE(view->redPoint(1)->isVisible() && view->redPoint(2)->isVisible() && view->redPoint(3)->isVisible());
}

TEST_F(MailViewWorldTest, EachTabShowsItsRowsUnreadFirstInTheServersOrder) {
    auto view = open();
    const std::string notice = t(SysCell::kTextNotice), read = "[" + t(SysCell::kTextRead) + "]";
    // The server sends notices 1 to 5 with 1 and 3 read. Unread first and otherwise in the sent
    // order gives 2, 4, 5, 1, 3.
    EXPECT_EQ(rows(*view), (std::vector<std::string>{notice + " | Maintenance at noon | " + read,
                                                     notice + " | New pets | " + read,
                                                     notice + " | Weekend event | " + read,
                                                     notice + " | Old news | " + t(SysCell::kTextOpened),
                                                     notice + " | Older news | " + t(SysCell::kTextOpened)}));
    tab(*view, 2);
    const std::string note = t(SysCell::kTextNote), battle = t(SysCell::kTextBattle),
                      reply = "[" + t(SysCell::kTextReply) + "]";
    // Only mail 14 is unread, so it moves up from last place. The three read ones keep their order
    // and offer a reply instead, battles included.
    EXPECT_EQ(rows(*view), (std::vector<std::string>{note + " | Hello there | " + read,
                                                     note + " | Thanks for the help | " + reply,
                                                     battle + " | Bea attacked you | " + reply + " | won",
                                                     battle + " | Bea beat you | " + reply + " | lost"}));
    tab(*view, 3);
    const std::string reward = t(SysCell::kTextReward), take = "[" + t(SysCell::kTextTake) + "]";
    // A reward with an empty attachment can be taken like the other; the difference shows only
    // once it is pressed.
    EXPECT_EQ(rows(*view), (std::vector<std::string>{reward + " | Sorry for the wait | " + take,
                                                     reward + " | Nothing inside | " + take}));
    EXPECT_EQ(world.server().requestCount("getMailData"), 1u) << "a tab reads the stored lists";
}

TEST_F(MailViewWorldTest, TheTimeIsThePostTimeInMillisecondsAsLocalDateAndTime) {
    auto view = open();
    // Mail 1 is posted at kPosted plus 1000 ms, which is 08:00:01 on 5 January 2026 in UTC. The
    // fixed texts therefore hold where local time equals UTC.
    EXPECT_EQ(textOf(rowOf(*view, 1)->part("lbl_time")), "2026/01/05  08:00:01");
    EXPECT_EQ(textOf(rowOf(*view, 2)->part("lbl_time")), "2026/01/05  08:00:02") << "1000 more is a second later";
    EXPECT_EQ(textOf(rowOf(*view, 2)->part("lbl_time")), lazy::stamp(double(kPosted + 2000)));
}

TEST_F(MailViewWorldTest, ReadingSendsTheNumberIdAndRelabelsTheRowAmongTheRead) {
    auto view = open();
    press(rowOf(*view, 4)->part("btn_right"));
    const auto sent = sentOf("readMail");
    ASSERT_EQ(sent.size(), 1u);
    // The id has to travel as a whole number, not as a string; the type is checked apart from the
    // value.
    EXPECT_TRUE(sent[0]["mailID"].is_number_integer());
    EXPECT_EQ(sent[0]["mailID"], 4);
    const auto shown = rows(*view);
    ASSERT_EQ(shown.size(), 5u);
    // With mail 4 read, the unread 2 and 5 take rows 0 and 1. Mail 4 follows in row 2, ahead of 1
    // and 3, which were read before.
    EXPECT_EQ(shown[2], t(SysCell::kTextNotice) + " | New pets | " + t(SysCell::kTextOpened))
        << "the read mail follows the unread ones";
    EXPECT_TRUE(view->redPoint(1)->isVisible());
    EXPECT_EQ(tipOf<STipGetReward>(), nullptr) << "a notice carries no goods";

    // The last two unread notices are read, each looked up afresh. Only then does the dot of tab 1
    // go out, while tab 2 keeps its own for mail 14.
    press(rowOf(*view, 2)->part("btn_right"));
    press(rowOf(*view, 5)->part("btn_right"));
    EXPECT_FALSE(view->redPoint(1)->isVisible()) << "no unread notice is left";
    EXPECT_TRUE(view->redPoint(2)->isVisible());
    // A read notice's row has no button left to tap.
    EXPECT_FALSE(rowOf(*view, 5)->part("btn_right")->isVisible());
    EXPECT_EQ(sentOf("readMail").size(), 3u);
}

TEST_F(MailViewWorldTest, RewardGoodsArriveWithTheDialogAndAnEmptyAttachmentShowsNone) {
    auto view = open();
    tab(*view, 3);
    // The gold is noted before any press, so both rewards are measured from the same start: no
    // change after the empty one, 300 more after the other.
    const int64_t gold = g_selfModel->getGold();
    // The empty reward goes first. After reward 21 a dialog would be up, and its absence could no
    // longer be checked.
    press(rowOf(*view, 22)->part("btn_right"));
    EXPECT_EQ(tipOf<STipGetReward>(), nullptr) << "an empty attachment";
    EXPECT_EQ(textOf(rowOf(*view, 22)->part("lbl_state")), t(SysCell::kTextTaken));
    EXPECT_EQ(g_selfModel->getGold(), gold);

    press(rowOf(*view, 21)->part("btn_right"));
    EXPECT_NE(tipOf<STipGetReward>(), nullptr);
    EXPECT_EQ(g_selfModel->getGold(), gold + 300);
    EXPECT_FALSE(rowOf(*view, 21)->part("btn_right")->isVisible());
    EXPECT_EQ(textOf(rowOf(*view, 21)->part("lbl_state")), t(SysCell::kTextTaken));
    // Both rewards are taken by now, so no unread one is left to keep the dot lit.
    EXPECT_FALSE(view->redPoint(3)->isVisible());
    EXPECT_EQ(view->getCurrentCheckBox(), 3) << "the view shows the tab it was on again";
}

TEST_F(MailViewWorldTest, APlayersMailIsReadByTheFirstTapAndAnsweredByTheSecond) {
    auto view = open();
    tab(*view, 2);
    press(rowOf(*view, 14)->part("btn_right"));
    EXPECT_EQ(tipOf<MainAns>(), nullptr) << "the first tap reads";
    EXPECT_EQ(sentOf("readMail").size(), 1u);
    // Mail 14 was the only unread one on this tab.
    EXPECT_FALSE(view->redPoint(2)->isVisible());
    // The row is looked up again, since reading the mail has changed its button from read to
    // reply.
    auto row = rowOf(*view, 14);
    EXPECT_EQ(row->part<platform::ui::Button>("btn_right")->getTitleText(), t(SysCell::kTextReply));
    press(row->part("btn_right"));
    auto reply = tipOf<MainAns>();
    ASSERT_TRUE(reply);
    EXPECT_EQ(textOf(reply->part("lbl_name")), "Bea");
    // The second tap opens the dialog without another readMail, so the count stays at 1.
    EXPECT_EQ(sentOf("readMail").size(), 1u) << "a read mail is not read again";
}

// A refused read changes nothing on the screen: the mail stays unread.
TEST_F(MailViewWorldTest, ARefusedReadLeavesTheMailUnread) {
    auto view = open();
    // Installed after the view has opened and loaded its mail. From here on each readMail is
    // answered with an error.
    world.server().onAct("readMail", [](const Json&, const devserver::Request&) {
        return devserver::Reply::error("mail_not_exist");
    });
    press(rowOf(*view, 2)->part("btn_right"));
    // Mail 2 is still the first row with its read button, as before the tap.
    EXPECT_EQ(rows(*view)[0], t(SysCell::kTextNotice) + " | Maintenance at noon | [" + t(SysCell::kTextRead) + "]");
    // The fallback of -1 keeps a missing field apart from a real 0, so the check passes only if
    // the mail still says unread.
    EXPECT_EQ(JsonField::wholeOr(rowOf(*view, 2)->mail(), "isRead", -1), 0);
}

}  // namespace
