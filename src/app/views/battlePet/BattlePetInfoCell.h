#pragma once
// The base of the information tip's five cells: a plain node sized by its layout, which
// draws one part of a battle pet (level and attributes, star, skill, refine and team
// effects, description) from the record.
#include <memory>
#include <string>

#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class BattlePet;

class BattlePetInfoCell : public platform::ui::Screen<platform::Node> {
public:
    const char* kind() const override { return "BattlePetInfoCell"; }
    virtual void updateView() = 0;
    // Opens the growth host on a tab (1 level, 2 star, 3 refine) with the record's id.
    void openGrowth(int tab) const;

protected:
    // The layout (the cell's `kLayout`, whose size the cell takes) set up and drawn.
    void init() override;

    std::shared_ptr<BattlePet> _battlePet;
};
