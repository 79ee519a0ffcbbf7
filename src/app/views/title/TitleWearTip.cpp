/*
 * Shows one title's details in a dialog with one of two buttons, chosen by the `go` flag. Without
 * it, the action button is labelled by status and runs the caller's callback; with it, the go
 * button leads to where the title is earned. Cells open it through open(), while other code
 * reaches it by name through the opener registered at program start. The constructor does all the
 * filling, and afterwards the buttons or a touch close the dialog.
 */
#include "app/views/title/TitleWearTip.h"

#include <nlohmann/json.hpp>

#include "app/views/title/TitleCell.h"
#include "config/Texts.h"
#include "engine/TextFormat.h"
#include "managers/RiskManager.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "managers/TitleManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

// The league's rank rewards open the dialog with the title their item gives, as
// {title: its row, mode: 4, zOrder} (or the row or id as the first argument), above the
// other dialogs.
const bool registered = [] {
    TipManager::setOpener(TitleWearTip::NAME, [](const TipManager::TipArgs& args) -> std::shared_ptr<platform::Node> {
        // An object under "title" wins, otherwise the first argument is used. An object with an id
        // serves as the row itself; anything else is read as a whole-number id and looked up.
        const Json& given = args.arg("title").is_object() ? args.arg("title") : args.arg("a");
        std::optional<Json> row;
        if (given.is_object() && given.contains("id"))
            row = given;
        else if (const auto id = JsonField::whole(given); id && g_titleManager)
            row = g_titleManager->getTitleInfoById(*id);
        // No dialog is made for an unknown title, so the caller gets null.
        if (!row) return nullptr;
        // The action is null, so pressing the button here just closes the dialog.
        auto tip = std::make_shared<TitleWearTip>(*row, TitleWearTip::kLeagueStatus, nullptr, false);
        tip->raiseTo(static_cast<int>(JsonField::whole(args.arg("zOrder")).value_or(TitleWearTip::kLeagueZ)));
        return tip;
    });
    return true;
}();

constexpr float kLinesWidth = 600;

}  // namespace

TitleWearTip::TitleWearTip(const Json& row, std::optional<int> status, std::function<void()> action, bool go)
    : _row(std::make_unique<Json>(row)), _action(std::move(action)) {
    _root = loadContent(kLayout);
    if (!_root) return;
    auto text = [this](const char* name) { return part<platform::ui::Text>(name); };
    if (auto image = part<platform::ui::ImageView>("imgTitle"))
        image->loadTexture("ui/title/" + JsonField::textOr(row, "code", "") + ".png");
    for (int i = 1; i <= 2; ++i) {
        const std::string n = std::to_string(i);
        const int64_t type = JsonField::wholeOr(row, "effectType" + n, 0);
        const double value = JsonField::numberOr(row, "effectValue" + n, 0);
        // The cell's formatter is reused and its line split at ":+". A line "X:+5%" becomes "X:"
        // for the name and "+5%" for the amount, since the cut is made after the colon and keeps
        // the plus sign.
        const std::string line = TitleCell::outputStr(type, value);
        const auto colon = line.find(":+");
        if (auto name = text(("lblAttrName" + n).c_str())) name->setString(type > 0 ? line.substr(0, colon) + ":" : "");
        if (auto amount = text(("lblAttr" + n).c_str()))
            amount->setString(type > 0 && colon != std::string::npos ? line.substr(colon + 1) : "");
        if (auto dot = part(("imgDot" + n).c_str())) dot->setVisible(type > 0);
    }
    auto desc = text("lblDesc");
    auto second = text("lblTime");
    if (desc) desc->setString(texts::name(row.value("desc", Json())));
    auto button = part<platform::ui::Button>("btnAction");
    auto goButton = part<platform::ui::Button>("btnGo");
    if (button) button->setVisible(!go);
    if (goButton) goButton->setVisible(go);
    if (go) {
        const int64_t length = JsonField::wholeOr(row, "timeLength", 0);
        // A zero length alone means for ever here, without the group test that ActivateTip makes.
        // Otherwise 259200 seconds give 259200 / 86400.0 = 3 days.
        if (second)
            second->setString(length == 0 ? texts::get(kTextForEver)
                                          : texts::get(kTextDays, TextFormat::numberText(length / 86400.0)));
        if (goButton) goButton->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onGo(); }));
    } else {
        // Cleared so that the layout's own text does not show and the line adds no text to the
        // width centred below.
        if (second) second->setString("");
        if (button) {
            // No status becomes -1, which matches none of the cases and ends as a close button.
            const int shown = status.value_or(-1);
            const bool wear = shown == 2, activate = shown == 0;
            // Take-off and close keep the textures that the layout gave the button.
            if (wear || activate) {
                button->loadTextureNormal(wear ? "ui/public/public_157_up.png" : "ui/public/public_159_up.png");
                button->loadTexturePressed(wear ? "ui/public/public_156_over.png" : "ui/public/public_158_over.png");
            }
            // Status 1 takes off, 2 wears, 0 activates, and any other value closes. These numbers
            // are the statuses of TitleCell::Look.
            const int label = shown == 1 ? kTextTakeOff : wear ? kTextWear : activate ? kTextActivate : kTextClose;
            button->setTitleText(texts::get(label));
            if (auto title = button->getTitleRenderer())
                title->enableOutline(wear ? platform::Color4B(129, 53, 0, 255)
                                          : activate ? platform::Color4B(22, 94, 0, 255) : platform::Color4B(117, 48, 0, 255),
                                     2);
            button->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onAction(); }));
        }
    }
    // The description and the second line centred together within 600 px.
    if (desc && second) {
        // Measured after both texts are set, because the widths follow the text. With a root 700
        // wide and texts of 300 and 100, left is (700 - 400) / 2 = 150 and the second starts at
        // 450. Texts wider than 600 together start at 50 and run on to the right.
        const float width = desc->getContentSize().width + second->getContentSize().width;
        const float left = (_root->getContentSize().width - std::min(width, kLinesWidth)) / 2;
        // Anchoring both at their left edge makes the x values below the places where the texts
        // begin.
        desc->setAnchorPoint({0, 0.5f});
        second->setAnchorPoint({0, 0.5f});
        desc->setPositionX(left);
        second->setPositionX(left + desc->getContentSize().width);
    }
}
TitleWearTip::~TitleWearTip() = default;

std::shared_ptr<platform::Node> TitleWearTip::open(const Json& row, std::optional<int> status,
                                                   std::function<void()> action, bool go) {
    return g_tipManager ? g_tipManager->addChild(std::make_shared<TitleWearTip>(row, status, std::move(action), go))
                        : nullptr;
}

void TitleWearTip::onAction() {
    // Copied before hiding, as hide() may destroy this dialog together with _action. Hiding first
    // also means the callback runs with the dialog already closed.
    auto action = _action;
    hide();
    if (action) action();
}

void TitleWearTip::onGo() {
    const int64_t group = JsonField::wholeOr(*_row, "group", 0);
    // Ranking titles need the score to be open, and group 20 has no place to go to. The message
    // leaves the dialog open. Group 3 goes on to its jump here, while TitleCell::getClick()
    // answers it with the message.
    if ((group == 1 && !(g_riskManager && g_riskManager->isScoreOpen())) || group == 20) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextNoSource));
        return;
    }
    // Read before hide(), after which _row may be gone.
    const int64_t jump = JsonField::wholeOr(*_row, "jump", 0);
    hide();
    if (g_sceneManager) g_sceneManager->changeViewBySysID(jump);
}

void TitleWearTip::onEnter() {
    // The base call comes first so that the raised depth has the last word; a _raise of 0 leaves
    // the depth as the layer set it.
    TipBase::onEnter();
    // The tips layer puts every dialog at its own depth; a raised one goes above them.
    if (_raise != 0) setLocalZOrder(_raise);
}

bool TitleWearTip::onTouch_(TouchType type) {
    // A finished touch closes the dialog without running the action. Returning true for BEGAN
    // claims the touch, so that its end is delivered here.
    if (type == TouchType::ENDED) hide();
    return type == TouchType::BEGAN;
}
