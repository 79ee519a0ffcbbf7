#pragma once
// The rank-reward page of the ranks (layout l_Corsair/CorsairRewRank.json): the bands of
// `piraterankreward` grouped by their first place across the feat and the damage rank,
// in rising order, one CorsairRewCell each.
#include <memory>
#include <vector>

#include "platform/ui/Screen.h"
#include "platform/ui/Widget.h"

class CorsairRewCell;

class CorsairRewRank : public platform::ui::Screen<platform::ui::Widget> {
public:
    static constexpr const char* kLayout = "ccs/l_Corsair/CorsairRewRank.json";
    static constexpr int kTextHeads[] = {122139, 122140, 122141, 122142};

    CorsairRewRank() = default;
    ~CorsairRewRank() override;
    const char* kind() const override { return "CorsairRewRank"; }

    const std::vector<std::shared_ptr<CorsairRewCell>>& cells() const { return _cells; }

private:
    void init() override;

    std::vector<std::shared_ptr<CorsairRewCell>> _cells;
};
