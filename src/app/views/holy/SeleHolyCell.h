#pragma once
// A relic in the food picker (and the recycling screen's relic picker): its icon, name in
// its quality colour, level and refine, and the exp it gives as food, with the tick. A tap
// on the icon opens the relic's detailed information where icon clicks are enabled (the
// recycling picker); in the food picker it counts as a tap on the cell: the picker's rule
// decides, and the places follow the tick.
#include <functional>
#include <memory>

#include "app/components/BaseSellCell.h"

class Holy;

namespace holy {

class SeleHolyCell : public BaseSellCell {
public:
    static constexpr int kTextLevel = 200011, kTextRefine = 103040, kTextExp = 103058;
    using Chooser = std::function<void(SeleHolyCell&)>;

    // `position` from 1; `func` the picker's rule for a tap on the icon.
    static std::shared_ptr<SeleHolyCell> create(std::shared_ptr<Holy> holy, int position, Chooser func,
                                                std::weak_ptr<platform::Node> delegate, bool ticked);
    const char* kind() const override { return "SeleHolyCell"; }
    const std::shared_ptr<Holy>& getData() const { return _holy; }
    void setIconClickedEnabled(bool flag) { _iconClicks = flag; }
    void btnIconClick() override;

private:
    void fill(bool ticked);

    std::shared_ptr<Holy> _holy;
    Chooser _func;
    std::weak_ptr<platform::Node> _delegate;
    bool _iconClicks = false;
};

}  // namespace holy
