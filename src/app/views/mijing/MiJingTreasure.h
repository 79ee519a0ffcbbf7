#pragma once
// The treasure of the current secret-realm scene: up to five draws, each at the cost the
// scene's row names (the first may be free), with the possible rewards of the next draw.
// A draw is sent without a diamond check (the server refuses what the player cannot pay);
// the dialog stays open and fills itself again from the new record.
#include <memory>
#include <string>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class MiJingTreasure : public TipBase {
public:
    static constexpr const char* kLayout = "ccs/mijing/mijingTreasure.json";
    static constexpr int64_t kMaxDraws = 5;
    static constexpr float kIconWidth = 100, kIconGap = 20;
    static constexpr int kTextBoxClosed = 124050, kTextAllDrawn = 124048, kTextDrawsLeft = 124049,
                         kTextTitle = 124052, kTextExplain = 124053, kTextScene = 124054, kTextDraw = 124055,
                         kTextFree = 124056;
    static constexpr const char* kTreasureEvent = "updateMiJingTreasure";

    MiJingTreasure();
    const char* kind() const override { return "MiJingTreasure"; }

    void fill();
    void onDraw();
    std::string textOf(const std::string& name) const;
    // The count labels of the shown rewards, in order.
    std::vector<std::string> rewardCounts() const;

private:
    std::vector<std::string> _counts;
};
