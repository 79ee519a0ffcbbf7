// The newcomer package from the header's activity icon on the sample world: the hub
// turned to the newcomer page, its code entry opened, a promoter code typed (the
// keyboard's send key submits nothing), the entry closed by its own cancel button
// without sending, and the city again by the hub's return button.
#include "RoadFixture.h"

#include <nlohmann/json.hpp>

#include "app/scenes/CityScene.h"
#include "app/views/TopView.h"
#include "app/views/activity/ActivityView.h"
#include "app/views/activity/NewPackage.h"
#include "app/views/activity/PromoteInputView.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/EditBox.h"

namespace {

using platform::Json;
using platform::JsonField;

// Compared with the "activity" field of the hub's entries. It is not a page index: the page
// follows from the entry's position in the list.
constexpr int64_t kNewcomer = 9;  // the sample world's newcomer activity

// Looks the page up by its activity, without turning the hub. Pages count from 1 and the list from
// 0, so an entry at acts()[2] has page 3. An entry without the field reads as 0 and is passed
// over. The result is null when the hub is not shown, the activity is not listed or the page is no
// NewPackage.
std::shared_ptr<NewPackage> newcomerPage(const RoadFixture& r) {
    auto hub = r.content<ActivityView>();
    if (!hub) return nullptr;
    for (size_t i = 0; i < hub->acts().size(); ++i)
        if (JsonField::wholeOr(hub->acts()[i], "activity", 0) == kNewcomer)
            return std::dynamic_pointer_cast<NewPackage>(hub->pageContent(static_cast<int>(i) + 1));
    return nullptr;
}

// The hub from the header's activity icon (unless it shows), turned to the newcomer page.
std::shared_ptr<NewPackage> toNewcomerPage(RoadFixture& r) {
    // A hub that already shows is kept, so a later step can call this again without going through
    // the city.
    if (!r.content<ActivityView>()) {
        r.toCity();
        auto city = r.city();
        auto top = city ? std::dynamic_pointer_cast<TopView>(city->head()) : nullptr;
        auto icon = top ? top->iconButton(1800) : nullptr;
        // EXPECT with a plain return, since GoogleTest's ASSERT macros need a function that
        // returns void. The callers assert the pointer they get.
        EXPECT_TRUE(icon && icon->isVisible()) << "the header shows no activity icon";
        if (!icon) return nullptr;
        r.tapNode(icon, 1);
    }
    auto hub = r.content<ActivityView>();
    EXPECT_TRUE(hub) << "the activity icon did not open the hub";
    // The list may come after the hub has opened, so the search waits until it has more than one
    // entry and gives up with null otherwise.
    if (!hub || !r.until([&] { return hub->acts().size() > 1; }, "the hub's list")) return nullptr;
    // 0 can stand for "not listed" because page numbers start at 1.
    int index = 0;
    for (size_t i = 0; i < hub->acts().size(); ++i)
        if (JsonField::wholeOr(hub->acts()[i], "activity", 0) == kNewcomer) index = static_cast<int>(i) + 1;
    EXPECT_GT(index, 0) << "the hub lists no newcomer package";
    if (index == 0) return nullptr;
    // The hub is turned by a direct call, not by a tap, and left alone when the page already
    // shows.
    if (hub->getCurPageIndex() != index) {
        hub->onIndexChanged(index);
        r.wait(1.5);
    }
    EXPECT_EQ(hub->getCurPageIndex(), index);
    return newcomerPage(r);
}

TEST_F(Road, TheNewcomerPageOpensItsCodeEntryWhichItsCancelClosesWithoutSending) {
    auto steps = pastTheTutorial();
    steps.push_back({"i103-newcomer-page", [](RoadFixture& r) {
                         auto page = toNewcomerPage(r);
                         ASSERT_TRUE(page) << "the newcomer page was not built";
                         EXPECT_TRUE(page->part("btnWriteID")->isVisible()) << "a new player has no code bound";
                     }});
    steps.push_back({"i103-newcomer-code-entry", [](RoadFixture& r) {
                         auto page = toNewcomerPage(r);
                         ASSERT_TRUE(page);
                         // Counted before the entry opens, so opening, typing and cancelling are
                         // all covered. The later check compares with this number and not with
                         // zero: had one request gone out before, the count must still be one.
                         const size_t sent = r.world.server().requestCount("newPackage");
                         r.tap("btnWriteID", 0.8, page);
                         auto entry = r.tipOn<PromoteInputView>();
                         ASSERT_TRUE(entry) << "the code entry did not open";
                         r.typeInto("editCode", "P20002");
                         EXPECT_EQ(entry->box()->getText(), "P20002");
                         EXPECT_TRUE(r.tipOn<PromoteInputView>()) << "the send key submits nothing";
                         // The picture is compared in the middle of the step because the entry is
                         // closed again before the step ends.
                         EXPECT_TRUE(r.shots->matches(r.picture("i103-newcomer-code-entry")));
                         r.tap("btnCancel", 0.8, entry);
                         // The tip is asked for again, since the entry pointer held here would
                         // stay set after the closing.
                         EXPECT_FALSE(r.tipOn<PromoteInputView>()) << "the cancel button did not close the entry";
                         EXPECT_EQ(r.world.server().requestCount("newPackage"), sent) << "the entry sent something";
                     }, false});
    steps.push_back({"i103-newcomer-back", [](RoadFixture& r) {
                         ASSERT_TRUE(toNewcomerPage(r));
                         r.tap("btnReturn", 1, r.content<ActivityView>());
                         EXPECT_TRUE(r.atHome()) << "the hub's return did not lead back to the city";
                     }, false});
    walk(steps);
}

}  // namespace
