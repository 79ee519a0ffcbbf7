#pragma once
// "s_Battle.l_Expedition": the description panel of an expedition battle, won or lost: the
// expedition group's own words for the result.
#include "app/common/c_Base.h"
#include "platform/core/Json.h"

class l_Expedition : public c_Base {
public:
    static constexpr const char* NAME = "s_Battle.l_Expedition";

    void init() override;
    void setData(const platform::Json& record);
    float getHeight() const;
};
