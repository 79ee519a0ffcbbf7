#pragma once
// "l_CallTipTwo", the popup of the senior draw for one camp: the senior draws made in the
// current cycle of 15, the rate of the next draw, its price, the camp's name and
// explanation, and a carousel of the camp's senior pets. Its one button calls the tab back
// with the camp already bound in; the senior draw is never free and has no ten-draw.
#include <string>
#include <vector>

#include "app/layer/l_CallTip.h"

class l_CallTipTwo : public l_CallTip {
public:
    static constexpr const char* NAME = "l_CallTipTwo";
    static constexpr int CYCLE = 15;

    void init() override;
    void setSeniorCamp(int camp) { _seniorCamp = camp < 1 ? 1 : camp; }
    int getSeniorCamp() const { return _seniorCamp; }
    // Kind 3 only; the time is not used.
    void setType(int kind, const platform::Json& time) override;
    void updateSeniorUI();
    void updateSeniorCamp(int camp);
    // Cuts the text at every separator, keeping every piece, empty ones and the last.
    static std::vector<std::string> stringToTable(const std::string& text, char separator);
    // The rate of the next senior draw: entry seniorCount % 15 + 1, 0 when it is missing
    // or not a number.
    static double nextRate(int64_t seniorCount);
    void showSeniorPreViewPet();

private:
    int _seniorCamp = 1;
    std::vector<std::string> _seniorDiamondExpendList;
};
