/*
 * Fills the reward layout from one JSON record and turns the first released touch into a single
 * call of the stored function. The constructor does all the drawing: stars, icons and blinking
 * prompt. onTouch_ then hides the tip and makes the call, with _done keeping a later release from
 * repeating it.
 */
#include "app/views/expedition/ExpeditionGetReward.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_ClickContinue.h"
#include "app/common/c_Icon.h"
#include "config/Texts.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

// The lambda runs when this constant is initialised, so the opener is registered without a call
// from other code.
const bool registered = [] {
    TipManager::setOpener("ExpeditionGetReward", [](const TipManager::TipArgs& args) {
        return std::make_shared<ExpeditionGetReward>(args.reply, args.arg("data"));
    });
    return true;
}();

}  // namespace

ExpeditionGetReward::ExpeditionGetReward(Closed closed, const Json& data) : _closed(std::move(closed)) {
    auto root = loadContent(kLayout);
    if (!root) return;
    if (auto title = part<platform::ui::Text>("lblTitle"))
        title->setString(texts::get(kTextTitle));
    if (auto stars = part<platform::ui::Text>("lblStar"))
        stars->setString(std::to_string(JsonField::wholeOr(data, "star", 0)));
    // value() throws on JSON that is not an object, so the type is tested first and anything else
    // gives an empty list.
    const Json items = data.is_object() ? data.value("items", Json::array()) : Json::array();
    // Objects past the fourth are dropped, and an "items" that is no array counts as none.
    const int n = items.is_array() ? static_cast<int>(std::min<size_t>(items.size(), kPlaces)) : 0;
    _shown = n;
    const float middle = root->getContentSize().width / 2;
    for (int i = 1; i <= kPlaces; ++i) {
        auto place = part("ProjectNode_" + std::to_string(i));
        if (!place) continue;
        place->setVisible(i <= n);
        if (i > n) continue;
        const Json& item = items[static_cast<size_t>(i - 1)];
        // Offsets are symmetric about the middle: with n = 3 they are -120, 0 and 120, with n = 4
        // they are -180, -60, 60 and 180.
        place->setPositionX(middle + (static_cast<float>(i) - static_cast<float>(n + 1) / 2) * kIconGap);
        auto icon = c_Base::createNode_ccs("c_Icon");
        if (!icon) continue;
        place->addChild(icon);
        if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) {
            view->setItemId(JsonField::wholeOr(item, "id", 0), c_Icon::ShowNoName);
            view->setCount(static_cast<double>(JsonField::wholeOr(item, "count", 0)));
        }
    }
    if (auto holder = part("continue"))
        if (auto blink = c_Base::createNode_ccs("c_ClickContinue")) {
            holder->addChild(blink);
            if (auto* view = c_Base::viewOf<c_ClickContinue>(blink.get())) view->fadeEver();
        }
}

bool ExpeditionGetReward::onTouch_(TouchType type) {
    if (type == TouchType::ENDED) {
        // The closing shrink takes a moment: a second release then changes nothing.
        if (_done) return true;
        _done = true;
        // Moved to a local before hide(), so the call below needs no member of the tip.
        Closed closed = std::move(_closed);
        hide();
        if (closed) closed(Json());
        return true;
    }
    return TipBase::onTouch_(type);
}
