#pragma once
// "c_nextRandom", the rate label of a summon: a short line of five labels whose fourth
// shows the multiplier.
#include <string>

#include "app/common/c_Base.h"

class c_nextRandom : public c_Base {
public:
    static constexpr const char* NAME = "c_nextRandom";

    void init() override;
    void setMagnification(const std::string& value);
};
