#include "app/views/sacred/SacredInviteFriend.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/views/sacred/SacredInviteFriendCell.h"
#include "config/Texts.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = [] {
    TipManager::setOpener(SacredInviteFriend::NAME,
                          [](const TipManager::TipArgs&) { return std::make_shared<SacredInviteFriend>(); });
    return true;
}();

}  // namespace

SacredInviteFriend::SacredInviteFriend() {
    if (!loadFramed(kLayout, texts::get(kTextTitle))) return;
    if (auto empty = part<platform::ui::Text>("lblEmpty")) {
        empty->setString(texts::get(kTextEmpty));
        empty->setVisible(false);
    }
    makeList();
    if (g_svrManager)
        g_svrManager->s_httpRequest("WonderfriendList",
                                    whileAlive([this](const Json& reply, const std::string&) { onList(reply); }));
}

SacredInviteFriend::~SacredInviteFriend() = default;

void SacredInviteFriend::onList(const Json& reply) {
    _cells.clear();
    if (_list) _list->removeAllItems();
    const Json* list = JsonField::find(reply, "list");
    if (list && list->is_object())
        for (auto it = list->begin(); it != list->end(); ++it) {
            if (!it.value().is_object()) continue;
            Json entry = it.value();
            entry["roleID"] = JsonField::wholeFromText(it.key()).value_or(0);
            auto cell = platform::ui::create<SacredInviteFriendCell>(entry);
            _cells.push_back(cell);
            // The list holds widgets: each cell stands in a panel of its size.
            auto item = platform::ui::Layout::create();
            item->setContentSize(cell->getContentSize());
            item->addChild(cell);
            if (_list) _list->pushBackCustomItem(item);
        }
    if (_list) _list->doLayout();
    if (auto empty = part("lblEmpty")) empty->setVisible(_cells.empty());
}
