#pragma once
// One row of the bag (layout ccs/bag/bagCell.json, 640 by 180): an item or awake item
// with its icon, name in its quality's colour, description and count ("x" and the count,
// hidden at 1), its use button (the awake items' break-up, else the row's `buttonDesc`;
// none for `buttonType` 0) and the one-key button (`quickUse` 1 and more than one held).
// The icon opens the obtain ways of an awake item, the gift preview of items 41104 to
// 41110 and the item's information otherwise. The use button does nothing while the
// scene's touch guard is up; it moves the tutorial on and hands the row's id to the bag.
// While on the stage the use button is the tutorial's "views.bag.BagItem.btn.<position>".
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Screen.h"
#include "platform/ui/Widget.h"

class BaseData;

class BagItem : public platform::ui::Screen<platform::ui::Widget> {
public:
    static constexpr const char* kLayout = "ccs/bag/bagCell.json";
    static constexpr int kTextBreakUp = 105039, kTextOneKey = 105038, kTextPreview = 105036;
    static constexpr int64_t kFirstGift = 41104, kLastGift = 41110;
    static constexpr float kDescWidth = 270, kDescHeight = 80;
    // The bag's item handler: the id, and the row's `quickUse` for the one-key button (0
    // for the use button).
    using Handler = std::function<void(int64_t id, int64_t quick)>;

    explicit BagItem(int position);
    ~BagItem() override;
    const char* kind() const override { return "BagItem"; }
    void onEnter() override;
    void onExit() override;

    void setData(const std::shared_ptr<BaseData>& record, Handler handler);
    void onIcon();
    void onUse();
    void onOneKey();

    int64_t itemID() const { return _id; }
    const std::shared_ptr<BaseData>& record() const { return _record; }
    std::string guideName() const { return "views.bag.BagItem.btn." + std::to_string(_position); }

private:
    void init() override;

    int _position;
    int64_t _id = 0;
    int64_t _quick = 0;
    bool _awake = false;
    std::shared_ptr<BaseData> _record;
    Handler _handler;
};
