/*
 * Fills one rank line from a copied entry and a place given by the caller. init does the work once
 * the layout is there and settles whether the line is the player's own, which isOwn reports
 * afterwards.
 */
#include "app/views/expedition/ExpeditionRankCell.h"

#include <nlohmann/json.hpp>

#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

ExpeditionRankCell::ExpeditionRankCell(const Json& entry, int64_t place)
    : _entry(std::make_unique<Json>(entry)), _place(place) {
    setName("ExpeditionRankCell");
}

ExpeditionRankCell::~ExpeditionRankCell() = default;

void ExpeditionRankCell::init() {
    if (!hasLayout()) return;
    const Json& entry = *_entry;
    const int64_t place = _place;
    const platform::Color3B colour = UIHelper::getRankColor(static_cast<int>(place));
    const platform::Color4B shade(colour.r, colour.g, colour.b, 255);
    // Without a tint the label keeps the colour it has from the layout, as the star number does.
    auto set = [this](const char* name, const std::string& value, std::optional<platform::Color4B> tint = {}) {
        if (auto label = part<platform::ui::Text>(name)) {
            label->setString(value);
            if (tint) label->setTextColor(*tint);
        }
    };
    set("lblRank", std::to_string(place), shade);
    set("lblName", JsonField::textOr(entry, "name", ""), shade);
    set("lblStarNum", std::to_string(JsonField::wholeOr(entry, "star", 0)));
    // Without a player model no line is marked as the player's own.
    _own = g_selfModel && JsonField::wholeOr(entry, "memberID", 0) == g_selfModel->getRoleID();
    show("imgFrame", _own);
}
