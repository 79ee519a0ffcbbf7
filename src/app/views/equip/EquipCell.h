#pragma once
// One piece of the equipment list: its icon, name and type in its quality colour, enhance
// and refine levels, main attribute, stars and the pet that wears it. The list's click
// unfolds it: a drawer of three development buttons (enhance, refine, star rise) slides out
// under the card, each opening the development host on its tab once the piece's entry lets
// it (cmd); a closed entry's label tells why.
//
// The cell reads the piece's development entries once, when it is given its piece. Its
// buttons belong to it and go with it.
#include <cstdint>
#include <memory>

#include "app/components/DrawerCell.h"
#include "platform/core/Geometry.h"

class Equip;

class EquipCell : public DrawerCell {
public:
    static constexpr const char* kLayout = "ccs/equip/equipCell.json";
    static constexpr const char* kInfoLayout = "ccs/equip/equipCellInfo.json";
    static constexpr const char* kStarImage = "ui/public/public_051.png";
    static constexpr int kEntries = 3;
    static constexpr int kTextRefine = 102042, kTextLevel = 102043, kTextOwner = 102026, kTextFull = 102045,
                         kTextTeamLevel = 102046, kTextStarCannot = 102009, kTextStarLevel = 102006,
                         kTextStarFull = 102010;

    // `position`: the cell's place in the list, from 1.
    static std::shared_ptr<EquipCell> create(int position);
    const char* kind() const override { return "EquipCell"; }
    using BaseCell::setData;
    void setData(std::shared_ptr<Equip> piece);
    const std::shared_ptr<Equip>& getData() const { return _piece; }

    void addTaskInfo(bool animate = true) override;
    void removeTaskInfo() override;
    // Drawer button i: 1 enhance, 2 refine, 3 star rise.
    void cmd(int i);
    // Whether a point (world space) lies on the icon (110 by 99 around the icon button).
    bool isTouchInIconRect(platform::Vec2 point) const override;

    void onEnter() override;
    void onExit() override;

private:
    void build();
    void showTaskLabels();
    void showStars();

    std::shared_ptr<Equip> _piece;
    bool _registered = false;
};
