#pragma once
// "s_Battle.l_MiJing": the description panel of a secret realm win: one centred line naming
// the defender beaten.
#include "app/common/c_Base.h"
#include "platform/core/Json.h"

class l_MiJing : public c_Base {
public:
    static constexpr const char* NAME = "s_Battle.l_MiJing";

    void init() override;
    void setData(const platform::Json& record);
    float getHeight() const;
};
