#pragma once
// One row of the mine rank rewards (layout ccs/mineBase/MineBaseRankCell1.json): the rank
// range and up to three reward icons with their counts; a missing one hides.
#include <memory>

#include "platform/core/Json.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widget.h"

class MineBaseRankCell1 : public platform::ui::Screen<platform::ui::Widget> {
public:
    static constexpr const char* kLayout = "ccs/mineBase/MineBaseRankCell1.json";
    static constexpr int kTextRange = 121060, kTextRank = 121061;

    explicit MineBaseRankCell1(const platform::Json& row);
    ~MineBaseRankCell1() override;
    const char* kind() const override { return "MineBaseRankCell1"; }

private:
    void init() override;

    std::unique_ptr<platform::Json> _row;
};
