#pragma once
// "l_ItemInfoCell": one object a fate needs, with the fate's text and a button to the ways
// of obtaining it. An object of a kind other than pet, equipment or relic leaves the cell
// as its layout has it.
#include <cstdint>
#include <optional>
#include <string>

#include "app/common/c_Base.h"

class l_ItemInfoCell : public c_Base {
public:
    void init() override;
    // `petID`: the pet of the fate page that lists the cell, the origin of a jump.
    void setItemInfo(int64_t typeID, const std::string& text, std::optional<int64_t> petID);
    void onBtnGoto(int64_t typeID);

private:
    std::optional<int64_t> _petID;
};
