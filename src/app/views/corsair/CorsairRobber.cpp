/*
 * Draws one pirate and follows it from fightable to fled or killed. Callers set the show type
 * first and then the data, because setData() reads the type to choose which parts it fills and
 * whether it counts time. setData() clears the state of the previous pirate, then marks the new
 * one at once or starts a one-second timer that ends in markFled(). The _fled and _killed flags
 * set on the way decide what onTap() answers.
 */
#include "app/views/corsair/CorsairRobber.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "config/ClientDB.h"
#include "config/Texts.h"
#include "managers/GAudioManager.h"
#include "managers/PirateManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/fs/FileUtils.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {
int64_t now() { return g_svrManager ? g_svrManager->getNowServerTime() : 0; }

// Rounds up, so a life of 0.2 reads 1 and not 0.
std::string wholeText(double v) { return std::to_string(static_cast<int64_t>(std::ceil(v))); }
}  // namespace

CorsairRobber::CorsairRobber() : _pirate(std::make_unique<Json>()) { setName("CorsairRobber"); }
CorsairRobber::~CorsairRobber() = default;

void CorsairRobber::init() {
    if (!hasLayout()) return;
    setAnchorPoint(platform::Vec2(0, 0));
    setText("lblKilled", texts::get(kTextKilledMark));
    setText("lblFled", texts::get(kTextFledMark));
    for (const char* mark : {"imgKilled", "imgFled"})
        show(mark, false);
    setTouchEnabled(true);
    addTouchEventListener([this](platform::ui::Widget* sender, TouchEventType type) { onTouch(sender, type); });
}

// Applies the look but draws no pirate: a type changed after setData() shows or hides parts
// without filling them and leaves a running timer alone.
void CorsairRobber::setShowType(int type, bool touchable) {
    _showType = type;
    const bool all = type == SHOW_ALL;
    for (const char* name : {"lblName", "barBg", "lblHp", "lblFinder"})
        show(name, all);
    if (type == SHOW_ONLY_ICON)
        for (const char* mark : {"imgKilled", "imgFled"})
            show(mark, false);
    setTouchEnabled(touchable);
}

void CorsairRobber::setData(const Json& pirate, std::function<void()> tick) {
    // Anything but an object leaves the previous pirate in place, its timer included.
    if (!pirate.is_object()) return;
    *_pirate = pirate;
    _tick = std::move(tick);
    _fled = _killed = false;
    // Dropping the registration ends the former pirate's count, so that two timers do not lower
    // _seconds together.
    _timer = platform::Registration();
    const auto row = g_clientDB ? g_clientDB->getBaseVoById("pirateData", JsonField::wholeOr(pirate, "id", 0))
                                : std::nullopt;
    auto icon = part<platform::ui::ImageView>("imgIcon");
    if (icon) {
        // A reused widget may still be grey from a fled or killed pirate.
        icon->setProgram(platform::Program::Normal);
        const auto pet = row && g_clientDB ? g_clientDB->getBaseVoById("pet", JsonField::wholeOr(*row, "petId", 0))
                                           : std::nullopt;
        // The icon is found from the pirateData row through its pet row to a resource path; if a
        // step finds nothing or the file is absent, the texture stays as it was.
        const auto path = pet ? UIHelper::getIconResByCode(JsonField::textOr(*pet, "code1", ""), 1) : std::nullopt;
        if (path && platform::FileUtils::getInstance().isFileExist(*path)) icon->loadTexture(*path);
    }
    for (const char* mark : {"imgKilled", "imgFled"})
        show(mark, false);
    if (_showType == SHOW_ALL) {
        if (auto name = part<platform::ui::Text>("lblName")) {
            name->setString(row ? texts::name(row->value("name", Json())) : std::string());
            if (row) {
                const auto c = UIHelper::getLabelColorByQuality(JsonField::wholeOr(*row, "monsterQuality", 0));
                name->setTextColor(platform::Color4B(c.r, c.g, c.b, 255));
            }
        }
        const double full = PirateManager::getFullHp(pirate);
        const double current = PirateManager::getCurrentHp(pirate);
        // A full life of 0 gives an empty bar instead of a division by zero; 150 of 200 gives 75.
        if (auto bar = part<platform::ui::LoadingBar>("barHp"))
            bar->setPercent(full > 0 ? static_cast<float>(std::clamp(current / full, 0.0, 1.0) * 100) : 0);
        setText("lblHp", wholeText(current) + "/" + wholeText(full));
        std::string finder;
        const Json hots = g_pirateManager ? g_pirateManager->getHots() : Json();
        const Json id = pirate.value("finder", Json());
        // The keys of hots are text, so a numeric finder 123 is looked up as "123". A missing or
        // empty name there falls back to the pirate's own founderName.
        const std::string key = id.is_string() ? id.get<std::string>() : id.dump();
        if (hots.is_object() && hots.contains(key)) finder = JsonField::textOr(hots[key], "name", "");
        if (finder.empty()) finder = JsonField::textOr(pirate, "founderName", "");
        setText("lblFinder", texts::get(kTextFinder) + ":" + finder);
    }
    // The icon look stops here: _seconds keeps its former value, and neither a mark nor a timer is
    // set.
    if (_showType == SHOW_ONLY_ICON) return;
    _seconds = PirateManager::getTimeLeft(pirate, now());
    // Killed is tested before the time, so a dead pirate whose time has also run out is marked
    // killed, not fled.
    if (PirateManager::isKilled(pirate)) {
        markKilled();
    } else if (_seconds <= 0) {
        markFled();
    } else {
        // With 2 seconds left the first run lowers the count to 1; the second lowers it to 0,
        // calls the tick and then marks the pirate fled. The tick therefore sees secondsLeft() at
        // 0 before showsFled() turns true.
        _timer = platform::Director::getInstance().getScheduler().schedule(whileAlive([this](float) {
            --_seconds;
            if (_tick) _tick();
            if (_seconds <= 0) {
                markFled();
                _timer = platform::Registration();
            }
        }), 1);
    }
}

void CorsairRobber::markFled() {
    _fled = true;
    if (auto icon = part("imgIcon")) icon->setProgram(platform::Program::Grey);
    show("imgFled", true);
    show("imgKilled", false);
}

void CorsairRobber::markKilled() {
    _killed = true;
    if (auto icon = part("imgIcon")) icon->setProgram(platform::Program::Grey);
    show("imgKilled", true);
    show("imgFled", false);
}

// Reads the mark's visibility and not _fled, so it is false when the layout has no such mark.
bool CorsairRobber::showsFled() const {
    auto m = part("imgFled");
    return m && m->isVisible();
}

bool CorsairRobber::showsKilled() const {
    auto m = part("imgKilled");
    return m && m->isVisible();
}

void CorsairRobber::onTouch(platform::ui::Widget*, TouchEventType type) {
    switch (type) {
        case TouchEventType::BEGAN: setScale(kPressedScale); break;
        case TouchEventType::CANCELED: setScale(1); break;
        case TouchEventType::ENDED:
            setScale(1);
            // A move of more than 5 px to the right is not a tap.
            if (getTouchEndPosition().x - getTouchBeganPosition().x <= kTapSlack) onTap();
            break;
        default: break;
    }
}

void CorsairRobber::onTap() {
    if (g_audioManager) g_audioManager->dispatchClickSoundEvent(this);
    // Without a tip manager the tap ends after its sound, and even a pirate that can be fought is
    // not opened.
    if (!g_tipManager) return;
    if (_fled) {
        g_tipManager->flyMsg(texts::get(kTextFled));
        return;
    }
    if (_killed) {
        g_tipManager->flyMsg(texts::get(kTextKilled));
        return;
    }
    // _pirate is a null Json until setData() first accepts an object.
    if (!_pirate->is_object()) {
        g_tipManager->flyMsg(texts::get(kTextNone));
        return;
    }
    if (_open) _open(*_pirate);
}
