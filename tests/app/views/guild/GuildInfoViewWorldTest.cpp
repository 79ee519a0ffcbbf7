// The members screen against a copy of the sample world whose role (10001, team level 30)
// is in guild 7 "Tide" with a leader (9), two vice leaders (7, 3) and two plain members (5,
// 2). The members tab sorts and fills from the world's answer and each cell shows the
// buttons of the two ranks; kicking, leaving, disbanding, impeaching, editing a notice
// and choosing the emblem ask first or refuse, and what the world stores shows on the
// screen afterwards. The event log opens at its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>

#include "app/components/SourceListView.h"
#include "app/tips/TipConfirm.h"
#include "app/utility/lazy.h"
#include "app/views/guild/GuildApplyCheckCell.h"
#include "app/views/guild/GuildApplyCheckView.h"
#include "app/views/ViewWorldFixture.h"
#include "app/views/guild/GuildInfoView.h"
#include "app/views/guild/GuildInputView.h"
#include "app/views/guild/GuildLogoView.h"
#include "app/views/guild/GuildMemberCell.h"
#include "app/views/guild/GuildMessageCell.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/GuildManager.h"
#include "managers/TipManager.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/ListView.h"
#include "serviceModel/EventNames.h"

namespace {

using platform::Json;

constexpr int64_t kSelf = 10001;
constexpr int64_t kDay = 24 * 3600;

// The level is written as text on purpose, since a reply may carry numbers that way and the cell
// must still show it. A heartbeat of 0 means the member last reported at time 0, which makes a
// leader idle far beyond the impeachment limits.
Json memberRow(int64_t id, const char* name, int64_t rank, int64_t heartbeat = 0) {
    return {{"roleID", id}, {"name", name}, {"rank", rank}, {"face", 1}, {"lvl", "31"}, {"vip", 0},
            {"power", 12000}, {"honor", 300}, {"charge", 20}, {"heartbeat", heartbeat}, {"join_time", 0}};
}

// The guild block of a role of `rank` among `extra` more plain members (ids from 100).
Json guildOf(int64_t rank, int extra = 0, int64_t level = 2, int64_t applyNum = 0) {
    Json rows = Json::array();
    // Oren leads only when the role itself does not, which keeps exactly one leader in the guild.
    if (rank != 2) rows.push_back(memberRow(9, "Oren", 2));
    // Only the first entry spells out the tuple type; the braced entries after it are converted to
    // it.
    for (const auto& [id, name, r] : {std::tuple<int64_t, const char*, int64_t>{7, "Vera", 1}, {3, "Ivo", 1},
                                      {5, "Pip", 0}, {2, "Ada", 0}})
        rows.push_back(memberRow(id, name, r));
    for (int i = 0; i < extra; ++i) rows.push_back(memberRow(100 + i, "Extra", 0));
    // The own row goes in last, so its place on the screen can only come from the sorting.
    rows.push_back(memberRow(kSelf, "Wanderer", rank));
    // member_num is taken from the rows and cannot drift from them: guildOf(1) gives 1 + 4 + 1 =
    // 6, and guildOf(2, 5, 4) gives 4 + 5 + 1 = 10.
    return {{"allianceDB",
             {{"alliance_id", "7"}, {"alliance_name", "Tide"}, {"level", level}, {"exp", 250}, {"symbol", 1},
              {"frame", 1}, {"leader_name", rank == 2 ? "Wanderer" : "Oren"}, {"member_num", rows.size()},
              {"internal_notice", ""}, {"external_notice", "Welcome!"}}},
            {"memberDB", {{"rank", rank}, {"honor", 300}}},
            {"membersDB", rows},
            {"applyNum", applyNum},
            {"signal", Json::object()}};
}

// Drives the members screen through real taps and the world's replies. Most tests follow one path:
// open(), showTab() for the tab, press() on a cell's button, press() on the question's button,
// then a look at the request count, the store and the cells.
class GuildInfoViewWorldTest : public ViewWorldFixture {
protected:
    // The default role is a vice leader, rank 1, with diamonds enough to pay for an impeachment.
    // The guild is captured by copy, so a temporary may be passed.
    explicit GuildInfoViewWorldTest(const Json& guild = guildOf(1))
        : ViewWorldFixture([guild](Json& data) {
              data["roleDB"]["level"] = 30;
              data["roleDB"]["diamond"] = 3000;
              data["guildDB"] = guild;
          }) {}
    // The screen as the hall leaves it: the store holds the world's guild.
    std::shared_ptr<GuildInfoView> open() {
        Heard info;
        send("AllianceInfo", info);
        EXPECT_TRUE(world.pumpUntil([&] { return info.replies == 1; }));
        auto view = openView<GuildInfoView>();
        settle();
        return view;
    }
    void settle() {
        EXPECT_TRUE(world.settle());
        harness().advance(0.5);
    }
    // Switches tab and waits for a new request of the given act, which must be the one that tab
    // sends. Comparing with the earlier count lets a test ask for the same tab twice.
    void showTab(GuildInfoView& view, int tab, const char* act) {
        const size_t before = received(act);
        view.setCurrentCheckBox(tab);
        EXPECT_TRUE(world.pumpUntil([&] { return received(act) > before; }));
        settle();
    }
    // Taps through the harness, so a hidden or missing button fails as it would for a player. A
    // failed ASSERT in here leaves only this helper; the calling test runs on.
    void press(const std::shared_ptr<platform::Node>& button) {
        ASSERT_TRUE(button && button->isVisible());
        ASSERT_TRUE(harness().tap(*button));
        settle();
    }
    // Finds a button in the open question: btn1 only closes, btn2 confirms. Without an open
    // question it returns null, which press() reports as a failure.
    static std::shared_ptr<platform::Node> confirmButton(const char* name) {
        auto tip = tipOf<TipConfirm>();
        return tip ? platform::ui::LayoutReader::find(tip->contentNode(), name) : nullptr;
    }
    static std::vector<int64_t> idsOf(const GuildInfoView& view) {
        std::vector<int64_t> ids;
        for (const auto& cell : view.memberCells()) ids.push_back(cell->roleID());
        return ids;
    }
    // The member's cell, its row scrolled into view.
    static std::shared_ptr<GuildMemberCell> cellOf(const GuildInfoView& view, int64_t id) {
        // Finds the cell by role id and scrolls its row into reach, because press() can only tap
        // what is on screen. Returns null when the id is not listed; the callers that dereference
        // the result at once rely on the row being there.
        const auto& cells = view.memberCells();
        for (size_t i = 0; i < cells.size(); ++i)
            if (cells[i]->roleID() == id) {
                auto list = view.memberList();
                // The height that does not fit into the list, which is the distance it can scroll.
                // If ten rows met a list showing four, it would be six rows: index 3 would ask for
                // 50 percent, and index 8 would be capped at 100.
                const float spare = static_cast<float>(cells.size()) * GuildMemberCell::kHeight -
                                    list->getContentSize().height;
                // When all the rows fit there is nothing to scroll, and the division by spare
                // would have no meaning.
                if (spare > 0)
                    list->jumpToPercentVertical(
                        100 * std::min(spare, static_cast<float>(i) * GuildMemberCell::kHeight) / spare);
                return cells[i];
            }
        return nullptr;
    }
    static std::vector<std::string> shownButtons(const GuildMemberCell& cell) {
        std::vector<std::string> shown;
        // The result follows this list's order, not the order buttonsFor() returns. A leader's
        // view of a member therefore reads btnKick, btnCommand here and btnCommand, btnKick in the
        // table test.
        for (const char* name : {"btnView", "btnLeave", "btnKick", "btnImpeach", "btnCommand"})
            if (auto b = cell.part(name); b && b->isVisible()) shown.push_back(name);
        return shown;
    }
    size_t floated(const std::string& text) const {
        const auto all = floatingTexts();
        return static_cast<size_t>(std::count(all.begin(), all.end(), text));
    }
    // Replays a player's edit in its order: begin, new text, end. The returned shared pointer
    // keeps the editor alive while a chained onOK() closes it. Needs an open editor, otherwise it
    // returns null.
    static std::shared_ptr<GuildInputView> editorWith(const std::string& text) {
        auto editor = tipOf<GuildInputView>();
        if (!editor) return nullptr;
        editor->onEditBegan();
        editor->box()->setText(text);
        editor->onEditEnded();
        return editor;
    }
};

// Checks the order rule by rule: leader 9, vice leaders 3 and 7 by id, then the own row 8 ahead of
// the plain members 2 and 5, although its id is the highest of the three.
TEST(GuildInfoViewSortTest, LeaderThenViceLeadersThenSelfThenRoleIdAsNumbers) {
    std::vector<Json> rows;
    for (const auto& [id, rank] : {std::pair<int64_t, int64_t>{2, 0}, {7, 1}, {5, 0}, {9, 2}, {8, 0}, {3, 1}})
        rows.push_back({{"roleID", id}, {"rank", rank}});
    GuildInfoView::sortMembers(rows, 8);
    std::vector<int64_t> ids;
    for (const Json& row : rows) ids.push_back(row["roleID"]);
    EXPECT_EQ(ids, (std::vector<int64_t>{9, 3, 7, 8, 2, 5}));

    // Written as text the ids and ranks still compare as numbers.
    std::vector<Json> text = {{{"roleID", "10"}, {"rank", "0"}}, {{"roleID", "9"}, {"rank", "0"}},
                              {{"roleID", "11"}, {"rank", "2"}}};
    // An own id of 0 matches no row, so only rank and id count. Compared as text "10" would come
    // before "9"; as numbers 9 comes first.
    GuildInfoView::sortMembers(text, 0);
    EXPECT_EQ(text[0]["roleID"], "11");
    EXPECT_EQ(text[1]["roleID"], "9");
}

TEST(GuildInfoViewSortTest, TheButtonsFollowTheOwnRankAndTheRowsRank) {
    using Shown = std::vector<std::string>;
    // Ranks are 0 for a plain member, 1 for a vice leader and 2 for the leader. The whole vector
    // is compared, so the order of the names counts as well. Vice leaders cannot kick each other,
    // and an own row offers nothing but leaving.
    const struct {
        int64_t own, row;
        bool ownRow;
        Shown shown;
    } cases[] = {
        {0, 0, true, {"btnLeave"}},       {0, 0, false, {"btnView"}},
        {0, 1, false, {"btnView"}},       {0, 2, false, {"btnView", "btnImpeach"}},
        {1, 0, false, {"btnView", "btnKick"}}, {1, 1, true, {"btnLeave"}},
        {1, 1, false, {"btnView"}},       {1, 2, false, {"btnView", "btnImpeach"}},
        {2, 0, false, {"btnCommand", "btnKick"}}, {2, 1, false, {"btnCommand", "btnKick"}},
        {2, 2, true, {"btnLeave"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "own " << c.own << " row " << c.row << (c.ownRow ? " own row" : ""));
        EXPECT_EQ(GuildMemberCell::buttonsFor(c.own, c.row, c.ownRow), c.shown);
    }
}

TEST_F(GuildInfoViewWorldTest, TheInformationTabShowsTheGuildAndTheOfficersButtons) {
    auto view = open();
    EXPECT_TRUE(view->panel()->isVisible());
    EXPECT_EQ(textOf(view->part("lblName")), "Tide");
    // The limit is read from the manager, so the check holds the wording and the count of 6
    // without fixing the limit for level 2.
    EXPECT_EQ(textOf(view->part("lblMember")),
              texts::get(GuildInfoView::kTextMemberCount, 6, g_guildManager->getMaxMemberNum()));
    EXPECT_EQ(textOf(view->part("lblInner")), texts::get(GuildInfoView::kTextNoInner)) << "the empty notice";
    EXPECT_EQ(textOf(view->part("lblOuter")), "Welcome!");
    EXPECT_TRUE(view->part("btnInner")->isVisible());
    EXPECT_TRUE(view->part("btnApply")->isVisible());
    EXPECT_FLOAT_EQ(view->part("btnApply")->getPositionX(), GuildInfoView::kViceApplyX) << "a vice leader's place";
    EXPECT_FALSE(view->part("btnDisband")->isVisible()) << "only the leader disbands";
    EXPECT_FALSE(view->redPoint()->isVisible()) << "no application waits";

    // The award centre's count lights the applicant button's point.
    g_guildManager->setAllianceApplyNum(2);
    g_gameContext->dispatchEvt(Json{{"name", AWARD_CENTER::GET_DATA}, {"data", Json::object()}});
    EXPECT_TRUE(view->redPoint()->isVisible());
}

// The applicant button opens the review; an accepted applicant is a member the members tab
// then lists.
class GuildInfoViewApplicantTest : public GuildInfoViewWorldTest {
protected:
    static Json withApplicant() {
        // The last argument sets applyNum to 1, in step with the single row put into applicantDB
        // below.
        Json guild = guildOf(1, 0, 2, 1);
        guild["applicantDB"] = Json::array({Json{{"apply_id", 41}, {"roleID", 41}, {"name", "Wren"}, {"face", 1},
                                                 {"lvl", 28}, {"vip", 0}, {"power", 9000}}});
        return guild;
    }
    GuildInfoViewApplicantTest() : GuildInfoViewWorldTest(withApplicant()) {}
};

TEST_F(GuildInfoViewApplicantTest, TheApplicantButtonOpensTheReviewAndTheAcceptedApplicantIsListed) {
    auto view = open();
    press(view->part("btnApply"));
    auto review = tipOf<GuildApplyCheckView>();
    ASSERT_TRUE(review) << "the applicant button opens the review";
    // Opening the review asks the world for the applicants; the extra settle lets that answer fill
    // the cells.
    settle();
    ASSERT_EQ(review->cells().size(), 1u);
    press(review->cells().front()->part("btnAccept"));
    EXPECT_TRUE(review->cells().empty());
    // Closes the review only if it is still open, so the test holds whether or not accepting the
    // last applicant closes it.
    if (auto close = tipOf<GuildApplyCheckView>()) close->hide();
    settle();

    showTab(*view, 2, "allianceMembers");
    const auto ids = idsOf(*view);
    EXPECT_NE(std::find(ids.begin(), ids.end(), 41), ids.end()) << "the newcomer is among the members";
    // Six members from the fixture plus the newcomer.
    EXPECT_EQ(ids.size(), 7u);
}

TEST_F(GuildInfoViewWorldTest, TheMembersTabSortsTheWorldsRowsAndEachCellShowsItsButtons) {
    auto view = open();
    showTab(*view, 2, "allianceMembers");
    EXPECT_FALSE(view->panel()->isVisible());
    // The role's id 10001 is higher than 3 and 7, so only the own-row rule can put it ahead of the
    // other vice leaders.
    EXPECT_EQ(idsOf(*view), (std::vector<int64_t>{9, kSelf, 3, 7, 2, 5})) << "the own row first among its rank";
    auto own = cellOf(*view, kSelf);
    ASSERT_TRUE(own && own->isOwn());
    EXPECT_EQ(shownButtons(*own), (std::vector<std::string>{"btnLeave"}));
    EXPECT_EQ(shownButtons(*cellOf(*view, 9)), (std::vector<std::string>{"btnView", "btnImpeach"}));
    EXPECT_EQ(shownButtons(*cellOf(*view, 2)), (std::vector<std::string>{"btnView", "btnKick"}));
    EXPECT_EQ(textOf(own->part("lblOnline")), texts::get(GuildMemberCell::kTextOnline)) << "the world's own report";
    EXPECT_EQ(textOf(cellOf(*view, 2)->part("lblLevel")), texts::get(200011) + ": " "31")
        << "a level written as text";

    // The view button opens the player card with the member and the own guild's name.
    Json shown;
    // Replaces the card's opener with one that records the argument and opens nothing. It holds a
    // reference to the local variable, so it must be removed again before the test ends, as is
    // done right after the tap.
    TipManager::setOpener("FriendInfo", [&shown](const TipManager::TipArgs& args) {
        shown = args.arg("player");
        return nullptr;
    });
    press(cellOf(*view, 3)->part("btnView"));
    TipManager::setOpener("FriendInfo", nullptr);
    EXPECT_EQ(shown.value("ID", Json()), 3);
    EXPECT_EQ(shown.value("name", ""), "Ivo");
    // The default of -1 differs from the expected 0, so a missing interval fails instead of
    // passing unnoticed.
    EXPECT_EQ(shown.value("interval", -1), 0);
    EXPECT_EQ(shown.value("alliance_name", ""), "Tide");
}

TEST_F(GuildInfoViewWorldTest, AKickAskedAndConfirmedRemovesTheRowInPlace) {
    auto view = open();
    showTab(*view, 2, "allianceMembers");
    // Noted before the kick to show afterwards that the row was removed on the screen itself,
    // without asking for the whole list again.
    const size_t lists = received("allianceMembers");
    press(cellOf(*view, 2)->part("btnKick"));
    press(confirmButton("btn1"));
    EXPECT_EQ(received("allianceKick"), 0u) << "the first button only closes";
    // The first answer closed the question without sending, so the kick must be asked a second
    // time.
    press(cellOf(*view, 2)->part("btnKick"));
    press(confirmButton("btn2"));
    EXPECT_EQ(received("allianceKick"), 1u);
    EXPECT_EQ(received("allianceMembers"), lists) << "no new request";
    EXPECT_EQ(idsOf(*view), (std::vector<int64_t>{9, kSelf, 3, 7, 5}));
    EXPECT_EQ(view->memberList()->getItems().size(), 5u);
    // The cells, the list's items and the stored member count must move together: six become five
    // in all three.
    EXPECT_EQ(g_guildManager->getBaseInfo()["member_num"], 5);

    // The world forgot the member too, and logged it: the log shows one row at the top.
    showTab(*view, 2, "allianceMembers");
    EXPECT_EQ(idsOf(*view), (std::vector<int64_t>{9, kSelf, 3, 7, 5}));
    showTab(*view, 3, "allianceRecordEvent");
    ASSERT_EQ(view->events().size(), 1u);
    EXPECT_EQ(view->eventList()->numberOfRows(), 1);
    // One row is shorter than the list, so it stays at the top with no offset. The full log below
    // covers the opposite case.
    EXPECT_EQ(view->eventList()->firstVisibleRow(), (std::pair<int, float>{0, 0.0f}));
}

TEST_F(GuildInfoViewWorldTest, AMemberImpeachesOnlyAfterSevenIdleDaysAndAViceLeaderAfterFive) {
    auto view = open();
    // Read once before the loop. Time that passes during the test only makes the leader idler, so
    // the exact limits still open the question, and the refused cases keep margins of an hour and
    // a minute against it.
    const int64_t now = lazy::nowServerTime();
    // Each rank is tried just below its limit and exactly on it, which shows that the limit itself
    // is already enough: 7 days for a member, 5 for a vice leader.
    const struct {
        int64_t own, idle;
        int refused;  // 0: the diamond question opens
    } cases[] = {
        {0, 7 * kDay - 3600, GuildMemberCell::kTextMemberEarly},
        {0, 7 * kDay, 0},
        {1, 5 * kDay - 60, GuildMemberCell::kTextViceEarly},
        {1, 5 * kDay, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "own " << c.own << " idle " << c.idle);
        // Works on a copy and stores it back, so only the rank changes and the other values of the
        // own record stay.
        Json self = g_guildManager->getSelfInfo();
        self["rank"] = c.own;
        g_guildManager->setSelfInfo(self);
        // The cell is built by hand, outside the list, to choose the leader's idle time freely. It
        // therefore has to be given the view as its delegate before it is used.
        auto cell = platform::ui::create<GuildMemberCell>(memberRow(9, "Oren", 2, now - c.idle));
        cell->setDelegate(view);
        cell->onImpeach();
        if (c.refused) {
            EXPECT_TRUE(showsText(texts::get(c.refused)));
            EXPECT_FALSE(tipOf<TipConfirm>());
        } else {
            ASSERT_TRUE(tipOf<TipConfirm>());
            tipOf<TipConfirm>()->hide();
        }
        // Two seconds let a floating refusal disappear, so that it cannot be mistaken for the next
        // case's.
        harness().advance(2);
    }
    // The questions were only opened and hidden, never confirmed, so nothing may have been sent.
    EXPECT_EQ(received("allianceImpeachment"), 0u);
}

TEST_F(GuildInfoViewWorldTest, AnImpeachmentTheWorldTakesMakesThePlayerLeaderAndAsksForTheMembersAgain) {
    auto view = open();
    showTab(*view, 2, "allianceMembers");  // the world's leader last reported at time 0
    // The tab's own request is already counted here; the wait after the confirmation therefore
    // looks for a further one.
    const size_t lists = received("allianceMembers");
    press(cellOf(*view, 9)->part("btnImpeach"));
    press(confirmButton("btn2"));
    EXPECT_EQ(received("allianceImpeachment"), 1u);
    EXPECT_TRUE(world.pumpUntil([&] { return received("allianceMembers") > lists; }));
    settle();
    EXPECT_EQ(g_guildManager->getSelfInfo()["rank"], 2);
    // Oren is no longer the leader but an ordinary row under the player's command: the impeach
    // button has given way to kick and command.
    EXPECT_EQ(shownButtons(*cellOf(*view, 9)), (std::vector<std::string>{"btnKick", "btnCommand"}))
        << "the cells follow the new rank at once";
    EXPECT_EQ(idsOf(*view).front(), kSelf);
}

TEST_F(GuildInfoViewWorldTest, TheNoticeEditorRefusesUntilATextFitsAndSendsItEncoded) {
    auto view = open();
    press(view->part("btnInner"));
    auto editor = tipOf<GuildInputView>();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->text(), texts::get(GuildInfoView::kTextNoInner)) << "the placeholder it opened with";
    press(editor->part("btnOK"));
    EXPECT_FALSE(tipOf<GuildInputView>()) << "unchanged: closed";
    EXPECT_EQ(received("allianceNotice"), 0u);

    press(view->part("btnInner"));
    // The editor's own line shows the limit too: the floating message is one more.
    const std::string limit40 = texts::get(GuildInputView::kTextLimit, 40);
    // Counted before the OK, because the same wording already stands in the editor. One 'a' over
    // the 40 allowed must add exactly one message.
    const size_t lines = floated(limit40);
    editorWith(std::string(41, 'a'))->onOK();
    EXPECT_EQ(floated(limit40), lines + 1);
    // Two refusals in a row show that a refused text does not block the next check; both messages
    // are counted below.
    editorWith("")->onOK();
    editorWith("")->onOK();
    const std::string empty = texts::get(GuildInputView::kTextEmpty, texts::get(GuildInputView::kTextInnerTitle));
    EXPECT_EQ(floated(empty), 2u) << "each OK checks again";
    ASSERT_TRUE(tipOf<GuildInputView>()) << "a refused text keeps the editor open";
    EXPECT_EQ(received("allianceNotice"), 0u);

    editorWith("Hello there")->onOK();
    settle();
    EXPECT_EQ(received("allianceNotice"), 1u);
    auto sent = world.server().lastRequest("allianceNotice");
    ASSERT_TRUE(sent);
    // The blank is sent as a plus sign, as in form encoding. Searching with the quotation marks
    // makes sure that the whole text matches and not a part of it.
    EXPECT_NE(sent->paramsText.find("\"Hello+there\""), std::string::npos);
    EXPECT_FALSE(tipOf<GuildInputView>());
    EXPECT_EQ(textOf(view->part("lblInner")), "Hello there") << "the panel follows the stored record";

    // The public notice's limit is 20.
    press(view->part("btnOuter"));
    const std::string limit20 = texts::get(GuildInputView::kTextLimit, 20);
    const size_t outerLines = floated(limit20);
    // 21 characters would pass for the officers' notice, so this refusal shows that the limit
    // follows the notice being edited. The request count stays at the 1 from before.
    editorWith(std::string(21, 'b'))->onOK();
    EXPECT_EQ(floated(limit20), outerLines + 1);
    EXPECT_EQ(received("allianceNotice"), 1u);
}

TEST_F(GuildInfoViewWorldTest, ALeaversRowTakesThePlayerToTheGuildList) {
    auto view = open();
    showTab(*view, 2, "allianceMembers");
    press(cellOf(*view, kSelf)->part("btnLeave"));
    press(confirmButton("btn2"));
    EXPECT_EQ(received("allianceLeave"), 1u);
    // After leaving, the store must hold no guild id; the screen change to the guild list is
    // checked from the views the fixture recorded.
    EXPECT_FALSE(g_guildManager->getBaseInfo().contains("alliance_id"));
    ASSERT_FALSE(views.empty());
    EXPECT_EQ(views.back().value("view", ""), "GuildApplyView");
}

class GuildInfoViewLeaderTest : public GuildInfoViewWorldTest {
protected:
    // The role leads: 4 named members, 5 extra ones and the role itself make 10, exactly the
    // number that may still disband.
    GuildInfoViewLeaderTest() : GuildInfoViewWorldTest(guildOf(2, 5, 4)) {}  // 10 members, guild level 4
};

TEST_F(GuildInfoViewLeaderTest, TenMembersMayDisbandButElevenMayNot) {
    auto view = open();
    EXPECT_TRUE(view->part("btnDisband")->isVisible());
    showTab(*view, 2, "allianceMembers");
    auto own = cellOf(*view, kSelf);
    // Changes the count in the client's store alone; the world keeps its 10 members. The refusal
    // tested next is thus the screen's own check.
    const auto members = [](int count) {
        Json base = g_guildManager->getBaseInfo();
        base["member_num"] = count;
        g_guildManager->setBaseInfo(base);
    };
    members(11);
    // For the leader, leaving from the own row meets the same member limit as the disband button,
    // so both ways in are tried with 11.
    own->onLeave();
    EXPECT_TRUE(showsText(texts::get(GuildInfoView::kTextTooMany)));
    EXPECT_FALSE(tipOf<TipConfirm>());
    // The first message must be gone before the second way is tried, because both show the same
    // text.
    harness().advance(2);
    view->onDisband();
    EXPECT_TRUE(showsText(texts::get(GuildInfoView::kTextTooMany)));
    EXPECT_FALSE(tipOf<TipConfirm>());

    members(10);
    view->onDisband();
    settle();
    press(confirmButton("btn2"));
    EXPECT_EQ(received("allianceDisband"), 1u);
    EXPECT_FALSE(g_guildManager->getBaseInfo().contains("alliance_id"));
    EXPECT_EQ(views.back().value("view", ""), "GuildApplyView");
}

TEST_F(GuildInfoViewLeaderTest, TheCommandsPopUpPromotesAndTheListIsAskedAgain) {
    auto view = open();
    showTab(*view, 2, "allianceMembers");
    auto pip = cellOf(*view, 5);
    EXPECT_FALSE(pip->part("popCommand")->isVisible());
    // Pip is a plain member, so the pop-up offers promotion and hides demotion.
    press(pip->part("btnCommand"));
    ASSERT_TRUE(pip->part("popCommand")->isVisible());
    EXPECT_TRUE(pip->part("btnPromote")->isVisible());
    EXPECT_FALSE(pip->part("btnDemote")->isVisible());
    const size_t lists = received("allianceMembers");
    press(pip->part("btnPromote"));
    press(confirmButton("btn2"));
    EXPECT_EQ(received("alliancePromote"), 1u);
    EXPECT_TRUE(world.pumpUntil([&] { return received("allianceMembers") > lists; }));
    settle();
    // The cell is looked up anew, since the list has been filled again and the cell held from
    // before may no longer be the one shown.
    EXPECT_EQ(cellOf(*view, 5)->row()["rank"], 1) << "the world's new rank";
    // With rank 1 Pip (5) moves between 3 and 7 by id; the leader stays first and the plain
    // members follow from 2 to 104.
    EXPECT_EQ(idsOf(*view), (std::vector<int64_t>{kSelf, 3, 5, 7, 2, 100, 101, 102, 103, 104}))
        << "now among the vice leaders";
}

TEST_F(GuildInfoViewLeaderTest, ALockedFrameIsRefusedAndTheChoiceGoesToTheWorld) {
    auto view = open();
    ASSERT_TRUE(harness().tap(*view->part("emblem")));
    settle();
    auto logo = tipOf<GuildLogoView>();
    ASSERT_TRUE(logo);
    // At guild level 4 frame 2 is open while frame 3 needs level 5, so the test has one of each.
    EXPECT_FALSE(logo->part("imgLock2")->isVisible());
    EXPECT_TRUE(logo->part("imgLock3")->isVisible());
    logo->chooseFrame(3);
    EXPECT_TRUE(showsText(texts::get(GuildLogoView::kTextLocked, 5)));
    // A refused choice leaves the frame as it was, here the stored 1.
    EXPECT_EQ(logo->frame(), 1);
    logo->chooseFrame(2);
    logo->chooseSymbol(3);
    // The mark has to move with the choice: set on the new frame and taken off the old one.
    EXPECT_TRUE(logo->part("imgFrameCheck2")->isVisible());
    EXPECT_FALSE(logo->part("imgFrameCheck1")->isVisible());
    press(logo->part("btnOK"));
    EXPECT_EQ(received("allianceSymbol"), 1u);
    EXPECT_FALSE(tipOf<GuildLogoView>());
    EXPECT_EQ(g_guildManager->getBaseInfo()["frame"], 2);
    EXPECT_EQ(g_guildManager->getBaseInfo()["symbol"], 3);
}

TEST_F(GuildInfoViewLeaderTest, AFullEventLogOpensWithItsLastEntryAtTheBottom) {
    // The log maps each event's text to its time: "event 0" gets 1012, the newest, and "event 11"
    // gets 1001, the oldest.
    Json log = Json::object();
    for (int i = 0; i < 12; ++i) log["event " + std::to_string(i)] = 1000 + 12 - i;  // newest first in the reply
    // The canned answer is set before the screen opens, so the tab's request is already met by it.
    // The log is captured by copy, independent of the local variable.
    world.server().onAct("allianceRecordEvent",
                         [log](const Json&, const devserver::Request&) { return devserver::Reply::success(log); });
    auto view = open();
    showTab(*view, 3, "allianceRecordEvent");
    ASSERT_EQ(view->events().size(), 12u);
    EXPECT_EQ(view->events().back().text, "event 0") << "oldest first";
    auto list = view->eventList();
    ASSERT_TRUE(list);
    ASSERT_TRUE(list->rowAt(11)) << "the newest entry is in view";
    // The rows that fit, the first of them offset so that the last ends at the bottom.
    const float height = list->getContentSize().height;
    // Rounded up, so a row that is only partly visible counts. In a list 2.5 rows high three rows
    // would show: the first would be index 9 of 12, pushed up by half a row so that the last ends
    // at the bottom edge.
    const int fits = static_cast<int>(std::ceil(height / GuildInfoView::kLogRowHeight));
    const auto [first, offset] = list->firstVisibleRow();
    EXPECT_EQ(first, 12 - fits);
    EXPECT_NEAR(offset, fits * GuildInfoView::kLogRowHeight - height, 0.5f);
    // Index 11 is the last row and so the newest event, whose time is 1012.
    auto cell = std::dynamic_pointer_cast<GuildMessageCell>(list->cellIn(11));
    ASSERT_TRUE(cell);
    EXPECT_EQ(textOf(cell->part("lblTime")), GuildMessageCell::timeText(1012));
}

}  // namespace
