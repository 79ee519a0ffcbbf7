/*
 * Fills one band's row of the reward table. The constructor copies its arguments, and init() later
 * turns them into label texts, with countOf() reading the reward counts from the two config rows.
 * Without a layout init() sets nothing.
 */
#include "app/views/corsair/CorsairRewCell.h"

#include <nlohmann/json.hpp>
#include <string>

#include "config/Texts.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

const platform::Color4B kPlaceColours[] = {{230, 80, 230, 255}, {110, 200, 255, 255}, {100, 230, 100, 255}};

// "X" and the count of a row's first object; nothing for a band without a row.
std::string countOf(const Json& row) {
    // A band known to one rank but not to the other has a null Json here, so its label stays blank
    // instead of reading X0.
    if (!row.is_object()) return "";
    const Json counts = row.value("objNum", Json::array());
    // An absent or empty objNum, or a first entry that is no whole number, counts as 0.
    const int64_t n = counts.is_array() && !counts.empty() ? JsonField::whole(counts[0]).value_or(0) : 0;
    return "X" + std::to_string(n);
}

}  // namespace

std::string CorsairRewCell::textOf(const char* name) const {
    auto label = part<platform::ui::Text>(name);
    return label ? label->getString() : std::string();
}

CorsairRewCell::CorsairRewCell(int64_t rankMin, int64_t rankMax, const Json& feat, const Json& damage, size_t index)
    : _rankMin(rankMin), _rankMax(rankMax), _feat(std::make_unique<Json>(feat)), _damage(std::make_unique<Json>(damage)),
      _index(index) {
    setName("CorsairRewCell");
}

CorsairRewCell::~CorsairRewCell() = default;

void CorsairRewCell::init() {
    const int64_t rankMin = _rankMin, rankMax = _rankMax;
    const Json &feat = *_feat, &damage = *_damage;
    const size_t index = _index;
    if (!hasLayout()) return;
    setAnchorPoint(platform::Vec2(0, 0));
    auto set = [this](const char* name, const std::string& value) {
        auto label = part<platform::ui::Text>(name);
        if (label) label->setString(value);
        return label;
    };
    // Places 4 and 10 give "4~10"; 1 and 1 give "1".
    const std::string band =
        rankMin == rankMax ? std::to_string(rankMin) : std::to_string(rankMin) + "~" + std::to_string(rankMax);
    // The limit of 3 keeps the lookup inside the colour array; later rows keep the layout's
    // colour.
    if (auto label = set("lblBand", band); label && index < 3) label->setTextColor(kPlaceColours[index]);
    set("lblFeatCap", texts::get(kTextCaption));
    set("lblDamageCap", texts::get(kTextCaption));
    set("lblFeat", countOf(feat));
    set("lblDamage", countOf(damage));
}
