/*
 * Keeps a scrolling list of bag rows in step with the records of a tab. updateList() filters and
 * sorts the records, refills the rows it already has, adds or drops rows at the end, and then
 * settles the scroll position. Rows belong to places, not to items, so after a refill the same row
 * may show another item.
 */
#include "app/views/bag/BagList.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "data/BaseData.h"
#include "managers/GuideManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionInterval.h"
#include "platform/ui/ListView.h"

using platform::Json;
using platform::JsonField;

namespace {

// A record without a base row, or a row without the field, reads as 0.
int64_t rowField(const std::shared_ptr<BaseData>& record, const char* name) {
    return record && record->getBase() ? JsonField::wholeOr(*record->getBase(), name, 0) : 0;
}

}  // namespace

std::shared_ptr<BagList> BagList::create(platform::Size size) { return std::make_shared<BagList>(size); }

BagList::BagList(platform::Size size) {
    setName("BagList");
    setContentSize(size);
    _list = platform::ui::ListView::create();
    _list->setName("listView");
    _list->setDirection(platform::ui::ScrollView::Direction::VERTICAL);
    _list->setClippingEnabled(true);
    _list->setContentSize(size);
    addChild(_list);
}

BagList::~BagList() = default;

bool BagList::listedType(int64_t itemType) {
    switch (itemType) {
        case 1: case 2: case 3: case 4: case 5: case 10: case 11: case 13: case 16: case 17: return true;
        default: return false;
    }
}

// Drops null records and those with none held. Tab 2 takes every item type and sorts by ID alone;
// the others take the listed types and sort by the sort field, then ID. Equal records keep their
// incoming order.
std::vector<std::shared_ptr<BaseData>> BagList::filterList(int tab, const std::vector<std::shared_ptr<BaseData>>& records) {
    std::vector<std::shared_ptr<BaseData>> shown;
    for (const auto& record : records)
        if (record && record->getBase() && record->getCount() > 0 &&
            (tab == 2 || listedType(rowField(record, "itemType"))))
            shown.push_back(record);
    std::stable_sort(shown.begin(), shown.end(), [tab](const auto& a, const auto& b) {
        if (tab != 2) {
            const int64_t sa = rowField(a, "sort"), sb = rowField(b, "sort");
            if (sa != sb) return sa < sb;
        }
        return rowField(a, "ID") < rowField(b, "ID");
    });
    return shown;
}

void BagList::updateList(int tab, const std::vector<std::shared_ptr<BaseData>>& records, BagItem::Handler handler,
                         bool animate) {
    const auto shown = filterList(tab, records);
    // This and the scroll values below must be read before the refill changes the rows and the
    // content's height.
    const bool existed = !_rows.empty();
    const bool sameTab = tab == _tab;
    // Whether the list showed its first and its last row before the refill.
    const float innerBefore = _list->getInnerContainerSize().height;
    const float yBefore = _list->getInnerContainerPosition().y;
    const float viewHeight = _list->getContentSize().height;
    // The container's y runs from view height minus content height, at the top, up to 0 at the
    // bottom. Half a unit allows for rounding.
    const bool showedFirst = yBefore <= viewHeight - innerBefore + 0.5f;
    const bool showedLast = yBefore >= -0.5f;
    _tab = tab;

    for (size_t i = 0; i < shown.size(); ++i) {
        if (i < _rows.size()) {
            _rows[i]->setData(shown[i], handler);
            continue;
        }
        auto row = platform::ui::create<BagItem>(int(i + 1));
        row->setData(shown[i], handler);
        _list->pushBackCustomItem(row);
        _rows.push_back(row);
    }
    float removed = 0;
    while (_rows.size() > shown.size()) {
        removed += _rows.back()->getContentSize().height;
        _list->removeLastItem();
        _rows.pop_back();
    }
    _list->doLayout();
    // A new tab, a first fill or content that fitted whole starts at the top. Otherwise, with a
    // view of 600 and ten rows of 180, y -700 is 500 below the top; with one row removed, y -520
    // is again 500 below it. The clamp covers a list now too short for that.
    if (existed && sameTab && !(showedFirst && showedLast)) {
        // The content shrank by the removed rows: the rows in view keep their place.
        _list->setInnerContainerPosition(
            _list->clampInnerContainerPosition(platform::Vec2(0, yBefore + removed)));
    } else {
        _list->jumpToTop();
    }
    if (animate && !_rows.empty()) {
        const platform::Vec2 rest = _list->getPosition();
        _list->stopAllActions();
        _list->setPositionX(kRowWidth);
        _list->runAction(platform::MoveTo::create(kEntrySeconds, rest));
    }
    if (g_guideManager) g_guideManager->register_(kGuideName, _list);
}

// Looks through the rows as last filled, so the result holds only until the next updateList().
// Gives null when no row shows the id.
std::shared_ptr<BagItem> BagList::rowOf(int64_t id) const {
    for (const auto& row : _rows)
        if (row->itemID() == id) return row;
    return nullptr;
}
