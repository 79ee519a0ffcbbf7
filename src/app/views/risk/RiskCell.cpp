/*
 * Builds a tappable picture for one challenge system from its system record and decides what a tap
 * leads to. init() reads the required level once and keeps the result in _levelLimited, which both
 * the grey look and onClick() use. The touch listener separates taps from list scrolls and passes
 * real taps to onClick(). While the cell is on stage its picture is registered with the guide
 * manager under a name containing the system id.
 */
#include "app/views/risk/RiskCell.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "config/Texts.h"
#include "managers/GAudioManager.h"
#include "managers/GuideManager.h"
#include "managers/LeagueManager.h"
#include "managers/SceneManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;
using platform::ui::Widget;

RiskCell::RiskCell(int64_t sysID, Click click, bool redPoint)
    : _sysID(sysID), _click(std::move(click)), _redPoint(redPoint) {
    setName("RiskCell" + std::to_string(sysID));
}

RiskCell::~RiskCell() = default;

// Reads the visibility of the layout's point instead of _redPoint, so it reports false when the
// part does not exist.
bool RiskCell::hasRedPoint() const {
    auto point = part("imgRedPoint");
    return point && point->isVisible();
}

void RiskCell::init() {
    if (!hasLayout()) return;
    auto record = g_systemModelManager ? g_systemModelManager->getSystemByID(_sysID) : std::nullopt;
    const Json info = record.value_or(Json::object());
    // A record without "teamLv" gives 0, which locks nobody at level 0 or above. With a limit of
    // 30, level 29 is locked and level 30 is not.
    _teamLv = JsonField::wholeOr(info, "teamLv", 0);
    const int64_t level = g_selfModel ? g_selfModel->getLevel() : 0;
    _levelLimited = level < _teamLv;

    auto picture = part<platform::ui::ImageView>("imgPic");
    if (picture) {
        const std::string bg = JsonField::textOr(info, "cellBg", "");
        if (!bg.empty()) picture->loadTexture(bg);
        picture->setTouchEnabled(true);
        // Touches must pass through to the list underneath, or it could not be scrolled by
        // dragging on a picture.
        picture->setSwallowTouches(false);
    }
    // The system's name over its picture.
    if (auto name = part<platform::ui::Text>("lblName")) {
        // The record's name may be a whole number, taken as a text id, or a plain string that is
        // shown as it is.
        const Json* id = JsonField::find(info, "name");
        const auto textID = id ? JsonField::whole(*id) : std::nullopt;
        name->setString(textID ? texts::get(*textID) : JsonField::textOr(info, "name", ""));
    }
    auto dark = part("imgDrak");
    auto limit = part<platform::ui::Text>("lblLvLimit");
    if (dark) dark->setVisible(_levelLimited);
    if (limit) {
        limit->setVisible(_levelLimited);
        if (_levelLimited) limit->setString(texts::get(kTextLevelLimit, _teamLv));
    }
    if (_levelLimited && picture) picture->setProgram(platform::Program::Grey, true);
    show("imgRedPoint", _redPoint);

    if (!picture) return;
    picture->addTouchEventListener(whileAlive([this](Widget* sender, Widget::TouchEventType type) {
        auto frame = part("nodeFrm");
        switch (type) {
            case Widget::TouchEventType::BEGAN:
                // Remembers where the picture stands in the world, not where the finger is. The
                // picture moves with the list, so the difference on release is the distance
                // scrolled.
                _pressY = sender->convertToWorldSpace(platform::Vec2(0, 0)).y;
                if (frame) frame->setScale(kPressedScale);
                break;
            case Widget::TouchEventType::MOVED:
                if (frame) frame->setScale(sender->isHighlighted() ? kPressedScale : 1.f);
                break;
            case Widget::TouchEventType::ENDED:
            case Widget::TouchEventType::CANCELED: {
                // The scale goes back before the position is measured, as the press position was
                // taken before shrinking; a scale change therefore cannot pass for scrolling.
                if (frame) frame->setScale(1.f);
                if (type == Widget::TouchEventType::CANCELED) break;
                // A press the list carried away is a scroll.
                const float carried = std::fabs(sender->convertToWorldSpace(platform::Vec2(0, 0)).y - _pressY);
                // A picture pressed at y 400 and released at 404 was carried 4 and counts as a
                // tap; at 406 it was carried 6 and the release is dropped.
                if (carried > kScrollSlop) break;
                // A false result ends the tap here, before the guide advances or a sound plays.
                // Without a scene manager the check is skipped.
                if (g_sceneManager && !g_sceneManager->showTouchSwallowLayer()) break;
                if (g_guideManager) g_guideManager->nextStep();
                if (g_audioManager) g_audioManager->dispatchClickSoundEvent(sender);
                onClick();
                break;
            }
        }
    }));
}

// The order of the checks matters: the level limit comes before everything, then the league's
// opening, then the fixed route for kMineBase, and the supplied callback comes ahead of the
// default view change.
void RiskCell::onClick() {
    if (_levelLimited) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextLevelLimit, _teamLv), true);
        return;
    }
    if (_sysID == kLeague) {
        const Json open = g_leagueManager ? g_leagueManager->getValue("scorematchisopen") : Json();
        // A missing or non-whole value counts as 0, so the league is treated as closed until the
        // manager holds a 1.
        if (JsonField::whole(open).value_or(0) != 1) {
            if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextLeagueClosed));
            return;
        }
    }
    if (!g_sceneManager) return;
    // Handled ahead of _click, so a supplied callback is not called for this system.
    if (_sysID == kMineBase) {
        g_sceneManager->changeViewBySysID(_sysID, Json::object());
        return;
    }
    if (_click) {
        _click(_sysID);
        return;
    }
    g_sceneManager->changeViewBySysID(_sysID);
}

std::string RiskCell::guideName() const { return "views.risk.RiskCell." + std::to_string(_sysID); }

void RiskCell::onEnter() {
    Node::onEnter();
    if (g_guideManager) g_guideManager->register_(guideName(), part("imgPic"));
}

void RiskCell::onExit() {
    // Uses the same name as onEnter(), so the guide manager drops the entry when the cell leaves
    // the stage.
    if (g_guideManager) g_guideManager->unregister(guideName());
    Screen::onExit();
}
