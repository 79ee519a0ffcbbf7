#pragma once
// One pet of the pet list: its picture, name and grade in its quality colour, level,
// potential and (when the awakening tab is open for it) awakening stars, its type and the
// team or ally mark. The list's click unfolds it: a panel of five function buttons slides
// out under the card, each opening the development frame on one tab for this pet once the
// tab's rule lets it (cmd); a locked tab's label tells why.
//
// The cell reads the pet's tab states once, when it is given its pet. Its buttons belong to
// it and go with it.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "app/components/DrawerCell.h"

class Pet;

namespace platform::ui {
class Widget;
}

class GeniusCell : public DrawerCell {
public:
    static constexpr const char* kLayout = "ccs/genius/geniusCell.json";
    static constexpr const char* kInfoLayout = "ccs/genius/geniusCellInfo.json";
    static constexpr const char* kTeamMark = "ui/public/public_150.png";
    static constexpr const char* kAllyMark = "ui/public/public_155.png";
    static constexpr int kTabs = 5;
    static constexpr int kTextLevel = 200011, kTextPotential = 101206, kTextAwake = 101207, kTextFull = 101208,
                         kTextCannot = 101104, kTextTeamLevel = 101105, kTextPetLevel = 101106,
                         kTextPotentialFull = 101209, kTextAwakeFull = 101076;

    // `position`: the cell's place in the list, from 1.
    static std::shared_ptr<GeniusCell> create(int position);
    const char* kind() const override { return "GeniusCell"; }
    using BaseCell::setData;
    void setData(std::shared_ptr<Pet> pet);
    const std::shared_ptr<Pet>& getData() const { return _pet; }

    void addTaskInfo(bool animate = true) override;
    void removeTaskInfo() override;
    bool isUnfolded() const { return static_cast<bool>(_info); }
    // Function button i: 1 level-up, 2 advance, 3 culture, 4 potential, 5 awakening.
    void cmd(int i);
    // The frame's index of this pet: its position while that is a team position, else 0.
    int64_t frameIdex() const;

    void onEnter() override;
    void onExit() override;

private:
    void build();
    void showTaskLabels();

    std::shared_ptr<Pet> _pet;
    bool _registered = false;
};
