// The newcomer package against the sample world: its three controls by the referral
// block, its rewards from row "50", the promoter code's tests before anything is sent,
// the confirmation that sends the binding and closes at once, and the binding and the
// claim through the world, with the hub's red point of the page.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/views/ViewWorldFixture.h"
#include "app/views/activity/ActivityView.h"
#include "app/views/activity/FriendRecommandCell.h"
#include "app/views/activity/NewPackage.h"
#include "app/views/activity/NewPackageEnSureTip.h"
#include "app/views/activity/PromoteInputView.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/ActivityManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Label.h"
#include "platform/ui/Button.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/LayoutReader.h"

namespace {

using platform::Json;

// The same number keys the package config in the store, is handed to the page as its `activity`,
// and names the event the fixture listens to, so the three must not drift apart.
constexpr int64_t kAct = 9;  // the sample world's newcomer activity

// Three object ids stand against two counts on purpose: the third reward is the case without a
// count. `levelMax` is the number that the description text is filled with.
const Json kRow = {{"ObjId", {43001, 43501, 45116}}, {"ObjNum", {20000, 50}}, {"levelMax", 20}};

// Most tests write the config and the referral block straight into the store and put a bare page
// on the running scene through page(). The last test takes the other way: it opens the hub and
// lets the sample world supply the data, so `_page` stays empty there.
class NewPackageTest : public ViewWorldFixture {
protected:
    // The listener keeps the "param" of each event this activity raises, so a test can tell how
    // often and with what the page was announced as changed.
    NewPackageTest() : ViewWorldFixture(nullptr, {&g_activityManager}) {
        events = g_gameContext->addEvt(ActivityPage::eventName(kAct), [this](Json& e) { heard.push_back(e["param"]); });
    }
    // The running scene holds the page as its child, so the last one made has to be taken off
    // here. Earlier ones were already removed by page().
    ~NewPackageTest() override {
        if (_page) _page->removeFromParent();
    }

    // The page over this block (none when null) and package row.
    std::shared_ptr<NewPackage> page(const Json& block, const Json& row = kRow) {
        // Config and block go into the store before the page is created, so it finds both while it
        // is being built. The row sits under the activity's number as a string, then under "50".
        g_activityManager->setValue("activityCaseConfig", Json{{std::to_string(kAct), {{"50", row}}}});
        g_activityManager->setValue("promotionDB", block);
        // The previous page leaves the scene first, so a test may call this in a loop without two
        // pages lying over each other and catching each other's taps.
        if (_page) _page->removeFromParent();
        auto made = platform::ui::create<NewPackage>(Json{{"activity", kAct}, {"tp", NewPackage::kType}, {"prompt", "Welcome!"}});
        platform::Director::getInstance().getRunningScene()->addChild(made);
        _page = made;
        harness().advance(0.5);
        return made;
    }
    // Which of the three controls show, and whether the claim glows.
    static std::string controls(const NewPackage& view) {
        // The names come in the order of the list, parted by a space, and no visible control gives
        // "". The glow is looked for even when the claim button is hidden, so a leftover glow
        // would show up as "btnWriteID +glow" and fail the comparison.
        std::string shown;
        for (const char* name : {"btnWriteID", "btnGetReward", "imgDraw"})
            if (view.part(name)->isVisible()) shown += std::string(shown.empty() ? "" : " ") + name;
        if (view.part("btnGetReward")->getChildByName(FriendRecommandCell::kGlowName)) shown += " +glow";
        return shown;
    }
    // Taps a widget of the tip's content, then lets the tip's opening or closing pass.
    template <class Tip>
    void tapIn(const std::shared_ptr<Tip>& tip, const char* name) {
        // A failed ASSERT leaves this helper but not the test that called it, so the test runs on
        // to its own checks. No time passes in here: the callers advance the harness after the
        // tap.
        ASSERT_TRUE(tip) << name;
        auto widget = platform::ui::LayoutReader::find(tip->contentNode(), name);
        ASSERT_TRUE(widget) << name;
        ASSERT_TRUE(harness().tap(*widget)) << name;
    }
    // The result is null when the tap opened no entry, so callers assert it before use. The tap is
    // checked with EXPECT because ASSERT cannot be used in a function that returns a value.
    std::shared_ptr<PromoteInputView> openEntry(const NewPackage& view) {
        EXPECT_TRUE(harness().tap(*view.part("btnWriteID")));
        harness().advance(0.5);
        return tipOf<PromoteInputView>();
    }
    // The parameters of the binding requests the world received.
    std::vector<Json> bindings() const {
        // The const_cast serves to reach the world's server from a const method; the requests are
        // just read.
        std::vector<Json> sent;
        for (const auto& request : const_cast<NewPackageTest*>(this)->world.server().requests())
            if (request.act == "newPackage") {
                Json params = Json::parse(request.paramsText, nullptr, false);
                // Two parameters are copied out, so a comparison does not depend on whatever else
                // a request carries.
                sent.push_back({{"actID", params["actID"]}, {"friendCode", params["friendCode"]}});
            }
        return sent;
    }

    // In the order the events came; it is not cleared between the steps of a test, so counts add
    // up.
    std::vector<Json> heard;
    platform::Registration events;
    std::shared_ptr<platform::Node> _page;
};

// `codeGift` 1 decides alone: the drawn mark shows with or without a friend code. With `codeGift`
// 0 the friend code chooses between entering a code ("") and claiming the gift ("P20002").
TEST_F(NewPackageTest, TheControlsFollowTheBlockAndTheRewardsRowFifty) {
    struct Case {
        Json block;
        const char* shown;
    };
    for (const Case& c : std::vector<Case>{{{{"codeGift", 0}, {"friendCode", ""}}, "btnWriteID"},
                                           {{{"codeGift", 0}, {"friendCode", "P20002"}}, "btnGetReward +glow"},
                                           {{{"codeGift", 1}, {"friendCode", "P20002"}}, "imgDraw"},
                                           {{{"codeGift", 1}, {"friendCode", ""}}, "imgDraw"},
                                           {Json(), ""}}) {  // no block: nothing to offer
        // Each case gets a newly built page, so no control can be carried over from the case
        // before.
        EXPECT_EQ(controls(*page(c.block)), c.shown) << c.block.dump();
    }
    // A block without `codeGift` leaves the controls as they were, and no glow.
    auto view = page({{"codeGift", 0}, {"friendCode", "P20002"}});
    g_activityManager->setValue("promotionDB", Json{{"friendCode", "P20002"}});
    view->updateView();
    EXPECT_EQ(controls(*view), "btnGetReward");

    // The rewards: an icon a reward, a count where row 50 gives one; a refresh replaces them.
    ASSERT_EQ(view->icons().size(), 3u);
    // A cast of a missing child gives null, so "none" means there is no count label, which differs
    // from a label with an empty text.
    const auto count = [](const std::shared_ptr<platform::Node>& icon) {
        auto label = std::dynamic_pointer_cast<platform::Label>(icon->getChildByName("lblCount"));
        return label ? label->getString() : std::string("none");
    };
    EXPECT_EQ(count(view->icons()[0]), "\u00d720000");
    EXPECT_EQ(count(view->icons()[1]), "\u00d750");
    EXPECT_EQ(count(view->icons()[2]), "none") << "ObjNum has no third count";
    // Still three after a second drawing; icons that were added without clearing the old ones
    // would make six.
    view->updateView();
    EXPECT_EQ(view->icons().size(), 3u);
    EXPECT_EQ(textOf(view->part("lblDesc")), texts::get(NewPackage::kTextDesc, 20));
    // One id gives one icon. This row has no `levelMax` and the block is an empty object, so the
    // page has to be built without either.
    EXPECT_EQ(page(Json::object(), {{"ObjId", {43001}}, {"ObjNum", {5}}})->icons().size(), 1u);
}

// The order of the tests shows in the refusals: trimming comes first, then emptiness (137016),
// then bytes outside seven bits (137017), then length (137018). The accented letter with eleven
// more is twelve characters, too long as well, yet it gets 137017.
TEST_F(NewPackageTest, ACodeIsTrimmedAndNeedsOneToTenCharactersOfSevenBits) {
    struct Case {
        const char* typed;
        const char* code;  // as it goes out
        int refusal;
    };
    // The literal with the accented letter is split in two because a hex escape takes every hex
    // digit after it: unsplit, the B, C, D, E and F would be read as part of the escape.
    for (const Case& c : std::vector<Case>{{"ABCDEFGHIJ", "ABCDEFGHIJ", 0},                // ten
                                           {"ABCDEFGHIJK", "ABCDEFGHIJK", 137018},         // eleven
                                           {"  ab cd \t", "ab cd", 0},                     // ends trimmed, inside kept
                                           {"  ABCDEFGHIJ  ", "ABCDEFGHIJ", 0},            // ten once trimmed
                                           {"", "", 137016},
                                           {"   ", "", 137016},
                                           {"a\xc3\xa9", "a\xc3\xa9", 137017},             // two characters, one of two bytes
                                           {"\xc3\xa9" "BCDEFGHIJKL", "\xc3\xa9" "BCDEFGHIJKL", 137017},  // before the length
                                           {"ab\xff", "ab\xff", 137017},                   // a stray byte is no character
                                           {"ab\xc3", "ab\xc3", 137017},                   // nor a cut one
                                           {"!#-_.", "!#-_.", 0}}) {
        const auto check = PromoteInputView::checkCode(c.typed);
        EXPECT_EQ(check.refusal, c.refusal) << c.typed;
        // The code is compared for refused input too, as with the eleven letters, but not where
        // nothing was left after trimming.
        if (c.refusal != 137016) {
            EXPECT_EQ(check.code, c.code) << c.typed;
        }
    }
}

TEST_F(NewPackageTest, ARefusedCodeSendsNothingAndARefusedBindingLeavesThePageAsItWas) {
    auto view = page({{"codeGift", 0}, {"friendCode", ""}});
    auto entry = openEntry(*view);
    ASSERT_TRUE(entry) << "the code entry did not open";
    EXPECT_EQ(entry->box()->getPlaceHolder(), texts::get(NewPackage::kTextPlaceholder));
    EXPECT_EQ(entry->box()->getText(), "");
    EXPECT_FALSE(entry->part("btnClose")->isVisible());
    for (const auto& [typed, floated] : std::vector<std::pair<std::string, std::string>>{
             {" ", texts::get(137016)}, {"ABCDEFGHIJK", texts::get(137018, 10)}, {"a\xc3\xa9", texts::get(137017)}}) {
        entry->box()->setText(typed);
        tapIn(entry, "btnOK");
        harness().advance(0.3);
        EXPECT_TRUE(showsText(floated)) << typed;
        // The pointers are compared, so an entry that closed and opened again would not pass.
        EXPECT_EQ(tipOf<PromoteInputView>(), entry) << "the entry stays open: " << typed;
        EXPECT_EQ(entry->box()->getText(), typed) << "with its text";
        harness().advance(2);
    }
    EXPECT_TRUE(bindings().empty());

    // A passing code goes to the confirmation, trimmed; its cancel sends nothing.
    entry->box()->setText("  ab cd ");
    tapIn(entry, "btnOK");
    harness().advance(0.5);
    EXPECT_FALSE(tipOf<PromoteInputView>()) << "the entry closes once the code is handed on";
    auto sure = tipOf<NewPackageEnSureTip>();
    ASSERT_TRUE(sure);
    EXPECT_EQ(sure->friendCode(), "ab cd");
    EXPECT_EQ(textOf(platform::ui::LayoutReader::find(sure->contentNode(), "lb_cn")), texts::get(137002, "ab cd"));
    tapIn(sure, "btn_cancel");
    harness().advance(0.5);
    EXPECT_FALSE(tipOf<NewPackageEnSureTip>());
    // Settling first gives a request sent by the cancel time to reach the world; without it an
    // empty list would prove little.
    ASSERT_TRUE(world.settle());
    EXPECT_TRUE(bindings().empty());

    // Confirmed: sent byte for byte, closed at once; the world refuses that code.
    entry = openEntry(*view);
    ASSERT_TRUE(entry);
    entry->box()->setText("  ab cd ");
    tapIn(entry, "btnOK");
    harness().advance(0.5);
    tapIn(tipOf<NewPackageEnSureTip>(), "btn_confirm");
    // The tip is checked before the world settles, which is how closing at once is told from
    // closing on the reply.
    harness().advance(0.2);
    EXPECT_FALSE(tipOf<NewPackageEnSureTip>()) << "the confirmation waits for no reply";
    ASSERT_TRUE(world.settle());
    // One binding in the whole test: neither the three refused codes nor the cancelled one added
    // any.
    EXPECT_EQ(bindings(), std::vector<Json>({{{"actID", kAct}, {"friendCode", "ab cd"}}}));
    EXPECT_FALSE(showsText(texts::get(NewPackageEnSureTip::kTextBound)));
    // The event belongs to a successful binding, so a refusal by the world announces nothing and
    // the page keeps its control.
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(controls(*view), "btnWriteID");
}

TEST_F(NewPackageTest, ABoundCodeLightsTheHubsRedPointAndTheClaimTakesThePackage) {
    auto hub = openView<ActivityView>({{"activity", kAct}});
    ASSERT_TRUE(world.pumpUntil([&] { return hub->acts().size() > 0; })) << "no daily data";
    harness().advance(1);
    // The hub numbers its pages from 1 while acts() counts from 0, hence the added 1: the entry at
    // position 2 is page 3. That leaves 0 free to mean "not found".
    int index = 0;
    for (size_t i = 0; i < hub->acts().size(); ++i)
        if (platform::JsonField::wholeOr(hub->acts()[i], "activity", 0) == kAct) index = static_cast<int>(i) + 1;
    ASSERT_GT(index, 0);
    ASSERT_EQ(hub->getCurPageIndex(), index);
    auto view = std::dynamic_pointer_cast<NewPackage>(hub->pageContent(index));
    ASSERT_TRUE(view) << "the hub built no newcomer page";
    EXPECT_EQ(controls(*view), "btnWriteID");
    EXPECT_FALSE(hub->isRedPointShown(index));
    ASSERT_EQ(view->icons().size(), 3u) << "the sample world's package";

    auto entry = openEntry(*view);
    ASSERT_TRUE(entry);
    // Unlike "ab cd" in the test before, the sample world accepts this code.
    entry->box()->setText("P99999");
    tapIn(entry, "btnOK");
    harness().advance(0.5);
    tapIn(tipOf<NewPackageEnSureTip>(), "btn_confirm");
    ASSERT_TRUE(world.settle());
    harness().advance(0.2);
    EXPECT_TRUE(showsText(texts::get(NewPackageEnSureTip::kTextBound)));
    EXPECT_EQ(controls(*view), "btnGetReward +glow");
    EXPECT_TRUE(hub->isRedPointShown(index));
    EXPECT_EQ(heard, std::vector<Json>({{{"activity", kAct}}}));

    ASSERT_TRUE(harness().tap(*view->part("btnGetReward")));
    ASSERT_TRUE(world.settle());
    harness().advance(0.5);
    EXPECT_EQ(controls(*view), "imgDraw");
    EXPECT_FALSE(hub->isRedPointShown(index));
    // One event came from the binding and the second from the claim.
    EXPECT_EQ(heard.size(), 2u);
    // The default is 0, so a 1 can come from nothing but the stored block.
    EXPECT_EQ(platform::JsonField::wholeOr(g_activityManager->getRecommandActivityDB(), "codeGift", 0), 1);
}

}  // namespace
