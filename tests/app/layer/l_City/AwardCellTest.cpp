// One award of the award centre: the sources' texts with their values, the server's own
// title and text decoded and shown as typed, the refusal of an entry that names an object
// the tables lack, and how long ago the award came, in the player's time zone.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <ctime>
#include <nlohmann/json.hpp>

#include "app/layer/LayerFixture.h"
#include "app/layer/l_City/l_AwardCell.h"
#include "managers/SvrManager.h"
#include "app/network/Http.h"
#include "platform/ui/ListView.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace {

using platform::Json;

// The process time zone for one test; back to UTC afterwards.
class PinnedZone {
public:
    explicit PinnedZone(const char* zone) { set(zone); }
    ~PinnedZone() { set("UTC"); }

private:
    // Setting the variable only changes the environment; tzset makes the C library take the zone
    // from it. The 1 lets setenv replace a value that is already there.
    static void set(const char* zone) {
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
};

// Every byte but letters and digits as "%XX", as the server sends its texts.
std::string percentEncoded(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // The bytes must be read as unsigned. A plain char may be negative above 127, which isalnum
    // does not accept and which would spoil the index into hex. For example, "ü" is the bytes C3
    // BC and becomes "%C3%BC": the high four bits pick the first digit, the low four the second.
    for (unsigned char c : text) {
        if (std::isalnum(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// Builds award cells on the tips layer against a fixed server clock and records the ids they hand
// on when an award is taken.
class AwardCellTest : public LayerFixture {
protected:
    // The base goes first because it provides _singletons, and the server manager must exist
    // before its clock can be set.
    void SetUp() override {
        LayerFixture::SetUp();
        _singletons->create({&g_http, &g_svrManager});
        g_svrManager->setServerTime(kNow);
    }
    // Lets go of the cells before the base takes down what they were built on.
    void TearDown() override {
        _cells.clear();
        LayerFixture::TearDown();
    }

    // Makes a cell for one server entry; _cells keeps its node alive for the rest of the test. The
    // callback stands in for the award centre and only notes the id. The node is checked with
    // EXPECT because gtest's ASSERT macros need a function that returns void.
    l_AwardCell& cell(const Json& entry) {
        auto node = c_Base::createNode_ccs(l_AwardCell::NAME);
        EXPECT_TRUE(node);
        tips()->addChild(node);
        _cells.push_back(node);
        auto* view = c_Base::viewOf<l_AwardCell>(node.get());
        view->initNode(entry, [this](int64_t id) { taken.push_back(id); });
        return *view;
    }
    std::string shown(l_AwardCell& view, const char* widget) {
        auto text = std::dynamic_pointer_cast<platform::ui::Text>(view.getUI(widget));
        return text ? text->getString() : "<none>";
    }
    // Finds the description by its type among the cell's direct children, and gives null when the
    // cell has none.
    std::shared_ptr<platform::ui::RichText> description(l_AwardCell& view) {
        for (const auto& child : view.node()->getChildren())
            if (auto rich = std::dynamic_pointer_cast<platform::ui::RichText>(child)) return rich;
        return nullptr;
    }

    // 2027-01-01 00:10 at UTC+8.
    static constexpr int64_t kNow = 1798733400;
    // The ids handed on by onBtnGet, in order. A refused award leaves no entry.
    std::vector<int64_t> taken;
    std::vector<std::shared_ptr<platform::Node>> _cells;
};

TEST_F(AwardCellTest, EachSourceFillsItsDescriptionWithItsValues) {
    // The values arrive as strings, and some are ids that the cell must turn into names: pirate
    // "2" reads Sea Wolf, camp "2" reads Dusk and pet "308001" reads Rusty Corsair. Names of
    // players go in as they are.
    const struct {
        int64_t from;
        Json params;
        std::string title;
        std::string description;
    } cases[] = {
        {1, {{"rank", "3"}}, "Arena ranking reward", "You stood at rank 3 of the arena when the day closed."},
        {3, {{"id", "2"}, {"name", "Ann"}}, "Pirate kill reward", "The pirate Sea Wolf fell to the final blow of Ann."},
        {6, Json::object(), "Compensation", "A gift from the game team for your patience."},
        {9, {{"campid", "2"}, {"rank", "1"}}, "Camp ranking reward", "Your camp Dusk reached rank 1."},
        {12, {{"rolename", "Bo"}, {"petname", "308001"}}, "Pet contest share",
         "Bo shares the winnings of Rusty Corsair with you."},
        {15, {{"level", "40"}}, "Level reward", "You reached level 40."},
    };
    for (const auto& c : cases) {
        auto& view = cell({{"awardID", 1}, {"awardFrom", c.from}, {"awardTime", kNow}, {"objs", {{"43001", 10}}},
                           {"params", c.params}});
        EXPECT_EQ(shown(view, "lblTitle"), c.title) << c.from;
        EXPECT_EQ(view.descriptionShown(), c.description) << c.from;
    }
    // Every one of the nineteen sources has a title of its own.
    for (int64_t from = 1; from <= 19; ++from) {
        auto title = l_AwardCell::sourceTitle(from);
        ASSERT_TRUE(title) << from;
        EXPECT_NE(*title, text(l_AwardCell::kTextUnknownSource)) << from;
        // Titles stand at every second text id, so source 3 is looked up at the first id plus 4. A
        // title that is just this number would be no title at all.
        EXPECT_NE(*title, std::to_string(l_AwardCell::kFirstSourceText + 2 * (from - 1))) << from;
    }
}

TEST_F(AwardCellTest, TheServersTitleAndTextAreDecodedAndShownAsTyped) {
    // The samples mix colour tags, HTML, a letter outside ASCII, a percent sign and braces, so any
    // step that read them as markup or as a placeholder would change what is shown.
    const std::string title = "[color=ff0000]Gift[/color] <b>für dich</b> 100%";
    const std::string body = "Thanks, {name}! <img src=x>";
    auto& view = cell({{"awardID", 1}, {"awardFrom", 7}, {"awardTime", kNow}, {"objs", {{"43001", 10}}},
                       {"params", {{"awardTitle", percentEncoded(title)}, {"awardString", percentEncoded(body)}}}});
    EXPECT_EQ(shown(view, "lblTitle"), title);
    auto rich = description(view);
    ASSERT_TRUE(rich);
    // A single element holding the whole body shows that the text was not split at its tags.
    ASSERT_EQ(rich->getElements().size(), 1u);
    EXPECT_EQ(rich->getElements()[0].text, body);
    EXPECT_FALSE(rich->isTouchEnabled());
}

TEST_F(AwardCellTest, ATextThatIsNoUtf8OrOnlyBlankGivesWayToTheSourcesOwn) {
    // Bad bytes spoil a text in different ways: FF never occurs in UTF-8, C3 needs a continuation
    // byte but meets 28, ED A0 80 would be the surrogate D800, and E2 82 lacks its third byte. The
    // rank is there in each case so that the source's own description can still be filled.
    const struct {
        Json params;
        const char* why;
    } cases[] = {
        {{{"rank", "4"}, {"awardTitle", "%FF%FEabc"}, {"awardString", "%C3%28"}}, "not well-formed"},
        {{{"rank", "4"}, {"awardTitle", "%ED%A0%80"}, {"awardString", "%E2%82"}}, "a surrogate, a cut character"},
        {{{"rank", "4"}, {"awardString", " \t\n "}}, "white space only"},
    };
    for (const auto& c : cases) {
        auto& view = cell({{"awardID", 1}, {"awardFrom", 1}, {"awardTime", kNow}, {"objs", {{"43001", 10}}},
                           {"params", c.params}});
        EXPECT_EQ(shown(view, "lblTitle"), "Arena ranking reward") << c.why;
        EXPECT_EQ(view.descriptionShown(), "You stood at rank 4 of the arena when the day closed.") << c.why;
    }
    // The counterpart to the refusals: these characters take one, two, three and four bytes, and
    // all must pass.
    EXPECT_TRUE(l_AwardCell::isUtf8("plain, Grüße, 漢字, 😀"));
}

TEST_F(AwardCellTest, ASourceOutsideTheTableShowsATitleOfOursAndNoDescription) {
    // Source 42 lies beyond the nineteen, and the entry has no params at all, which the cell must
    // bear as well.
    auto& view = cell({{"awardID", 1}, {"awardFrom", 42}, {"awardTime", kNow}, {"objs", {{"43001", 10}}}});
    EXPECT_EQ(shown(view, "lblTitle"), text(l_AwardCell::kTextUnknownSource));
    EXPECT_EQ(view.descriptionShown(), "");
    // Its own title still stands.
    auto& titled = cell({{"awardID", 2}, {"awardFrom", 0}, {"awardTime", kNow}, {"objs", {{"43001", 10}}},
                         {"params", {{"awardTitle", "Season%20gift"}}}});
    EXPECT_EQ(shown(titled, "lblTitle"), "Season gift");
}

TEST_F(AwardCellTest, AnEntryNamingAnUnknownObjectShowsTheIdListsNothingAndRefuses) {
    // Only 99999 is unknown, yet 43001 is not listed either: one bad object turns down the whole
    // award.
    auto& view = cell({{"awardID", 7}, {"awardFrom", 6}, {"awardTime", kNow}, {"objs", {{"43001", 10}, {"99999", 1}}}});
    auto error = std::dynamic_pointer_cast<platform::ui::Text>(view.getUI("Text_error"));
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->isVisible());
    EXPECT_EQ(error->getString(), text(l_AwardCell::kTextWrongID) + "99999");
    EXPECT_EQ(view.rewardCount(), 0);
    // The refusal must both say so on the tips layer and keep the id from the callback.
    view.onBtnGet();
    EXPECT_TRUE(taken.empty());
    auto texts = platform::test::Harness::labelTexts(*tips());
    EXPECT_NE(std::find(texts.begin(), texts.end(), text(l_AwardCell::kTextWrongIDRefused)), texts.end());

    // Without rewards it refuses too; a sound entry hands its id on.
    cell({{"awardID", 8}, {"awardFrom", 6}, {"awardTime", kNow}, {"objs", Json::object()}}).onBtnGet();
    auto& good = cell({{"awardID", 9}, {"awardFrom", 6}, {"awardTime", kNow}, {"objs", {{"43001", 10}, {"43501", 5}}}});
    EXPECT_FALSE(good.getUI("Text_error")->isVisible());
    EXPECT_EQ(good.rewardCount(), 2);
    good.onBtnGet();
    // The list holds 9 alone, which also shows that awards 7 and 8 were never handed on.
    EXPECT_EQ(taken, std::vector<int64_t>{9});
}

TEST_F(AwardCellTest, HowLongAgoReadsInLocalCalendarDaysThenHoursMinutesAndJustNow) {
    // The sign in a POSIX zone runs the other way, so "CST-8" is eight hours ahead of UTC and kNow
    // falls at 00:10 local time.
    PinnedZone zone("CST-8");
    // With the clock at 00:10, nine minutes ago is 00:01 of the same day and reads in minutes.
    // Twenty minutes ago is 23:50 of the day before and reads as one day. Two days and a minute
    // ago is 00:09, two calendar days back.
    const struct {
        int64_t ago;
        std::string reads;
    } cases[] = {
        {30, text(200086)},
        {5 * 60, g_clientDB->getTextByID(200085, 5)},
        {9 * 60, g_clientDB->getTextByID(200085, 9)},
        {20 * 60, g_clientDB->getTextByID(200083, 1)},  // before midnight: a day, though minutes passed
        {2 * 86400 + 60, g_clientDB->getTextByID(200083, 2)},
    };
    for (const auto& c : cases) {
        auto& view = cell({{"awardID", 1}, {"awardFrom", 6}, {"awardTime", kNow - c.ago}, {"objs", {{"43001", 1}}}});
        EXPECT_EQ(shown(view, "lblTime"), c.reads) << c.ago;
    }
    // Hours within one local day: at 23:00 an award of 20:30 came 2 hours ago.
    g_svrManager->setServerTime(kNow - 70 * 60);
    // The gap is 150 minutes, two and a half hours, and the half is dropped. Both times lie on the
    // same local day, so the rule for days does not apply.
    auto& view = cell({{"awardID", 1}, {"awardFrom", 6}, {"awardTime", kNow - 70 * 60 - 150 * 60}, {"objs", {{"43001", 1}}}});
    EXPECT_EQ(shown(view, "lblTime"), g_clientDB->getTextByID(200084, 2));
}

}  // namespace
