/*
 * Fills a fixed set of eight line pairs in the layout from a list of bonuses. The constructor
 * copies the list, loads the layout, sets the texts and outlines that never change, and calls
 * updateView, which shows a line for each entry and hides the rest. If the layout fails to load,
 * _root stays null and updateView does nothing.
 */
#include "app/tips/constellationAttrAdd/AttrAdd.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/utility/lazy.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

constexpr int64_t kTitleText = 101270, kDescText = 101271;

// Cuts toward zero, so 12.9 gives "12". Infinity and NaN give "0", because converting them to an
// integer is undefined.
std::string wholeText(double value) {
    if (!std::isfinite(value)) return "0";
    return std::to_string(static_cast<int64_t>(std::trunc(value)));
}

}  // namespace

// Anything but an array becomes an empty one, so updateView can rely on size and index; all lines
// are hidden then.
AttrAdd::AttrAdd(const Json& entries) : _entries(std::make_unique<Json>(entries.is_array() ? entries : Json::array())) {
    _root = loadContent(kLayout);
    if (!_root) return;
    auto text = [&](const std::string& name) {
        return part<platform::ui::Text>(name);
    };
    if (auto title = text("title")) {
        title->setString(texts::get(kTitleText));
        title->enableOutline({0, 0, 0, 255}, 2);
    }
    if (auto desc = text("Des")) {
        desc->setString(texts::get(kDescText));
        desc->enableOutline({0, 0, 0, 255}, 2);
    }
    for (int i = 1; i <= kLines; ++i)
        if (auto value = text("attr" + std::to_string(i))) value->enableOutline({0, 0, 0, 255}, 1);
    if (auto hint = part("ProjectNode_1"))
        if (auto bg = hint->findByName("bg")) lazy::fadeEver(bg);
    updateView();
}
AttrAdd::~AttrAdd() = default;

std::string AttrAdd::amountText(const Json& entry) {
    const double value = JsonField::numberOr(entry, "effectValue", 0);
    // With effectValue 1250 a percentage reads "+12%" and a plain amount "+1250".
    if (entry.value("isPercent", false)) return "+" + wholeText(value / 100) + "%";
    return "+" + wholeText(value);
}

void AttrAdd::updateView() {
    if (!_root) return;
    for (int i = 1; i <= kLines; ++i) {
        auto name = part<platform::ui::Text>("attrName" + std::to_string(i));
        auto value = part<platform::ui::Text>("attr" + std::to_string(i));
        const bool shown = static_cast<size_t>(i) <= _entries->size();
        if (name) name->setVisible(shown);
        if (value) value->setVisible(shown);
        if (!shown) continue;
        const Json& entry = (*_entries)[i - 1];
        const auto type = JsonField::wholeOr(entry, "effectType", 0);
        if (name && g_clientDB) name->setString(g_clientDB->getEffectTypeStr(type).value_or(""));
        if (value) value->setString(amountText(entry));
    }
}

bool AttrAdd::onTouch_(TouchType type) {
    if (type == TouchType::ENDED) hide();
    return type == TouchType::BEGAN;
}
