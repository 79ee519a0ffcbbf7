/*
 * Fills the places of one preview row from a group of reward rows. Each used place gets a freshly
 * loaded reward layout, in which this class writes the day and MFundCellNode draws the icon.
 */
#include "app/views/activity/MFundPreCell.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/views/activity/MFundCellNode.h"
#include "config/Texts.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

MFundPreCell::MFundPreCell() { setName("MFundPreCell"); }

void MFundPreCell::setData(const std::vector<Json>& rows) {
    // With three rows, places 1 to 3 are filled and place 4 is hidden; rows beyond the fourth are
    // not shown.
    for (int i = 0; i < kPlaces; ++i) {
        auto place = part("ProjectNode_" + std::to_string(i + 1));
        if (!place) continue;
        const bool used = static_cast<size_t>(i) < rows.size();
        place->setVisible(used);
        if (!used) continue;
        const Json& row = rows[static_cast<size_t>(i)];
        // Clears what an earlier setData loaded, so layouts do not pile up in the place.
        place->removeAllChildren();
        auto reward = platform::ui::loadLayoutInto(*place, kRewardLayout, false);
        if (!reward) continue;
        if (auto day = platform::ui::findPart<platform::ui::Text>(reward, "Text_4", kind()))
            day->setString(texts::get(kTextDay, JsonField::wholeOr(row, "days", 0)));
        auto holder = platform::ui::findPart<platform::Node>(reward, "ProjectNode_1", kind());
        if (holder) MFundCellNode::showReward(*holder, row, true);
    }
}
