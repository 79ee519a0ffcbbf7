#include "app/views/sacred/SacredInviteTeamCell1.h"

#include <nlohmann/json.hpp>

#include "app/views/sacred/SacredInviteFriendCell.h"
#include "config/Texts.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"

using platform::Json;

std::shared_ptr<SacredInviteTeamCell1> SacredInviteTeamCell1::create(const Json& entry, Answer answer) {
    auto cell = std::make_shared<SacredInviteTeamCell1>();
    cell->init(entry, std::move(answer));
    return cell;
}

SacredInviteTeamCell1::SacredInviteTeamCell1() { setName("SacredInviteTeamCell1"); }
SacredInviteTeamCell1::~SacredInviteTeamCell1() = default;

std::shared_ptr<platform::Node> SacredInviteTeamCell1::part(const char* name) const {
    return _root ? _root->findByName(name) : nullptr;
}

void SacredInviteTeamCell1::init(const Json& entry, Answer answer) {
    _root = platform::ui::LayoutReader::load(kLayout);
    if (!_root) return;
    addChild(_root);
    setContentSize(_root->getContentSize());
    SacredInviteFriendCell::fillPlayer(_root, entry, "lvl", "titleID");
    auto wire = [&](const char* name, int text, int choice) {
        if (auto b = std::dynamic_pointer_cast<platform::ui::Button>(part(name))) {
            b->setTitleText(texts::get(text));
            b->addClickEventListener(whileAliveForLife([answer, entry, choice](platform::ui::Widget*) {
                if (answer) answer(entry, choice);
            }));
        }
    };
    wire("btnAgree", kTextAgree, 1);
    wire("btnRefuse", kTextRefuse, 2);
}
