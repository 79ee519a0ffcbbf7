#pragma once
// The base of the information tip's five cells: a plain node sized by its layout, which
// draws one part of a battle pet (level and attributes, star, skill, refine and team
// effects, description) from the record.
#include <memory>
#include <string>

#include "platform/scene/Node.h"
#include "platform/ui/ScopedNode.h"

class BattlePet;

class BattlePetInfoCell : public platform::ScopedNode<platform::Node> {
public:
    const char* kind() const override { return "BattlePetInfoCell"; }
    virtual void updateView() = 0;
    std::shared_ptr<platform::Node> ui(const std::string& name) const;
    void setText(const std::string& name, const std::string& text) const;
    // Opens the growth host on a tab (1 level, 2 star, 3 refine) with the record's id.
    void openGrowth(int tab) const;

protected:
    // Loads the layout as the cell's content and keeps the record.
    void load(const char* layout, std::shared_ptr<BattlePet> battlePet);

    std::shared_ptr<BattlePet> _battlePet;
    std::shared_ptr<platform::Node> _root;
};
