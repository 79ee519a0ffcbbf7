// The bag from the city's footer: a raised role's box opened from its row, its reward
// banner gone by itself, the awake-item tab, and the city again.
#include "RoadFixture.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/components/UIGroup.h"
#include "app/components/UISelectButton.h"
#include "app/tips/STipGetReward.h"
#include "app/views/bag/BagItem.h"
#include "app/views/bag/BagList.h"
#include "app/views/bag/BagView.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ListView.h"
#include "support/SourceTree.h"

namespace {

using platform::Json;
using platform::JsonField;

constexpr int64_t kRoleLevel = 40;  // past the awake-item tab's level

// The sample items the bag's use button opens at once: a box of no level above the
// role's and no choice, or a package.
std::vector<int64_t> openableItems() {
    std::vector<int64_t> ids;
    const Json rows = Json::parse(std::ifstream(platform::test::sourceFolder() + "res/config/item.json"), nullptr, false);
    if (!rows.is_array()) return ids;
    for (const Json& row : rows) {
        const int64_t type = JsonField::wholeOr(row, "itemType", 0);
        if (JsonField::wholeOr(row, "buttonType", 0) != 1 || JsonField::wholeOr(row, "rewardChoosable", 0) == 1) continue;
        if ((type == 2 && JsonField::wholeOr(row, "needLevel", 0) <= kRoleLevel) || type == 3)
            ids.push_back(JsonField::wholeOr(row, "ID", 0));
    }
    return ids;
}

TEST_F(Road, TheBagFromTheFooterOpensABoxAndShowsTheAwakeItems) {
    auto steps = pastTheTutorial();
    steps.push_back({"i106-raised-role", [](RoadFixture& r) {
                         r.raiseTheRole(kRoleLevel, [](Json& role) {
                             for (int64_t id : openableItems()) role["itemDB"][std::to_string(id)] = 2;
                         });
                     }, false, RoadFixture::kBattleTab});
    steps.push_back({"i106-bag", [](RoadFixture& r) {
                         r.toCity();
                         r.tap("btn_5", 1);
                         auto bag = r.content<BagView>();
                         ASSERT_TRUE(bag) << "the footer's bag button did not open the bag";
                         EXPECT_EQ(bag->getCurrentCheckBox(), 1);
                     }});
    steps.push_back({"i106-bag-box-reward", [](RoadFixture& r) {
                         auto bag = r.content<BagView>();
                         ASSERT_TRUE(bag);
                         // The topmost row the role was given a box for.
                         const auto ids = openableItems();
                         const auto& rows = bag->list()->rows();
                         size_t index = 0;
                         while (index < rows.size() && std::find(ids.begin(), ids.end(), rows[index]->itemID()) == ids.end())
                             ++index;
                         ASSERT_LT(index, rows.size()) << "the bag lists none of the sample boxes the role was given";
                         auto box = rows[index];
                         // Scrolled as a player drags it: the row at the top of the list.
                         auto& list = *bag->list()->listView();
                         const float top = list.getContentSize().height - list.getInnerContainerSize().height;
                         list.setInnerContainerPosition(
                             list.clampInnerContainerPosition(platform::Vec2(0, top + float(index) * BagList::kRowHeight)));
                         r.dumpNow();
                         r.settleRequests();
                         auto opened = [&r] {
                             size_t n = 0;
                             for (const auto& request : r.world.server().requests()) n += request.act == "openBox";
                             return n;
                         };
                         const size_t before = opened();
                         r.tapNode(box->part("btn_open"), 1);
                         EXPECT_EQ(opened(), before + 1) << "the use button sent no opening";
                         ASSERT_TRUE(r.until([&r] { return r.tipOn<STipGetReward>() != nullptr; },
                                             "the reward of item " + std::to_string(box->itemID())));
                         r.dumpNow();
                         // The reward banner has no control: it goes by itself, as it says.
                         EXPECT_TRUE(r.until([&r] { return r.tipOn<STipGetReward>() == nullptr; }, "the banner going",
                                             STipGetReward::kStaySeconds + 1));
                     }, false});
    steps.push_back({"i106-bag-awake-tab", [](RoadFixture& r) {
                         auto bag = r.content<BagView>();
                         ASSERT_TRUE(bag);
                         r.tapNode(bag->getGroup()->getButtonByIndex(2), 1);
                         EXPECT_EQ(bag->getCurrentCheckBox(), 2);
                     }});
    steps.push_back({"i106-bag-back", [](RoadFixture& r) {
                         r.toCity();
                         EXPECT_TRUE(r.atHome()) << "the footer's city did not go home";
                     }, false});
    walk(steps);
}

}  // namespace
