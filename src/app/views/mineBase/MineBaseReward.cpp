/*
 * Shows the items gathered in a site record and gives the record back on confirmation. The opener
 * takes the site from the call's data and the constructor copies it; itemsOf flattens each part
 * into id and count pairs, which fillList cuts into rows.
 */
#include "app/views/mineBase/MineBaseReward.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "app/views/mineBase/MineBaseItemCell.h"
#include "config/Texts.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

// Sets its own opener because the constructor needs the site, found under "a" in the call's data.
// Without it the dialog opens on an empty object and both lists stay empty.
const bool registered = [] {
    TipManager::setOpener(MineBaseReward::NAME, [](const TipManager::TipArgs& args) {
        const Json* site = args.data ? JsonField::find(*args.data, "a") : nullptr;
        return std::make_shared<MineBaseReward>(site ? *site : Json::object());
    });
    return true;
}();

void fillList(const std::shared_ptr<platform::Node>& holder, const MineBaseReward::Items& items) {
    if (!holder) return;
    auto list = platform::ui::ListView::create();
    list->setName("itemList");
    list->setContentSize(holder->getContentSize());
    holder->addChild(list);
    // Ten items give rows of 4, 4 and 2; the min keeps the last row from reading past the end.
    for (size_t first = 0; first < items.size(); first += MineBaseItemCell::kSlots) {
        auto cell = platform::ui::create<MineBaseItemCell>();
        cell->setItems(MineBaseReward::Items(items.begin() + first,
                                             items.begin() + std::min(items.size(), first + MineBaseItemCell::kSlots)));
        list->pushBackCustomItem(cell);
    }
    list->doLayout();
}

}  // namespace

// The map sorts by number, so id 9 comes before 10, and adds up keys that read as the same id.
// Keys that are not numbers are dropped, while an unreadable count still lists its item with 0. A
// missing part gives no items.
MineBaseReward::Items MineBaseReward::itemsOf(const Json& site, const char* part) {
    std::map<int64_t, int64_t> items;
    const Json* drop = JsonField::find(site, "dropData");
    const Json* m = drop ? JsonField::find(*drop, part) : nullptr;
    if (m && m->is_object())
        for (const auto& [id, count] : m->items())
            if (auto type = JsonField::wholeFromText(id)) items[*type] += JsonField::whole(count).value_or(0);
    return {items.begin(), items.end()};
}

MineBaseReward::MineBaseReward(const Json& site) : _site(std::make_unique<Json>(site)) {
    if (!loadContent(kLayout)) return;
    auto set = [this](const char* name, int id) {
        if (auto label = part<platform::ui::Text>(name)) label->setString(texts::get(id));
    };
    set("lblTitle", kTextTitle);
    set("lblOwn", kTextOwn);
    set("lblMore", kTextMore);
    if (auto close = part<platform::ui::Button>("btnClose"))
        close->addClickEventListener(whileAlive([this](platform::ui::Widget*) { hide(); }));
    if (auto draw = part<platform::ui::Button>("btnDraw")) {
        draw->setTitleText(texts::get(kTextDraw));
        draw->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onDraw(); }));
    }
    fillList(part("ownHolder"), itemsOf(site, "data"));
    fillList(part("moreHolder"), itemsOf(site, "otherdata"));
}

MineBaseReward::~MineBaseReward() = default;

void MineBaseReward::onDraw() {
    // Listener and site are both copied before hide, so the call below needs nothing from the
    // dialog once it is closed.
    auto confirm = _confirm;
    const Json site = *_site;
    hide();
    if (confirm) confirm(site);
}
