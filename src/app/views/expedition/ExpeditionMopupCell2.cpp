/*
 * Shows the title at once and, after a delay, the description and a row of drop icons. init
 * prepares the text from the expedition manager and hides both parts; lay then builds the icons
 * from the copied drops.
 */
#include "app/views/expedition/ExpeditionMopupCell2.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "config/Texts.h"
#include "managers/ExpeditionManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

// Anything but an array is replaced by an empty one, so lay can index the drops without testing
// the type.
ExpeditionMopupCell2::ExpeditionMopupCell2(const Json& drops)
    : _drops(std::make_unique<Json>(drops.is_array() ? drops : Json::array())) {
    setName("ExpeditionMopupCell2");
}

void ExpeditionMopupCell2::init() {
    if (!hasLayout()) return;
    // The group swept is the one of the barrier before the current one.
    const int64_t group = g_expeditionManager ? g_expeditionManager->getLastGroupNumAndSceneNum().first : 0;
    const int64_t stars = g_expeditionManager ? g_expeditionManager->getBarrierGroupStar(group) : 0;
    setText("lblTitle", texts::get(kTextTitle));
    if (auto desc = part<platform::ui::Text>("lblDesc")) {
        // Three camps make a group: group 4 gives (4 - 1) * 3 + 1 = 10 to 4 * 3 = 12.
        desc->setString(texts::get(kTextDesc, (group - 1) * 3 + 1, group * 3, stars));
        desc->setVisible(false);
    }
    show("icon", false);
    delayCall(kRevealSeconds, [this] { lay(); });
}

// Gives 0 until lay has made the holder visible, whatever children it has.
size_t ExpeditionMopupCell2::shownDrops() const {
    auto icons = part("icon");
    return icons && icons->isVisible() ? icons->getChildren().size() : 0;
}

void ExpeditionMopupCell2::lay() {
    show("lblDesc", true);
    auto icons = part("icon");
    if (!icons) return;
    icons->setVisible(true);
    const float n = static_cast<float>(_drops->size());
    const float middle = getContentSize().width / 2;
    for (size_t i = 0; i < _drops->size(); ++i) {
        const Json& drop = (*_drops)[i];
        auto icon = c_Base::createNode_ccs("c_Icon");
        if (!icon) continue;
        icon->setScale(kIconScale);
        // The index starts at 0, hence the + 1. Two drops stand at -60 and 60 from the middle,
        // three at -120, 0 and 120.
        icon->setPosition(platform::Vec2(middle + (static_cast<float>(i) + 1 - (n + 1) / 2) * kIconGap, 0));
        if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) {
            view->setItemId(JsonField::wholeOr(drop, "objectID", 0), c_Icon::ShowNoName);
            view->setCount(static_cast<double>(JsonField::wholeOr(drop, "objectCount", 0)));
            view->enableIconClick();
        }
        icons->addChild(icon);
    }
}
