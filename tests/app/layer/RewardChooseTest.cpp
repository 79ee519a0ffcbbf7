// The reward choice dialog: its rewards in one row at the places its count gives, a
// selection that moves with each press, and a confirmation that needs one and hands the
// caller the position it selected; the close button hands nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "app/common/c_RewardItem.h"
#include "app/layer/LayerFixture.h"
#include "app/layer/l_RewardChoose.h"
#include "platform/input/EventDispatcher.h"
#include "platform/scene/Director.h"

namespace {

using platform::Json;

class RewardChooseTest : public LayerFixture {
protected:
    // Opened as its callers open it; `picked` hears the handed position.
    std::shared_ptr<l_RewardChoose> open(size_t count) {
        Json list = Json::array();
        const int64_t ids[] = {43001, 40531, 47001, 43001, 40531};
        for (size_t i = 0; i < count; ++i) list.push_back({{"objID", ids[i]}, {"objCount", int64_t(i + 1)}});
        TipManager::TipArgs args;
        args.data = std::make_shared<const Json>(Json{{"list", list}});
        args.reply = [this](const Json& index) { picked.push_back(index.get<int>()); };
        harness().advance(0.25);  // past the same-class guard of the last opening
        auto tip = std::dynamic_pointer_cast<l_RewardChoose>(g_tipManager->showTipLayer(l_RewardChoose::NAME, args));
        harness().advance(0.5);  // the opening pop
        return tip;
    }
    // A press on the item's frame outside its icon, as the player selects.
    void press(const l_RewardChoose& tip, int index) {
        auto item = tip.itemAt(index);
        ASSERT_TRUE(item);
        const platform::Vec2 corner = c_Base::of(item.get())->getUI("Frame")->convertToWorldSpace(platform::Vec2(4, 4));
        auto& touches = platform::Director::getInstance().getEventDispatcher();
        touches.touchBegan(corner);
        harness().step();
        touches.touchEnded(corner);
        harness().step();
    }
    static std::vector<int> marked(const l_RewardChoose& tip) {
        std::vector<int> on;
        for (int i = 1; i <= l_RewardChoose::kSlots; ++i)
            if (auto item = tip.itemAt(i))
                if (c_Base::of(item.get())->getUI("choosedbg")->isVisible()) on.push_back(i);
        return on;
    }
    bool floats(int id) const {
        const auto all = platform::test::Harness::labelTexts(*g_sceneManager->getTipsLayer(), true);
        return std::find(all.begin(), all.end(), text(id)) != all.end();
    }
    bool isOpen(const std::shared_ptr<l_RewardChoose>& tip) const { return tip->getParent() != nullptr; }

    std::vector<int> picked;
};

TEST_F(RewardChooseTest, TheRowTakesThePlacesOfItsCount) {
    const struct {
        size_t count;
        std::vector<float> xs;
    } rows[] = {
        {1, {545}},
        {2, {470, 620}},
        {3, {390, 540, 690}},
        {4, {362.5f, 477.5f, 592.5f, 707.5f}},
        {5, {362.5f, 477.5f, 592.5f, 707.5f}},  // a longer list shows its first four
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.count);
        auto tip = open(row.count);
        ASSERT_TRUE(tip);
        std::vector<float> xs;
        for (int i = 1; tip->itemAt(i); ++i) {
            auto item = tip->itemAt(i);
            EXPECT_EQ(item->getTag(), i);
            EXPECT_FLOAT_EQ(item->getPositionY(), l_RewardChoose::kRowY);
            xs.push_back(item->getPositionX());
        }
        EXPECT_EQ(xs, row.xs);
        EXPECT_TRUE(marked(*tip).empty()) << "nothing selected at opening";
        tip->removeFromParent();
    }
    // Every row stands inside the dialog's frame.
    auto tip = open(4);
    const platform::Rect frame = tip->part("imgBg")->getBoundingBox();
    for (int i = 1; i <= 4; ++i) {
        const platform::Vec2 at = tip->part("imgBg")->getParent()->convertToNodeSpace(
            tip->itemAt(i)->convertToWorldSpace(platform::Vec2(65, 75)));
        EXPECT_TRUE(frame.containsPoint(at)) << "item " << i;
    }
}

TEST_F(RewardChooseTest, OneRewardStillNeedsASelection) {
    auto tip = open(1);
    tip->handlerBtn();
    EXPECT_TRUE(floats(l_RewardChoose::kNoPickText));
    EXPECT_TRUE(isOpen(tip));
    EXPECT_TRUE(picked.empty());
    press(*tip, 1);
    harness().tap(*tip->part("sureBtn"));
    harness().advance(0.5);
    EXPECT_EQ(picked, std::vector<int>{1});
    EXPECT_FALSE(isOpen(tip));
}

TEST_F(RewardChooseTest, TheLastSelectionIsHandedOnce) {
    auto tip = open(3);
    press(*tip, 1);
    EXPECT_EQ(marked(*tip), std::vector<int>{1});
    press(*tip, 3);
    EXPECT_EQ(marked(*tip), std::vector<int>{3}) << "the mark moves";
    harness().tap(*tip->part("sureBtn"));
    harness().advance(0.5);
    EXPECT_EQ(picked, std::vector<int>{3});
    EXPECT_FALSE(isOpen(tip));
}

TEST_F(RewardChooseTest, TheCloseButtonHandsNothing) {
    auto tip = open(2);
    press(*tip, 2);
    harness().tap(*tip->part("btnClose"));
    harness().advance(0.5);
    EXPECT_FALSE(isOpen(tip));
    EXPECT_TRUE(picked.empty());
}

}  // namespace
