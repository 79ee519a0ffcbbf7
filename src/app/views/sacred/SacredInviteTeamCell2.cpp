/*
 * Draws one room with its member count and passes a tap on the apply button to the callback given
 * at construction, sending nothing itself.
 */
#include "app/views/sacred/SacredInviteTeamCell2.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/views/sacred/SacredInviteFriendCell.h"
#include "config/Texts.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

SacredInviteTeamCell2::SacredInviteTeamCell2(const Json& entry, Answer answer)
    : _entry(std::make_unique<Json>(entry)), _answer(std::move(answer)) { setName("SacredInviteTeamCell2"); }
SacredInviteTeamCell2::~SacredInviteTeamCell2() = default;

void SacredInviteTeamCell2::init() {
    if (!hasLayout()) return;
    const Json& entry = *_entry;
    const Answer& answer = _answer;
    // Room entries name these fields level and title, where the friend and invitation cells use
    // lvl and titleID.
    SacredInviteFriendCell::fillPlayer(root(), entry, "level", "title");
    // A missing count reads as 0, so the room shows "0/5" and can be applied to.
    const int64_t members = JsonField::wholeOr(entry, "num", 0);
    if (auto count = part<platform::ui::Text>("lblNum"))
        count->setString(std::to_string(members) + "/" + std::to_string(kSeats));
    if (auto b = part<platform::ui::Button>("btnApply")) {
        // With 4 members the button offers to apply; with 5 it is disabled, dimmed and titled as
        // full.
        const bool full = members >= kSeats;
        b->setTitleText(texts::get(full ? kTextFull : kTextApply));
        b->setEnabled(!full);
        b->setBright(!full);
        b->addClickEventListener(whileAliveForLife([answer, entry](platform::ui::Widget*) {
            if (answer) answer(entry);
        }));
    }
}
