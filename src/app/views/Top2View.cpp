/*
 * Shows the player's name, level, team strength and VIP level in a header. init places digit
 * labels into holders of the layout, then fills them through updateName and updateUI. updateUI
 * refreshes only the three numbers, so a changed name needs its own call to updateName.
 */
#include "app/views/Top2View.h"

#include <nlohmann/json.hpp>

#include "app/views/TopView.h"
#include "managers/PetManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/scene/Director.h"
#include "platform/scene/LabelAtlas.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

void Top2View::init() {
    if (!hasLayout()) return;
    TopView::placeAtTop(*root());
    auto digits = [this](const char* holder) -> std::shared_ptr<platform::LabelAtlas> {
        // A missing holder gives a null label, which updateUI skips, so a layout without one of
        // them still works.
        auto place = part(holder);
        if (!place) return nullptr;
        auto atlas = platform::LabelAtlas::create("0", kDigits, kDigitWidth, kDigitHeight, '0');
        atlas->setAnchorPoint(platform::Vec2(0, 0));
        place->addChild(atlas);
        return atlas;
    };
    _level = digits("atl_lv");
    _fight = digits("atl_fight");
    _vip = digits("atl_vip");
    for (const char* name : {"btn_task", "btn_act"}) {
        auto button = part<platform::ui::Button>(name);
        if (!button) continue;
        const std::string which = name;
        button->addClickEventListener([which](platform::ui::Widget*) { platform::Log::info("top2: {} tapped", which); });
    }
    // The fill comes after the digit labels exist; before that updateUI would find only nulls and
    // the labels would stay at "0".
    updateName();
    updateUI(false);
}

void Top2View::updateName() {
    auto name = part<platform::ui::Text>("lbl_name");
    if (name && g_selfModel) name->setString(JsonField::textOr(g_selfModel->getRoleVo(), "roleName", ""));
}

// The animate flag is ignored: numbers are replaced at once, and a missing model or manager shows
// 0.
void Top2View::updateUI(bool) {
    if (_level) _level->setString(std::to_string(g_selfModel ? g_selfModel->getLevel() : 0));
    if (_fight) _fight->setString(std::to_string(g_petManager ? g_petManager->getTeamFightPoint(true) : 0));
    if (_vip) _vip->setString(std::to_string(g_selfModel ? g_selfModel->getMyVipLevel() : 0));
}
