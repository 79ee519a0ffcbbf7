#pragma once
// One barrier box (kind 2) or dungeon box (kind 1) as a list row: its state shown by the
// button or the "taken" note, a take for a box that can be taken and the box dialog for a
// campaign box not yet earned. No screen places this row: the maps show their boxes with
// the box icon.
#include <cstdint>
#include <memory>

#include "app/components/BaseCell.h"
#include "platform/core/Json.h"
#include "platform/ui/ScopedNode.h"

class LevelData;

class RewardCell : public platform::ScopedNode<BaseCell> {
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
    int status() const;
    void showStatus();
    void onTap();
    std::shared_ptr<platform::Node> part(const char* name) const;

private:
    int64_t _boxIndex;
    int _kind = Campaign;
    std::shared_ptr<LevelData> _record;
    std::shared_ptr<platform::Node> _root;
};
