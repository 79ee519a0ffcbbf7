/*
 * Builds the whole preview in the constructor, with no request of its own: texts and stars from
 * the expedition manager, then three rows of icons from a group's row in the client database. A
 * missing row leaves the icon rows empty but keeps the texts.
 */
#include "app/views/expedition/ExpeditionRewardPreview.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/components/RichLabel.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "managers/ExpeditionManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = [] {
    TipManager::setOpener("ExpeditionRewardPreview", [](const TipManager::TipArgs& args) {
        return std::make_shared<ExpeditionRewardPreview>(JsonField::whole(args.arg("groupNum")).value_or(0));
    });
    return true;
}();

}  // namespace

ExpeditionRewardPreview::ExpeditionRewardPreview(int64_t group) {
    auto root = loadContent(kLayout);
    if (!root) return;
    setText("lblTitle", texts::get(kTextTitle));
    setText("lblOwnTitle", texts::get(kTextOwn));
    // The manager's shown group supplies the stars and the camps; `group` picks the database row
    // of the icons below and stands in here when there is no manager.
    const int64_t current = g_expeditionManager ? g_expeditionManager->getShownGroupNum() : group;
    setText("lblOwnNum", std::to_string(g_expeditionManager ? g_expeditionManager->getBarrierGroupStar(current) : 0));
    setText("Text_56", texts::get(kTextTiers[0]));
    setText("Text_56_0", texts::get(kTextTiers[1]));
    setText("Text_56_0_0", texts::get(kTextTiers[2]));
    // Group 4 gives camps 10 to 12. The line is kept in _camps so that campsLine can return it
    // without reading the rich label.
    _camps = texts::get(kTextCamps, (current - 1) * 3 + 1, current * 3);
    // The layout's label serves as a place marker: the rich label takes its position and parent,
    // and the label itself is hidden.
    if (auto holder = part("lblDesc")) {
        RichLabel::Params params;
        params.fontSize = 20;
        params.text = _camps;
        _desc = RichLabel::create(params);
        _desc->setPosition(holder->getPosition() + platform::Vec2(0, 11));
        if (auto parent = holder->getParent()) parent->addChild(_desc);
        holder->setVisible(false);
    }
    if (auto close = part<platform::ui::Button>("btnClose"))
        close->addClickEventListener(whileAlive([this](platform::ui::Widget*) { hide(); }));

    const auto row = g_clientDB ? g_clientDB->getBaseVoById("expeditiongroup", group) : std::nullopt;
    const float middle = root->getContentSize().width / 2;
    for (int tier = 1; tier <= 3; ++tier) {
        auto holder = part("row" + std::to_string(tier));
        if (!holder || !row) continue;
        const std::string k = std::to_string(tier);
        // The field names carry the tier, for example startReward2ShowIcon and
        // startReward2ShowCount. The two arrays run in parallel, one count for each icon.
        const Json icons = row->value("startReward" + k + "ShowIcon", Json::array());
        const Json counts = row->value("startReward" + k + "ShowCount", Json::array());
        if (!icons.is_array()) continue;
        const float n = static_cast<float>(icons.size());
        for (size_t i = 0; i < icons.size(); ++i) {
            auto icon = c_Base::createNode_ccs("c_Icon");
            if (!icon) continue;
            icon->setScale(kIconScale);
            // Centred on the root's width whatever the number of icons: one stands at the middle,
            // two at -60 and 60 from it.
            icon->setPosition(platform::Vec2(middle + (static_cast<float>(i) + 1 - (n + 1) / 2) * kIconGap, 0));
            if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) {
                view->setItemId(JsonField::whole(icons[i]).value_or(0), c_Icon::ShowNoName);
                // A count list that is shorter than the icons, or no array, gives 0 for the
                // missing ones, so the index stays in range.
                const Json count = counts.is_array() && i < counts.size() ? counts[i] : Json(0);
                view->setCount(static_cast<double>(JsonField::whole(count).value_or(0)));
                view->enableIconClick();
            }
            holder->addChild(icon);
        }
    }
}

// Counts the children of the row's holder, and gives 0 for a tier without a holder.
size_t ExpeditionRewardPreview::iconsOfTier(int tier) const {
    auto holder = part("row" + std::to_string(tier));
    return holder ? holder->getChildren().size() : 0;
}

std::string ExpeditionRewardPreview::textOf(const std::string& name) const {
    auto label = part<platform::ui::Text>(name);
    return label ? label->getString() : std::string();
}
