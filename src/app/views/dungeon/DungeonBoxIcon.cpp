#include "app/views/dungeon/DungeonBoxIcon.h"

#include <nlohmann/json.hpp>

#include "app/utility/ArmatureHelpers.h"
#include "managers/DungeonManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ImageView.h"

using platform::Json;
using platform::JsonField;

DungeonBoxIcon::DungeonBoxIcon(const Json& level)
    : _level(std::make_unique<Json>(level.is_object() ? level : Json::object())),
      _id(JsonField::wholeOr(*_level, "id", 0)) {
    setName("DungeonBoxIcon" + std::to_string(_id));
}

DungeonBoxIcon::~DungeonBoxIcon() = default;

void DungeonBoxIcon::init() {
    if (!hasLayout()) return;
    setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    updGetState();
}

void DungeonBoxIcon::updGetState() {
    auto panel = part("Panel_Icon");
    auto picture = part<platform::ui::ImageView>("Sprite_Icon");
    if (!panel || !picture) return;
    for (const char* effect : {"glow", "box"})
        if (auto old = panel->getChildByName(effect)) old->removeFromParent();
    picture->setVisible(true);
    picture->setProgram(platform::Program::Normal, true);
    _shown = g_dungeonManager ? g_dungeonManager->getIsGetDungeonBox(_id) : 3;
    const platform::Size size = panel->getContentSize();
    const platform::Vec2 middle(size.width / 2, size.height / 2);
    if (_shown == 1) {
        picture->loadTexture(kTaken);
    } else if (_shown == 2) {
        picture->loadTexture(kNotYet);
        auto glow = getAnim("scene", kGlow);
        auto box = getAnim("scene", kBox);
        // The box stays drawn under its glow.
        if (glow && box) {
            glow->setName("glow");
            glow->setPosition(middle);
            panel->addChild(glow, -1);
            box->setName("box");
            box->setPosition(middle);
            panel->addChild(box);
        }
    } else {
        picture->loadTexture(kNotYet);
        picture->setProgram(platform::Program::Grey, true);
    }
}

bool DungeonBoxIcon::isTouchInRect(platform::Vec2 world) const {
    auto panel = part("Panel_Icon");
    if (!panel) return false;
    const platform::Vec2 local = panel->convertToNodeSpace(world);
    const platform::Size size = panel->getContentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

bool DungeonBoxIcon::onTouch(platform::Vec2 world) {
    if (!isTouchInRect(world)) return false;
    if (g_sceneManager && !g_sceneManager->showTouchSwallowLayer()) return true;
    const int status = g_dungeonManager ? g_dungeonManager->getIsGetDungeonBox(_id) : 3;
    if (status == 2) {
        // The reply marks the box taken in the model; the icon redraws while it lasts.
        if (g_svrManager)
            g_svrManager->s_httpRequest("BioGetReward", whileAlive([this](const Json&, const std::string&) { updGetState(); }),
                                        Json{{"bioID", _id}});
        return true;
    }
    if (g_tipManager) {
        TipManager::TipArgs args;
        args.data = std::make_shared<const Json>(Json{{"a", *_level}, {"b", kDungeonBoxKind}, {"c", _id}});
        args.reply = whileAlive([this](const Json&) { updGetState(); });
        g_tipManager->showTipLayer("BattleBoxReward", args);
    }
    return true;
}
