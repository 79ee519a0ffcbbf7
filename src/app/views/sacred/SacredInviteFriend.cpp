/*
 * Fills a dialog with one row for each friend in the server's reply. The constructor loads the
 * layout and makes the list before it sends the request, because the reply handler puts its cells
 * into that list. A reply replaces the cell vector and the list's items together, so the two stay
 * in step.
 */
#include "app/views/sacred/SacredInviteFriend.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/views/TipClass.h"
#include "app/views/sacred/SacredInviteFriendCell.h"
#include "config/Texts.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = TipClass::add<SacredInviteFriend>(SacredInviteFriend::NAME);

}  // namespace

SacredInviteFriend::SacredInviteFriend() {
    if (!loadFramed(kLayout, texts::get(kTextTitle))) return;
    if (auto empty = part<platform::ui::Text>("lblEmpty")) {
        empty->setString(texts::get(kTextEmpty));
        // Hidden until the reply comes, so that waiting does not look like having no friends.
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
            // The key is copied into the entry because the cell's invite reads the id from there;
            // a key that is no whole number gives 0.
            entry["roleID"] = JsonField::wholeFromText(it.key()).value_or(0);
            auto cell = platform::ui::create<SacredInviteFriendCell>(entry);
            _cells.push_back(cell);
            addCell(cell);
        }
    if (_list) _list->doLayout();
    if (auto empty = part("lblEmpty")) empty->setVisible(_cells.empty());
}
