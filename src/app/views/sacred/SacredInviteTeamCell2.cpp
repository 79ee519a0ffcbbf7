#include "app/views/sacred/SacredInviteTeamCell2.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/views/sacred/SacredInviteFriendCell.h"
#include "config/Texts.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

std::shared_ptr<SacredInviteTeamCell2> SacredInviteTeamCell2::create(const Json& entry, Answer answer) {
    auto cell = std::make_shared<SacredInviteTeamCell2>();
    cell->init(entry, std::move(answer));
    return cell;
}

SacredInviteTeamCell2::SacredInviteTeamCell2() { setName("SacredInviteTeamCell2"); }
SacredInviteTeamCell2::~SacredInviteTeamCell2() = default;

std::shared_ptr<platform::Node> SacredInviteTeamCell2::part(const char* name) const {
    return _root ? _root->findByName(name) : nullptr;
}

void SacredInviteTeamCell2::init(const Json& entry, Answer answer) {
    _root = platform::ui::LayoutReader::load(kLayout);
    if (!_root) return;
    addChild(_root);
    setContentSize(_root->getContentSize());
    SacredInviteFriendCell::fillPlayer(_root, entry, "level", "title");
    const int64_t members = JsonField::wholeOr(entry, "num", 0);
    if (auto count = std::dynamic_pointer_cast<platform::ui::Text>(part("lblNum")))
        count->setString(std::to_string(members) + "/" + std::to_string(kSeats));
    if (auto b = std::dynamic_pointer_cast<platform::ui::Button>(part("btnApply"))) {
        const bool full = members >= kSeats;
        b->setTitleText(texts::get(full ? kTextFull : kTextApply));
        b->setEnabled(!full);
        b->setBright(!full);
        b->addClickEventListener(whileAliveForLife([answer, entry](platform::ui::Widget*) {
            if (answer) answer(entry);
        }));
    }
}
