// The quick use or purchase of the magic item, met where a player meets it: at a mine
// base's site with a pet chosen and too little magic to dig, the dig button opens the
// dialog, which its own close control closes; then back to the city.
#include "RoadFixture.h"

#include <nlohmann/json.hpp>

#include "app/components/SeleSpriteCell.h"
#include "app/components/SourceListView.h"
#include "app/tips/EasyBuyItemTips.h"
#include "app/views/mineBase/MineBaseSelectPet.h"
#include "app/views/mineBase/MineBaseShow.h"
#include "app/views/mineBase/MineBaseView.h"
#include "app/views/mineBase/MineCell.h"
#include "config/GlobalConstants.h"

namespace {

using platform::Json;

constexpr int64_t kNoRegainUntil = 4102444800;  // 2100-01-01, past any clock of the road

TEST_F(Road, TheMineSiteShortOfMagicOpensTheQuickBuy) {
    auto steps = pastTheTutorial();
    steps.push_back({"qb-raised-role", [](RoadFixture& r) {
                         r.raiseTheRole(40, [](Json& role) {
                             role["roleDB"]["mp"] = 2;
                             // The world does not regain magic with time; the client must not
                             // count points the world never gave, so the last point is now.
                             role["roleDB"]["mpTime"] = kNoRegainUntil;
                         });
                     }, false, RoadFixture::kBattleTab});
    steps.push_back({"qb-mine-site-chosen", [](RoadFixture& r) {
                         auto base = r.toMineBase();
                         ASSERT_TRUE(base && !base->cells().empty()) << "the mine cell did not open the mine base";
                         // Private site 2 of the first page is idle.
                         r.tapNode(base->cells()[0]->sites()[1]->part("btnSite"), 2);
                         auto site = r.content<MineBaseShow>();
                         ASSERT_TRUE(site) << "the idle private site did not open the site view";
                         r.tapNode(site->part("btnAdd"), 2);
                         auto picker = r.content<MineBaseSelectPet>();
                         ASSERT_TRUE(picker && !picker->list().empty()) << "the add button did not open the pet choice";
                         auto row = picker->listView()->rowAt(0);
                         ASSERT_TRUE(row && !row->getChildren().empty());
                         auto* cell = dynamic_cast<SeleSpriteCell*>(row->getChildren().front().get());
                         ASSERT_TRUE(cell);
                         r.tapNode(cell->part("btnOK"), 2, std::static_pointer_cast<platform::Node>(picker->listView()));
                         site = r.content<MineBaseShow>();
                         ASSERT_TRUE(site && site->mode() == MineBaseShow::Mode::Choice);
                     }, false});
    dialogSteps(steps, "qb-quick-buy", [](RoadFixture& r) {
        auto site = r.content<MineBaseShow>();
        ASSERT_TRUE(site);
        r.tapNode(site->part("btnDig"), 1.5);
        auto tip = r.tipOn<EasyBuyItemTips>();
        ASSERT_TRUE(tip) << "the dig button short of magic did not open the quick-buy dialog";
        EXPECT_EQ(tip->itemID(), ITEM_MP);
        EXPECT_EQ(r.content<MineBaseShow>()->mode(), MineBaseShow::Mode::Choice) << "nothing was dug";
    });
    steps.push_back({"qb-mine-base-back", [](RoadFixture& r) {
                         r.tapNode(r.content<MineBaseShow>()->part("btnBack"), 2);
                         auto base = r.content<MineBaseView>();
                         ASSERT_TRUE(base) << "the site's back button did not go to the base";
                         r.tapNode(base->part("btnBack"), 3);
                         EXPECT_TRUE(r.adventureHub()) << "the base's back button did not go to the adventure hub";
                     }, false});
    steps.push_back({"qb-city-home", [](RoadFixture& r) { r.toCity(); }, false});
    walk(steps);
}

}  // namespace
