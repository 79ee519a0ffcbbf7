#pragma once
// One barrier box (kind 2) or dungeon box (kind 1) as a list row: its state shown by the
// button or the "taken" note, a take for a box that can be taken and the box dialog for a
// campaign box not yet earned. No screen places this row: the maps show their boxes with
// the box icon. The elite row (EliteRewardCell) is this row on the elite model: it says the
// box's state, the button's texts, the take's fields and the kind of the box dialog.
#include <cstdint>
#include <memory>
#include <string>

#include "app/components/BaseCell.h"
#include "platform/core/Json.h"
#include "platform/ui/Screen.h"

class LevelData;

class RewardCell : public platform::ui::Screen<BaseCell> {
public:
    static constexpr const char* kLayout = "ccs/mission/rewardCell.json";
    static constexpr const char* kBoxEffect = "eft_ui_76";
    static constexpr const char* kGuideName = "views.level.LevelCell.btn.draw";
    static constexpr int kTextName = 117044, kTextTaken = 117045, kTextTake = 117046;
    enum Kind { Dungeon = 1, Campaign = 2 };

    explicit RewardCell(int64_t index);
    ~RewardCell() override;
    const char* kind() const override { return "RewardCell"; }
    void onEnter() override;
    void onExit() override;

    void setData(std::shared_ptr<LevelData> record, int kind);
    // 1 taken, 2 can be taken, 3 not yet.
    virtual int status() const;
    void showStatus();
    void onTap();

protected:
    // The button's text for a state (1 taken, 2 can be taken, 3 not yet).
    virtual std::string buttonText(int status) const;
    // The fields of the take of barrier `id`.
    virtual platform::Json takeFields(int64_t id) const;
    // The box dialog's kind, for a box not yet earned.
    virtual int tipKind() const { return Campaign; }
    virtual void markTaken(int64_t id) const;
    // The tutorial's name of the button; null for none.
    virtual const char* guideName() const { return kGuideName; }
    const std::shared_ptr<LevelData>& record() const { return _record; }

private:
    void init() override;

    int64_t _boxIndex;
    int _kind = Campaign;
    std::shared_ptr<LevelData> _record;
};
