#pragma once
// "c_FloatWord", the two-line floating word of the star chart: the page's name on the first
// line and the bonus just gained on the second, both outlined in black.
#include <string>

#include "app/common/c_Base.h"

class c_FloatWord : public c_Base {
public:
    static constexpr const char* NAME = "c_FloatWord";
    static constexpr int kPageText = 107009, kEffectText = 107010;

    void setInfo(const std::string& pageName, const std::string& effectText);
};
