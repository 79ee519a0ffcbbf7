#pragma once
// "l_EquipSuitCell": an equipment's suit: its pieces (at most four show) and the bonuses
// for two, three and four pieces; a missing bonus row leaves its value empty.
#include <memory>
#include <string>

#include "app/common/c_Base.h"

class BaseData;

class l_EquipSuitCell : public c_Base {
public:
    static constexpr int kMaxPieces = 4;
    void init() override;
    void setItemDetaile(const std::shared_ptr<BaseData>& record, const std::string& style = {});
};
