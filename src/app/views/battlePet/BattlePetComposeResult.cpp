/*
 * Reveals a compose result in two stages. The constructor loads the layout and hides the result's
 * nodes; onEnter() then plays the effect, whose end calls showResult(), or calls it directly when
 * there is nothing to play. showResult() fills in the name, picture and count, makes the nodes
 * visible and sets _ready, which onTouch_() waits for before it closes the tip.
 */
#include "app/views/battlePet/BattlePetComposeResult.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/common/c_ClickContinue.h"
#include "app/utility/ArmatureHelpers.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "managers/BattlePetManager.h"
#include "managers/UIHelper.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {
const char* const kHidden[] = {"lbl1", "lbl2", "lbl3", "continue"};
}  // namespace

BattlePetComposeResult::BattlePetComposeResult(int64_t fragmentID, int64_t number)
    : _kind(BattlePetManager::getBattlePetCfgID(fragmentID)), _number(number) {
    _bAni = false;
    setBGColor({0, 0, 0}, 0);
    if (!loadContent(kLayout)) return;
    if (auto title = part<platform::ui::Text>("lbl1")) {
        title->setString(texts::get(kTextTitle));
        title->enableOutline({0, 0, 0, 255}, 2);
    }
    // The mark is added below "continue", which is in kHidden, so it is hidden and shown together
    // with its parent and needs no entry of its own.
    if (auto holder = ui("continue"))
        if (auto blink = c_Base::createNode_ccs("c_ClickContinue")) {
            blink->setName("clickContinue");
            holder->addChild(blink);
        }
    for (const char* name : kHidden)
        if (auto node = ui(name)) node->setVisible(false);
}

std::shared_ptr<platform::Node> BattlePetComposeResult::ui(const char* name) const {
    return optionalPart(name);
}

void BattlePetComposeResult::onEnter() {
    TipBase::onEnter();
    // Entering the scene a second time must not replay the effect or add another one to nodePet.
    if (_started) return;
    _started = true;
    auto holder = ui("nodePet");
    // Without the holder or the effect no end callback would ever come, _ready would stay false
    // and touches could not close the tip; the else branch below therefore shows the result at
    // once.
    auto effect = holder ? getAnim("scene", kEffect, {}, true, whileAlive([this] { showResult(); })) : nullptr;
    if (effect)
        holder->addChild(effect);
    else
        showResult();
}

void BattlePetComposeResult::showResult() {
    // A second call would add a second picture to nodePet.
    if (_ready) return;
    _ready = true;
    const std::optional<Json> found = g_clientDB ? g_clientDB->getBaseVoById("animal", Json(_kind)) : std::nullopt;
    // The pointer looks into found, so found has to outlive each use of row. A null row skips the
    // name and picture, but the title, count and mark still appear.
    const Json* row = found ? &*found : nullptr;
    auto name = part<platform::ui::Text>("lbl2");
    if (name && row) {
        name->setString(JsonField::textOr(*row, "name", ""));
        name->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(JsonField::wholeOr(*row, "quality", 6))));
        name->enableOutline({0, 0, 0, 255}, 2);
    }
    if (auto holder = ui("nodePet"); holder && row)
        if (auto res = UIHelper::getIconResByCode(JsonField::textOr(*row, "code1", ""), 1))
            holder->addChild(platform::Sprite::create(*res));
    for (const char* node : kHidden)
        if (auto found = ui(node)) found->setVisible(true);
    if (auto count = part<platform::ui::Text>("lbl3")) {
        count->setString(_number > 1 ? fmt::format("x{}", _number) : std::string());
        count->enableOutline({0, 0, 0, 255}, 2);
        if (name) {
            count->setAnchorPoint(platform::Vec2(0, 0.5f));
            // The count starts kCountGap (10) right of the name's right edge, whatever the name's
            // anchor: at x 300, width 120 and anchor 0.5 that is 300 + 60 + 10 = 370. The width
            // depends on the text, so the name must be set before this.
            count->setPositionX(name->getPositionX() + name->getContentSize().width * (1 - name->getAnchorPoint().x) +
                                kCountGap);
        }
    }
    if (auto blink = ui("clickContinue"))
        if (auto* view = c_Base::viewOf<c_ClickContinue>(blink.get())) view->fadeEver();
}

bool BattlePetComposeResult::onTouch_(TouchType type) {
    if (type == TouchType::BEGAN) return true;
    if (type == TouchType::ENDED && _ready) hide();
    return false;
}
