#pragma once
// "s_Battle.l_Energy": the description panel of an energy plunder win: whom the energy was
// taken from, and the extra energy.
#include "app/common/c_Base.h"
#include "platform/core/Json.h"

class l_Energy : public c_Base {
public:
    static constexpr const char* NAME = "s_Battle.l_Energy";

    void init() override;
    void setData(const platform::Json& record);
    float getHeight() const;
};
