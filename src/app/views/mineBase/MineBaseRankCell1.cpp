/*
 * Draws one reward row in a single pass of init, pairing the row's objID and objNum arrays by
 * index.
 */
#include "app/views/mineBase/MineBaseRankCell1.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "config/Texts.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

// The row is copied because init reads it after the constructor has returned.
MineBaseRankCell1::MineBaseRankCell1(const Json& row) : _row(std::make_unique<Json>(row)) { setName("MineBaseRankCell1"); }
MineBaseRankCell1::~MineBaseRankCell1() = default;

void MineBaseRankCell1::init() {
    if (!hasLayout()) return;
    const Json& row = *_row;
    const platform::Size size = root()->getContentSize();
    setContentSize(platform::Size(size.width, size.height + 10));
    root()->setPosition(platform::Vec2(0, 5));
    const int64_t low = JsonField::wholeOr(row, "rankMin", 0), high = JsonField::wholeOr(row, "rankMax", 0);
    // A rankMin of 4 with a rankMax of 10 shows the range; 1 and 1 show the single rank, as does a
    // missing rankMax, which reads as 0.
    if (auto label = part<platform::ui::Text>("lblRank"))
        label->setString(low < high ? texts::get(kTextRange, low, high) : texts::get(kTextRank, low));
    const Json ids = row.is_object() ? row.value("objID", Json::array()) : Json::array();
    const Json counts = row.is_object() ? row.value("objNum", Json::array()) : Json::array();
    for (size_t i = 0; i < 3; ++i) {
        auto slot = part(("icon" + std::to_string(i + 1)).c_str());
        if (!slot) continue;
        // Both arrays must reach the index: three ids with two counts show two icons and hide the
        // third place.
        const bool shown = ids.is_array() && counts.is_array() && i < ids.size() && i < counts.size();
        slot->setVisible(shown);
        if (!shown) continue;
        auto icon = c_Base::createNode_ccs("c_Icon");
        if (!icon) continue;
        icon->setScale(0.75f);
        icon->setPosition(platform::Vec2(42, 42));
        if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) {
            // An id that can't be read becomes 0 and its place stays visible; only the array
            // lengths decide what hides.
            view->setItemId(JsonField::whole(ids[i]).value_or(0), c_Icon::ShowNoName);
            view->setCount(JsonField::number(counts[i]).value_or(0));
            view->enableIconClick();
        }
        slot->addChild(icon);
    }
}
