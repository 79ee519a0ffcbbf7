#include "app/views/expedition/ExpeditionRankCell.h"

#include <nlohmann/json.hpp>

#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

ExpeditionRankCell::ExpeditionRankCell(const Json& entry, int64_t place) {
    setName("ExpeditionRankCell");
    _root = platform::ui::LayoutReader::load(kLayout);
    if (!_root) return;
    setContentSize(_root->getContentSize());
    addChild(_root);
    const platform::Color3B colour = UIHelper::getRankColor(static_cast<int>(place));
    const platform::Color4B shade(colour.r, colour.g, colour.b, 255);
    auto set = [this](const char* name, const std::string& value, std::optional<platform::Color4B> tint = {}) {
        if (auto label = std::dynamic_pointer_cast<platform::ui::Text>(part(name))) {
            label->setString(value);
            if (tint) label->setTextColor(*tint);
        }
    };
    set("lblRank", std::to_string(place), shade);
    set("lblName", JsonField::textOr(entry, "name", ""), shade);
    set("lblStarNum", std::to_string(JsonField::wholeOr(entry, "star", 0)));
    _own = g_selfModel && JsonField::wholeOr(entry, "memberID", 0) == g_selfModel->getRoleID();
    if (auto frame = part("imgFrame")) frame->setVisible(_own);
}

std::shared_ptr<platform::Node> ExpeditionRankCell::part(const char* name) const {
    return _root ? _root->findByName(name) : nullptr;
}
