/*
 * Keeps a chosen count between 1 and _highest and turns button names into changes of it. The
 * constructor fixes the upper bound once, strips the shared layout down, fills in texts and icon,
 * and routes the button clicks through press(). The step branches there end in showNumber(), which
 * redraws the label, while confirm, cancel and close hide the dialog and return early.
 */
#include "app/views/battlePet/BattlePetCompose.h"

#include <algorithm>

#include "app/common/c_Icon.h"
#include "config/Texts.h"
#include "data/BattlePetFragment.h"
#include "managers/BattlePetManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {
constexpr int64_t kBigStep = 10;
}  // namespace

BattlePetCompose::BattlePetCompose(std::shared_ptr<BattlePetFragment> fragment, Confirm onConfirm)
    : _fragment(std::move(fragment)), _onConfirm(std::move(onConfirm)) {
    // A maximum of 0 still gives 1 here, as does a null fragment, so the range from 1 to _highest
    // is never empty and the clamps in press() can't cross.
    _highest = _fragment ? std::max<int64_t>(1, BattlePetManager::getComposeMax(*_fragment)) : 1;
    auto root = loadContent(kLayout);
    if (!root) return;
    for (const char* name : {"buyLabel", "buyLabelExplain", "lb_totalprice", "imgIcon1", "lblPrice1", "imgIcon2",
                             "lblPrice2", "itemName", "Panel_1", "lblStarCoinTitle", "imgStarCoin", "lblStarCoinNum",
                             "itemCount"})
        if (auto node = ui(name)) node->setVisible(false);
    if (auto title = part<platform::ui::Text>("lb_title")) {
        title->setString(texts::get(kTextTitle));
        title->enableOutline({0, 0, 0, 255}, 2);
    }
    if (auto explain = part<platform::ui::Text>("lb_explain"))
        explain->setString(texts::get(kTextMost, _highest));
    if (auto holder = ui("icon")) {
        auto icon = c_Base::createNode_ccs("c_Icon");
        if (icon) {
            icon->setName("fragmentIcon");
            icon->setPosition(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
            holder->addChild(icon);
            if (auto* view = c_Base::viewOf<c_Icon>(icon.get()); view && _fragment)
                view->setItemId(_fragment->getID(), c_Icon::ShowOnlyNameRight);
        }
    }
    for (const auto& [name, id] : {std::pair{"btn_confirm", kTextConfirm}, std::pair{"bnt_cancel", kTextCancel}})
        if (auto button = part<platform::ui::Button>(name)) button->setTitleText(texts::get(id));
    // The captured name points to a string literal, so it stays valid after the loop. The handler
    // uses this, hence whileAlive.
    for (const char* name : {"btn_s", "btn_ss", "btn_j", "btn_jj", "btn_confirm", "bnt_cancel", "btn_close"})
        if (auto button = part<platform::ui::Widget>(name))
            button->addClickEventListener(whileAlive([this, name](platform::ui::Widget*) { press(name); }));
    showNumber();
}

std::shared_ptr<platform::Node> BattlePetCompose::ui(const char* name) const {
    return optionalPart(name);
}

void BattlePetCompose::press(const std::string& button) {
    // A step too large lands on the bound instead of being refused: with _highest at 23, btn_jj
    // takes 17 to min(23, 27) = 23, and btn_ss takes 5 to max(1, -5) = 1.
    if (button == "btn_s") _number = std::max<int64_t>(1, _number - 1);
    if (button == "btn_ss") _number = std::max<int64_t>(1, _number - kBigStep);
    if (button == "btn_j") _number = std::min(_highest, _number + 1);
    if (button == "btn_jj") _number = std::min(_highest, _number + kBigStep);
    if (button == "btn_confirm") {
        // The function and the number are copied out first because hide() may let go of the
        // dialog; no member is read after it.
        auto confirm = _onConfirm;
        const int64_t chosen = _number;
        hide();
        if (confirm) confirm(chosen);
        return;
    }
    if (button == "bnt_cancel" || button == "btn_close") {
        hide();
        return;
    }
    showNumber();
}

void BattlePetCompose::showNumber() {
    if (auto label = part<platform::ui::Text>("lb_num")) label->setString(std::to_string(_number));
}
