#pragma once
// One donation level of the donation screen, "GuildDonate.GuildCheckBox", made on its layout
// cell (`cell1` to `cell3`): the level's progress, experience and honour lines, and its cost
// (the cost item's icon and amount centred together in the cell) or, for a level above the
// player's VIP, the VIP it needs in orange. Its state shows as the selection frame with its
// tick (selected), the frame alone (normal), the donated mark instead of the frame
// (donated), or the frame with the VIP line (locked).
#include <cstdint>
#include <memory>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"

class GuildCheckBox {
public:
    enum State { kSelected = 1, kNormal = 2, kDonated = 3, kLocked = 4 };
    static constexpr int kTextProgress = 116052, kTextExp = 116053, kTextHonor = 116007, kTextNeedVip = 116164;
    static constexpr float kWidth = 182, kIconGap = 3;

    // Nothing without the node.
    static std::unique_ptr<GuildCheckBox> create(const platform::NodePtr& node, const platform::Json& row);
    ~GuildCheckBox();

    // Fills the lines from the row, the cost by the player's VIP, and sets the state to
    // normal or locked.
    void updateUI();
    void setState(int state);
    int state() const { return _state; }
    const platform::Json& row() const { return *_row; }
    const platform::NodePtr& node() const { return _node; }

private:
    GuildCheckBox(platform::NodePtr node, std::unique_ptr<platform::Json> row);

    platform::NodePtr _node;
    std::unique_ptr<platform::Json> _row;
    int _state = kNormal;
};
