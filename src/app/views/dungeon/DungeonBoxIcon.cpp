/*
 * Draws a level's reward box and turns a tap into a claim or a dialog. The icon keeps no box state
 * of its own: updGetState and onTouch each ask g_dungeonManager, so the picture follows a change
 * in the model only once updGetState runs again. Both the claim's reply and the dialog's reply
 * lead back to it.
 */
#include "app/views/dungeon/DungeonBoxIcon.h"

#include <nlohmann/json.hpp>

#include "managers/DungeonManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

// _id is read from *_level, so _level has to stay declared before it. A row that is no object
// becomes an empty one with id 0.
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
    drawStatus(g_dungeonManager ? g_dungeonManager->getIsGetDungeonBox(_id) : 3, Glowing::OverPicture);
}

bool DungeonBoxIcon::onTouch(platform::Vec2 world) {
    if (!isTouchInRect(world)) return false;
    // A tap inside the box counts as handled even when the swallow layer refuses it, so the
    // caller's search stops here.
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
