#pragma once
// "l_RewardChoose": the reward choice dialog. A caller gives one to four rewards
// {objID, objCount} (a longer list shows its first four) and a handler; each reward is a
// c_RewardItem in one row, tagged with its position from 1. A press on an item's frame
// selects it (the mark moves there); the confirm button hands the selected position to
// the handler and closes, and without a selection it floats text 200046 and stays. The
// close button closes and calls nothing. The dialog claims nothing itself: the caller
// reads the entry at the position it got from the list it gave, and sends its own claim.
//
// Opened through its tip opener "l_RewardChoose": data {list}, and `reply` gets the
// position as a number.
#include <functional>
#include <memory>
#include <vector>

#include "app/common/c_RewardItem.h"
#include "app/tips/TipBase.h"
#include "platform/core/Geometry.h"
#include "platform/core/Json.h"

class l_RewardChoose : public TipBase, public c_RewardItem::Chooser {
public:
    static constexpr const char* NAME = "l_RewardChoose";
    static constexpr const char* kLayout = "ccs/layer/l_RewardChoose.json";
    static constexpr const char* kItemLayout = "c_RewardItem";
    static constexpr int kTitleText = 200218, kConfirmText = 200219, kNoPickText = 200046;
    static constexpr int kSlots = 4;
    static constexpr float kRowY = 370;

    l_RewardChoose();
    ~l_RewardChoose() override;
    const char* kind() const override { return NAME; }

    void setRewardList(const platform::Json& list);
    void setHandlerEvent(std::function<void(int index)> handler) { _handlerEvent = std::move(handler); }
    // Selects the entry at `index` (from 1); any other index changes nothing.
    void ChooseItem(int index) override;
    // The confirmation.
    void handlerBtn();

    int getCurChooseIndex() const { return _curChooseIndex; }
    // Where the item of position `index` of a row of `count` stands in the item row.
    static platform::Vec2 itemPosition(int count, int index);
    // The item shown at `index` (from 1), or null.
    std::shared_ptr<platform::Node> itemAt(int index) const;

private:
    std::shared_ptr<platform::ui::Widget> _root;
    std::shared_ptr<platform::Node> _row;
    std::vector<std::shared_ptr<platform::Node>> _items;
    std::function<void(int)> _handlerEvent;
    int _curChooseIndex = 0;
};
