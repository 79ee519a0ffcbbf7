/*
 * Turns one box's drops into pairs of object id and count and draws them as centred icons. The
 * constructor merges the drops once; init fills the texts and hands the stored pairs to iconRows.
 * Both static helpers also serve OneKeyUseCell2, which sorts the pairs and wraps them over several
 * rows.
 */
#include "app/views/bag/OneKeyUseCell1.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "config/Texts.h"
#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

OneKeyUseCell1::OneKeyUseCell1(const Json& drops, int64_t rowNumber) : _entries(merged(drops)), _rowNumber(rowNumber) {
    setName("OneKeyUseCell1");
}
OneKeyUseCell1::~OneKeyUseCell1() = default;

std::vector<std::pair<int64_t, double>> OneKeyUseCell1::merged(const Json& drops, bool byId) {
    std::vector<std::pair<int64_t, double>> entries;
    auto add = [&entries](const Json& drop) {
        const int64_t id = JsonField::wholeOr(drop, "objectID", 0);
        // A missing or zero objectID marks no object, so the drop adds no entry.
        if (!id) return;
        const double count = JsonField::numberOr(drop, "objectCount", 0);
        auto it = std::find_if(entries.begin(), entries.end(), [id](const auto& e) { return e.first == id; });
        if (it == entries.end()) entries.emplace_back(id, count);
        else it->second += count;
    };
    // A single object counts as a list of one drop; other JSON leaves the result empty.
    if (drops.is_array())
        for (const Json& drop : drops) add(drop);
    else if (drops.is_object())
        add(drops);
    if (byId) std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return entries;
}

void OneKeyUseCell1::iconRows(platform::Node& holder, const std::vector<std::pair<int64_t, double>>& entries,
                              size_t perRow) {
    if (perRow == 0) return;
    const platform::Size area = holder.getContentSize();
    // Rounded up, so five entries at four per row give two rows.
    const size_t rows = (entries.size() + perRow - 1) / perRow;
    for (size_t i = 0; i < entries.size(); ++i) {
        const size_t row = i / perRow, column = i % perRow;
        const size_t inRow = std::min(perRow, entries.size() - row * perRow);
        auto icon = c_Base::createNode_ccs("c_Icon");
        if (!icon) continue;
        icon->setScale(kIconSize / 152.f);
        // Centred by the row's own count: three icons stand at -120, 0 and +120 from the middle, a
        // lone last one at 0.
        const float x = area.width / 2 + (float(column) - float(inRow - 1) / 2) * kIconStep;
        const float y = area.height / 2 + (float(rows - 1) / 2 - float(row)) * kIconStep;
        icon->setPosition(platform::Vec2(x, y));
        holder.addChild(icon);
        if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) {
            view->setItemId(entries[i].first, c_Icon::ShowNoName);
            view->setCount(entries[i].second);
            view->enableIconClick();
        }
    }
}

void OneKeyUseCell1::init() {
    setAnchorPoint(platform::Vec2(0, 0));
    setText("lblCaption", texts::get(kTextCaption));
    setText("lblHeading", texts::get(kTextHeading, _rowNumber));
    // One row holds every entry; with no drops perRow is 0 and iconRows returns before dividing by
    // it.
    if (auto holder = part("iconRow")) iconRows(*holder, _entries, _entries.size());
}
