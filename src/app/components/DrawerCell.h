#pragma once
// The base of the list cells that unfold a drawer of development buttons under their card
// (the pet, equipment and relic lists): the card loaded from its layout with its outlined
// labels and its pass-through arrow, the system's development entries read once per item,
// the quality frame of the item's icon, the drawer's closing and the lookups into card and
// drawer. What each button does stays with the cell.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "app/components/BaseCell.h"
#include "app/components/CellDrawer.h"
#include "platform/core/Geometry.h"
#include "platform/core/Json.h"
#include "platform/ui/Screen.h"

namespace platform::ui {
class Text;
}
struct SystemObject;

class DrawerCell : public BaseCell {
public:
    static constexpr float kWidth = CellDrawer::kWidth, kHeight = CellDrawer::kHeight,
                           kInfoHeight = CellDrawer::kInfoHeight;

    DrawerCell();
    ~DrawerCell() override;

    // A widget of the drawer (while it is open) or else of the card, as a W; a name in
    // neither, or a widget of another type, is a log line.
    template <class W = platform::Node>
    std::shared_ptr<W> part(const std::string& name) const {
        if (_info)
            if (auto found = platform::ui::findPart<W>(_info, name, kind(), true)) return found;
        return cardPart<W>(name);
    }
    // The item's development entries, as the system reported them.
    const platform::Json& states() const { return *_states; }
    // Whether a point (world space) lies on the cell.
    bool isTouchInRect(platform::Vec2 point) const;
    // Whether a point (world space) lies on the item's icon, whose own tap it is; none by
    // default (an icon that handles its own taps).
    virtual bool isTouchInIconRect(platform::Vec2) const { return false; }
    // Opens the drawer (sliding it out with `animate`) and closes it again.
    virtual void addTaskInfo(bool animate = true) = 0;
    virtual void removeTaskInfo() = 0;
    bool isOpenTaskInfo() const { return static_cast<bool>(_info); }

protected:
    // The icon's quality frame and the name's colour, by the nodes' names in the card.
    struct IconNames {
        const char *icon, *bottom, *frame;
    };

    // Loads the card; false when its layout is missing.
    bool loadCard(const char* layout, std::initializer_list<const char*> outlined, const char* arrow);
    // Reads the entries of `system` for the item; none when the system knows none.
    void readStates(const std::string& system, const SystemObject& object);
    // Entry i, from 1; null when there is none.
    const platform::Json* state(int i) const;
    void fillIcon(const IconNames& names, int64_t quality, const std::string& code) const;
    // The "lblOwner" label under the card's "Panel_name_0", wrapping at `width`; and its
    // text: `textID` with the name of the team pet `ownerID` (hidden when none wears it).
    void addOwnerLabel(float width);
    void showOwner(int64_t ownerID, int textID) const;
    // Sets `value` after its name `label`, however long the name, `gap` apart.
    static void placeAfter(const platform::ui::Text& label, platform::ui::Text& value, float gap);
    // Whether a point (world space) lies within `width` by `height` around the card's node.
    bool isTouchAround(const std::string& name, platform::Vec2 point, float width, float height) const;
    // Removes the open drawer and lays the cell out closed.
    void closeDrawer();
    virtual void layOut();

    static std::shared_ptr<platform::ui::Text> textIn(const platform::NodePtr& root, const std::string& name);
    // A widget of the card alone, as a W; `quiet` for one only some cards have.
    template <class W = platform::Node>
    std::shared_ptr<W> cardPart(const std::string& name, bool quiet = false) const {
        return _card ? platform::ui::findPart<W>(_card, name, kind(), quiet) : nullptr;
    }

    platform::NodePtr _card, _info;
    std::unique_ptr<platform::Json> _states;
};
