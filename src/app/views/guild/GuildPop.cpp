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
    if (!root) return;
    auto text = [&](const char* name) { return std::dynamic_pointer_cast<platform::ui::Text>(root->findByName(name)); };
    const std::pair<const char*, int> fixed[] = {{"lblTitle", kTextTitle}, {"lblPlace", kTextPlace},
                                                 {"lblName", kTextName},   {"lblLevel", kTextLevel},
                                                 {"lblScore", kTextScore}, {"lblOwnCaption", kTextOwnPlace}};
    for (const auto& [name, id] : fixed)
        if (auto l = text(name)) l->setString(texts::get(id));
    if (auto l = text("lblOwnPlace")) l->setString(JsonField::shownTextAt(reply, "rank"));
    _list = std::dynamic_pointer_cast<platform::ui::ListView>(root->findByName("listView"));
    if (_list) _list->setBounceEnabled(true);
    const Json* rows = JsonField::find(reply, "list");
    if (_list && rows && rows->is_array())
        for (const Json& row : *rows) _list->pushBackCustomItem(platform::ui::create<GuildPopCell>(row, GuildPopCell::kGuildPop));
    if (auto b = std::dynamic_pointer_cast<platform::ui::Button>(root->findByName("btnClose")))
        b->addClickEventListener(whileAlive([this](platform::ui::Widget*) { hide(); }));
}

GuildPop::~GuildPop() = default;
