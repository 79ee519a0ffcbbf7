#pragma once
// The talk overlay of a battle: dialogue lines one tap at a time over a dimmed field, in
// the tutorial's dialogue box, the last line of a closing talk optionally bringing the
// reward list of a first clear. A talk is a guide id (a row of the table "guide") or a
// dialogue list (rows {petID, station, dialogContent, starStation}).
//
// Taps are locked 0.2 s after each line (2 s after a line with rewards); the overlay takes
// no touch away from the battle interface beneath it. The same talk asked for twice is
// ignored: the interface renews the overlay per wave and every talk of a battle differs.
#include <functional>
#include <memory>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class FightTalk : public platform::ui::Screen<platform::Node> {
public:
    static constexpr float kWidth = 640, kHeight = 1136;
    static constexpr double kDefaultDelay = 0.2;
    static constexpr double kLineLock = 0.2;
    static constexpr double kRewardLock = 2;
    static constexpr double kEndDelay = 0.2;
    static constexpr int kMaskOpacity = 127;

    static std::shared_ptr<FightTalk> create();
    const char* kind() const override { return "FightTalk"; }
    void onEnter() override;
    // The tutorial battle's index, read from the battle manager unless set.
    void setBattleIndex(int index) { _battleIndex = index; }

    void talk(std::function<void()> endFunc, const platform::Json& talkId, bool isEnd);
    // The next line, or the end past the last one.
    void step();
    void touchOK() { canTouck = true; }
    void talkEnd();
    // The first-clear rewards of the barrier saved before the fight, else the guide row's
    // `awardObjID` with `awardObjNum` (one number for all, or a list by place whose last
    // value stands for the places past its end).
    platform::Json getRewardMap() const;

    // ---- what the overlay holds ----
    const std::shared_ptr<platform::Node>& talker() const { return _talker; }
    const std::shared_ptr<platform::Node>& mask() const { return _mask; }
    bool hasTalk() const { return _talkId != nullptr; }
    int getTalkIndex() const { return talkIndex; }
    bool isShowingItem() const { return showItem; }
    bool acceptsTaps() const { return canTouck; }

    FightTalk();
    ~FightTalk() override;

private:
    int lineCount() const;
    void maskTouch();

    std::shared_ptr<platform::Node> _mask;
    std::shared_ptr<platform::Node> _talker;
    std::unique_ptr<platform::Json> _talkId;
    std::unique_ptr<platform::Json> guide;
    int talkIndex = 0;
    bool _ended = false;
    std::function<void()> endFunc;
    bool isEnd = false;
    bool showItem = false;
    bool canTouck = false;
    bool _listening = false;
    int _battleIndex = -1;
};
