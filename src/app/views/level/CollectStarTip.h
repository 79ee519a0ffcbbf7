#pragma once
// The big star award: the three pets of the award, one to choose (the first at opening),
// and the get button, which asks for the chosen pet once enough chapters are completed
// and floats how many are needed before. A granted award closes the dialog and tells the
// chapter view, which hides the award box.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/tips/TipBase.h"

class CollectStarTip : public TipBase {
public:
    static constexpr const char* NAME = "CollectStarTip";
    static constexpr const char* kLayout = "ccs/mission/CollectStarTip.json";
    static constexpr float kMarkScale = 0.7f, kMarkPressed = 0.77f, kIconWidth = 110;
    static constexpr int kTextTitle = 117059, kTextChoose = 117060, kTextJoins = 117061, kTextNeed = 117062,
                         kTextGet = 117033, kTextEarly = 117063;

    CollectStarTip();
    const char* kind() const override { return "CollectStarTip"; }
    void onExit() override;

    // The choices, the entries of the award's control value in order.
    const std::vector<std::string>& choices() const { return _choices; }
    int selected() const { return _selected; }
    void select(int index);
    void onGet();

private:
    std::vector<std::string> _choices;
    int _selected = 1;
    bool _asked = false;
};
