/*
 * Shows one map's row and decides what a tap on it does. The status is settled once, in init, from
 * the server's record of the map and the highest map reached, and choose relies on that stored
 * status instead of working it out again. The record itself is read afresh on a tap, for the time
 * of the pass. Hours are judged through inWindow both when the row is drawn and when it is tapped.
 */
#include "app/views/guild/GuildCopyCell.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "app/utility/ArmatureHelpers.h"
#include "app/utility/lazy.h"
#include "app/views/guild/GuildPress.h"
#include "config/Texts.h"
#include "launcher/ServerClock.h"
#include "managers/GuildManager.h"
#include "managers/TipManager.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/core/LocalTime.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {void flyMsg(const std::string& text) {
    if (g_tipManager) g_tipManager->flyMsg(text);
}
std::string mapName(int64_t id) {
    const auto row = g_guildManager ? g_guildManager->getConfigMapDataById(id) : std::nullopt;
    return row ? texts::name(row->value("name", Json())) : "";
}
// The slot is measured with the server's UTC offset, so the device's time zone has no say in it.
bool inWindow(int64_t t, double from, double to) {
    return lazy::isInTodayTimeSlot(t, from, to, ServerClock::utcOffsetSeconds());
}
}  // namespace

// The row is copied, so the cell doesn't depend on the caller's JSON afterwards. A row without an
// id gets 0.
GuildCopyCell::GuildCopyCell(const Json& row) : _row(std::make_unique<Json>(row)) {
    setName("GuildCopyCell");
    _id = JsonField::wholeOr(row, "id", 0);
}

void GuildCopyCell::init() {
    if (!hasLayout()) return;
    const Json& row = *_row;
    setText("lblName", texts::name(row.value("name", Json())));
    auto picture = part<platform::ui::ImageView>("imgPic");
    if (picture) picture->loadTexture("pic/dungeon/" + JsonField::textOr(row, "bj", "") + ".png");
    show("imgRed", g_guildManager && g_guildManager->getMapRedPoint(_id));

    const auto record = g_guildManager ? g_guildManager->getSvrMapDataById(_id) : std::nullopt;
    const int64_t current = g_guildManager ? g_guildManager->getMaxMap() : 1;
    auto status = part<platform::ui::Text>("lblStatus");
    auto progress = part("progressPanel");
    auto pass = part("imgPass");
    if (pass) pass->setVisible(false);
    // The win is tested before the id, so a map that is won and is also the highest one shows as
    // passed, not as being fought.
    if (record && JsonField::wholeOr(*record, "win", 0) == 1) {
        _status = PASSED;
        if (pass) pass->setVisible(true);
        if (progress) progress->setVisible(false);
        if (status) {
            status->setString(texts::get(kTextPassed));
            status->setTextColor(platform::Color4B(120, 255, 120, 255));
        }
    } else if (_id == current) {
        _status = FIGHT;
        // Progress is the share already beaten: 0.25 leaves 0.75, a bar 198 wide and "75%". The
        // clamp keeps a progress above 1 from giving a negative width, and rounding down means
        // 0.996 left reads 99%.
        const double left = std::clamp(1.0 - g_guildManager->getMapIdProgress(_id), 0.0, 1.0);
        if (auto bar = part("imgBar")) bar->setContentSize(platform::Size(kBarWidth * static_cast<float>(left), 16));
        setText("lblPercent", std::to_string(static_cast<int>(std::floor(left * 100))) + "%");
        setText("lblFightTip", texts::get(kTextLeft));
        if (status) status->setVisible(false);
        // The hour is read once, while the row is built; a row that stays on screen past 22:00
        // keeps its effect.
        if (inWindow(lazy::nowServerTime(), 10, 22)) {
            _effect = getAnim("scene", kFightEffect);
            if (_effect) {
                _effect->setScale(kEffectScale);
                if (auto mark = part("fightMark")) mark->addChild(_effect);
            }
        }
    } else {
        _status = CLOSE;
        if (picture) picture->setProgram(platform::Program::Grey, true);
        if (progress) progress->setVisible(false);
        // With map 5 being fought, map 6 names map 5 as the one to pass, while map 7 and later
        // hide the status panel.
        if (_id == current + 1) {
            if (status) {
                status->setString(texts::get(kTextAfter) + mapName(current));
                status->setTextColor(platform::Color4B(255, 255, 255, 255));
            }
        } else if (auto panel = part("statusPanel")) {
            panel->setVisible(false);
        }
    }
    GuildPress::attach(part("frame"), kPressScale, whileAliveForLife([this] { choose(); }), kDragLimit, true);
}

// Each change is relative to the present placing, so the early return is needed: mirroring twice
// would undo itself. In a frame 600 wide a mark at x 80 moves to 520, and a second flip brings it
// back to 80. The fight effect moves along because it is a child of fightMark.
void GuildCopyCell::setFlag(bool mirrored) {
    if (mirrored == _mirrored) return;
    _mirrored = mirrored;
    auto frame = part("frame");
    const float width = frame ? frame->getContentSize().width : 600;
    if (auto picture = part("imgPic")) picture->setScaleX(-picture->getScaleX());
    for (const char* name : {"imgPic", "imgPass", "statusPanel", "lblName", "imgRed", "fightMark"})
        if (auto node = part(name)) node->setPosition(platform::Vec2(width - node->getPosition().x, node->getPosition().y));
}

void GuildCopyCell::choose() {
    const auto record = g_guildManager ? g_guildManager->getSvrMapDataById(_id) : std::nullopt;
    if (_status == CLOSE) {
        // The message needs a configured map before this one; without it the tap is dropped
        // silently.
        if (g_guildManager && g_guildManager->getConfigMapDataById(_id - 1))
            flyMsg(texts::get(kTextPassFirst) + mapName(_id - 1));
        return;
    }
    const int64_t now = lazy::nowServerTime();
    if (_status == PASSED) {
        // A missing record or time counts as 0, which isn't today, so the tap is refused as a pass
        // of an earlier day.
        const int64_t passed = record ? JsonField::wholeOr(*record, "time", 0) : 0;
        if (!inWindow(passed, 0, 24)) return flyMsg(texts::get(kTextEarlierDay));
    }
    // This slot ends at 24, two hours after the fight mark's, so at 23:00 a tap still goes through
    // on a row drawn without the mark.
    if (!inWindow(now, 10, 24)) return flyMsg(texts::get(kTextLeft));
    if (_handler) _handler(_id);
}
