/*
 * Turns taps on four step buttons into a count and hands the chosen count to a callback. The
 * constructor wires the layout once; after that a tap runs press, which gets the new count from
 * the pure function stepped and then calls redraw for the number and the coin preview. The close
 * and cancel buttons hide the dialog without running the callback. The opener wraps the tip's
 * reply as that callback, so the count leaves as a Json number.
 */
#include "app/tips/awake/AwakeItemDecompose.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/common/c_Icon.h"
#include "config/Captions.h"
#include "config/Texts.h"
#include "data/AwakeItem.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {
constexpr int kTitleText = 105066;
constexpr int kExplainText = 105077;
constexpr int kOwnedText = 105013;
constexpr int kCancelText = 200059;
constexpr int kConfirmText = 200058;
constexpr int kStarCoinText = 199529;
constexpr const char* kHidden[] = {"buyLabel", "buyLabelExplain", "lb_totalprice", "imgIcon1", "lblPrice1",
                                   "imgIcon2", "lblPrice2", "itemName", "Panel_1"};
}  // namespace

// The ceiling is at least 1, so an owned count of 0 still leaves the valid range 1 to 1. Minus
// steps are clamped at the bottom and plus steps at the top. With 15 owned, Plus10 takes 1 to 11
// and then to 15, and Minus10 takes 15 back to 5.
int64_t AwakeItemDecompose::stepped(int64_t count, Step step, int64_t owned) {
    const int64_t top = std::max<int64_t>(1, owned);
    switch (step) {
        case Step::Minus1: return std::max<int64_t>(1, count - 1);
        case Step::Minus10: return std::max<int64_t>(1, count - 10);
        case Step::Plus1: return std::min(top, count + 1);
        case Step::Plus10: return std::min(top, count + 10);
    }
    return count;
}

AwakeItemDecompose::AwakeItemDecompose(std::shared_ptr<AwakeItem> item, std::function<void(int64_t)> onConfirm)
    : _item(std::move(item)), _onConfirm(std::move(onConfirm)) {
    auto root = loadContent(kLayout);
    if (!root || !_item) return;
    auto text = [&](const char* name) { return part<platform::ui::Text>(name); };
    auto button = [&](const char* name) { return part<platform::ui::Button>(name); };
    for (const char* name : kHidden)
        show(name, false);
    if (auto l = text("lb_title")) l->setString(texts::get(kTitleText));
    if (auto l = text("Text_1")) {
        l->setString(texts::get(kExplainText));
        l->enableOutline({0, 0, 0, 255}, 2);
    }
    if (auto l = text("lb_explain")) l->setString(texts::caption(kOwnedText));
    if (auto node = part("icon")) {
        c_Base::createNodeFromNode_ccs(node, "c_Icon");
        if (auto* icon = c_Base::viewOf<c_Icon>(node.get())) icon->setItem(_item, c_Icon::ShowOnlyNameRight);
    }
    if (auto l = text("itemCount")) l->setString(std::to_string(_item->getCount()));
    if (auto l = text("lblStarCoinTitle")) l->setString(texts::get(kStarCoinText));
    for (const char* name : {"lblStarCoinTitle", "imgStarCoin", "lblStarCoinNum"})
        show(name, true);
    const std::pair<const char*, Step> steps[] = {
        {"btn_s", Step::Minus1}, {"btn_ss", Step::Minus10}, {"btn_j", Step::Plus1}, {"btn_jj", Step::Plus10}};
    // The init-capture copies the step into each closure: a structured binding cannot be captured
    // by plain name in C++17, and the array it comes from ends with the constructor.
    for (const auto& [name, step] : steps)
        if (auto b = button(name)) b->addClickEventListener([this, step = step](platform::ui::Widget*) { press(step); });
    for (const char* name : {"btn_close", "bnt_cancel"})
        if (auto b = button(name)) b->addClickEventListener([this](platform::ui::Widget*) { hide(); });
    if (auto b = button("bnt_cancel")) b->setTitleText(texts::get(kCancelText));
    if (auto b = button("btn_confirm")) {
        b->setTitleText(texts::get(kConfirmText));
        b->addClickEventListener([this](platform::ui::Widget*) {
            // The callback and the count are copied to locals before hide, so nothing after it
            // reads a member, even if hiding ends the dialog's life.
            auto confirm = _onConfirm;
            const int64_t chosen = _count;
            hide();
            if (confirm) confirm(chosen);
        });
    }
    redraw();
}

void AwakeItemDecompose::press(Step step) {
    _count = stepped(_count, step, _item ? _item->getCount() : 1);
    redraw();
}

void AwakeItemDecompose::redraw() {
    if (!_node || !_item) return;
    setText("lb_num", std::to_string(_count));
    const Json* row = _item->getBase();
    // An item without a row, or a row without the field, previews 0 coins. With 30 coins each and
    // a count of 11 the line reads 330.
    const int64_t each = row ? JsonField::wholeOr(*row, "decomStarCoin", 0) : 0;
    if (auto l = part<platform::ui::Text>("lblStarCoinNum"))
        l->setString(std::to_string(each * _count));
}

void AwakeItemDecompose::installOpener() {
    TipManager::setOpener("AwakeItemDecompose", [](const TipManager::TipArgs& args) -> std::shared_ptr<platform::Node> {
        // The cast gives null for a missing record as well as for one of another type, and then no
        // dialog is made.
        auto item = std::dynamic_pointer_cast<AwakeItem>(args.record);
        if (!item) return nullptr;
        auto reply = args.reply;
        return std::make_shared<AwakeItemDecompose>(item, [reply](int64_t count) {
            if (reply) reply(Json(count));
        });
    });
}
