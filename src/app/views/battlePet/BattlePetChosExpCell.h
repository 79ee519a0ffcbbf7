#pragma once
// One exp item unit in the battle pet exp chooser: the item's icon on its quality frame,
// its name in its quality colour and the exp one unit gives, with the tick. A tap on the
// icon opens the item's information and does not tick the row.
#include <memory>

#include "app/components/BaseSellCell.h"

class Item;

class BattlePetChosExpCell : public BaseSellCell {
public:
    static constexpr int kTextGives = 101117;

    // `position` from 1.
    static std::shared_ptr<BattlePetChosExpCell> create(std::shared_ptr<Item> item, int position, bool ticked);
    const char* kind() const override { return "BattlePetChosExpCell"; }
    const std::shared_ptr<Item>& getData() const { return _item; }
    void btnIconClick() override;

private:
    void fill(bool ticked);

    std::shared_ptr<Item> _item;
};
