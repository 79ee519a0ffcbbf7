#pragma once
// "s_Battle.l_Arena": the description panel of an arena win: the opponent beaten, the
// rank held before the battle and, when the opponent ranked better, the rank taken over.
#include "app/common/c_Base.h"
#include "platform/core/Json.h"

class l_Arena : public c_Base {
public:
    static constexpr const char* NAME = "s_Battle.l_Arena";

    void init() override;
    void setData(const platform::Json& record);
    float getHeight() const;
};
