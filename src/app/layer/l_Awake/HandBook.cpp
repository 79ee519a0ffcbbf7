/*
 * Groups the rows of the wakeitem table by quality and fills a list with one HandBookCell per
 * quality. init builds all the cells but leaves only quality 6 visible; show then schedules the
 * reveal of the rest. The list row and the cell work out their heights separately, both through
 * HandBookCell::rowsFor, so the two formulas have to change together.
 */
#include "app/layer/l_Awake/HandBook.h"

#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "app/common/c_Border/Big.h"
#include "app/layer/l_Awake/HandBookCell.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/AwakeItem.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListView.h"

using platform::Json;
using platform::JsonField;

// Five items need two rows: 113 + 12 + 150 x 2 = 425. An empty group still gets 125.
float HandBook::rowHeight(size_t n) {
    return HandBookCell::kHeadHeight + kCellExtra + HandBookCell::kRowHeight * static_cast<float>(HandBookCell::rowsFor(n));
}

std::shared_ptr<platform::ui::ListView> HandBook::list() const {
    return part<platform::ui::ListView>("ListView");
}

void HandBook::init() {
    if (auto* border = getUIAs<c_Border::Big>("bigBorder", "c_Border.Big")) {
        border->runInit();
        border->setTitle(texts::get(kTitleText));
        border->setCloseListener(whileAlive([this] { hide(); }));
    }
    if (auto close = part<platform::ui::Button>("btClose")) {
        close->setTitleText(texts::get(kCloseText));
        close->addClickEventListener(whileAlive([this](platform::ui::Widget*) { hide(); }));
    }
    auto lv = list();
    // Without the list or the configuration the layer keeps its border and close button and has no
    // cells.
    if (!lv || !g_clientDB) return;
    lv->removeAllItems();
    std::map<int, std::vector<std::shared_ptr<AwakeItem>>> groups;
    g_clientDB->table("wakeitem").forEachRow([&](const Json& row) {
        auto id = JsonField::wholeAt(row, "ID");
        const int64_t quality = JsonField::wholeOr(row, "quality", 0);
        // A row without an ID, or with a quality missing or outside 1 to 6, is left out.
        if (id && quality >= 1 && quality <= 6) groups[static_cast<int>(quality)].push_back(std::make_shared<AwakeItem>(*id));
    });
    for (int quality = 6; quality >= 1; --quality) {
        // The lookup creates an empty group for a quality without items, so its cell appears with
        // the head alone.
        const auto& items = groups[quality];
        // The extra 12 goes into the margin and comes off the size, so it counts once: one row of
        // icons makes a cell of 263 in a list row of 275.
        auto cell = c_Base::createCell_css(HandBookCell::NAME, *lv, c_Base::Margin{0, 0, 0, kCellExtra},
                                           platform::Size(HandBookCell::kWidth, rowHeight(items.size()) - kCellExtra));
        if (auto* view = cell.widget ? c_Base::viewOf<HandBookCell>(cell.widget.get()) : nullptr)
            view->setListInfo(items, quality);
        if (cell.item) cell.item->setVisible(quality == 6);
    }
}

void HandBook::show(bool animate) {
    c_Base::show(animate);
    delayCall(kRevealSeconds, [this] {
        if (auto lv = list())
            for (const auto& item : lv->getItems()) item->setVisible(true);
    });
}
