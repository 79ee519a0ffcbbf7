/*
 * Draws the boss from the manager's last data and decides what a challenge leads to. All drawing
 * goes through one routine that takes the revive countdown as an argument, so the widget can
 * redraw itself as live when its own one-second timer runs out, without new server data. That
 * routine also sets the open and dead flags that the tap and the challenge check later, so a
 * refresh has to be drawn before the challenge is run. The challenge itself stops at the first
 * condition that is not met.
 */
#include "app/views/corsair/CorsairBoss.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "app/battleflow/BattleManager.h"
#include "app/tips/CorsairCampTip.h"
#include "app/utility/ArmatureHelpers.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "managers/GAudioManager.h"
#include "managers/PirateBossManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/fs/FileUtils.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

// The boss is described by the row with id 1; without a database or that row the callers fall back
// to empty values.
std::optional<Json> bossRow() {
    return g_clientDB ? g_clientDB->getBaseVoById("piratebossdatamonster", Json(1)) : std::nullopt;
}

}  // namespace

CorsairBoss::CorsairBoss() { setName("CorsairBoss"); }
CorsairBoss::~CorsairBoss() = default;

void CorsairBoss::init() {
    if (!hasLayout()) return;
    setAnchorPoint(platform::Vec2(0.5f, 0));
    // The layout's own position is kept as the base for the closed look's shift.
    if (auto bar = part("imgNameBar")) _nameBarX = bar->getPosition().x;
    for (const char* line : {"lblReviveCD", "lblKiller", "imgDead"})
        show(line, false);
    setZoomScale(kPressedScale);
    addClickEventListener(whileAlive([this](platform::ui::Widget*) { onTapped(); }));
    // Taps stay off until a draw with the event open turns them on.
    setTouchEnabled(false);
}

void CorsairBoss::setData(bool open) { draw(open, g_pirateBossManager ? g_pirateBossManager->getBossReviveCD() : 0); }

void CorsairBoss::draw(bool open, int64_t revive) {
    _open = open;
    // Each draw starts without a countdown; one is registered again below only while a killed boss
    // is shown.
    _timer = platform::Registration();
    setTouchEnabled(open);
    const Json info = g_pirateBossManager ? g_pirateBossManager->getBossInfo() : Json::object();
    // Killed and the next one not come yet: the level just killed, at 0 of its full life.
    const bool killed = revive > 0 && revive < kLiveReviveCD;
    _reviveCD = killed ? revive : 0;
    const int64_t level = g_pirateBossManager ? g_pirateBossManager->getSvrBossLevel() : 1;
    int64_t life = 0, full = 0;
    if (killed) {
        full = JsonField::wholeOr(info, "lastLevelTotalHP", 0);
    } else {
        // The life is the sum over all stations; an entry that is not a whole number counts as 0.
        if (const Json* stations = JsonField::find(info, "monster"); stations && stations->is_array())
            for (const Json& hp : *stations) life += JsonField::whole(hp).value_or(0);
        full = JsonField::wholeOr(info, "monsterTotalHP", 0);
    }
    life = std::max<int64_t>(life, 0);
    // The manager's level is already that of the next boss, so with level 7 a killed boss reads
    // "LV.6".
    setText("lblLevel", "LV." + std::to_string(killed ? level - 1 : level));

    const auto row = bossRow();
    const auto pet =
        row && g_clientDB ? g_clientDB->getBaseVoById("pet", JsonField::wholeOr(*row, "petId", 0)) : std::nullopt;
    if (pet) {
        if (auto name = part<platform::ui::Text>("lblName")) {
            name->setString(texts::name(pet->value("name", Json())));
            const auto c = UIHelper::getLabelColorByQuality(JsonField::wholeOr(*pet, "quality", 0));
            name->setTextColor(platform::Color4B(c.r, c.g, c.b, 255));
        }
        // The picture is replaced only when its file exists; otherwise the image already in place
        // stays.
        const auto path = UIHelper::getIconResByCode(JsonField::textOr(*pet, "code1", ""), 3);
        if (auto icon = part<platform::ui::ImageView>("imgIcon");
            icon && path && platform::FileUtils::getInstance().isFileExist(*path))
            icon->loadTexture(*path);
    }

    if (open) {
        // A life of 300 out of 1200 gives 300 * 240 / 1200 = 60. The cap holds the bar at 240 if
        // the sum exceeds the full life, and a full life of 0 gives width 0 instead of a division
        // by zero.
        const float width = full > 0 ? std::min(kHpBarWidth, static_cast<float>(life) * kHpBarWidth / full) : 0;
        if (auto bar = part("imgHp")) {
            bar->setContentSize({width, bar->getContentSize().height});
            bar->setVisible(width > 0);
        }
        setText("lblHp", std::to_string(life) + "/" + std::to_string(full));
        setDead(life == 0);
    } else {
        // The schedule's boss is never drawn dead.
        setDead(false);
    }

    const bool lines = killed && open;
    show("lblReviveCD", lines);
    show("lblKiller", lines);
    // The manager exists here: a countdown above 0 can only have come from it, as setData passes 0
    // without one.
    if (lines) {
        setText("lblReviveCD", texts::get(kTextRevive, _reviveCD));
        setText("lblKiller", texts::get(kTextKiller, g_pirateBossManager->getKillerName()));
        _timer = platform::Director::getInstance().getScheduler().schedule(
            whileAlive([this](float) {
                // From 3 the ticks write 2 and 1, and the third one redraws the boss as live.
                if (--_reviveCD > 0) {
                    setText("lblReviveCD", texts::get(kTextRevive, _reviveCD));
                    return;
                }
                // The manager still holds the last reply's countdown: the widget draws the
                // boss as come back until the next refresh brings it.
                draw(_open, 0);
            }),
            1);
    }

    const bool fighting = open && !killed;
    // The effect is created once and kept over redraws, so a refresh during the fight neither
    // restarts nor doubles it.
    if (fighting && !_effect) {
        if (auto effect = getAnim("scene", "eft_ui_42")) {
            effect->setScale(kEffectScale);
            if (auto icon = part("imgIcon")) effect->setPosition(icon->getPosition());
            root()->addChild(effect, 5);
            effect->setName("eft_ui_42");
            _effect = effect;
        }
    } else if (!fighting && _effect) {
        _effect->removeFromParent();
        _effect = nullptr;
    }
}

// A hidden bar counts as 0, whatever size it still holds.
float CorsairBoss::hpBarWidth() const {
    auto bar = part("imgHp");
    return bar && bar->isVisible() ? bar->getContentSize().width : 0;
}

void CorsairBoss::setHPBarVisible(bool shown) {
    show("imgHpBg", shown);
}

void CorsairBoss::setDead(bool dead) {
    _dead = dead;
    show("imgDead", dead);
    if (auto icon = part("imgIcon")) icon->setProgram(dead ? platform::Program::Grey : platform::Program::Normal);
}

// Computed from the stored base and not from the current position, so repeated calls do not add up
// the shift.
void CorsairBoss::setNameBarShowSpecial(bool closed) {
    if (auto bar = part("imgNameBar"))
        bar->setPosition(platform::Vec2(_nameBarX + (closed ? kSpecialNameShift : 0), bar->getPosition().y));
}

void CorsairBoss::onTapped() {
    if (!_open) return;
    if (g_audioManager) g_audioManager->dispatchClickSoundEvent(this);
    if (_delegate.askChallenge) _delegate.askChallenge();
}

// Uses the dead flag of the last draw, but reads the challenges left and the camp afresh from the
// manager. The order matters: a player without challenges is sent to the purchase before being
// asked for a camp.
void CorsairBoss::onFight() {
    if (!g_pirateBossManager) return;
    if (_dead) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextDead));
        return;
    }
    const Json& record = g_pirateBossManager->getBossRoleInfo();
    if (JsonField::wholeOr(record, "challenge_num", 0) <= 0) {
        if (_delegate.openBuyDialog) _delegate.openBuyDialog();
        return;
    }
    if (JsonField::wholeOr(record, "camp", 0) == 0) {
        // Once the camp is taken the challenge runs again and finds it.
        CorsairCampTip::open(whileAlive([this](const Json&) { onFight(); }), false);
        return;
    }
    if (g_battleManager) g_battleManager->battleStart(kBattleType, stationMonsters(), Json::object());
}

Json CorsairBoss::stationMonsters() {
    const auto row = bossRow();
    Json enemies = Json::array();
    // Every station gets an entry, even an empty one, so station n is always at index n - 1.
    for (int station = 1; station <= kStations; ++station)
        enemies.push_back(row ? JsonField::wholeOr(*row, "monsterStation" + std::to_string(station), 0) : 0);
    return enemies;
}
