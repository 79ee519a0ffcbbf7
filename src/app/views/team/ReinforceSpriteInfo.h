#pragma once
// "s_Reinforce.spriteinfo": the fate list of the team. One cell per team pet, in team
// order, that has a fate group at all; each cell lists the pet's fates, fulfilled ones in
// green. Under the list stands the total of fulfilled fates. The panel lies over its base
// (the formation dialog) and keeps touches from what is under it; its back button hides
// it and shows the base's close button again.
#include <cstdint>
#include <memory>

#include "app/common/c_Base.h"

class ReinforceSpriteInfo : public c_Base {
public:
    static constexpr const char* CLASS = "s_Reinforce.spriteinfo";
    static constexpr const char* LAYOUT = "ccs/scene/s_Reinforce/spriteinfo.json";
    static constexpr float kItemWidth = 480, kItemGap = 8;
    static constexpr int kTextTitle = 104040, kTextTotal = 104041, kTextBack = 104037;

    // Loads the panel's layout into the holder (once) and binds the holder; null when the
    // layout or the class is missing.
    static ReinforceSpriteInfo* mixInto(const platform::NodePtr& holder);
    // Fills the list; `base` is the view whose close button comes back with the panel's
    // back button (none for a page of its own).
    void setPetInfo(std::weak_ptr<platform::Node> base = {});
    int64_t fateTotal() const { return _total; }

private:
    std::weak_ptr<platform::Node> _baseNode;
    int64_t _total = 0;
};
