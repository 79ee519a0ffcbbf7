// The guild list against a copy of the sample world whose role (team level 30, in no
// guild) sees the world's three guilds: "Tide" (7), "Ember" (8) and the full "Granite" (9).
// The list fills from the world's answer, a search shows the one guild found, applying and
// withdrawing change the row and what the world answers next, and the creation dialog
// refuses bad names and short purses before founding a guild that the hall then shows.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/tips/TipConfirm.h"
#include "app/views/ViewWorldFixture.h"
#include "app/views/guild/GuildApplyCell.h"
#include "app/views/guild/GuildApplyView.h"
#include "app/views/guild/GuildCreateView.h"
#include "app/views/guild/GuildMainView.h"
#include "config/Texts.h"
#include "managers/GuildManager.h"
#include "managers/TipManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/ListView.h"

namespace {

using platform::Json;

// gtest builds this fixture anew for each test, so guilds applied to or founded in one test do not
// show up in the next.
class GuildApplyViewWorldTest : public ViewWorldFixture {
protected:
    // The default purse of 1000 lets TEST_F construct the fixture without arguments, and a derived
    // fixture can pass a smaller one. The founding test depends on this number: 1000 less the
    // price of 300 leaves the 700 it expects.
    explicit GuildApplyViewWorldTest(int64_t diamonds = 1000)
        : ViewWorldFixture([diamonds](Json& data) {
              data["roleDB"]["level"] = 30;
              data["roleDB"]["diamond"] = diamonds;
          }) {}
    // Opens the view and returns once its listing has been answered. The request count is taken
    // first, so a second open() in the same test waits for a new listing instead of being
    // satisfied by the earlier one.
    std::shared_ptr<GuildApplyView> open() {
        const size_t before = received("allianceListing");
        auto view = openView<GuildApplyView>();
        EXPECT_TRUE(world.pumpUntil([&] { return received("allianceListing") > before; }));
        EXPECT_TRUE(world.settle());
        harness().advance(0.5);
        return view;
    }
    // Taps the button and lets the world answer what it sent.
    void press(const std::shared_ptr<platform::Node>& button) {
        // A failed ASSERT leaves only this helper, so the calling test goes on after a missing or
        // hidden button. These macros also need a function returning void, which is why press()
        // reports nothing back.
        ASSERT_TRUE(button && button->isVisible());
        ASSERT_TRUE(harness().tap(*button));
        EXPECT_TRUE(world.settle());
        harness().advance(0.3);
    }
    // Finds a row by guild name, so the tests need not know its place in the list. It returns null
    // when no cell carries the name.
    std::shared_ptr<GuildApplyCell> cellOf(const GuildApplyView& view, const std::string& name) {
        for (const auto& cell : view.cells())
            if (cell->row().value("alliance_name", "") == name) return cell;
        return nullptr;
    }
    // A null cell, a missing part and a hidden part all give false. An EXPECT_FALSE on it
    // therefore proves something only where the cell is known to exist.
    static bool shown(const std::shared_ptr<GuildApplyCell>& cell, const char* part) {
        auto node = cell ? cell->part(part) : nullptr;
        return node && node->isVisible();
    }
    std::shared_ptr<TipConfirm> confirm() { return tipOf<TipConfirm>(); }
    // A null tip gives a null button, which press() then reports as a failure instead of
    // dereferencing it.
    static std::shared_ptr<platform::Node> button(const std::shared_ptr<TipConfirm>& tip, const char* name) {
        return tip ? platform::ui::LayoutReader::find(tip->contentNode(), name) : nullptr;
    }
};

TEST_F(GuildApplyViewWorldTest, TheListShowsEachGuildWithTheButtonItsPlacesAndApplicationAllow) {
    auto view = open();
    ASSERT_EQ(view->cells().size(), 3u);
    auto tide = cellOf(*view, "Tide");
    ASSERT_TRUE(tide);
    EXPECT_EQ(textOf(tide->part("lblName")), "Tide");
    EXPECT_EQ(textOf(tide->part("lblLevel")), "Lv.2");
    // The expected text is built from the same key with the world's value filled in, so the test
    // checks the key and the argument and does not break when the wording changes.
    EXPECT_EQ(textOf(tide->part("lblLeader")), texts::get(GuildApplyCell::kTextLeader, "Oren"));
    EXPECT_EQ(textOf(tide->part("lblMember")), texts::get(GuildApplyCell::kTextMembers, 12));
    EXPECT_EQ(textOf(tide->part("lblNotice")), "Friendly guild, daily donations.");

    // The rows fix the cap from both sides: at level 1, 24 members leave room and 25 are full; at
    // level 2, 25 leave room and 30 are full. Being full wins over a pending application, so
    // neither button shows then. The apply_id comes as number or text, and "0" must count as no
    // application.
    const struct {
        const char* why;
        Json row;
        bool full, apply, cancel;
    } cases[] = {
        {"room and no application", {{"level", 1}, {"member_num", 24}, {"apply_id", 0}}, false, true, false},
        {"an application id as text \"0\"", {{"level", 1}, {"member_num", 3}, {"apply_id", "0"}}, false, true, false},
        {"a pending application", {{"level", 1}, {"member_num", 3}, {"apply_id", "12"}}, false, false, true},
        {"full at the level's cap", {{"level", 1}, {"member_num", 25}, {"apply_id", 0}}, true, false, false},
        {"full with a pending application", {{"level", 2}, {"member_num", 30}, {"apply_id", 4}}, true, false, false},
        {"the next level's cap has room", {{"level", 2}, {"member_num", 25}, {"apply_id", 0}}, false, true, false},
    };
    // One cell takes all the rows in turn, so each update must also undo the last one: the full
    // mark set by the fifth row has to be gone again for the sixth.
    auto cell = platform::ui::create<GuildApplyCell>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        cell->updateView(c.row);
        EXPECT_EQ(shown(cell, "imgFull"), c.full);
        EXPECT_EQ(shown(cell, "btnApply"), c.apply);
        EXPECT_EQ(shown(cell, "btnCancel"), c.cancel);
    }
    // This check also proves that the Granite cell exists, which gives the EXPECT_FALSE after it
    // its meaning.
    EXPECT_TRUE(shown(cellOf(*view, "Granite"), "imgFull")) << "the world's full guild";
    EXPECT_FALSE(shown(cellOf(*view, "Granite"), "btnApply"));

    // A listing that says 3 in `tips` floats its notice, as text or number.
    view->onListing({{"list", Json::array()}, {"tips", "3"}});
    // The empty list must remove the three cells that open() left there.
    EXPECT_TRUE(view->cells().empty());
    EXPECT_TRUE(showsText(texts::get(GuildApplyView::kTextTips)));
}

TEST_F(GuildApplyViewWorldTest, ApplyingAndWithdrawingChangeTheRowAndWhatTheWorldAnswers) {
    auto view = open();
    // The same cell is held through both the application and the withdrawal, so it has to change
    // in place for the checks below to see it.
    auto ember = cellOf(*view, "Ember");
    press(ember->part("btnApply"));
    EXPECT_EQ(received("allianceApply"), 1u);
    EXPECT_TRUE(showsText(texts::get(GuildApplyCell::kTextApplied)));
    EXPECT_FALSE(shown(ember, "btnApply"));
    EXPECT_TRUE(shown(ember, "btnCancel"));
    // Ember is the second row. The view's own rows are checked apart from the cell, because the
    // buttons alone would not show that the stored apply_id has changed too.
    EXPECT_GT(view->rows()[1].value("apply_id", 0), 0) << "the screen's row follows";

    // The withdrawal asks; its first button only closes.
    press(ember->part("btnCancel"));
    auto ask = confirm();
    ASSERT_TRUE(ask);
    press(button(ask, "btn1"));
    EXPECT_EQ(received("allianceCancel"), 0u);
    EXPECT_TRUE(shown(ember, "btnCancel"));
    harness().advance(0.3);
    press(ember->part("btnCancel"));
    // The dialog is looked up again because `ask` still points to the first one, which was closed.
    press(button(confirm(), "btn2"));
    // The count covers both questions, so one request means that only the second button sends.
    EXPECT_EQ(received("allianceCancel"), 1u);
    EXPECT_TRUE(showsText(texts::get(GuildApplyCell::kTextCancelled)));
    EXPECT_TRUE(shown(ember, "btnApply"));

    // A list asked for again shows the world's own state: no application left.
    view = open();
    EXPECT_TRUE(shown(cellOf(*view, "Ember"), "btnApply"));
}

TEST_F(GuildApplyViewWorldTest, ASearchShowsTheFirstGuildFoundAndItsCloseBringsTheListBack) {
    auto view = open();
    press(view->searchButton());
    EXPECT_EQ(received("allianceSearch"), 0u) << "an empty box sends nothing";
    EXPECT_TRUE(showsText(texts::get(GuildApplyView::kTextPlaceholder))) << "and floats what it wants";

    view->searchBox()->setString("No body");
    press(view->searchButton());
    EXPECT_EQ(received("allianceSearch"), 1u);
    auto sent = world.server().lastRequest("allianceSearch");
    ASSERT_TRUE(sent);
    // The space in the typed name is there to show the encoding: it must arrive as a plus sign,
    // inside the quotes of the JSON text.
    EXPECT_NE(sent->paramsText.find("\"No+body\""), std::string::npos) << "the typed text goes out encoded";
    EXPECT_FALSE(view->searchCell()) << "nothing found leaves the list as it was";
    EXPECT_TRUE(view->list()->isVisible());

    view->searchBox()->setString("Tide");
    press(view->searchButton());
    ASSERT_TRUE(view->searchCell());
    EXPECT_EQ(textOf(view->searchCell()->part("lblName")), "Tide");
    EXPECT_FALSE(view->list()->isVisible());
    ASSERT_TRUE(view->closeButton());

    // Counted just before the close, so the one extra listing below can only come from closing the
    // search.
    const size_t listings = received("allianceListing");
    press(view->closeButton());
    EXPECT_FALSE(view->searchCell());
    EXPECT_TRUE(view->list()->isVisible());
    EXPECT_EQ(received("allianceListing"), listings + 1);
}

TEST_F(GuildApplyViewWorldTest, SeveralGuildsFoundShowOnlyTheFirst) {
    auto view = open();
    // The reply is handed straight to the view, which gives two matches without needing such
    // guilds in the world.
    view->onSearchReply(Json::array({{{"alliance_name", "First"}, {"level", 1}, {"member_num", 1}},
                                     {{"alliance_name", "Second"}, {"level", 1}, {"member_num", 1}}}));
    ASSERT_TRUE(view->searchCell());
    EXPECT_EQ(textOf(view->searchCell()->part("lblName")), "First");
    size_t results = 0;
    // Each comparison adds 0 or 1. A total of one shows that the second guild did not leave a
    // result node of its own behind the first.
    for (const auto& child : view->getChildren()) results += child->getName() == "searchResult";
    EXPECT_EQ(results, 1u);
}

TEST_F(GuildApplyViewWorldTest, ABadNameFloatsItsTextAndAFoundingLandsInTheHall) {
    auto view = open();
    press(view->createButton());
    auto dialog = tipOf<GuildCreateView>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->price(), 300);
    // Choosing 3 and then 2 shows that the new check mark clears the old one. It also leaves
    // symbol 2 chosen, which the last line of this test expects in the founded guild.
    for (int symbol : {3, 2}) {
        dialog->chooseSymbol(symbol);
        for (int i = 1; i <= GuildCreateView::kSymbols; ++i)
            EXPECT_EQ(dialog->part(("imgCheck" + std::to_string(i)).c_str())->isVisible(), i == symbol);
    }

    dialog->nameBox()->setString("a b");
    press(dialog->part("btnCreate"));
    EXPECT_TRUE(showsText(texts::get(GuildManager::kTextNameInvalid)));
    EXPECT_FALSE(confirm()) << "a refused name asks nothing";

    dialog->nameBox()->setString("Blue");
    press(dialog->part("btnCreate"));
    auto ask = confirm();
    ASSERT_TRUE(ask);
    press(button(ask, "btn2"));
    EXPECT_EQ(received("allianceCreate"), 1u);
    EXPECT_TRUE(showsText(texts::get(GuildCreateView::kTextCreated)));
    EXPECT_EQ(g_selfModel->getDiamond(), 700);
    // back() on an empty container is undefined, so the test has to stop here if no view was
    // recorded.
    ASSERT_FALSE(views.empty());
    EXPECT_EQ(views.back().value("view", ""), "GuildMainView");

    // The test opens the hall itself; the founding is judged above by the recorded view name, and
    // here by what the world answers about the new guild.
    auto hall = openView<GuildMainView>();
    EXPECT_TRUE(world.pumpUntil([&] { return received("allianceInfo") > 0; }));
    EXPECT_TRUE(world.settle());
    EXPECT_EQ(textOf(hall->part("lblName")), "Blue");
    EXPECT_EQ(g_guildManager->getBaseInfo().value("symbol", 0), 2);
}

class GuildApplyViewPoorTest : public GuildApplyViewWorldTest {
protected:
    // A purse of 200 lies below the price of 300, while the rest of the world stays as in the base
    // fixture.
    GuildApplyViewPoorTest() : GuildApplyViewWorldTest(200) {}
};

TEST_F(GuildApplyViewPoorTest, TooFewDiamondsOpenTheTopUpNoticeAndSendNothing) {
    auto view = open();
    press(view->createButton());
    auto dialog = tipOf<GuildCreateView>();
    ASSERT_TRUE(dialog);
    dialog->nameBox()->setString("Blue");
    press(dialog->part("btnCreate"));
    auto notice = confirm();
    ASSERT_TRUE(notice);
    // The notice names the price of 300, not the 100 diamonds that are lacking.
    EXPECT_TRUE(showsText(texts::get(200185, 300)));
    press(button(notice, "btn1"));
    EXPECT_EQ(received("allianceCreate"), 0u);
}

}  // namespace
