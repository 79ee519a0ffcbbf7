#include "app/views/corsair/CorsairRewCell.h"

#include <nlohmann/json.hpp>
#include <string>

#include "config/Texts.h"
#include "platform/core/JsonField.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

const platform::Color4B kPlaceColours[] = {{230, 80, 230, 255}, {110, 200, 255, 255}, {100, 230, 100, 255}};

// "X" and the count of a row's first object; nothing for a band without a row.
std::string countOf(const Json& row) {
    if (!row.is_object()) return "";
    const Json counts = row.value("objNum", Json::array());
    const int64_t n = counts.is_array() && !counts.empty() ? JsonField::whole(counts[0]).value_or(0) : 0;
    return "X" + std::to_string(n);
}

}  // namespace

std::shared_ptr<CorsairRewCell> CorsairRewCell::create(int64_t rankMin, int64_t rankMax, const Json& feat,
                                                       const Json& damage, size_t index) {
    auto cell = std::make_shared<CorsairRewCell>();
    cell->init(rankMin, rankMax, feat, damage, index);
    return cell;
}

std::shared_ptr<platform::Node> CorsairRewCell::part(const char* name) const {
    return _root ? _root->findByName(name) : nullptr;
}

std::string CorsairRewCell::textOf(const char* name) const {
    auto label = std::dynamic_pointer_cast<platform::ui::Text>(part(name));
    return label ? label->getString() : std::string();
}

void CorsairRewCell::init(int64_t rankMin, int64_t rankMax, const Json& feat, const Json& damage, size_t index) {
    setName("CorsairRewCell");
    _root = platform::ui::LayoutReader::load(kLayout);
    if (!_root) return;
    setContentSize(_root->getContentSize());
    setAnchorPoint(platform::Vec2(0, 0));
    addChild(_root);
    auto set = [this](const char* name, const std::string& value) {
        auto label = std::dynamic_pointer_cast<platform::ui::Text>(part(name));
        if (label) label->setString(value);
        return label;
    };
    const std::string band =
        rankMin == rankMax ? std::to_string(rankMin) : std::to_string(rankMin) + "~" + std::to_string(rankMax);
    if (auto label = set("lblBand", band); label && index < 3) label->setTextColor(kPlaceColours[index]);
    set("lblFeatCap", texts::get(kTextCaption));
    set("lblDamageCap", texts::get(kTextCaption));
    set("lblFeat", countOf(feat));
    set("lblDamage", countOf(damage));
}
