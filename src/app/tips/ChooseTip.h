#pragma once
// "ChooseTip": a yes-or-no question; confirm calls back, then closes.
#include <functional>
#include <string>

#include "app/tips/TipBase.h"

class ChooseTip : public TipBase {
public:
    static constexpr const char* kLayout = "ccs/tips/ChooseTip.json";
    ChooseTip(const std::string& question, std::function<void()> onConfirm);
    const char* kind() const override { return "ChooseTip"; }
};
