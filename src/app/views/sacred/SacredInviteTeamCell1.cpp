/*
 * Draws a player with two answer buttons and reports the tapped one through the callback given at
 * construction; it sends no request itself, so what agree or refuse leads to is decided by the
 * callback's owner.
 */
#include "app/views/sacred/SacredInviteTeamCell1.h"

#include <nlohmann/json.hpp>

#include "app/views/sacred/SacredInviteFriendCell.h"
#include "config/Texts.h"
#include "platform/ui/Button.h"

using platform::Json;

SacredInviteTeamCell1::SacredInviteTeamCell1(const Json& entry, Answer answer)
    : _entry(std::make_unique<Json>(entry)), _answer(std::move(answer)) { setName("SacredInviteTeamCell1"); }
SacredInviteTeamCell1::~SacredInviteTeamCell1() = default;

void SacredInviteTeamCell1::init() {
    if (!hasLayout()) return;
    const Json& entry = *_entry;
    const Answer& answer = _answer;
    SacredInviteFriendCell::fillPlayer(root(), entry, "lvl", "titleID");
    auto wire = [&](const char* name, int text, int choice) {
        if (auto b = part<platform::ui::Button>(name)) {
            b->setTitleText(texts::get(text));
            // Captures its own copies of the callback and the entry, so a tap reads neither from
            // the cell's members.
            b->addClickEventListener(whileAliveForLife([answer, entry, choice](platform::ui::Widget*) {
                if (answer) answer(entry, choice);
            }));
        }
    };
    wire("btnAgree", kTextAgree, 1);
    wire("btnRefuse", kTextRefuse, 2);
}
