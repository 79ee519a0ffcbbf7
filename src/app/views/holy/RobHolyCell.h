#pragma once
// One opponent of the opponent list, "RobHolyCell": name, level and the chance of robbing
// the fragment from them, their pets in a row, a fight button and, against robots, the
// five-robbery button. The row tells its delegate which button was pressed by its row
// number; a tap on a pet opens that pet's own record.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Json.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Screen.h"

class Pet;

namespace platform::ui {
class Button;
class ListView;
class Text;
}  // namespace platform::ui

namespace holy {

class RobHolyCell : public platform::ui::Screen<platform::ui::Layout> {
public:
    static constexpr const char* kLayout = "ccs/holy/robHolyCell.json";
    static constexpr float kWidth = 620, kHeight = 180;
    static constexpr float kPetWidth = 110, kPetHeight = 108;
    static constexpr int kTextLevel = 119025, kTextFight = 119027, kTextFive = 119028;
    static constexpr const char* kGuideFight = "views.holy.robHolyCell.btnRob.";

    struct Delegate {
        std::function<void(int)> onRobClicked;
        std::function<void(int)> onMopupClicked;
    };

    // The label of a success label number (1 to 4): its text id and colour.
    static int labelText(int label);
    static platform::Color3B labelColour(int label);

    RobHolyCell(const platform::Json& opponent, int index, int64_t quality);
    const char* kind() const override { return "RobHolyCell"; }
    void setDelegate(Delegate delegate) { _delegate = std::move(delegate); }

    void onEnter() override;
    void onExit() override;
    void onRobClicked();
    void onMopupClicked();
    // The pet shown n-th (from 1) in the row.
    void onPetClicked(int n);

    int index() const { return _index; }
    bool isRobot() const { return _robot; }
    int successLabel() const { return _label; }
    const std::vector<std::shared_ptr<Pet>>& pets() const { return _pets; }
    const std::shared_ptr<platform::ui::ListView>& petList() const { return _petList; }

private:
    void init() override;

    std::shared_ptr<platform::Json> _opponent;
    int _index;
    int64_t _quality;
    bool _robot = false;
    int _label = 1;
    Delegate _delegate;
    std::shared_ptr<platform::ui::ListView> _petList;
    std::vector<std::shared_ptr<Pet>> _pets;
};

}  // namespace holy
