#pragma once
// The dialog of one campaign barrier: its pet with a line, name, power, the experience and
// gold of a win and the first-win preview. From it the player fights the barrier, buys back
// its fights once they are used up, or turns on the auto-barrier switch, which fights the
// next barrier at once and lets the battle tab go on from barrier to barrier. Its sweep
// button and cost lines stay hidden.
//
// Opened with [barrier row or record, chapter, voice flag]: the record is taken again from
// the campaign model by the row's barrier id, and without one no dialog is made. The
// battle tab's fight button gives the chapter "Level", which never matches an obtain jump.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/tips/BarrierTipParts.h"
#include "app/tips/TipBase.h"
#include "platform/core/Json.h"
#include "platform/audio/AudioEngine.h"

class LevelData;

namespace platform::ui {
class Button;
}

class LevelTip : public TipBase {
public:
    static constexpr const char* NAME = "LevelTip";
    static constexpr const char* kLayout = "ccs/tips/LevelTip.json";
    static constexpr const char* kGuideName = "tips.LevelTip.btnFight";
    static constexpr const char* kNeverTipKey = "isNeverAutoBarrierTip";
    static constexpr int64_t kMaxSweep = 10;
    static constexpr float kPreviewWidth = 610;
    static constexpr float kPreviewIcon = 100;
    static constexpr float kPreviewGap = 22.8f;
    static constexpr float kPreviewY = 100;
    static constexpr float kPetScale = 0.8f;

    using Bag = BarrierTipParts::Bag;

    static void installOpener();
    // The barrier's record in the campaign model for a row or record argument (by its
    // `id`, its `base`, or its mapNum and sceneNum); null when there is none.
    static std::shared_ptr<LevelData> recordOf(const platform::Json& argument);
    LevelTip(std::shared_ptr<LevelData> record, const platform::Json& chapter, bool voice);
    ~LevelTip() override;
    const char* kind() const override { return NAME; }
    void show() override;
    using TipBase::show;
    void onEnter() override;
    void onExit() override;

    void onFight();
    void onOpenAutoBarrier();
    void onOnceFight(bool on);
    void showResetTip();
    void onReset();
    void onSweep();
    // The planned sweep count and the sweep labels.
    void success();
    Bag getConfigDropTypeNum() const;
    void setlblVisible(bool visible);
    void setFirstWinVisible(bool visible);

    int64_t getSweepCount() const { return _sweepCount; }
    bool isObtainFight() const { return _obtainFight; }
    const std::shared_ptr<LevelData>& record() const { return _record; }

    // Whole part of stamina / stamina a fight, at most 10 and at most the fights left; a
    // barrier that takes no stamina is limited by the fights left alone.
    static int64_t plannedSweepCount(int64_t stamina, int64_t hpExpend, int64_t timeLimit, int64_t times);
    // The centre of preview icon `i` (from 1) of `n`, in the preview panel.
    static float previewCentreX(int i, int n);

private:
    int64_t field(const char* name) const;
    platform::Json recordJson() const;
    bool bagFull() const;
    void releaseVoice();
    void storeNeverTip() const;
    void fill();

    std::shared_ptr<LevelData> _record;
    std::unique_ptr<platform::Json> _base;
    std::unique_ptr<platform::Json> _chapter;
    bool _voice = false;
    std::string _voicePath;
    std::optional<platform::AudioEngine::EffectHandle> _voiceHandle;
    bool _obtainFight = false;
    int64_t _sweepCount = 0;
    Bag _bag;
    std::shared_ptr<platform::ui::Button> _fight;
};
