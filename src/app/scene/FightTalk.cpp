/*
 * Plays a talk line by line in the tutorial's dialogue box over a dimming mask. talk() resets the
 * state and stores the request, step() shows the next line and locks taps, and a timer opens the
 * lock so that the next tap can step again. Once the lines run out, talkEnd() hands control back
 * through the caller's end callback. talkIndex, _ended and canTouck are shared by these steps and
 * keep early or late taps from moving the talk.
 */
#include "app/scene/FightTalk.h"

#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "app/battleflow/BattleManager.h"
#include "managers/GuideManager.h"
#include "managers/LevelManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/input/EventDispatcher.h"
#include "platform/input/EventListenerTouch.h"
#include "platform/scene/Director.h"
#include "platform/scene/Sprite.h"

using platform::Json;
using platform::JsonField;

namespace {

constexpr const char* kStepKey = "fightTalkStep";
constexpr const char* kTouchKey = "fightTalkTouch";
constexpr const char* kEndKey = "fightTalkEnd";

// Scans the whole table and keeps the first row whose id matches; a row without the id field reads
// as -1. The result is null without a database or a match, so callers must test it.
const Json* tableRow(const char* table, const char* idField, int64_t id) {
    if (!g_clientDB) return nullptr;
    const Json* found = nullptr;
    g_clientDB->table(table).forEachRow([&](const Json& row) {
        if (!found && JsonField::wholeOr(row, idField, -1) == id) found = &row;
    });
    return found;
}

}  // namespace

FightTalk::FightTalk() = default;
FightTalk::~FightTalk() = default;

std::shared_ptr<FightTalk> FightTalk::create() {
    auto talk = std::make_shared<FightTalk>();
    talk->setContentSize({kWidth, kHeight});
    talk->_mask = platform::Sprite::create("pic/mask.png");
    talk->_mask->setScale(1000);
    talk->_mask->setOpacity(kMaskOpacity);
    talk->_mask->setName("mask");
    talk->addChild(talk->_mask);
    // The box may be null. Later uses test _talker, so a talk without a box still counts its lines
    // by taps and reaches its end.
    talk->_talker = GuideManager::makeTalkBox();
    if (talk->_talker) {
        talk->_talker->setVisible(false);
        talk->addChild(talk->_talker);
    } else {
        platform::Log::warning("fighttalk: no dialogue box installed");
    }
    return talk;
}

void FightTalk::onEnter() {
    Screen::onEnter();
    if (_listening) return;
    _listening = true;
    // Shared, not swallowed: the battle interface beneath still gets the touch.
    auto listener = platform::EventListenerTouch::create();
    listener->setSwallowTouches(false);
    // Made once, for the talk's life: it comes back with the talk.
    listener->onTouchBegan = whileAliveForLife([this](const platform::Touch&, platform::Event&) { return isVisible(); });
    // A tap counts on release. maskTouch() tests visibility again because the overlay may be
    // hidden between press and release.
    listener->onTouchEnded = whileAliveForLife([this](const platform::Touch&, platform::Event&) { maskTouch(); });
    platform::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
}

void FightTalk::maskTouch() {
    if (!canTouck || !isVisible()) return;
    step();
}

void FightTalk::talk(std::function<void()> end, const Json& talkId, bool last) {
    // _talkId stays set after a talk ends, so a finished talk is refused too; the end callback
    // passed with a refused call is neither stored nor run.
    if (_talkId && *_talkId == talkId) return;
    isEnd = last;
    endFunc = std::move(end);
    showItem = false;
    canTouck = false;
    _ended = false;
    if (_talker) _talker->setVisible(false);
    _talkId = std::make_unique<Json>(talkId);
    talkIndex = 0;
    // Timers of the previous talk must go before the new one starts: a leftover step would skip a
    // line, a leftover unlock would open taps early, and a leftover end would run the old callback
    // in the middle of the new talk.
    unschedule(kStepKey);
    unschedule(kTouchKey);
    unschedule(kEndKey);
    if (talkId.is_number()) {
        const Json* row = tableRow("guide", "ID", JsonField::whole(talkId).value_or(0));
        // A guide id without a row is a talk without lines.
        Json vo = row ? *row : Json::object();
        // vo is a copy of the row, so changes made here stay with this talk and do not reach the
        // table.
        if (g_guideManager) vo = g_guideManager->modifyVo(vo);
        guide = std::make_unique<Json>(std::move(vo));
        const double delay = JsonField::numberOr(*guide, "delay", kDefaultDelay);
        // The talk's own schedules pause while it is off the stage and go on when it returns.
        scheduleOnce(whileAliveForLife([this](float) { step(); }), static_cast<float>(delay), kStepKey);
    } else {
        // The old guide row has to go, because getRewardMap() falls back on it and a dialogue list
        // would otherwise show the awards of an earlier talk.
        guide.reset();
        step();
    }
}

// A dialogue list has one line per row, a guide row one per entry of `petID`. Anything else counts
// as 0, so the first step() goes straight to the end.
int FightTalk::lineCount() const {
    if (!_talkId) return 0;
    if (_talkId->is_array()) return static_cast<int>(_talkId->size());
    const Json* pets = guide ? JsonField::find(*guide, "petID") : nullptr;
    return pets && pets->is_array() ? static_cast<int>(pets->size()) : 0;
}

void FightTalk::step() {
    if (!_talkId || _ended) return;
    // talkIndex counts from 1: with three lines the steps give 1, 2, 3 and then 4, which is past
    // the count and ends the talk.
    ++talkIndex;
    const int count = lineCount();
    if (talkIndex <= count) {
        GuideManager::TalkLine line;
        bool withReward = false;
        if (_talkId->is_array()) {
            const Json& row = (*_talkId)[static_cast<size_t>(talkIndex - 1)];
            if (const Json* pet = JsonField::find(row, "petID"); pet && pet->is_number())
                line.speaker = JsonField::wholeRoundedDown(*pet);
            line.text = JsonField::textOr(row, "dialogContent", "");
            line.side = static_cast<int>(JsonField::wholeOr(row, "station", 1));
            withReward = talkIndex == count && isEnd && JsonField::wholeOr(row, "starStation", 0) == 1;
        } else {
            // talkLine() takes a place counted from 0. For the reward test below, a _battleIndex
            // of -1 means unset and asks the manager; with no manager the battle does not count as
            // the first.
            line = GuideManager::talkLine(*guide, talkIndex - 1);
            // The first tutorial battle closes without rewards.
            withReward = talkIndex == count && isEnd && !(_battleIndex >= 0 ? _battleIndex == 1 : g_battleManager && g_battleManager->getIndex() == 1);
        }
        double lock = kLineLock;
        if (withReward) {
            auto rewards = getRewardMap();
            // An empty reward list keeps the short lock and leaves showItem false, so talkEnd()
            // takes its plain path.
            if (!rewards.empty()) {
                line.rewardList = std::make_shared<const Json>(std::move(rewards));
                showItem = true;
                lock = kRewardLock;
            }
        }
        if (_talker) {
            _talker->setVisible(true);
            GuideManager::showTalkLine(*_talker, line);
        }
        canTouck = false;
        scheduleOnce(whileAliveForLife([this](float) { touchOK(); }), static_cast<float>(lock), kTouchKey);
        return;
    }
    talkEnd();
}

void FightTalk::talkEnd() {
    _ended = true;
    canTouck = false;
    // The callbacks below hold their own copy, so a new talk() that replaces endFunc cannot change
    // which callback this ending runs.
    auto end = endFunc;
    if (showItem && _talker && GuideManager::hideTalkReward(*_talker, whileAliveForLife([end] {
            if (end) end();
        })))
        return;
    // Later taps do nothing; the end follows a moment after the last tap.
    talkIndex = 0;
    scheduleOnce(whileAliveForLife([end](float) {
                     if (end) end();
                 }),
                 static_cast<float>(kEndDelay), kEndKey);
}

Json FightTalk::getRewardMap() const {
    Json rewards = Json::array();
    if (g_levelManager) {
        const Json& before = g_levelManager->getLevelDataBeforeFight();
        if (before.is_object() && !before.empty()) {
            // Map 3, level 7 gives barrier id 307.
            const int64_t barrier =
                JsonField::wholeOr(before, "mapid", 0) * 100 + JsonField::wholeOr(before, "levelid", 0);
            if (const Json* row = tableRow("mapdata", "id", barrier)) {
                const Json* icons = JsonField::find(*row, "firstRewardShowIcon");
                const Json* counts = JsonField::find(*row, "firstRewardShowCount");
                if (icons && icons->is_array())
                    for (size_t i = 0; i < icons->size(); ++i) {
                        // The icons decide how many rewards there are; an icon without a count at
                        // its place gets 0.
                        Json count = counts && counts->is_array() && i < counts->size() ? (*counts)[i] : Json(0);
                        rewards.push_back({{"objectID", (*icons)[i]}, {"objectCount", count}});
                    }
            }
        }
    }
    if (!rewards.empty() || !guide) return rewards;
    const Json* ids = JsonField::find(*guide, "awardObjID");
    const Json* nums = JsonField::find(*guide, "awardObjNum");
    if (!ids || !ids->is_array()) return rewards;
    for (size_t i = 0; i < ids->size(); ++i) {
        // With three ids, counts [5, 2] give 5, 2, 2 and a plain 5 gives 5, 5, 5; a missing or
        // empty list gives 0 for each.
        Json count = 0;
        if (nums && nums->is_number()) count = *nums;
        else if (nums && nums->is_array() && !nums->empty()) count = i < nums->size() ? (*nums)[i] : nums->back();
        rewards.push_back({{"objectID", (*ids)[i]}, {"objectCount", count}});
    }
    return rewards;
}
