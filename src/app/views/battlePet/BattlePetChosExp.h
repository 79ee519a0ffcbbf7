#pragma once
// The battle pet exp chooser, view "BattlePetChosExp" of folder "battlePet" (system 5220):
// one row per exp item unit held (lowest quality first), where the player ticks up to five
// units into the level tab's slots, with the exp chosen and the exp still missing to the
// next level. Confirm goes back to the growth host's level tab with the slots as they are
// now, the back button with the slots as they came.
//
// A tick goes into the first empty slot, an untick clears the first slot holding that item.
// For each item the first n rows of it show ticked, n the number of slots holding it, in
// whatever order the slots were filled. A new tick is refused with five slots filled, or
// once the chosen exp covers the way to the level cap (the lower of the role's level and
// the table's top); the last tick may pass it.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/views/SlotChooser.h"
#include "platform/core/Json.h"

class BattlePet;
class BattlePetChosExpCell;
class Item;

class BattlePetChosExp : public SlotChooser {
public:
    static constexpr const char* FOLDER = "battlePet";
    static constexpr const char* VIEW = "BattlePetChosExp";
    static constexpr int kSystem = 5220;
    static constexpr size_t kSlots = 5;
    static constexpr int kTextTitle = 101025, kTextChosen = 101151, kTextNeeded = 101191, kTextConfirm = 101192,
                         kTextFull = 101118, kTextEnough = 101119;

    BattlePetChosExp();
    ~BattlePetChosExp() override;
    const char* kind() const override { return "BattlePetChosExp"; }

    // {data (the battle pet's server id), addition (the five slots)}
    void receive(const platform::Json& params);
    // A tap on the row at that list index (from 0).
    void onCellTap(int index);
    void confirm() override;
    void closeBtnClick() override;

    // ---- what the chooser holds ----
    const std::shared_ptr<BattlePet>& battlePet() const { return _battlePet; }
    const std::array<int64_t, kSlots>& slots() const { return _slots; }
    const std::vector<std::shared_ptr<Item>>& units() const { return _units; }
    // Whether the row at that index (from 0) shows ticked.
    bool isTicked(int index) const;
    int64_t chosenExp() const;
    int64_t capExp() const { return _capExp; }
    std::shared_ptr<BattlePetChosExpCell> cellAt(int index) const;

private:
    void showList();
    void redrawTicks();
    void updExp();
    void backToHost(const std::array<int64_t, kSlots>& slots);

    std::shared_ptr<BattlePet> _battlePet;
    std::array<int64_t, kSlots> _slots{};
    std::array<int64_t, kSlots> _cameWith{};
    int64_t _capExp = 0;
    std::vector<std::shared_ptr<Item>> _units;
};
