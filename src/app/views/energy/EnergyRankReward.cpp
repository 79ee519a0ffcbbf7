/*
 * Builds a dialog from one server reply, entirely in the constructor. TipManager reaches it by
 * name through the opener registered below, and EnergyResult asks for it with the answer to its
 * claim. The drop count decides both which holders show and where the row starts.
 */
#include "app/views/energy/EnergyRankReward.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/common/c_Base.h"
#include "app/common/c_ClickContinue.h"
#include "app/common/c_Icon.h"
#include "config/Texts.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Director.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = [] {
    TipManager::setOpener(EnergyRankReward::NAME, [](const TipManager::TipArgs& args) {
        return std::make_shared<EnergyRankReward>(args.arg("a"));
    });
    return true;
}();

}  // namespace

EnergyRankReward::EnergyRankReward(const Json& reply) {
    if (!loadContent(kLayout)) return;
    if (auto title = part<platform::ui::Text>("lblTitle")) title->setString(texts::get(kTextTitle));
    const Json* drops = JsonField::find(reply, "dropData");
    // Six drops give 4 and the last two are not shown; a missing or non-array "dropData" gives 0,
    // which hides the holders.
    const int n = drops && drops->is_array() ? static_cast<int>(std::min<size_t>(drops->size(), kIcons)) : 0;
    _shown = n;
    const float centre = _node->getContentSize().width / 2;
    for (int i = 1; i <= kIcons; ++i) {
        auto holder = part(("icon" + std::to_string(i)).c_str());
        if (!holder) continue;
        holder->setVisible(i <= n);
        if (i > n) continue;
        const Json& drop = (*drops)[i - 1];
        // 60 is half of kGap, so the two change together. With three drops the icons sit at centre
        // - 120, centre and centre + 120: the half icon taken off here is added back by the icon's
        // own position inside the holder.
        holder->setPositionX(centre - 60 * (n - 1) + kGap * (i - 1) - kIconSize / 2);
        if (auto icon = c_Base::createNode_ccs("c_Icon")) {
            icon->setScale(kIconSize / 152.f);
            icon->setPosition(platform::Vec2(kIconSize / 2, kIconSize / 2));
            holder->addChild(icon);
            if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) {
                view->setItemId(JsonField::wholeOr(drop, "objectID", 0), c_Icon::ShowOnlyNameBottom);
                view->setCount(JsonField::numberOr(drop, "objectCount", 0));
            }
        }
    }
    if (auto holder = part("continueHolder"))
        if (auto blink = c_Base::createNode_ccs("c_ClickContinue")) {
            holder->addChild(blink);
            if (auto* view = c_Base::viewOf<c_ClickContinue>(blink.get())) view->fadeEver();
        }
}

EnergyRankReward::~EnergyRankReward() = default;

bool EnergyRankReward::onTouch_(TouchType type) {
    if (type == TouchType::ENDED) hide();
    return true;
}

