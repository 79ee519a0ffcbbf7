#pragma once
// "l_Awake.HandBookCell": one quality of the awake item handbook: the quality's name in
// its colour, then the items' icons with their names below, four to a row; a tap opens
// the item's information. The cell is 113 + 150 x rows high.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/common/c_Base.h"

class AwakeItem;

class HandBookCell : public c_Base {
public:
    static constexpr const char* NAME = "l_Awake.HandBookCell";
    static constexpr float kWidth = 505, kHeadHeight = 113, kRowHeight = 150, kColumnStep = 120, kFirstColumn = 70;
    static constexpr int kColumns = 4;
    static constexpr int kQualityNameText = 101011;  // + quality

    // Rows of four that `n` items need.
    static int rowsFor(size_t n) { return static_cast<int>((n + kColumns - 1) / kColumns); }
    void setListInfo(const std::vector<std::shared_ptr<AwakeItem>>& items, int quality);
    size_t iconCount() const { return _icons.size(); }

private:
    std::vector<std::weak_ptr<platform::Node>> _icons;
};
