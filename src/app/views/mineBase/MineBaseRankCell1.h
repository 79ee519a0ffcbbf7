#pragma once
// One row of the mine rank rewards (layout ccs/mineBase/MineBaseRankCell1.json): the rank
// range and up to three reward icons with their counts; a missing one hides.
#include <memory>

#include "platform/core/Json.h"
#include "platform/ui/ScopedNode.h"
#include "platform/ui/Widget.h"

class MineBaseRankCell1 : public platform::ScopedNode<platform::ui::Widget> {
public:
    static constexpr const char* kLayout = "ccs/mineBase/MineBaseRankCell1.json";
    static constexpr int kTextRange = 121060, kTextRank = 121061;

    static std::shared_ptr<MineBaseRankCell1> create(const platform::Json& row);
    MineBaseRankCell1();
    ~MineBaseRankCell1() override;
    const char* kind() const override { return "MineBaseRankCell1"; }
    std::shared_ptr<platform::Node> part(const char* name) const;

private:
    void init(const platform::Json& row);
    std::shared_ptr<platform::Node> _root;
};
