/*
 * An initialiser run at load time registers an opener under the tip's name, so the popup can be
 * built from that name and a reply passed as argument "a". The constructor then does everything
 * once: it loads the layout, hides the parts it has no use for, turns each reply row into a cell
 * and wires the close button.
 */
#include "app/views/guild/GuildBattleReport.h"

#include <nlohmann/json.hpp>

#include "app/views/guild/GuildBattleReportCell.h"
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
    TipManager::setOpener(GuildBattleReport::NAME, [](const TipManager::TipArgs& args) {
        return std::make_shared<GuildBattleReport>(args.arg("a"));
    });
    return true;
}();
}  // namespace

GuildBattleReport::GuildBattleReport(const Json& reply) {
    setName(NAME);
    auto root = loadContent(kLayout);
    if (!root) return;
    for (const char* name : {"lblPlace", "lblName", "lblLevel", "lblScore", "imgDivider", "lblOwnCaption", "lblOwnPlace"})
        if (auto node = part(name)) node->setVisible(false);
    setText("lblTitle", texts::get(kTextTitle));
    _list = part<platform::ui::ListView>("listView");
    if (_list) {
        _list->setBounceEnabled(true);
        // The report's list is taller than the ranking's: it takes the headings' place.
        _list->setContentSize(platform::Size(530, 590));
    }
    const Json* rows = JsonField::find(reply, "list");
    // A reply whose "list" is missing or not an array leaves the list empty; the popup still gets
    // its title and a working close button.
    if (_list && rows && rows->is_array())
        for (const Json& row : *rows) _list->pushBackCustomItem(platform::ui::create<GuildBattleReportCell>(row));
    if (auto b = part<platform::ui::Button>("btnClose"))
        b->addClickEventListener(whileAlive([this](platform::ui::Widget*) { hide(); }));
}

GuildBattleReport::~GuildBattleReport() = default;
