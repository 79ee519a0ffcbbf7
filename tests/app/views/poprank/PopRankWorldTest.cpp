// The ranking boards against a copy of the sample world (a role of level 30 among the
// world's four players): each tab asks its board and comes back to where it was scrolled,
// what a row shows (badges, faces, info lines, slogans, the praise button), the info
// panels and the popularity board's reward lines, praising with and without praises left
// and the city's red point, the slogan dialog's weight limit and its text reaching the
// world byte for byte, and the hourly refresh of the open board.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/common/c_Base.h"
#include "app/components/SourceListView.h"
#include "app/components/UIGroup.h"
#include "app/components/UISelectButton.h"
#include "app/views/ViewWorldFixture.h"
#include "app/views/poprank/PopRankCell.h"
#include "app/views/poprank/PopRankView.h"
#include "app/views/poprank/PopSlogan.h"
#include "config/Texts.h"
#include "managers/RankManager.h"
#include "managers/SvrManager.h"
#include "managers/SystemFuncsManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/LocalTime.h"
#include "platform/scene/SpriteFrameCache.h"
#include "platform/ui/Button.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/ImageView.h"
#include "serviceModel/SelfModel.h"

namespace {

using platform::Json;
using platform::JsonField;

// Ids of two players in the sample world. The other two, 900003 and 900004, are written out where
// they are praised.
constexpr int64_t kAldo = 900001, kBea = 900002;

// A second of one day on the device's clock.
int64_t at(int hour, int minute, int second) { return platform::LocalTime::toEpoch(2026, 3, 14, hour, minute, second); }

// Tests use the boards in two ways: with the sample world's own players, or with replies set by
// scriptBoard when a row or a panel needs exact values. The request log is the proof of what the
// view asked and when.
class PopRankWorldTest : public ViewWorldFixture {
protected:
    PopRankWorldTest() : ViewWorldFixture([](Json& data) { data["roleDB"]["level"] = 30; }, {&g_rankManager}) {
        for (const char* sheet : kIconSheets) platform::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet);
        // Requests made while the fixture was set up are dropped, so the lists in the tests start
        // with the view's own first question.
        world.server().clearRequests();
    }
    // The frame cache is a singleton and outlives the test, so the frames loaded in the
    // constructor are taken out again here.
    ~PopRankWorldTest() override { platform::SpriteFrameCache::getInstance().removeSpriteFrames(); }
    static constexpr const char* kIconSheets[] = {"icon/icon.plist", "icon/icon1.plist", "icon/icon2.plist"};
    std::shared_ptr<PopRankView> openBoards() {
        auto view = openView<PopRankView>();
        EXPECT_TRUE(world.settle());
        harness().advance(0.4);  // the rows have slid in
        return view;
    }
    // The board types asked so far, in order.
    std::vector<int64_t> boardsAsked() {
        // A request without a rankType is listed as 0, so it shows up as a mismatch instead of
        // being passed over.
        std::vector<int64_t> types;
        for (const auto& request : world.server().requests())
            if (request.act == "rankGetRank")
                types.push_back(JsonField::wholeOr(Json::parse(request.paramsText), "rankType", 0));
        return types;
    }
    size_t sent(const std::string& act) {
        size_t n = 0;
        // The comparison adds 1 for a matching request and 0 for another.
        for (const auto& request : world.server().requests()) n += request.act == act;
        return n;
    }
    // The index of a tab is also its board type, so tab 2 asks for board 2. A failed ASSERT leaves
    // just this helper, and the calling test goes on.
    void tapTab(PopRankView& view, int tab) {
        ASSERT_TRUE(harness().tap(*view.getGroup()->getButtonByIndex(tab)));
        EXPECT_TRUE(world.settle());
        harness().advance(0.4);
    }
    // The world answers every board with these records, in this order.
    void scriptBoard(const Json& records, int64_t myRank, const Json& luckSeat = Json::array()) {
        // The handler is run after this function has returned, so it captures the records and
        // ranks by value. Calling scriptBoard again puts a new answer in place, which the reward
        // test does for each case.
        world.server().onAct("Rank.rankGetRank", [=](const Json&, const devserver::Request&) {
            // The array of ids carries the order of the places, because the hots object is looked
            // up by id and cannot carry it.
            Json ids = Json::array(), hots = Json::object();
            for (const Json& record : records) {
                ids.push_back(record["ID"]);
                hots[std::to_string(record["ID"].get<int64_t>())] = record;
            }
            // praise and praiseCnt differ on purpose of checking: the panel must show the 3, not
            // the 2.
            return devserver::Reply::success({{"rankArray", ids},
                                              {"hots", hots},
                                              {"myRank", myRank},
                                              {"praise", 3},
                                              {"praiseCnt", 2},
                                              {"praiseArray", Json::array()},
                                              {"luckSeat", luckSeat}});
        });
    }
    // The row of that id on the board shown, scrolled into view as a player would.
    std::shared_ptr<PopRankCell> cellOf(PopRankView& view, int64_t id) {
        // There may be no board yet, so the loop tests the pointer as well as the size.
        const Json* board = g_rankManager->getRankByType(view.getCurrentCheckBox());
        for (size_t i = 0; board && i < board->size(); ++i)
            if (JsonField::wholeOr((*board)[i], "ID", 0) == id) {
                // The row is brought into view before its cell is fetched, and the id check
                // refuses a cell that holds another player. This moves the list, so a test that
                // compares scroll positions must not call cellOf in between.
                view.list()->jumpToRow(int(i), 0);
                auto cell = view.cellAt(int(i));
                return cell && cell->roleID() == id ? cell : nullptr;
            }
        return nullptr;
    }
    // The pointer does not own the dialog. Look it up again after a tap that may close it instead
    // of using the old one.
    static PopSlogan* openDialog() {
        for (const auto& child : g_sceneManager->getTipsLayer()->getChildren())
            if (auto* dialog = c_Base::viewOf<PopSlogan>(child.get())) return dialog;
        return nullptr;
    }
    static std::string shownText(const PopRankCell& cell, const char* name) { return textOf(cell.part(name)); }
    // A part that was not found counts as not visible, so the checks need no null test of their
    // own.
    static bool visible(const platform::NodePtr& node) { return node && node->isVisible(); }
    std::string shownText(const PopRankView& view, const char* name) const { return textOf(view.part(name)); }
    static int64_t ownID() { return g_selfModel->getRoleID(); }
};

TEST_F(PopRankWorldTest, EachTabAsksItsBoardAndComesBackToWhereItWasScrolled) {
    auto view = openBoards();
    ASSERT_TRUE(view);
    EXPECT_EQ(boardsAsked(), (std::vector<int64_t>{1}));
    // The world's four players and the player's own role.
    ASSERT_EQ(view->list()->numberOfRows(), 5);
    // The list stops at row 1 with an offset of 30, so the later comparison covers the position
    // inside a row as well as the row.
    view->list()->jumpToRow(1, 30);
    const auto scrolled = view->list()->firstVisibleRow();
    EXPECT_EQ(scrolled.first, 1);

    // The world answers at once: the tab is chosen without the pumping of a tap to see the
    // list wait for its board.
    view->setCurrentCheckBox(2);
    EXPECT_EQ(view->list()->numberOfRows(), 0) << "the list empties until the board's reply";
    EXPECT_FALSE(visible(view->part("panelRank")));
    EXPECT_TRUE(world.settle());
    harness().advance(0.4);
    EXPECT_EQ(boardsAsked(), (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(view->list()->numberOfRows(), 5);
    EXPECT_EQ(view->list()->firstVisibleRow(), (std::pair<int, float>{0, 0.f})) << "a new tab shows its top";

    tapTab(*view, 3);
    tapTab(*view, 1);
    // Coming back to board 1 asks for it a second time, so the scroll position has to survive a
    // fresh reply, not just a hidden list.
    EXPECT_EQ(boardsAsked(), (std::vector<int64_t>{1, 2, 3, 1}));
    EXPECT_EQ(view->list()->firstVisibleRow(), scrolled) << "board 1 came back where it was left";
    EXPECT_EQ(view->getCurrentCheckBox(), 1);
}

TEST_F(PopRankWorldTest, ARowShowsItsPlaceFaceInfoAndSlogan) {
    // Fields in more replace the defaults of the same name, so each record below names just what
    // sets it apart.
    auto record = [](int64_t id, const Json& more) {
        Json r = {{"ID", id}, {"name", "P" + std::to_string(id)}, {"face", 1}, {"vip", 0}, {"lvl", 20},
                  {"power", 1000}, {"alliance_name", "Tide"}, {"heartbeat", 60}};
        r.update(more);
        return r;
    };
    // The position in the array is the place on the board: record 11 is first and 14 fourth. That
    // is why the checks below use id - 10 as the place.
    Json records = Json::array({record(11, {{"vip", 3}, {"notice", "Hello & more"}}),
                                record(12, {{"face", 8}, {"notice", ""}}),
                                record(13, {{"face", "x"}, {"alliance_name", ""}}),
                                record(14, {{"face", 2}}), record(15, Json::object())});
    // Index 4 is record 15. Without a level it tests the fallback on board 2.
    records[4].erase("lvl");
    // luckSeat holds places, not ids: the 2 marks the second row, which is record 12.
    scriptBoard(records, 2, {2});
    auto view = openBoards();
    ASSERT_TRUE(view);
    auto cell = [&](int64_t id) {
        // A missing row is reported as a failure, and a blank cell is returned so that the checks
        // that follow do not use a null pointer.
        auto found = cellOf(*view, id);
        EXPECT_TRUE(found) << id;
        return found ? found : platform::ui::create<PopRankCell>();
    };
    auto face = [&](int64_t id) { return cell(id)->part<platform::ui::ImageView>("Image_10")->getRenderFile(); };

    for (int64_t id : {11, 12, 13}) {
        auto row = cell(id);
        EXPECT_TRUE(visible(row->part("Image_34"))) << "place " << id - 10 << " has a badge";
        EXPECT_FALSE(visible(row->part("Text_9")));
        // The place is appended as a digit: record 11 gives place 1 and the file public_211.png.
        EXPECT_EQ(row->part<platform::ui::ImageView>("Image_34")->getRenderFile(),
                  "ui/public/public_21" + std::to_string(id - 10) + ".png");
    }
    // From the fourth place on the badge gives way to the number as text.
    EXPECT_FALSE(visible(cell(14)->part("Image_34")));
    EXPECT_EQ(shownText(*cell(14), "Text_9"), "4");

    // The picture of face 1 is taken from record 11, not from a fixed file name. Record 14 with
    // face 2 must differ, which shows that the equal files above are no accident of one picture
    // for all.
    const std::string faceOne = face(11);
    EXPECT_FALSE(faceOne.empty());
    EXPECT_EQ(face(12), faceOne) << "face 8 shows face 1";
    EXPECT_EQ(face(13), faceOne) << "a face that is no number shows face 1";
    EXPECT_NE(face(14), faceOne);

    EXPECT_TRUE(visible(cell(11)->part("vip")));
    EXPECT_EQ(shownText(*cell(11), "Text_47"), "3");
    EXPECT_FALSE(visible(cell(12)->part("vip")));
    EXPECT_TRUE(visible(cell(12)->part("Image_3"))) << "place 2 is a lucky seat";
    EXPECT_FALSE(visible(cell(11)->part("Image_3")));

    // Written as bytes, so the expected labels do not depend on how the source is encoded. The
    // label on board 2 further down ends in a plain ":" instead.
    const std::string colon = "\xEF\xBC\x9A";
    EXPECT_EQ(shownText(*cell(11), "Text_49"), texts::get(200011) + colon + "20");
    EXPECT_EQ(shownText(*cell(11), "Text_49_51"), texts::get(116001) + colon + "Tide");
    EXPECT_EQ(shownText(*cell(13), "Text_49_51"), texts::get(116001) + colon + texts::get(122006));
    EXPECT_EQ(shownText(*cell(11), "Text_65"), "1000");
    EXPECT_EQ(shownText(*cell(11), "Text_64"), texts::get(106016));

    EXPECT_TRUE(visible(cell(11)->part("Image_78")));
    EXPECT_EQ(shownText(*cell(11), "Text_66"), "Hello & more");
    // An empty notice and an absent one are different cases: record 12 has "" and shows the
    // default text, while record 13 has no notice and hides the slogan's image.
    EXPECT_EQ(shownText(*cell(12), "Text_66"), texts::get(111003)) << "an empty slogan";
    EXPECT_FALSE(visible(cell(13)->part("Image_78"))) << "no slogan";
    EXPECT_TRUE(visible(cell(11)->part("Panel_5")));
    EXPECT_FALSE(visible(cell(11)->part("Panel_1")));

    // Board 2 shows the fight power first; a record without a level keeps its guild name.
    tapTab(*view, 2);
    // The scripted reply serves each board type, so record 15 is found here too. Its power of 1000
    // moves into the first info line, and the value that now stands for the level falls back to 0.
    auto last = cellOf(*view, 15);
    ASSERT_TRUE(last);
    EXPECT_EQ(shownText(*last, "Text_49"), texts::get(101033) + colon + "1000");
    EXPECT_EQ(shownText(*last, "Text_49_51"), texts::get(116001) + colon + "Tide");
    EXPECT_EQ(shownText(*last, "Text_64"), texts::get(106019) + ":");
    EXPECT_EQ(shownText(*last, "Text_65"), "0");
}

TEST_F(PopRankWorldTest, ThePortraitOpensThePlayerCardOrSaysItIsYou) {
    Json handed;
    // This replaces what the "FriendInfo" tip opens, so the test can catch the player record
    // handed to the card without building the card.
    TipManager::setOpener("FriendInfo", [&handed](const TipManager::TipArgs& args) {
        handed = args.arg("player");
        return platform::Node::create();
    });
    auto view = openBoards();
    ASSERT_TRUE(view);
    auto aldo = cellOf(*view, kAldo);
    ASSERT_TRUE(aldo);
    ASSERT_TRUE(harness().tap(*aldo->part("icon")));
    const Json& player = handed;
    EXPECT_EQ(player.value("ID", 0), kAldo);
    // The card is given the seconds since the player was seen, as interval, and the record's
    // heartbeat is left out.
    EXPECT_EQ(player.value("interval", -1), 60) << "Aldo was seen a minute ago";
    EXPECT_FALSE(player.contains("heartbeat"));
    // Cleared so that a null after the second tap proves that the opener was not called again.
    handed = Json();
    auto own = cellOf(*view, ownID());
    ASSERT_TRUE(own);
    ASSERT_TRUE(harness().tap(*own->part("icon")));
    EXPECT_TRUE(handed.is_null()) << "no card for the player's own row";
    EXPECT_TRUE(showsText(texts::get(127005)));
    // The opener holds a reference to the local handed, so it has to go before the test returns.
    TipManager::setOpener("FriendInfo", nullptr);
}

TEST_F(PopRankWorldTest, TheInfoPanelsShowThePlaceAndThePopularityRewards) {
    // With no rows and rank 0 the panel must fill itself from the texts for a player without a
    // place.
    scriptBoard(Json::array(), 0);
    auto view = openBoards();
    ASSERT_TRUE(view);
    EXPECT_TRUE(visible(view->part("panelRank")));
    EXPECT_FALSE(visible(view->part("panelPraise")));
    EXPECT_EQ(shownText(*view, "lblPlace"), texts::get(106011) + texts::get(106015));
    // rfind with position 0 can match just at the start, so this checks that the label begins with
    // the text, whatever value follows.
    EXPECT_EQ(shownText(*view, "lblValue").rfind(texts::get(106016), 0), 0u);

    // The first line and count are the reward for the present place, the second pair the next
    // place to reach and its reward.
    struct Case {
        const char* what;
        int64_t myRank;
        std::string line1, count1, line2, count2;
    };
    const std::string place = texts::get(106011), daily = texts::get(106012), next = texts::get(106013);
    // Place 25 earns x3333 and is pointed to place 20 with x5000. Place 4 earns x10000 already,
    // and the goal is place 1 with the same amount. Place 1200 lies beyond the last tier, so it
    // reads like place 0: no reward yet, and 999 as the goal.
    const Case cases[] = {
        {"place 0", 0, texts::get(106010), texts::get(106017), next + "999" + daily, "x1000"},
        {"inside the top tier", 4, place + "4" + daily, "x10000", next + "1" + daily, "x10000"},
        {"beyond the last tier", 1200, texts::get(106010), texts::get(106017), next + "999" + daily, "x1000"},
        {"in a later tier", 25, place + "25" + daily, "x3333", next + "20" + daily, "x5000"},
    };
    for (const Case& c : cases) {
        scriptBoard(Json::array(), c.myRank);
        // Each pass ends on board 1, so this enters board 3 anew and fetches the rank that was
        // just scripted.
        view->setCurrentCheckBox(3);
        EXPECT_TRUE(world.settle());
        EXPECT_FALSE(visible(view->part("panelRank"))) << c.what;
        EXPECT_TRUE(visible(view->part("panelPraise"))) << c.what;
        EXPECT_EQ(shownText(*view, "lblValue3"), texts::get(106014) + "3") << c.what;
        EXPECT_EQ(shownText(*view, "lblLine1"), c.line1) << c.what;
        EXPECT_EQ(shownText(*view, "lblCount1"), c.count1) << c.what;
        // Without a reward there is no amount for the icon to stand beside; that holds for the
        // cases 0 and 1200.
        if (c.myRank == 0 || c.myRank >= 1000) EXPECT_FALSE(visible(view->part("imgIcon1"))) << c.what;
        EXPECT_EQ(shownText(*view, "lblLine2"), c.line2) << c.what;
        EXPECT_EQ(shownText(*view, "lblCount2"), c.count2) << c.what;
        view->setCurrentCheckBox(1);
        EXPECT_TRUE(world.settle());
    }
}

TEST_F(PopRankWorldTest, APraiseMarksTheRowAndTheRedPointFollowsThePraisesLeft) {
    auto view = openBoards();
    ASSERT_TRUE(view);
    EXPECT_EQ(g_rankManager->getPraiseCount(), 5);
    EXPECT_TRUE(g_systemModelManager->isRedPoint(2800));
    // The button must be visible before it is tapped, which fails for a row already praised. The
    // ASSERTs leave just this lambda, so the counts after the calls are what catch a praise that
    // did not happen.
    auto praise = [&](int64_t id) {
        auto cell = cellOf(*view, id);
        ASSERT_TRUE(cell) << id;
        ASSERT_TRUE(visible(cell->part("Button_8"))) << id;
        ASSERT_TRUE(harness().tap(*cell->part("Button_8"))) << id;
        EXPECT_TRUE(world.settle());
        harness().advance(1.0);
    };
    praise(kAldo);
    // The row is looked up again, so the mark is read from the cell the board shows after the
    // reply.
    auto aldo = cellOf(*view, kAldo);
    ASSERT_TRUE(aldo);
    EXPECT_FALSE(visible(aldo->part("Button_8")));
    EXPECT_TRUE(visible(aldo->part("Image_2"))) << "the praised mark after the reply";
    EXPECT_EQ(g_rankManager->getPraiseCount(), 4);
    EXPECT_TRUE(g_systemModelManager->isRedPoint(2800));

    // One praise of the five went to Aldo; these four use up the rest, 5 - 1 - 4 = 0. The player's
    // own row can be praised too.
    for (int64_t id : {kBea, int64_t(900003), int64_t(900004), ownID()}) praise(id);
    EXPECT_EQ(sent("rankPraise"), 5u);
    EXPECT_EQ(g_rankManager->getPraiseCount(), 0);
    EXPECT_FALSE(g_systemModelManager->isRedPoint(2800)) << "no praise left";

    // A board shown with the praised ids forgotten offers the button again; with none left
    // it says so.
    g_rankManager->setPraiseList(Json::array());
    // The board is drawn again with the emptied list, so Bea's row offers its button although she
    // was praised above.
    view->onBoard(1);
    auto bea = cellOf(*view, kBea);
    ASSERT_TRUE(bea);
    ASSERT_TRUE(harness().tap(*bea->part("Button_8")));
    EXPECT_TRUE(world.settle());
    EXPECT_EQ(sent("rankPraise"), 5u) << "refused at 0 without a request";
    EXPECT_TRUE(showsText(texts::get(111002)));
}

TEST_F(PopRankWorldTest, TheSloganDialogWeighsTheTextAndTheWorldKeepsItByteForByte) {
    auto view = openBoards();
    ASSERT_TRUE(view);
    tapTab(*view, 3);
    auto own = cellOf(*view, ownID());
    ASSERT_TRUE(own);
    // On the popularity board the own row has the edit button and its text in place of Panel_5.
    EXPECT_TRUE(visible(own->part("Button_21")));
    EXPECT_TRUE(visible(own->part("Text_2")));
    EXPECT_FALSE(visible(own->part("Panel_5")));
    EXPECT_FALSE(visible(cellOf(*view, kAldo)->part("Button_21"))) << "only the own row edits";

    // One character of three bytes. It shows that the limit counts neither bytes nor characters.
    const std::string wide = "\xE5\xA5\xBD";
    auto times = [](const std::string& piece, int n) {
        std::string text;
        for (int i = 0; i < n; ++i) text += piece;
        return text;
    };
    struct Case {
        const char* what;
        std::string typed;
        bool saved;
        const char* encoded;  // what the request carries; null: not checked
    };
    // The limit is a weight of 30. An ASCII sign weighs 1, so 30 pass and 31 do not; a three-byte
    // character weighs 2, so 15 make 30 and pass, while 16 make 32 and are refused. Counted in
    // bytes, the 15 would be 45.
    const Case cases[] = {
        {"31 ASCII", times("a", 31), false, nullptr},
        {"16 three-byte characters", times(wide, 16), false, nullptr},
        {"30 ASCII", times("a", 30), true, nullptr},
        {"15 three-byte characters", times(wide, 15), true, nullptr},
        {"signs that URLs read", "a&b+c%d =1.5-x_y", true, "a%26b%2Bc%25d+%3D1.5-x%5Fy"},
    };
    for (const Case& c : cases) {
        // Fetched anew in each pass, because a saved slogan is followed by two changes of tab.
        own = cellOf(*view, ownID());
        ASSERT_TRUE(own) << c.what;
        ASSERT_TRUE(harness().tap(*own->part("Button_21"))) << c.what;
        harness().advance(0.4);
        PopSlogan* dialog = openDialog();
        ASSERT_TRUE(dialog) << c.what;
        ASSERT_TRUE(dialog->input());
        dialog->input()->setText(c.typed);
        // Counted before the tap on Button_3, so the difference shows whether this one text was
        // sent.
        const size_t before = sent("rankSetRankNotice");
        ASSERT_TRUE(harness().tap(*dialog->part("Button_3"))) << c.what;
        EXPECT_TRUE(world.settle());
        harness().advance(0.4);
        EXPECT_EQ(sent("rankSetRankNotice"), before + (c.saved ? 1 : 0)) << c.what;
        if (!c.saved) {
            EXPECT_TRUE(showsText(texts::get(111004))) << c.what;
            ASSERT_EQ(openDialog(), dialog) << c.what << ": the dialog stays open";
            // The refused dialog has to be closed here, or the next case would find it instead of
            // its own.
            ASSERT_TRUE(harness().tap(*dialog->part("Button_2")));
            harness().advance(0.4);
            EXPECT_EQ(openDialog(), nullptr) << c.what << ": the cancel button closes it";
            harness().advance(2.5);  // the message has gone
            continue;
        }
        EXPECT_EQ(openDialog(), nullptr) << c.what;
        // The request carries the slogan in URL form: "&" becomes %26, "+" %2B, "%" %25, "=" %3D
        // and "_" %5F, the space becomes "+", and "." and "-" stay. The row and the next board
        // must show the typed text again, so the encoding stays on the way between the two.
        if (c.encoded)
            EXPECT_EQ(Json::parse(world.server().lastRequest("rankSetRankNotice")->paramsText).value("notice", ""),
                      c.encoded);
        own = cellOf(*view, ownID());
        ASSERT_TRUE(own);
        EXPECT_EQ(shownText(*own, "Text_66"), c.typed) << c.what << ": the row shows it";
        // The world shows it back on the next board, byte for byte.
        tapTab(*view, 2);
        // Board 2 was fetched after the save, so this record comes from the world's reply and not
        // from the row that was just edited.
        const Json* record = g_rankManager->getRole(2, ownID());
        ASSERT_TRUE(record);
        EXPECT_EQ(record->value("notice", ""), c.typed) << c.what;
        tapTab(*view, 3);
    }
}

TEST_F(PopRankWorldTest, TheOpenBoardAsksAgainOnTheHoursTenToTwenty) {
    auto view = openBoards();
    ASSERT_TRUE(view);
    struct Case {
        const char* what;
        int64_t before, now;
        size_t asked;
    };
    // A refresh is due when an hour from 10 to 20 begins between two ticks. The hitch goes from
    // 9:59:58 to 10:00:01 and skips 10:00:00 itself, yet must ask once. For midnight one second is
    // added to 23:59:59, which gives the first second of the next day.
    const Case cases[] = {
        {"10:00:00", at(9, 59, 59), at(10, 0, 0), 1},     {"20:00:00", at(19, 59, 59), at(20, 0, 0), 1},
        {"09:00:00", at(8, 59, 59), at(9, 0, 0), 0},      {"21:00:00", at(20, 59, 59), at(21, 0, 0), 0},
        {"a 3 s hitch", at(9, 59, 58), at(10, 0, 1), 1},  {"midnight", at(23, 59, 59), at(23, 59, 59) + 1, 0},
    };
    // Board 2 is opened so that the expected type differs from the board shown first: the refresh
    // must follow the open tab.
    tapTab(*view, 2);
    for (const Case& c : cases) {
        world.server().clearRequests();
        // The view's own tick reads this clock too: it starts at the case's first second.
        g_svrManager->setServerTime(c.before);
        // The first tick gives the view the earlier second and the next one the later. Both come
        // after the log was cleared, so a request made by either is counted.
        view->tick(c.before);
        view->tick(c.now);
        EXPECT_TRUE(world.settle());
        // Round brackets make a list of c.asked entries that are each 2, and an empty one for 0.
        // Braces would make a list of the two numbers.
        EXPECT_EQ(boardsAsked(), std::vector<int64_t>(c.asked, 2)) << c.what;
    }
}

TEST_F(PopRankWorldTest, TheTickIsTheViewsOwnAndEndsWithIt) {
    auto view = openBoards();
    ASSERT_TRUE(view);
    // The list is moved off its top, since a refresh that lost the position would go unnoticed
    // there.
    view->list()->jumpToRow(1, 20);
    const auto scrolled = view->list()->firstVisibleRow();
    world.server().clearRequests();
    // Two seconds before the hour, so 3.5 s of running time pass 11:00:00. The test does not call
    // tick itself; the view's own timer has to do it.
    g_svrManager->setServerTime(at(10, 59, 58));
    harness().advance(3.5);
    EXPECT_TRUE(world.settle());
    EXPECT_EQ(boardsAsked(), (std::vector<int64_t>{1})) << "the tick of 11:00:00";
    EXPECT_EQ(view->list()->firstVisibleRow(), scrolled) << "the refresh keeps the scroll";

    // The test still holds the view, so the object lives on. The silence below must come from its
    // removal from the scene, not from its destruction.
    view->removeFromParent();
    world.server().clearRequests();
    // 12:00:00 is an hour that asks, so a tick still running would leave a request in the log.
    g_svrManager->setServerTime(at(11, 59, 58));
    harness().advance(3.5);
    EXPECT_TRUE(world.settle());
    EXPECT_TRUE(boardsAsked().empty()) << "no tick once the view has gone";
}

}  // namespace
