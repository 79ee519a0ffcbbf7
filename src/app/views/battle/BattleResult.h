#pragma once
// The older win screen: the title by stars, the stars lighting in turn, gold and
// experience counting up, the experience bar filling through each level gained, and a
// tap on to the drops, the level-up screen, the arena or the campaign. No flow opens it.
#include <memory>

#include "app/views/battle/ShadedResult.h"
#include "platform/core/Json.h"
#include "platform/scene/Node.h"

class BattleResult : public ShadedResult {
public:
    static constexpr const char* kLayout = "ccs/battleResultWin.json";
    static constexpr float kBarScale = 55.6f;

    // `record`: starNum, preExp, preLevel, level, gold, exp, levelId, dropData.
    explicit BattleResult(const platform::Json& record);
    ~BattleResult() override;
    const char* kind() const override { return "BattleResult"; }

    // The bar's last share: the experience before the battle over the need of its level,
    // within 0 and 1 (a need of 0 is a full bar).
    static double finalShare(int64_t preExp, int64_t need);
    void onContinue();

    void onExit() override;

private:
    void init() override;
    void growBar();

    std::unique_ptr<platform::Json> _data;
    bool _continued = false;
};
