#pragma once
// "c_callTipPet": one pet of a summon popup's carousel, its card and its name in the
// colour of its quality.
#include "app/common/c_Base.h"
#include "platform/core/Json.h"

class c_callTipPet : public c_Base {
public:
    static constexpr const char* NAME = "c_callTipPet";
    static constexpr const char* FALLBACK_CARD = "pet/comCard/pet10013_c.png";

    // A pet row: `code1`, `name`, `quality`.
    void setData(const platform::Json& petRow);
};
