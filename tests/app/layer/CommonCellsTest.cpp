// The shared cells: the slot icon's stars and empty look, the tick box, and the reward
// cell that chooses at the press.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/common/c_RewardItem.h"
#include "app/common/c_SelectBox.h"
#include "app/common/c_TeamIcon.h"
#include "app/components/BaseItemCell.h"
#include "app/components/BaseSellCell.h"
#include "app/layer/LayerFixture.h"
#include "data/Equip.h"
#include "data/Holy.h"
#include "platform/input/EventDispatcher.h"
#include "platform/scene/Director.h"
#include "platform/ui/Text.h"

namespace {

using platform::Json;

// Builds shared cells from their layouts or classes, fills them with sample data and reads back
// what their nodes show. Each cell goes into the fixture's scene, because the touch tests send
// real events through the director's dispatcher and need world positions. A press and a release
// are separate calls, each followed by a harness step, so a test can look at the state in between.
// The sell cell further down uses a subclass that counts taps on its art.
class CommonCellsTest : public LayerFixture {
protected:
    template <class View>
    View* make(const char* name) {
        auto node = c_Base::createNode_ccs(name);
        node->setPosition(320, 480);
        _scene->addChild(node);
        // viewOf returns a raw pointer, so the fixture also holds the node and the view stays
        // valid for the whole test.
        _made.push_back(node);
        return c_Base::viewOf<View>(node.get());
    }
    // Leaves the touch open, which lets a test tell an action at the press from one at the
    // release. Pair it with release().
    void pressAndHold(platform::Vec2 at) {
        platform::Director::getInstance().getEventDispatcher().touchBegan(at);
        harness().step();
    }
    void release(platform::Vec2 at) {
        platform::Director::getInstance().getEventDispatcher().touchEnded(at);
        harness().step();
    }
    std::vector<platform::NodePtr> _made;
};

TEST_F(CommonCellsTest, AnEquipmentSlotShowsItsStarsAndARelicSlotNone) {
    auto* slot = make<c_TeamIcon>("c_TeamIcon");
    auto equip = g_equipManager->createEquipByID(30001);
    // The level goes into the record before setData hands that record to the slot.
    equip->getData()["star"] = {{"level", 3}};
    slot->setData(equip, 1);
    std::vector<float> xs;
    for (const auto& star : slot->stars())
        if (star && star->isVisible()) xs.push_back(star->getPositionX());
    // Three visible stars stand 20 apart around x = 1. Null entries are skipped above, so only
    // stars that are really shown count.
    EXPECT_EQ(xs, (std::vector<float>{-19, 1, 21}));

    // The same slot is refilled, so stars lit for the equipment must go out again, not merely stay
    // unlit.
    slot->setData(g_holyManager->createHolyByID(60001), 5);
    for (const auto& star : slot->stars()) EXPECT_TRUE(!star || !star->isVisible());

    auto bare = g_equipManager->createEquipByID(30002);
    slot->setData(bare, 2);
    for (const auto& star : slot->stars()) EXPECT_TRUE(!star || !star->isVisible()) << "star level 0";
}

TEST_F(CommonCellsTest, AnEmptySlotShowsTheAddSignOnlyOnThePlayersOwnTeam) {
    auto* slot = make<c_TeamIcon>("c_TeamIcon");
    slot->setData(nullptr, 3, false);
    EXPECT_FALSE(slot->getUI("imgAdd")->isVisible());
    EXPECT_FALSE(slot->getUI("icon")->isVisible());
    // Refilling the same empty slot with only the last argument changed shows that this flag alone
    // brings up the sign.
    slot->setData(nullptr, 3, true);
    EXPECT_TRUE(slot->getUI("imgAdd")->isVisible());
    EXPECT_TRUE(slot->getUI("imgAdd")->getActionByTag(lazy::kFadeEverTag)) << "it blinks";
}

TEST_F(CommonCellsTest, TheTickBoxFollowsItsFlagAndColoursItsLabelWhenSelected) {
    auto* box = make<c_SelectBox>("c_SelectBox");
    box->setBoxInfo("Details");
    EXPECT_FALSE(box->isSelected());
    EXPECT_FALSE(box->getUI("imgBoxSel")->isVisible());
    box->setSelected(true);
    EXPECT_TRUE(box->getUI("imgBoxSel")->isVisible());
    auto label = std::dynamic_pointer_cast<platform::ui::Text>(box->getUI("lblName"));
    // The constant gives the colour without its alpha, so full opacity is added for the
    // comparison.
    EXPECT_EQ(label->getTextColor(), platform::Color4B(c_SelectBox::kSelectedColour, 255));
}

TEST_F(CommonCellsTest, ARewardCellFilledThreeTimesChoosesOncePerPressAtThePress) {
    auto* cell = make<c_RewardItem>("c_RewardItem");
    int chosen = 0;
    cell->setSelectHandler([&](int) { ++chosen; });
    // Repeated filling must not stack up press handlers. With one handler added per fill, the
    // single press below would count 3.
    for (int i = 0; i < 3; ++i) cell->setItem(43001, 2);
    // The frame's corner, outside the icon's plate.
    const platform::Vec2 corner = cell->getUI("Frame")->convertToWorldSpace(platform::Vec2(4, 4));
    pressAndHold(corner);
    EXPECT_EQ(chosen, 1) << "chosen at the press, once";
    release(corner);
    EXPECT_EQ(chosen, 1);

    // The centre of the plate lies inside the icon, unlike the corner pressed before. The count
    // must stay at the 1 left by that first press.
    const platform::Vec2 art = platform::test::Harness::worldCentre(*cell->getUI("bg"));
    pressAndHold(art);
    release(art);
    EXPECT_EQ(chosen, 1) << "a tap on the art opens the information and does not choose";
}

}  // namespace


namespace {

// Replaces the icon's click with a counter, so the test sees how often an art tap got through
// without opening anything.
class CountingSellCell : public BaseSellCell {
public:
    void btnIconClick() override { ++clicks; }
    int clicks = 0;
};

TEST_F(CommonCellsTest, AnArtTapOpensTheInformationAndDoesNotSelectTheRow) {
    auto cell = std::make_shared<CountingSellCell>();
    cell->init();
    cell->setPosition(60, 400);
    _scene->addChild(cell);
    // The list's rule: a row is toggled only when its art was not pressed.
    auto rowTapped = [&] {
        if (!cell->getBtnIconPressed())
            cell->updSelect();
        else
            cell->setBtnIconPressed(false);
    };
    const platform::Vec2 art = platform::test::Harness::worldCentre(*cell->part("Button_iconBg"));
    // The art tap leaves the pressed flag set, so rowTapped() takes its else branch: it clears the
    // flag and leaves the row unselected.
    pressAndHold(art);
    release(art);
    rowTapped();
    EXPECT_EQ(cell->clicks, 1);
    EXPECT_FALSE(cell->isSelected());
    EXPECT_FALSE(cell->getBtnIconPressed());

    auto& input = platform::Director::getInstance().getEventDispatcher();
    input.touchBegan(art);
    // The finger moves 31 points and returns to the art before it lifts. Only the distance
    // travelled can tell this from a tap, as the start and end points are the same.
    input.touchMoved(art + platform::Vec2(31, 0));
    input.touchEnded(art);
    harness().step();
    EXPECT_EQ(cell->clicks, 1) << "a slide of more than 30 is no tap on the art";

    // Whatever the slide left in the flag, rowTapped() must take its selecting branch here.
    cell->setBtnIconPressed(false);
    rowTapped();
    EXPECT_TRUE(cell->isSelected()) << "a tap on the row selects it";
    // Taken after the row tap, so a sound from that selection is not counted against the call
    // below.
    const size_t sounds = audio().calls().size();
    EXPECT_EQ(cell->updSelect(true), std::make_pair(0, true));
    EXPECT_EQ(audio().calls().size(), sounds) << "a given flag plays no sound";
}

TEST_F(CommonCellsTest, AnItemCellShowsItsIconAndTakesOnlyAFunction) {
    auto cell = BaseItemCell::create(nullptr, 43001);
    ASSERT_TRUE(cell->icon());
    EXPECT_EQ(cell->getData(), 43001);
    // A null listener must be survived. The same cell is then used for the check that an empty
    // value leaves 43001 in place.
    cell->setIconListener(nullptr);
    cell->setData(std::nullopt);
    EXPECT_EQ(cell->getData(), 43001) << "none is ignored";
}

}  // namespace
