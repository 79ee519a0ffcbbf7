#pragma once
// "s_Battle.l_Holy": the fragment panel of a relic robbing win: the fragment taken, its
// icon and its name in the colour of its quality, or the caption that nothing was taken.
#include "app/common/c_Base.h"
#include "platform/core/Json.h"

class l_Holy : public c_Base {
public:
    static constexpr const char* NAME = "s_Battle.l_Holy";

    void init() override;
    void setData(const platform::Json& record);
    float getHeight() const;
};
