#pragma once
// One pet of the pet sale: its picture, name and grade in its quality colour, level,
// grade, type, what it sells for and the selection mark. Its picture has no action of
// its own: a tap on it selects nothing (the list asks getBtnIconPressed).
#include <memory>

#include "app/components/BaseSellCell.h"

class Pet;

class SellHeroCell : public BaseSellCell {
public:
    static constexpr int kTextLevel = 200011, kTextGrade = 101250;

    // new(pet, position, selected); position from 1.
    static std::shared_ptr<SellHeroCell> create(std::shared_ptr<Pet> pet, int position, bool selected);
    const char* kind() const override { return "SellHeroCell"; }
    const std::shared_ptr<Pet>& getData() const { return _pet; }
    int getIndex() const { return _index; }

private:
    void fill();
    std::shared_ptr<Pet> _pet;
};
