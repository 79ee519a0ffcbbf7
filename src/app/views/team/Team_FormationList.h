#pragma once
// The formation grid of an earlier team screen, mixed into a host view: "Panel_Formation"
// with its twenty slots "Panel_Item_1".."Panel_Item_20", one per battle cell. A tap opens
// the pet picker for the slot (or says why it cannot); a drag of more than 30 points
// lifts a pet and a drop on another slot trades the two places, which the grid sends to
// the server once the pets stand in their new places. From a drop until 0.4 s after the
// pets are placed the grid takes no touch, and taps are taken at most once in 0.6 s.
#include <array>
#include <cstdint>
#include <memory>

#include "app/views/team/TeamListHost.h"
#include "platform/core/Geometry.h"
#include "platform/ui/Widget.h"

class Pet;

namespace platform {
class Node;
}

class Team_FormationList : public virtual TeamListHost {
public:
    static constexpr int kCells = 20;
    static constexpr int kFullTeamSlots = 5;
    static constexpr float kDragThreshold = 30;
    static constexpr float kReachAcross = 75, kReachUpDown = 81;
    static constexpr float kToEmptySeconds = 0.1f, kReturnSeconds = 0.3f;
    static constexpr float kPlacedLockSeconds = 0.4f, kTapLockSeconds = 0.6f;
    static constexpr float kMarkerBlinkSeconds = 0.5f;  // out and in again once a second
    static constexpr uint8_t kFadedOpacity = 80;
    static constexpr int kDragZ = 100;
    static constexpr const char* kSlotIcon = "petIcon";
    static constexpr int kTextNoCandidates = 104004;

    void initFormationList(std::shared_ptr<platform::Node> baseNode);
    // Draws every slot from the records.
    void drawFormationSlots();
    void onFormationTouch(int cell, platform::ui::Widget::TouchEventType type, platform::Vec2 worldPoint);

    std::shared_ptr<platform::Node> formationSlot(int cell) const;
    std::shared_ptr<Pet> petOnFormationCell(int cell) const;
    bool isFormationLocked() const { return _locked; }
    bool isDragging() const { return _dragCell != 0; }

private:
    void onSlotTap(int cell);
    void liftPet(int cell);
    void followFinger(platform::Vec2 worldPoint);
    void dropPet(platform::Vec2 worldPoint);
    void placed(const std::shared_ptr<Pet>& moved, const std::shared_ptr<Pet>& other);
    int slotUnder(platform::Vec2 panelPoint) const;
    platform::Vec2 toPanel(platform::Vec2 worldPoint) const;

    std::weak_ptr<platform::Node> _formationBaseNode;
    std::weak_ptr<platform::Node> _panel;
    std::array<std::weak_ptr<platform::Node>, kCells + 1> _slots;
    std::array<platform::Vec2, kCells + 1> _centres{};
    std::weak_ptr<platform::Node> _dragIcons[2];
    int _pressCell = 0;
    platform::Vec2 _pressPoint;
    int _dragCell = 0;
    bool _locked = false;
    bool _tapLocked = false;
};
