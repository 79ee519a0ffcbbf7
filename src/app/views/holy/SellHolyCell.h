#pragma once
// One relic of the relic sale: its icon in its quality frame, name in the quality colour,
// enhance level, refine badge and price, and the selected mark; relics show no stars. A
// tap on the icon opens the detail browser for the relic and selects nothing.
#include <memory>

#include "app/components/BaseSellCell.h"

class Holy;

class SellHolyCell : public BaseSellCell {
public:
    static constexpr int kTextRefine = 103040;

    // new(relic, position, selected); position from 1.
    static std::shared_ptr<SellHolyCell> create(std::shared_ptr<Holy> relic, int position, bool selected);
    const char* kind() const override { return "SellHolyCell"; }
    const std::shared_ptr<Holy>& getData() const { return _relic; }
    int getIndex() const { return _index; }
    void btnIconClick() override;

private:
    void fill();
    std::shared_ptr<Holy> _relic;
};
