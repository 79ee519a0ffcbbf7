#pragma once
// One player on the weekly mine board (layout ccs/mineBase/MineBaseRankCell2.json): head,
// VIP badge, the rank as a medal (1 to 3) or a number, name, points, and the reward of
// that rank as up to three "name xN" lines (none without a reward row).
#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "app/views/mineBase/MineBoardCell.h"

class MineBaseRankCell2 : public MineBoardCell {
public:
    static constexpr const char* kLayout = "ccs/mineBase/MineBaseRankCell2.json";
    static constexpr int kTextReward = 121055;

    explicit MineBaseRankCell2(const platform::Json& entry);
    ~MineBaseRankCell2() override;
    const char* kind() const override { return "MineBaseRankCell2"; }

    // The reward lines of a rank: "item name xN", at most three; none without a row.
    static std::vector<std::string> rewardLines(int64_t rank);

private:
    void init() override;

    std::unique_ptr<platform::Json> _entry;
};
