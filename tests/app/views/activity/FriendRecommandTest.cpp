// The referral page: the code and count of the block it was built with, the tiers in the
// order of their states and ids (the block's keys read as numbers), the condition line by
// the kind of tier, and a claim's reply by what the replaced block says of the tier.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/views/ViewWorldFixture.h"
#include "app/views/activity/FriendRecommand.h"
#include "app/views/activity/FriendRecommandCell.h"
#include "app/views/activity/FriendRecommandTip.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/ActivityManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Label.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"

namespace {

using platform::Json;
using platform::JsonField;

// Puts tiers and a promotion block into the store, builds the page from them and reads each cell
// back as one short string such as "3/3 claim +glow". A claim goes to a handler set by answer(),
// whose reply carries a new block; the cell is then judged by its tier's record in that block. The
// fixture gathers requests in sent, page events in heard and help calls in helps, so a test can
// compare them whole at the end.
constexpr int64_t kAct = 4408;

// The numbers follow from the id, so a value on screen can be traced to its tier: tier 3 has count
// 3, level 30 and needs 4. Entries in more overwrite these or add to them.
Json tier(int64_t id, Json more = Json::object()) {
    Json row = {{"ID", id}, {"top", 1}, {"count", id}, {"level", 10 * id}, {"number_of_times", id + 1},
                {"rewardid1", 43501}, {"reward_number1", 10 * id}};
    for (const auto& [key, value] : more.items()) row[key] = value;
    return row;
}

class FriendRecommandTest : public ViewWorldFixture {
protected:
    FriendRecommandTest() : ViewWorldFixture(nullptr, {&g_activityManager}) {
        events = g_gameContext->addEvt(ActivityPage::eventName(kAct), [this](Json& e) { heard.push_back(e["param"]); });
        // Replaces the real opener without asking whether there is one, and captures this fixture,
        // so the destructor has to put the real one back.
        TipManager::setOpener("NewHelpTips", [this](const TipManager::TipArgs& args) {
            helps.push_back({{"titles", args.arg("titles")}, {"contents", args.arg("contents")}});
            return platform::Node::create();
        });
    }
    ~FriendRecommandTest() override {
        c_Base::install();  // the real help dialog again
        if (_page) _page->removeFromParent();
    }

    std::shared_ptr<FriendRecommand> page(const Json& rows, const Json& block) {
        // Both values go into the store before the page is created, because it takes its tiers and
        // its block from there. A null block stands for a role without referral data.
        g_activityManager->setValue("activityCaseConfig", Json{{std::to_string(kAct), rows}});
        g_activityManager->setValue("promotionDB", block);
        if (_page) _page->removeFromParent();
        auto made = platform::ui::create<FriendRecommand>(
            Json{{"activity", kAct}, {"tp", FriendRecommand::kType}, {"name", "Invite"}, {"prompt", "Bring friends."}});
        platform::Director::getInstance().getRunningScene()->addChild(made);
        made->updateView();
        _page = made;
        harness().advance(1);
        return made;
    }
    static std::vector<int64_t> order(const FriendRecommand& view) {
        std::vector<int64_t> ids;
        for (const Json& row : view.rows()) ids.push_back(JsonField::wholeOr(row, "ID", 0));
        return ids;
    }
    static std::shared_ptr<FriendRecommandCell> cellOf(const FriendRecommand& view, int64_t id) {
        // A node of another class is passed over. The id is used because the cells' places depend
        // on the tiers' states.
        for (const auto& node : view.cells())
            if (auto cell = std::dynamic_pointer_cast<FriendRecommandCell>(node); cell && JsonField::wholeOr(cell->row(), "ID", 0) == id)
                return cell;
        return nullptr;
    }
    // What a tier shows: its progress, then the claim button (enabled or not, with its
    // glow) or the taken label.
    static std::string shows(const FriendRecommandCell& cell) {
        // Progress reads as the record's v over the tier's number_of_times: v 3 for tier 2 gives
        // "3/3". If button and label were both visible, both would appear in the string and the
        // comparison would fail.
        std::string what = textOf(cell.part("lblProgress"));
        auto draw = cell.part<platform::ui::Button>("btnDraw");
        if (draw->isVisible()) {
            what += draw->isEnabled() ? " claim" : " disabled";
            if (draw->getChildByName(FriendRecommandCell::kGlowName)) what += " +glow";
        }
        if (cell.part("lblDraw")->isVisible()) what += " " + textOf(cell.part("lblDraw"));
        return what;
    }
    static std::string piece(const std::shared_ptr<FriendRecommandCell>& cell, const char* name) {
        // A missing label gives "?", so it cannot pass for a label whose text is empty, which the
        // third kind of tier expects.
        auto label = std::dynamic_pointer_cast<platform::Label>(platform::ui::LayoutReader::find(cell, name));
        return label ? label->getString() : "?";
    }
    void answer(const Json& data, const std::string& code = "success") {
        // Takes the place of the world's own handling of the claim. Each request is noted before
        // the answer is chosen, so refused claims appear in sent too, and data is ignored when the
        // code is not success.
        world.server().onAct("Activity.takePromotionGift", [this, data, code](const Json& params, const devserver::Request&) {
            sent.push_back({{"actID", params["actID"]}, {"promotionID", params["promotionID"]}});
            return code == "success" ? devserver::Reply::success(data) : devserver::Reply::error(code);
        });
    }

    std::vector<Json> heard, helps, sent;
    platform::Registration events;
    std::shared_ptr<platform::Node> _page;
};

TEST_F(FriendRecommandTest, TiersShowClaimableThenNotReachedThenTakenEachByIdWhateverTheirRowOrder) {
    const Json block = {{"code", "P20001"}, {"friendCount", 4},
                        {"data", {{"1", {{"s", 2}, {"v", 2}}}, {"2", {{"s", 1}, {"v", 3}}}, {"3", {{"s", 0}, {"v", 1}}},
                                  {"5", {{"s", 1}, {"v", 6}}}, {"6", {{"s", 7}, {"v", 7}}}}}};
    // The same tiers under keys that put them in other orders.
    const std::vector<std::vector<const char*>> keyings = {{"a", "b", "c", "d", "e", "f"}, {"f", "e", "d", "c", "b", "a"},
                                                           {"c", "a", "f", "b", "e", "d"}};
    for (const auto& keys : keyings) {
        Json rows = Json::object();
        // Tier id sits under key number id - 1 of the keying, so the second keying puts tier 1
        // under "f" and tier 6 under "a".
        for (int64_t id = 1; id <= 6; ++id) rows[keys[size_t(id - 1)]] = tier(id);
        auto view = page(rows, block);
        // 2 and 5 have state 1; 3 has state 0 and 4 has no record, which counts the same; 1 has
        // state 2 and 6 the unknown state 7, which ranks with the taken ones. Within each of the
        // three sets the lower id comes first.
        EXPECT_EQ(order(*view), (std::vector<int64_t>{2, 5, 3, 4, 1, 6})) << rows.dump();
    }
    // Goes on with the page of the last keying, as the cells must show the same whatever the keys
    // were.
    auto view = _page ? std::dynamic_pointer_cast<FriendRecommand>(_page) : nullptr;
    ASSERT_TRUE(view);
    struct Case {
        int64_t id;
        const char* shown;
    };
    for (const Case& c : std::vector<Case>{{2, "3/3 claim +glow"},
                                           {5, "6/6 claim +glow"},
                                           {3, "1/4 disabled"},
                                           {4, "0/5 disabled"},  // no record: not reached, no progress
                                           {1, "2/2 Taken"},
                                           {6, "7/7 Taken"}}) {  // any other state is taken
        auto cell = cellOf(*view, c.id);
        ASSERT_TRUE(cell) << c.id;
        EXPECT_EQ(shows(*cell), c.shown) << c.id;
    }
    // The header: the block's code and count; copy and share are not offered.
    EXPECT_EQ(textOf(view->part("Text_6")), "P20001");
    EXPECT_EQ(textOf(view->part("recommandnum")), "4");
    EXPECT_FALSE(view->part("Button_1")->isVisible());
    EXPECT_FALSE(view->part("spreadBtn")->isVisible());
    ASSERT_TRUE(harness().tap(*view->part("helpbtn")));
    ASSERT_EQ(helps.size(), 1u);
    // The dialog receives two titles and two contents as parallel lists, the first title belonging
    // to the first content.
    EXPECT_EQ(helps[0], Json({{"titles", {texts::get(137004), texts::get(137005)}},
                              {"contents", {texts::get(137001), texts::get(137006)}}}));

    // Keys are read as numbers; a page without the block shows nothing reached.
    EXPECT_EQ(shows(*cellOf(*page({{"x", tier(3)}}, {{"data", {{"03", {{"s", 1}, {"v", 4}}}}}}), 3)), "4/4 claim +glow");
    auto bare = page({{"x", tier(2)}, {"y", tier(1)}}, Json());
    // Without records all tiers count as not reached, so the id alone decides the order, against
    // the order of the rows' keys.
    EXPECT_EQ(order(*bare), (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(shows(*cellOf(*bare, 1)), "0/2 disabled");
    EXPECT_EQ(textOf(bare->part("Text_6")), "");
    EXPECT_EQ(textOf(bare->part("recommandnum")), "0");
}

TEST_F(FriendRecommandTest, TheConditionLineNamesTheKindOfTier) {
    auto view = page({{"a", tier(3, {{"top", 1}})}, {"b", tier(4, {{"top", 2}})}, {"c", tier(5, {{"top", 3}})}}, Json::object());
    struct Case {
        int64_t id;
        std::string desc, level, closing;
    };
    // Kind 1 puts the tier's count before its text, so tier 3 begins with "3". Kind 2 has a fixed
    // text and leaves out its count of 4, though its level 40 still shows.
    for (const Case& c : std::vector<Case>{{3, "3" + texts::get(137029), "30" + texts::get(137031), texts::get(137033)},
                                           {4, texts::get(137030), "40" + texts::get(137032), texts::get(137033)},
                                           {5, "5", "50", ""}}) {  // a kind it does not know: the numbers alone
        auto cell = cellOf(*view, c.id);
        ASSERT_TRUE(cell) << c.id;
        EXPECT_EQ(textOf(cell->part("lblDesc")), c.desc) << c.id;
        EXPECT_EQ(piece(cell, "lblLevel"), c.level) << c.id;
        EXPECT_EQ(piece(cell, "lblClosing"), c.closing) << c.id;
    }
    // The pieces stand one after another.
    auto cell = cellOf(*view, 3);
    auto desc = cell->part("lblDesc");
    auto level = platform::ui::LayoutReader::find(cell, "lblLevel");
    ASSERT_TRUE(level);
    // Compares positions instead of fixed numbers, since the place of the level depends on how
    // wide the text before it is.
    EXPECT_GT(level->getPositionX(), desc->getPositionX());
}

TEST_F(FriendRecommandTest, AClaimTakesTheTiersStateFromTheReplacedBlock) {
    const Json block = {{"data", {{"1", {{"s", 1}, {"v", 1}}}, {"2", {{"s", 1}, {"v", 3}}}}}};
    auto view = page({{"a", tier(1)}, {"b", tier(2)}}, block);
    // These cells are taken once and used through all the claims, which works only because a reply
    // updates the cell and does not rebuild the list.
    auto one = cellOf(*view, 1), two = cellOf(*view, 2);
    ASSERT_TRUE(one && two);
    // Waits for the world's answer and then lets half a second of frames pass before the cell is
    // read.
    const auto claim = [&](const std::shared_ptr<FriendRecommandCell>& cell) {
        EXPECT_TRUE(harness().tap(*cell->part("btnDraw")));
        EXPECT_TRUE(world.settle());
        harness().advance(0.5);
    };

    // Refused: nothing changes, no event.
    answer(Json::object(), "activity_award_dup");
    claim(one);
    // Still the first block's record, v 1 of the 2 that tier 1 needs.
    EXPECT_EQ(shows(*one), "1/2 claim +glow");
    EXPECT_TRUE(heard.empty());
    // Still claimable after its reply: the button keeps its one glow.
    answer({{"promotionDB", {{"data", {{"1", {{"s", 1}, {"v", 2}}}, {"2", {{"s", 1}, {"v", 3}}}}}}}, {"dropData", Json::array()}});
    claim(one);
    EXPECT_EQ(shows(*one), "2/2 claim +glow");
    auto button = one->part("btnDraw");
    // Counts the children by name, because shows() would report one glow and two glows alike. A
    // redraw that added a glow without looking for the present one would give 2.
    EXPECT_EQ(std::count_if(button->getChildren().begin(), button->getChildren().end(),
                            [](const auto& child) { return child->getName() == FriendRecommandCell::kGlowName; }),
              1);
    // Taken by the reply: the taken label instead of the button.
    answer({{"promotionDB", {{"data", {{"1", {{"s", 2}, {"v", 2}}}, {"2", {{"s", 1}, {"v", 3}}}}}}}, {"dropData", Json::array()}});
    claim(one);
    // State 2 in the reply's block takes the button away, while the progress stays at 2/2.
    EXPECT_EQ(shows(*one), "2/2 " + texts::get(137035));
    // A reply whose block has no record of the tier leaves it as it was.
    answer({{"promotionDB", {{"data", Json::object()}}}, {"dropData", Json::array()}});
    claim(two);
    // The reply succeeds but its block is empty. Tier 2 keeps its 3/3 and its button instead of
    // falling back to "0/3 disabled", as it would if a missing record were read as not reached.
    EXPECT_EQ(shows(*two), "3/3 claim +glow");
    // Four requests for four taps, the refused one included.
    EXPECT_EQ(sent, std::vector<Json>({{{"actID", kAct}, {"promotionID", 1}}, {{"actID", kAct}, {"promotionID", 1}},
                                       {{"actID", kAct}, {"promotionID", 1}}, {{"actID", kAct}, {"promotionID", 2}}}));
    // Three events for the three successful replies. The last counts although its block had no
    // record of the tier.
    EXPECT_EQ(heard, std::vector<Json>(3, Json{{"activity", kAct}}));
    // Tier 1 is now taken and tier 2 still claimable, so sorting again would have put tier 2
    // first.
    EXPECT_EQ(view->cells().front(), one) << "the cell changes in place";
}

TEST_F(FriendRecommandTest, TheShareDialogShowsTheCodeAndSaysSharingIsNotOpen) {
    auto tip = std::dynamic_pointer_cast<FriendRecommandTip>(
        g_tipManager->showTipLayerWithParams(FriendRecommand::kShareTip, Json::array({"P20001", "web"})));
    ASSERT_TRUE(tip);
    harness().advance(0.5);
    // The two parameters are joined by a comma and closed with a full stop.
    EXPECT_EQ(textOf(platform::ui::LayoutReader::find(tip->contentNode(), "Text_39")), "P20001,web.");
    ASSERT_TRUE(harness().tap(*platform::ui::LayoutReader::find(tip->contentNode(), "Button_5")));
    harness().advance(0.2);
    // The share button answers with a text only, and the dialog stays open for the close button
    // tapped next.
    EXPECT_TRUE(showsText(texts::get(200044)));
    ASSERT_TRUE(harness().tap(*platform::ui::LayoutReader::find(tip->contentNode(), "btnClose")));
    harness().advance(0.5);
    // Half a second after the tap the dialog must be gone from the tip manager's layers, not
    // merely hidden.
    EXPECT_FALSE(tipOf<FriendRecommandTip>());
}

}  // namespace
