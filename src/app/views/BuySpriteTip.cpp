/*
 * Builds a one-unit purchase confirmation and registers it with the tip manager under its name.
 * The constructor does all the filling, from the good's fields to the button listeners, and skips
 * any widget it can't find. Cancel and the frame's close lead straight to hide(), while the
 * confirm button goes through confirm(), where _confirmed lets the caller's callback run once at
 * most.
 */
#include "app/views/BuySpriteTip.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Border/Tiny.h"
#include "app/common/c_Icon.h"
#include "app/views/BuyItemTipNew.h"
#include "config/Texts.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"

using platform::Json;
using platform::JsonField;

namespace {

// Initialising this constant is what registers the opener. Removing it as an unread variable would
// leave the tip manager without this dialog.
const bool registered = [] {
    BuySpriteTip::install();
    return true;
}();

}  // namespace

void BuySpriteTip::install() {
    // The tip has to be owned by a shared_ptr, because confirm() calls shared_from_this().
    TipManager::setOpener(NAME, [](const TipManager::TipArgs& args) {
        return std::make_shared<BuySpriteTip>(args.arg("a"), args.action);
    });
}

// Copies the good, so the caller's value need not outlive the call. Anything but an object becomes
// an empty object, and the reads below then fall back to id 0, count 1 and price 0.
BuySpriteTip::BuySpriteTip(const Json& goods, std::function<void()> onConfirm)
    : _goods(std::make_unique<Json>(goods.is_object() ? goods : Json::object())), _confirm(std::move(onConfirm)) {
    setName(NAME);
    auto root = loadContent(kLayout);
    // Without the layout nothing is wired, so the callback can't be reached.
    if (!root) return;
    if (auto frameNode = part("nodeFrame")) {
        c_Base::createNodeFromNode_ccs(frameNode, "c_Border.Tiny");
        if (auto* frame = c_Base::viewOf<c_Border::Tiny>(frameNode.get())) {
            frame->setTitle(texts::get(kTextTitle));
            frame->setCloseListener([this] { hide(); });
        }
    }
    if (auto icon = part("itemNode")) {
        c_Base::createNodeFromNode_ccs(icon, "c_Icon");
        if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) {
            view->setItemId(JsonField::wholeOr(*_goods, "objID", 0), c_Icon::ShowNameAndCount);
            view->setCount(static_cast<double>(JsonField::wholeOr(*_goods, "objNum", 1)));
        }
    }
    if (auto currency = part<platform::ui::ImageView>("imgSprite")) {
        const std::string path = BuyItemTipNew::currencyIcon(JsonField::wholeOr(*_goods, "curType", 0));
        // With no picture for the currency, the image keeps what the layout gave it.
        if (!path.empty()) currency->loadTexture(path);
    }
    setText("jinghunCostlbl", std::to_string(JsonField::wholeOr(*_goods, "curValue", 0)));
    setText("costlbl", texts::get(kTextPrice) + "：");
    if (auto cancel = part<platform::ui::Button>("btn_cancel")) {
        cancel->setTitleText(texts::get(kTextCancel));
        cancel->addClickEventListener([this](platform::ui::Widget*) { hide(); });
    }
    if (auto ok = part<platform::ui::Button>("btn_confirm")) {
        ok->setTitleText(texts::get(kTextConfirm));
        ok->addClickEventListener([this](platform::ui::Widget*) { confirm(); });
    }
}

BuySpriteTip::~BuySpriteTip() = default;

void BuySpriteTip::confirm() {
    // The closing takes a moment: a second tap in it buys nothing more.
    if (_confirmed) return;
    // Set before the callback runs, so a confirm() arriving from inside it also returns early.
    _confirmed = true;
    // Held until the end of the function, so hide() still has a live object to work on.
    auto self = shared_from_this();  // the callback may clear the tips layer
    if (_confirm) _confirm();
    hide();
}
