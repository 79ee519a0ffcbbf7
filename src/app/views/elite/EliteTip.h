#pragma once
// The elite barrier dialog, "EliteTip": one elite barrier's pet and line, its stars, the
// stamina a fight costs, the fights left of its limit, the experience and gold a fight
// pays and the reward preview. Its fight is sent to the elite chapter view as
// "elite_fight"; a three-star barrier sweeps; used-up fights can be bought back; the
// formation button keeps the barrier so that the formation dialog can reopen this one.
#include <cstdint>
#include <memory>

#include "app/tips/BarrierTipParts.h"
#include "app/tips/TipBase.h"
#include "app/views/elite/EliteTipCounts.h"
#include "platform/core/Json.h"

class LevelData;

class EliteTip : public TipBase {
public:
    static constexpr const char* NAME = "EliteTip";
    static constexpr const char* kLayout = "ccs/scene/s_Elite/EliteTip.json";
    static constexpr const char* kEmptyStar = "ui/public/public_050.png";
    static constexpr int kTextFight = 117031, kTextFormation = 199783, kTextResetsUsedUp = 117051,
                         kTextResetsNextVip = 117052, kTextResetAsk = 117053, kTextResetsLeft = 117054;

    using Bag = BarrierTipParts::Bag;

    // The elite record for a row or record argument; null when there is none.
    static std::shared_ptr<LevelData> recordOf(const platform::Json& argument);
    EliteTip(std::shared_ptr<LevelData> record, int64_t chapter);
    ~EliteTip() override;
    const char* kind() const override { return NAME; }

    void onFight();
    void onSweep();
    void showResetTip();
    void onReset();
    void onFormation();
    // The counts and labels, at opening and after a reset.
    void success();
    Bag getConfigDropTypeNum() const;
    // Whether the bags have room for the preview `factor` times; a full one shows its dialog.
    bool bagsHaveRoom(int64_t factor) const;

    const EliteTipCounts& counts() const { return _counts; }
    int64_t chapter() const { return _chapter; }

private:
    void fill();
    int64_t field(const char* name) const;
    int64_t stars() const;

    std::shared_ptr<LevelData> _record;
    std::unique_ptr<platform::Json> _base;
    int64_t _chapter = 0;
    EliteTipCounts _counts;
    Bag _bag;
};
