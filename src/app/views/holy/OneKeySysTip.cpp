/*
 * Builds a two-button question and passes the answer on. The constructor sets the buttons from the
 * options, setInfo stores the relic's row and writes the question, and a press runs the matching
 * callback before the tip hides. Confirming a robbing question also hands the stored row to the
 * result tip, so setInfo has to come before the press.
 */
#include "app/views/holy/OneKeySysTip.h"

#include <nlohmann/json.hpp>

#include "app/components/RichLabel.h"
#include "config/Texts.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace holy {

namespace {

const bool registered = [] {
    TipManager::setOpener(OneKeySysTip::NAME, [](const TipManager::TipArgs& args) -> std::shared_ptr<platform::Node> {
        // A missing or non-whole type falls back to relic robbing. Tips opened by name get no
        // callbacks, so a confirm then just opens the result tip.
        const int type = static_cast<int>(JsonField::whole(args.arg("type")).value_or(OneKeySysTip::kTypeRobHoly));
        return std::make_shared<OneKeySysTip>(args.arg("options"), type);
    });
    return true;
}();

}  // namespace

OneKeySysTip::OneKeySysTip(const Json& options, int type, std::function<void()> confirmOp, std::function<void()> cancelOp)
    : _type(type), _confirm(std::move(confirmOp)), _cancel(std::move(cancelOp)), _row(std::make_shared<Json>()) {
    setName(NAME);
    auto root = loadContent(kLayout);
    if (!root) return;
    if (auto title = part<platform::ui::Text>("lbl_title"))
        title->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
    // Anything but an object is replaced by an empty one, because value() below throws on other
    // kinds of JSON.
    const Json opts = options.is_object() ? options : Json::object();
    auto confirm = part<platform::ui::Button>("btn_confirm");
    auto cancel = part<platform::ui::Button>("btn_cancel");
    if (confirm) {
        confirm->setTitleText(JsonField::textOr(opts, "txtOK", texts::get(kTextConfirm)));
        confirm->setTitleFontSize(kButtonFont);
        confirm->addClickEventListener([this](platform::ui::Widget*) { onConfirm(); });
    }
    if (cancel) {
        cancel->setTitleText(JsonField::textOr(opts, "txtCancel", texts::get(kTextCancel)));
        cancel->setTitleFontSize(kButtonFont);
        cancel->addClickEventListener([this](platform::ui::Widget*) { onCancel(); });
    }
    if (opts.value("isOneBtn", false) && cancel) {
        cancel->setVisible(false);
        if (confirm) confirm->setPositionX(root->getContentSize().width / 2);
    }
}

void OneKeySysTip::setTitle(const std::string& text) {
    if (!_node) return;
    if (auto title = part<platform::ui::Text>("lbl_title")) title->setString(text);
}

void OneKeySysTip::setInfo(const Json& row) {
    *_row = row;
    // The row is already stored at this point, so onConfirm has it even when no question can be
    // drawn.
    if (_type != kTypeRobHoly || !_node) return;
    auto body = part("item_bg");
    if (!body) return;
    // A repeated call replaces the earlier question instead of drawing over it.
    if (_question) _question->removeFromParent();
    const UIHelper::Quality quality =
        row.contains("quality") ? UIHelper::Quality::fromJson(row["quality"]) : UIHelper::Quality(6);
    RichLabel::Params params;
    params.fontSize = 20;
    params.dimensions = platform::Size(body->getContentSize().width - 40, 0);
    _question = RichLabel::create(params);
    _question->setName("question");
    _question->setLabelString(texts::get(kTextAsk, UIHelper::getLabelColorHexByQuality(quality),
                                         RichLabel::escapePlayerText(JsonField::textOr(row, "name", ""))));
    // The size is read after the text is set. In a body of 400 by 200, a text of 300 by 50 goes to
    // (50, 125) and reaches down to 75, centred on 100.
    const platform::Size size = body->getContentSize();
    const platform::Size text = _question->getLabelSize();
    // The label grows right and down from its top-left corner.
    _question->setPosition((size.width - text.width) / 2, (size.height + text.height) / 2);
    body->addChild(_question, 1);
}

void OneKeySysTip::onConfirm() {
    // Confirm and cancel share this flag, so the first press wins and neither callback can run
    // twice.
    if (_closed) return;
    _closed = true;
    if (_confirm) _confirm();
    if (_type == kTypeRobHoly && g_tipManager)
        g_tipManager->showTipLayerWithParams("OneKeyHoly", Json::array({*_row, nullptr, _useMpItems}));
    hide();
}

void OneKeySysTip::onCancel() {
    if (_closed) return;
    _closed = true;
    if (_cancel) _cancel();
    hide();
}

}  // namespace holy
