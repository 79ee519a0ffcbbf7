#pragma once
// One piece of the equipment sale: its icon in its quality frame, name in the quality
// colour, enhance level, refine badge, stars and price, and the selected mark. A tap on the
// icon opens the detail browser for the piece and selects nothing; the recycling hub's
// equipment pickers make and read it the same way.
#include <memory>

#include "app/components/BaseSellCell.h"

class Equip;

class SellEquipCell : public BaseSellCell {
public:
    static constexpr const char* kStar = "ui/public/public_051.png";
    static constexpr int kTextRefine = 102042;
    static constexpr int kMostStars = 5;

    // new(piece, position, selected); position from 1.
    static std::shared_ptr<SellEquipCell> create(std::shared_ptr<Equip> piece, int position, bool selected);
    const char* kind() const override { return "SellEquipCell"; }
    const std::shared_ptr<Equip>& getData() const { return _piece; }
    int getIndex() const { return _index; }
    void btnIconClick() override;

private:
    void fill();
    std::shared_ptr<Equip> _piece;
};
