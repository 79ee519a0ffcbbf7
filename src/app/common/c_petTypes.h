#pragma once
// "c_petTypes": the type name of a pet, a node of its host's layout.
#include <cstdint>
#include <string>

#include "app/common/c_Base.h"

class c_petTypes : public c_Base {
public:
    static constexpr int kFirstTypeText = 101007;  // the name of type 1; the others follow

    void setType(int64_t type);
    void setTypeString(const std::string& text);
};
