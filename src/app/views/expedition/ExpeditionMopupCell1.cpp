#include "app/views/expedition/ExpeditionMopupCell1.h"

#include <nlohmann/json.hpp>

#include "config/Texts.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {
const char* const kRevealed[] = {"lblTitle1", "icon1", "lblValue1", "lblCrit1",
                                 "lblTitle2", "icon2", "lblValue2", "lblCrit2"};
}  // namespace

ExpeditionMopupCell1::ExpeditionMopupCell1(const Json& entry, int64_t barrierNumber) {
    setName("ExpeditionMopupCell1");
    _root = platform::ui::LayoutReader::load(kLayout);
    if (!_root) return;
    setContentSize(_root->getContentSize());
    addChild(_root);
    auto set = [this](const char* name, const std::string& value) {
        if (auto label = std::dynamic_pointer_cast<platform::ui::Text>(part(name))) label->setString(value);
    };
    auto crit = [this](const char* name, int64_t level) {
        auto label = std::dynamic_pointer_cast<platform::ui::Text>(part(name));
        if (!label) return;
        label->setString(g_uiHelper ? g_uiHelper->getCritString(static_cast<int>(level)) : std::string());
        const platform::Color3B colour = UIHelper::getCritColor(static_cast<int>(level));
        label->setTextColor(platform::Color4B(colour.r, colour.g, colour.b, 255));
    };
    set("lblTitle", texts::get(kTextCamp, barrierNumber));
    set("lblTitle1", texts::get(kTextTitan));
    set("lblValue1", std::to_string(JsonField::wholeOr(entry, "titan", 0)));
    crit("lblCrit1", JsonField::wholeOr(entry, "titanCrit", 1));
    set("lblTitle2", texts::get(kTextGold));
    set("lblValue2", std::to_string(JsonField::wholeOr(entry, "gold", 0)));
    crit("lblCrit2", JsonField::wholeOr(entry, "goldCrit", 1));
    for (const char* name : kRevealed)
        if (auto node = part(name)) node->setVisible(false);
    delayCall(kRevealSeconds, [this] {
        for (const char* name : kRevealed)
            if (auto node = part(name)) node->setVisible(true);
    });
}

std::shared_ptr<platform::Node> ExpeditionMopupCell1::part(const char* name) const {
    return _root ? _root->findByName(name) : nullptr;
}
