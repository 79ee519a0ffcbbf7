#pragma once
// What the equipment development host asks of each of its tabs: made with no arguments,
// then handed the piece, its slot on the wearing pet (none for a piece opened alone) and
// that pet. A tab that steps to another piece of the pet dispatches
// SELETE_EQUIP.SET_EQUIP_IDEX and refreshes itself; the host only follows.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/scene/Node.h"

class Equip;
class Pet;

class EquipFuncTab {
public:
    virtual ~EquipFuncTab() = default;
    virtual void setData(std::shared_ptr<Equip> piece, std::optional<int> slot, std::shared_ptr<Pet> pet) = 0;
    // The tab's enhance button for the tutorial; null when it has none.
    virtual platform::NodePtr upBtn() const { return nullptr; }

protected:
    // The nearest slot of `pet` from `slot` in `direction` (-1 left, 1 right) that holds a
    // piece; none past the fourth slot or for a piece opened alone.
    static std::optional<int> neighbour(const std::shared_ptr<Pet>& pet, std::optional<int> slot, int direction);
    // The left and right arrows ("btn_left"/"Img_left", "btn_right"/"Img_right", found by
    // `part`) show where a neighbour is.
    static void showArrows(const std::function<platform::NodePtr(const std::string&)>& part,
                           const std::shared_ptr<Pet>& pet, std::optional<int> slot);
    // Steps to the neighbour in `direction`: tells the host the new slot and shows its piece.
    void stepTo(int direction, const std::shared_ptr<Pet>& pet, std::optional<int> slot);
    // The piece's icon, bobbing, at the centre of `holder`; `zoomOnPress` grows it while it
    // is held. A tap plays the click and calls `tapped` (which the tab guards by its scope).
    // Null without a holder or a piece.
    static platform::NodePtr bobbingIcon(const platform::NodePtr& holder, const std::shared_ptr<Equip>& piece,
                                         bool zoomOnPress, std::function<void()> tapped);
    // The tab leaves its development host as the host's return button does.
    static void leaveHost(platform::Node& tab);
    static constexpr float kIconScale = 1.2f;
};
