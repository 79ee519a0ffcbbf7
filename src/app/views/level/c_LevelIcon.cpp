/*
 * Draws one barrier on a chapter map and answers taps on it. setData keeps the record, chapter and
 * map tag, then draws the number, stars and reach state from them. The tag decides which manager
 * names the next barrier and which tip a tap opens. A tutorial name is set only on the campaign
 * map, and onExit uses it to undo that registration.
 */
#include "app/views/level/c_LevelIcon.h"

#include <nlohmann/json.hpp>

#include "config/GlobalConstants.h"
#include "data/LevelData.h"
#include "managers/EliteManager.h"
#include "managers/GuideManager.h"
#include "managers/LevelManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/ImageView.h"

using platform::Json;
using platform::JsonField;

c_LevelIcon::c_LevelIcon() { setName("c_LevelIcon"); }
c_LevelIcon::~c_LevelIcon() = default;

void c_LevelIcon::init() {
    if (!hasLayout()) return;
    setAnchorPoint(platform::Vec2(0.5f, 0.5f));
}

void c_LevelIcon::setData(std::shared_ptr<LevelData> record, int64_t chapter, const std::string& mapTag) {
    _record = std::move(record);
    _chapter = chapter;
    _tag = mapTag;
    // Without a layout the record, chapter and tag are still kept, but _id stays as it was.
    if (!_record || !hasLayout()) return;
    _id = _record->getId();
    setName("c_LevelIcon" + std::to_string(_id));
    const Json base = _record->getBase() ? *_record->getBase() : Json::object();
    const int64_t quality = JsonField::wholeOr(base, "quality", 0);

    showLevel(_id, quality);
    const int64_t stars = _record->getStar();
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Sprite_Star_" + std::to_string(i);
        // With 2 stars, pictures 0 and 1 are lit and 2 is dark.
        if (auto star = part<platform::ui::ImageView>(name.c_str()))
            star->loadTexture(i < stars ? kStarOn : kStarOff);
    }
    if (_record->getForbidFight()) {
        // A missing manager gives 0, so a barrier with any other id turns grey.
        const int64_t next = _tag == LevelMainMapName::Elite ? (g_eliteManager ? g_eliteManager->nextBarrierID() : 0)
                                                             : (g_levelManager ? g_levelManager->nextBarrierID() : 0);
        if (_id == next) markNextLevel();
        else greyOut();
    }
    if (_tag == LevelMainMapName::Level && g_guideManager) {
        // The id in the name keeps the icons of one map apart for the tutorial.
        _guideName = "views.level.LevelCell.btnAttack." + std::to_string(_id);
        g_guideManager->register_(_guideName, part("Panel_Icon"));
    }
}

bool c_LevelIcon::onTouch(platform::Vec2 world) {
    return openOnTouch(world, [this] { showLevelTip(); });
}

void c_LevelIcon::showLevelTip() {
    if (!g_tipManager || !_record || !_record->getBase()) return;
    if (_tag == LevelMainMapName::Level)
        g_tipManager->showTipLayerWithParams("LevelTip", Json::array({*_record->getBase(), _chapter, true}));
    else if (_tag == LevelMainMapName::Elite)
        g_tipManager->showTipLayerWithParams("EliteTip", Json::array({*_record->getBase(), _chapter, true}));
}

void c_LevelIcon::onExit() {
    if (!_guideName.empty() && g_guideManager) g_guideManager->unregister(_guideName);
    Screen::onExit();
}
