#include "app/layer/l_RewardChoose.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "config/Texts.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = [] {
    TipManager::setOpener(l_RewardChoose::NAME, [](const TipManager::TipArgs& args) -> std::shared_ptr<platform::Node> {
        auto tip = std::make_shared<l_RewardChoose>();
        tip->setRewardList(args.arg("list"));
        if (args.reply) tip->setHandlerEvent([reply = args.reply](int index) { reply(Json(index)); });
        return tip;
    });
    return true;
}();

constexpr float kSlotWidth = 120;

}  // namespace

l_RewardChoose::l_RewardChoose() {
    _root = loadContent(kLayout);
    if (!_root) return;
    setText("lblTitle", texts::get(kTitleText));
    if (auto ok = part<platform::ui::Button>("btnConfirm")) {
        ok->setTitleText(texts::get(kConfirmText));
        ok->addClickEventListener(whileAlive([this](platform::ui::Widget*) { confirm(); }));
    }
    onClick("btnClose", [this] { hide(); });
}
l_RewardChoose::~l_RewardChoose() = default;

void l_RewardChoose::setRewardList(const Json& list) {
    _count = list.is_array() ? std::min<size_t>(list.size(), kSlots) : 0;
    if (!_root) return;
    const float width = _root->getContentSize().width;
    for (int i = 1; i <= kSlots; ++i) {
        auto slot = part<platform::ui::Widget>("reward" + std::to_string(i));
        if (!slot) continue;
        const bool shown = static_cast<size_t>(i) <= _count;
        slot->setVisible(shown);
        if (!shown) continue;
        // The rewards shown centred in a row.
        slot->setPositionX(width / 2 + (i - 1 - (static_cast<float>(_count) - 1) / 2) * kSlotWidth);
        const Json& entry = list[i - 1];
        if (auto holder = platform::ui::findPart<platform::Node>(slot, "iconHolder", kind())) {
            holder->removeAllChildren();
            if (auto icon = c_Base::createNode_ccs("c_Icon")) {
                if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) {
                    view->setItemId(JsonField::wholeOr(entry, "objID", 0), c_Icon::ShowNoName);
                    view->setCount(JsonField::numberOr(entry, "objCount", 0));
                }
                holder->addChild(icon);
            }
        }
        if (auto mark = platform::ui::findPart<platform::Node>(slot, "imgPicked", kind())) mark->setVisible(false);
        slot->setTouchEnabled(true);
        slot->addClickEventListener(whileAlive([this, i](platform::ui::Widget*) { pick(i); }));
    }
}

void l_RewardChoose::pick(int index) {
    if (index < 1 || static_cast<size_t>(index) > _count) return;
    _picked = index;
    for (int i = 1; i <= kSlots; ++i)
        if (auto slot = _root ? part("reward" + std::to_string(i)) : nullptr)
            if (auto mark = platform::ui::findPart<platform::Node>(slot, "imgPicked", kind())) mark->setVisible(i == index);
}

void l_RewardChoose::confirm() {
    if (_picked == 0) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kNoPickText));
        return;
    }
    auto handler = _handler;
    const int index = _picked;
    hide();
    if (handler) handler(index);
}
