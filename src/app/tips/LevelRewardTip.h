#pragma once
// The list of the campaign's barrier boxes not yet taken (at most eleven, by barrier), one
// row each, opened from the battle tab's reward box. The server link's request mask
// stands for the dialog's first moment and the rows are built after it; the mask comes
// down when the rows are built or, at the latest, when the dialog leaves. While the
// dialog is open the idle battle waits before its next fight.
#include <memory>
#include <vector>

#include "app/tips/TipBase.h"

class LevelRewardCell;
class UITableView;

class LevelRewardTip : public TipBase {
public:
    static constexpr const char* NAME = "LevelRewardTip";
    static constexpr const char* kLayout = "ccs/tips/LevelRewardTip.json";
    static constexpr const char* kGuideClose = "app.tips.LevelRewardTip.btnClose";
    static constexpr float kBuildDelay = 0.24f, kListWidth = 570, kListHeight = 640;
    static constexpr int kTextTitle = 117034;

    LevelRewardTip();
    ~LevelRewardTip() override;
    const char* kind() const override { return NAME; }
    static void installOpener();

    void onEnter() override;
    void onExit() override;

    bool isBuilt() const { return _built; }
    bool masks() const { return _masked; }
    const std::vector<std::shared_ptr<LevelRewardCell>>& cells() const { return _cells; }

private:
    void build();
    void lowerMask();

    bool _built = false;
    bool _masked = false;
    std::shared_ptr<UITableView> _list;
    std::vector<std::shared_ptr<LevelRewardCell>> _cells;
};
