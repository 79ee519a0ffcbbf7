#pragma once
// "s_Reinforce.infocell": one pet of the fate list: its name in its quality colour, then
// a row per fate group it has, the group's name (wrapped in its column) and its
// description wrapped at 300 points, green with an outline when fulfilled and grey when
// not. A name or description of many lines pushes the rows below it down, and the cell
// grows with them.
#include <cstdint>
#include <memory>
#include <utility>

#include "app/common/c_Base.h"

class Pet;

class ReinforceInfoCell : public c_Base {
public:
    static constexpr const char* CLASS = "s_Reinforce.infocell";
    static constexpr const char* LAYOUT = "ccs/scene/s_Reinforce/infocell.json";
    static constexpr float kWidth = 428, kFirstRowTop = 230, kLineStep = 26, kBaseHeight = 70, kRowsOffset = 292;
    static constexpr float kNameX = 18, kDesX = 113, kDesWidth = 300, kFontSize = 16;
    // The name's column ends a few points before the description begins.
    static constexpr float kNameWidth = kDesX - kNameX - 4;

    // The cell's height and its number of fulfilled fates.
    std::pair<float, int64_t> setPetInfo(const std::shared_ptr<Pet>& pet);
};
