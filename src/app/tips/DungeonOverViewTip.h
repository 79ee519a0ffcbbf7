#pragma once
// The dialog of one biography level, opened with [level row, voice flag] by the level
// screen's icons (with the voice) and by the formation dialog as it closes (without): the
// level pet's card and line, the level's name in its quality colour, what a win gives (each
// reward with its least and most), the first-win diamonds, the formation button and the
// fight button, which is disabled for a level above the next one. The fight checks the
// bags, the attempts left today, the stamina and today's fight of this level, in that
// order, then keeps the fight record and sends the dungeon attack event to the level screen.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/tips/TipBase.h"
#include "platform/audio/AudioEngine.h"
#include "platform/core/Json.h"

class DungeonOverViewTip : public TipBase {
public:
    static constexpr const char* NAME = "DungeonOverViewTip";
    static constexpr const char* kLayout = "ccs/tips/DungeonOverViewTip.json";
    static constexpr int kTextNoAttempts = 117002, kTextFoughtToday = 117003, kTextFirstWin = 117028,
                         kTextTip = 117030, kTextFight = 117031, kTextAmount = 105011, kTextFormation = 199783;
    static constexpr float kIconStep = 150, kIconScale = 0.65f, kPetScale = 0.5f;

    static void installOpener();
    DungeonOverViewTip(const platform::Json& level, bool voice);
    ~DungeonOverViewTip() override;
    const char* kind() const override { return NAME; }
    void onExit() override;

    // What the fight button does. Why it stopped, or that the attack event went out.
    enum class Fight { BagFull, NoAttempts, NoStamina, FoughtToday, Sent };
    Fight onFight();
    void onFormation();

    int64_t levelID() const { return _id; }
    bool isVoicePlaying() const { return _falg; }

private:
    void fill();
    void stopVoice();

    std::unique_ptr<platform::Json> _data;
    int64_t _id = 0;
    bool _falg = false;
    std::string audioRes;
    std::optional<platform::AudioEngine::EffectHandle> audioHdl;
    std::weak_ptr<platform::Node> _arrangeTip;
};
