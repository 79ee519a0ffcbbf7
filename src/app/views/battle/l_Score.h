#pragma once
// "s_Battle.l_Score": the description panel of a league points race win: the wins so far.
#include "app/common/c_Base.h"
#include "platform/core/Json.h"

class l_Score : public c_Base {
public:
    static constexpr const char* NAME = "s_Battle.l_Score";

    void init() override;
    void setData(const platform::Json& record);
    float getHeight() const;
};
