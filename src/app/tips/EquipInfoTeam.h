#pragma once
// The set panel of the equipment information tip: the set's name, its pieces with their
// icons and names, and the bonus lines for 2, 3 and 4 pieces, green up to the number of the
// set's pieces the wearing pet has on. A set without a bonus row for a count shows that
// line's caption with an empty value.
#include <cstdint>
#include <memory>

#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class Equip;
class EquipInfo;

class EquipInfoTeam : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/equipInfo_team.json";
    static constexpr int kTextTwo = 102028, kTextThree = 102029, kTextFour = 102030;

    const char* kind() const override { return "EquipInfoTeam"; }
    void setDelegate(std::weak_ptr<EquipInfo> tip) { _delegate = std::move(tip); }
    void setData(std::shared_ptr<Equip> piece);
    // How many pieces of the set the wearer has on, the piece included; 0 when unworn.
    int64_t wornCount() const { return _worn; }

private:
    void init() override;

    std::shared_ptr<Equip> _piece;
    std::weak_ptr<EquipInfo> _delegate;
    int64_t _worn = 0;
};
