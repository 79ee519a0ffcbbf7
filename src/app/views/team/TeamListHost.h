#pragma once
// What the team folder's list panels (the ally row, the formation grid and the standby
// row) ask of the view that mixes them in: the view itself, whose layout node they search
// and whose lifetime bounds their delays and callbacks, its ally information panel, its
// standby selection and its drag icon. A host implements this once and inherits the panels
// it shows.
#include <memory>

class c_Base;
class Pet;

namespace platform {
class Node;
}

class TeamListHost {
public:
    virtual ~TeamListHost() = default;

    // The host view: its node() is the layout the panels are found in.
    virtual c_Base& teamListView() = 0;
    // The panel that takes the place of the team and ally panels when the player looks at
    // the allies' information; null when the host has none.
    virtual std::shared_ptr<platform::Node> allyInfoPanel() = 0;
    // The standby pet (null for an empty slot) and position the player chose.
    virtual void selectStandby(std::shared_ptr<Pet> pet, int position) = 0;
    // Opens the pet picker for a slot of the ally or standby row (the pet now there or null,
    // the kind of place, the slot).
    virtual void onBtReplaceAlly(std::shared_ptr<Pet> pet, int kind, int index) = 0;
    // The icon that follows the finger while a standby pet is dragged; null when none.
    virtual std::shared_ptr<platform::Node> standbyDragIcon() = 0;
};
