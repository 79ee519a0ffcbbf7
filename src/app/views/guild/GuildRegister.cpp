/*
 * Opens the guild ranking as an empty dialog and fills it when the server answers. The constructor
 * sets the captions and the close button and sends the request; onReply then writes the own
 * guild's place and rebuilds the list from GuildPopCell rows of the "Register" kind. Closing goes
 * through the scene manager's view change instead of hiding the dialog directly.
 */
#include "app/views/guild/GuildRegister.h"

#include <nlohmann/json.hpp>

#include "app/views/TipClass.h"
#include "app/views/guild/GuildPopCell.h"
#include "config/Texts.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {
const bool registered = TipClass::add<GuildRegister>(GuildRegister::NAME);
}  // namespace

GuildRegister::GuildRegister() {
    setName(NAME);
    auto root = loadContent(kLayout);
    // Without the layout nothing is asked either, as there would be nowhere to show the reply.
    if (!root) return;
    const std::pair<const char*, int> fixed[] = {{"lblDesc", kTextDesc},   {"lblHeading", kTextHeading},
                                                 {"lblTitle", kTextTitle}, {"lblPlace", kTextPlace},
                                                 {"lblName", kTextName},   {"lblLevel", kTextLevel},
                                                 {"lblScore", kTextScore}};
    for (const auto& [name, id] : fixed)
        setText(name, texts::get(id));
    // Blanked until the reply brings the place.
    setText("lblOwnPlace", "");
    _list = part<platform::ui::ListView>("listView");
    if (_list) _list->setBounceEnabled(true);
    if (auto b = part<platform::ui::Button>("btnClose"))
        b->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onClose(); }));
    // Sent last, so that _list and the labels are already found when onReply needs them.
    if (g_svrManager)
        g_svrManager->s_httpRequest("AllianceRankScore",
                                    whileAlive([this](const Json& reply, const std::string&) { onReply(reply); }),
                                    Json::object());
}

GuildRegister::~GuildRegister() = default;

void GuildRegister::onReply(const Json& reply) {
    if (!_node) return;
    // Old rows go first, so a second reply replaces the list and does not add to it.
    if (_list) _list->removeAllItems();
    // The place is put into the text itself, and a reply without `rank` gives 0. It is set before
    // the list is checked, so it shows even when there are no rows.
    setText("lblOwnPlace", texts::get(kTextOwnPlace, JsonField::wholeOr(reply, "rank", 0)));
    const Json* rows = JsonField::find(reply, "list");
    if (!_list || !rows || !rows->is_array()) return;
    for (const Json& row : *rows) _list->pushBackCustomItem(platform::ui::create<GuildPopCell>(row, GuildPopCell::kRegister));
}

void GuildRegister::onClose() {
    if (g_sceneManager) g_sceneManager->NewChangeView(Json{{"folder", "guild"}, {"view", "GuildTerritoryInfoView"}});
}
