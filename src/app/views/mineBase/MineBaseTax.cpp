/*
 * Asks the player to confirm taxing a site and lists what the tax would bring. The tip manager's
 * opener builds the dialog from the site's data, and the constructor fills the labels, buttons and
 * item rows from it. The tax button goes through onTax, which closes the dialog and calls the
 * confirm listener; the server request itself is made by the view that set that listener.
 */
#include "app/views/mineBase/MineBaseTax.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/components/RichLabel.h"
#include "app/views/mineBase/MineBaseItemCell.h"
#include "app/views/mineBase/MineBaseReward.h"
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
    TipManager::setOpener(MineBaseTax::NAME, [](const TipManager::TipArgs& args) {
        // The site arrives as argument "a"; without it the dialog opens on an empty object.
        const Json* site = args.data ? JsonField::find(*args.data, "a") : nullptr;
        return std::make_shared<MineBaseTax>(site ? *site : Json::object());
    });
    return true;
}();

}  // namespace

// The preview is half of each count, rounded down: 5 gives 2, and 1 is left out because it would
// give 0. The parts are halved separately and not merged, so 3 in both gives two entries of 1, not
// one of 3. kCrystal is left out whatever its count.
MineBaseTax::Items MineBaseTax::taxPreview(const Json& site) {
    Items items;
    for (const char* part : {"data", "otherdata"})
        for (const auto& [id, count] : MineBaseReward::itemsOf(site, part))
            if (count > 1 && id != kCrystal) items.emplace_back(id, count / 2);
    return items;
}

// The site is copied first, so onTax has its data even when the layout fails to load and the rest
// is skipped.
MineBaseTax::MineBaseTax(const Json& site) : _site(std::make_unique<Json>(site)) {
    if (!loadContent(kLayout)) return;
    auto set = [this](const char* name, int id) {
        if (auto label = part<platform::ui::Text>(name)) label->setString(texts::get(id));
    };
    set("lblTitle", kTextTitle);
    set("lblInfo", kTextInfo);
    if (auto holder = part("whoseHolder")) {
        RichLabel::Params params;
        // The digger's name is a player's text: never markup.
        params.text = texts::get(kTextWhose, RichLabel::escapePlayerText(JsonField::textOr(site, "dig_name", "")));
        params.fontSize = 20;
        params.dimensions = platform::Size(450, 60);
        auto label = RichLabel::create(params);
        label->setName("richWhose");
        holder->addChild(label);
    }
    for (const char* name : {"btnClose", "btnCancel"})
        if (auto close = part<platform::ui::Button>(name))
            close->addClickEventListener(whileAlive([this](platform::ui::Widget*) { hide(); }));
    if (auto cancel = part<platform::ui::Button>("btnCancel")) cancel->setTitleText(texts::get(kTextClose));
    if (auto tax = part<platform::ui::Button>("btnTax")) {
        tax->setTitleText(texts::get(kTextTax));
        tax->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onTax(); }));
    }
    if (auto holder = part("taxHolder")) {
        auto list = platform::ui::ListView::create();
        list->setName("itemList");
        list->setContentSize(holder->getContentSize());
        holder->addChild(list);
        const Items items = taxPreview(site);
        for (size_t first = 0; first < items.size(); first += MineBaseItemCell::kSlots) {
            auto cell = platform::ui::create<MineBaseItemCell>();
            // Each row takes the next kSlots items, and the minimum cuts the last row short at the
            // end of the list.
            cell->setItems(Items(items.begin() + first, items.begin() + std::min(items.size(), first + MineBaseItemCell::kSlots)));
            list->pushBackCustomItem(cell);
        }
        list->doLayout();
    }
}

MineBaseTax::~MineBaseTax() = default;

// Listener and site are copied to locals before hide, since hiding may release the dialog; nothing
// after it reads a member. Closing first also means the listener runs with the dialog already
// dismissed.
void MineBaseTax::onTax() {
    auto confirm = _confirm;
    const Json site = *_site;
    hide();
    if (confirm) confirm(site);
}
