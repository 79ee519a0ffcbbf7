/*
 * Builds the member ranking in one go from a reply it is handed, sending no request of its own. A
 * static initialiser registers an opener with TipManager, which passes the tip's argument "a" to
 * the constructor as the reply. The constructor then fills the fixed captions, the player's place
 * and one GuildPopCell for each row of `list`.
 */
#include "app/views/guild/GuildPop.h"

#include <nlohmann/json.hpp>

#include "app/views/guild/GuildPopCell.h"
#include "config/Texts.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {
const bool registered = [] {
    TipManager::setOpener(GuildPop::NAME,
                          [](const TipManager::TipArgs& args) { return std::make_shared<GuildPop>(args.arg("a")); });
    return true;
}();
}  // namespace

GuildPop::GuildPop(const Json& reply) {
    setName(NAME);
    auto root = loadContent(kLayout);
    // Without the layout the dialog keeps its name but has no list, captions or close handler.
    if (!root) return;
    const std::pair<const char*, int> fixed[] = {{"lblTitle", kTextTitle}, {"lblPlace", kTextPlace},
                                                 {"lblName", kTextName},   {"lblLevel", kTextLevel},
                                                 {"lblScore", kTextScore}, {"lblOwnCaption", kTextOwnPlace}};
    for (const auto& [name, id] : fixed)
        setText(name, texts::get(id));
    setText("lblOwnPlace", JsonField::shownTextAt(reply, "rank"));
    _list = part<platform::ui::ListView>("listView");
    if (_list) _list->setBounceEnabled(true);
    // A reply whose `list` is missing or is no array leaves the list view empty; the captions and
    // the place are already set by then.
    const Json* rows = JsonField::find(reply, "list");
    if (_list && rows && rows->is_array())
        for (const Json& row : *rows) _list->pushBackCustomItem(platform::ui::create<GuildPopCell>(row, GuildPopCell::kGuildPop));
    if (auto b = part<platform::ui::Button>("btnClose"))
        b->addClickEventListener(whileAlive([this](platform::ui::Widget*) { hide(); }));
}

GuildPop::~GuildPop() = default;
