/*
 * Runs the rename dialog, from a suggested name to the server's answer. The constructor dresses
 * the layout and its buttons, while the input box comes only with showOver, which fills it with a
 * random name drawn from the name table. onOK turns away an empty or unchanged name with a message
 * and sends any other. The dialog closes on success or by its cancel and close buttons, so after a
 * failed request the player's text is still there.
 */
#include "app/tips/SysSetting/Rename.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/components/RichLabel.h"
#include "app/utility/lazy.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "engine/ConfigTable.h"
#include "engine/Context.h"
#include "managers/SdkManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::ui::LayoutReader;

namespace {

void labelButton(const platform::NodePtr& root, const char* name, int textID) {
    if (auto button = platform::ui::findPart<platform::ui::Button>(root, name, "Rename")) button->setTitleText(texts::get(textID));
}
}  // namespace

Rename::Rename() {
    auto root = loadContent(kLayout);
    if (!root) return;
    for (const char* name : {"btnCancel", "btnClose"})
        if (auto button = part<platform::ui::Button>(name))
            button->addClickEventListener([this](platform::ui::Widget*) { close(); });
    labelButton(root, "btnCancel", 101294);
    labelButton(root, "btnOK", 101295);
    setText("lblTitle", texts::get(203530));
    if (auto cost = part("lblcost")) {
        // Without the config, or without this entry in it, the price is shown as 0.
        const auto price = g_clientDB ? g_clientDB->getCtrlNumber("nickname_modify_expend") : std::nullopt;
        RichLabel::Params params;
        params.fontSize = 20;
        params.outline = false;
        auto rich = RichLabel::create(params);
        rich->setName("lblcost");
        rich->setLabelString(texts::get(203529, price.value_or(0)));
        // The rich label grows right and down from its origin: centred where the layout's label was.
        const platform::Size size = rich->getLabelSize();
        // A label of 200 by 30 moves 100 to the left and 15 up from the old label's position.
        rich->setPosition(cost->getPosition() + platform::Vec2(-size.width / 2, size.height / 2));
        if (auto parent = cost->getParentPtr()) {
            parent->addChild(rich, cost->getLocalZOrder());
            // The old label goes last, after its position, parent and draw order have been read
            // for the new one.
            cost->removeFromParent();
        }
    }
    if (auto ok = part<platform::ui::Button>("btnOK")) {
        // This listener only moves the title down by 2 points and back with the press; the rename
        // itself hangs on the click listener below.
        ok->addTouchEventListener([](platform::ui::Widget* widget, platform::ui::Widget::TouchEventType type) {
            auto* button = dynamic_cast<platform::ui::Button*>(widget);
            auto* label = button ? button->getTitleRenderer() : nullptr;
            if (!label) return;
            if (type == platform::ui::Widget::TouchEventType::BEGAN) label->setPositionY(label->getPositionY() - 2);
            if (type == platform::ui::Widget::TouchEventType::ENDED ||
                type == platform::ui::Widget::TouchEventType::CANCELED)
                label->setPositionY(label->getPositionY() + 2);
        });
        ok->addClickEventListener([this](platform::ui::Widget*) { onOK(); });
    }
}

void Rename::showOver() {
    auto holder = _node ? part("rename_bg") : nullptr;
    // A second call finds the box already there and leaves what the player has typed alone.
    if (!holder || _input) return;
    _input = platform::ui::EditBox::create({500, 45});
    _input->setName("nameBox");
    _input->setAnchorPoint({0, 0});
    _input->setPosition({25, 20});
    _input->setPlaceHolder(texts::get(100003));
    _input->setPlaceHolderColor(platform::Color4B(205, 190, 170, 120));
    _input->setFontSize(24);
    _input->setMaxLength(kMaxLength);
    _input->setInputMode(platform::ui::EditBox::InputMode::SINGLE_LINE);
    _input->setReturnType(platform::ui::EditBox::KeyboardReturnType::DONE);
    holder->addChild(_input, 2);
    _input->setText(randomName());
}

std::string Rename::randomName() {
    if (!g_clientDB) return "";
    const ConfigTable& table = g_clientDB->getRollNameConfig();
    // Row 0 is not a name row: it holds, per field, how many rows can be drawn from. That is why
    // it is taken off the table size below.
    const Json* counts = table.findById(ConfigKey(int64_t(0)));
    if (!counts) return "";
    // Counts above the rows present would name rows that are not there.
    const int64_t rows = static_cast<int64_t>(table.size()) - 1;
    auto draw = [&](const char* field) -> int64_t {
        // With 101 rows in the table, rows is 100, so a count of 120 is cut to 100 and a count of
        // 40 stays. A missing or zero count gives index 0, which stands for no piece.
        const int64_t n = std::min(platform::JsonField::wholeOr(*counts, field, 0), rows);
        return n < 1 ? 0 : platform::Random::current().random(1, n);
    };
    // Drawing into locals fixes the order in which random numbers are used; calls inside one sum
    // could run in any order. The pieces are joined in a different order from the draws: surname,
    // middle name, name.
    const int64_t i = draw("name");
    const int64_t j = draw("midname");
    const int64_t k = draw("surname");
    auto piece = [&](int64_t index, const char* field) {
        // Index 0 must not reach the table, since it would find the row of counts. A missing piece
        // is left out and the others still make a name.
        const Json* row = index > 0 ? table.findById(ConfigKey(index)) : nullptr;
        return row ? platform::JsonField::textOr(*row, field, "") : std::string();
    };
    return piece(k, "surname") + piece(j, "midname") + piece(i, "name");
}

// Before showOver there is no box, and the empty result makes onOK ask for a name.
std::string Rename::updateRoleName() const { return _input ? _input->getText() : std::string(); }

void Rename::onOK() {
    const std::string name = updateRoleName();
    if (name.empty()) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(100004));
        return;
    }
    // Without a player model, or a role name in it, this is empty and cannot equal the non-empty
    // name, so the request goes out.
    const std::string current = g_selfModel ? platform::JsonField::textOr(g_selfModel->getRoleVo(), "roleName", "") : "";
    if (name == current) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(100005));
        return;
    }
    if (!g_svrManager) return;
    // The name is URI-encoded for the request, while the checks above compare the plain text.
    g_svrManager->s_httpRequest(
        "ModifyRoleName",
        whileAlive([this](const Json&, const std::string& code) {
            if (code != "success") return;
            if (g_gameContext) g_gameContext->dispatchEvt(Json{{"name", MODIFY_MSG::NAME}});
            // The dialog may be destroyed once close has run, so the line after it uses only a
            // global and no member.
            close();
            if (g_sdkManager) g_sdkManager->SDK_setRoleDataTw(1);
        }),
        Json{{"name", lazy::encodeURI(name)}});
}

void Rename::close() {
    // Without the closing animation.
    auto self = shared_from_this();
    // Several callers reach this from a handler that holds a bare `this`; self keeps the dialog
    // alive through its own removal.
    removeFromParent();
}
