/*
 * Registers an opener under the tip's name and builds the tip from an item type and a count. The
 * constructor does all the filling, so the tip is complete once made; afterwards only a touch
 * changes it, by closing it.
 */
#include "app/views/dungeon/DungeonFirstWinTip.h"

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

// [item type, count]; nothing opens without a count to show.
const bool registered = [] {
    // Returning no node is how a request is turned down: an argument that is missing or not a
    // whole number ends here, as does a count of 0.
    TipManager::setOpener(DungeonFirstWinTip::NAME, [](const TipManager::TipArgs& args) -> std::shared_ptr<platform::Node> {
        const auto item = JsonField::whole(args.arg("a"));
        const auto count = JsonField::whole(args.arg("b"));
        if (!item || !count || *count == 0) return nullptr;
        return std::make_shared<DungeonFirstWinTip>(*item, *count);
    });
    return true;
}();

}  // namespace

DungeonFirstWinTip::DungeonFirstWinTip(int64_t itemType, int64_t count) : _item(itemType), _count(count) {
    setName("DungeonFirstWinTip");
    // Without its layout the tip stays empty, yet item and count are already stored and a touch
    // still closes it.
    if (!loadContent(kLayout)) return;
    if (auto label = part<platform::ui::Text>("lblFirstWin"))
        label->setString(texts::get(kTextFirstWin));
    // The icon's layout is anchored at its centre: it stands on the node.
    if (auto place = part("iconNode"))
        if (auto icon = c_Base::createNode_ccs("c_Icon")) {
            if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) {
                view->setItemId(_item, c_Icon::ShowOnlyNameBottom);
                view->setCount(static_cast<double>(_count));
            }
            place->addChild(icon);
        }
    if (auto place = part("continueNode"))
        if (auto blink = c_Base::createNode_ccs("c_ClickContinue")) {
            place->addChild(blink);
            if (auto* view = c_Base::viewOf<c_ClickContinue>(blink.get())) view->fadeEver();
        }
}

// _closing lets hide run once, even if a second finger lifts while the tip is going away. Only the
// start of a touch returns true; the end returns false even when it closes the tip.
bool DungeonFirstWinTip::onTouch_(TouchType type) {
    if (type == TouchType::ENDED && !_closing) {
        _closing = true;
        hide();
    }
    return type == TouchType::BEGAN;
}
