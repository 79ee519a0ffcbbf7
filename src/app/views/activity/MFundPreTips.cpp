/*
 * Builds a tip that lists a fund's rewards in groups. The constructor loads the layout and
 * connects both ways of closing it; setData then makes one list item for each group of rows. The
 * opener registered here creates the tip and hands it the rows, the same two steps the purchase
 * node takes itself.
 */
#include "app/views/activity/MFundPreTips.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Border/Big.h"
#include "app/views/activity/MFundCell.h"
#include "app/views/activity/MFundPreCell.h"
#include "config/Texts.h"
#include "managers/TipManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListView.h"

using platform::Json;

namespace {

// The lambda runs for its side effect while the program's statics are set up; the bool only gives
// it something to initialize.
const bool registered = [] {
    TipManager::setOpener(MFundPreTips::NAME, [](const TipManager::TipArgs& args) -> std::shared_ptr<platform::Node> {
        auto tip = std::make_shared<MFundPreTips>();
        tip->setData(args.arg("a"));
        return tip;
    });
    return true;
}();

}  // namespace

MFundPreTips::MFundPreTips() {
    setName(NAME);
    // Without its layout the tip gets neither border nor close handlers.
    if (!loadContent(kLayout)) return;
    c_Border::Big::dress(part("ProjectNode_1"), texts::get(kTextTitle), [this] { hide(); });
    if (auto close = part<platform::ui::Button>("Button_1")) {
        close->setTitleText(texts::get(kTextClose));
        close->addClickEventListener(whileAlive([this](platform::ui::Widget*) { hide(); }));
    }
}

MFundPreTips::~MFundPreTips() = default;

void MFundPreTips::setData(const Json& rows) {
    auto list = part<platform::ui::ListView>("ListView_1");
    if (!list) return;
    // Starting from an empty list lets setData be called again with other rows, and keeps _rows in
    // step with the items.
    list->removeAllItems();
    _rows.clear();
    for (const std::vector<Json>& group : MFundCell::groupsOf(&rows, kPerRow)) {
        auto item = platform::ui::Widget::create();
        item->setContentSize({list->getContentSize().width, kRowHeight});
        auto cell = platform::ui::create<MFundPreCell>();
        cell->setData(group);
        item->addChild(cell);
        list->pushBackCustomItem(item);
        _rows.push_back(cell);
    }
    list->doLayout();
}
