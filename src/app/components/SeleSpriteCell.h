#pragma once
// The selectable pet cell of every pet picker (the food and advance choosers, the transform
// and mine-base pickers, recycling): the pet's picture, name and grade in its quality
// colour, its awakening stars when the awakening tab is open for it, level, grade, and the
// experience it gives as food, with a selection mark.
//
// A tap on the picture belongs to the picker that owns the cell: with a chooser (the
// picker's own choose rule) the chooser decides, limits included, and sets the mark itself
// (updSelect with a flag), so the mark never disagrees with the picker's list. A cell
// without a chooser flips its own mark. A chooser whose picker has gone is not called.
#include <cstdint>
#include <functional>
#include <memory>

#include "app/components/BaseSellCell.h"

class Pet;

class SeleSpriteCell : public BaseSellCell {
public:
    using Chooser = std::function<void(SeleSpriteCell& cell)>;
    static constexpr int kTextLevel = 200011, kTextGrade = 101250, kTextFoodExp = 101117;

    // new(pet, position, func, delegate, selected, hideExp)
    static std::shared_ptr<SeleSpriteCell> create(std::shared_ptr<Pet> pet, int position, Chooser func = {},
                                                  std::weak_ptr<platform::Node> delegate = {}, bool selected = false,
                                                  bool hideExp = false);
    const char* kind() const override { return "SeleSpriteCell"; }

    const std::shared_ptr<Pet>& getData() const { return _pet; }
    int getIndex() const { return _index; }
    void btnIconClick() override;

private:
    void fill(bool selected, bool hideExp);

    std::shared_ptr<Pet> _pet;
    Chooser _func;
    std::weak_ptr<platform::Node> _delegate;
    bool _hasDelegate = false;
};
