#pragma once
// One player of the plunder rank board (layout ccs/energy/EnergyRankCell1.json): the medal
// of places 1 to 3 or the place, the head icon of his face (1 outside 1 to 6), the VIP mark,
// name and level, power and score; the check button asks for his team and shows it.
#include <cstdint>
#include <memory>

#include "platform/core/Json.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widget.h"

class EnergyRankCell1 : public platform::ui::Screen<platform::ui::Widget> {
public:
    static constexpr const char* kLayout = "ccs/energy/EnergyRankCell1.json";
    static constexpr int kTextPower = 118074, kTextScore = 118075, kTextCheck = 118039;
    static constexpr float kIconSize = 84;

    EnergyRankCell1(const platform::Json& entry, int64_t place);
    ~EnergyRankCell1() override;
    const char* kind() const override { return "EnergyRankCell1"; }

    // A face outside 1 to 6 counts as 1.
    static int64_t faceOf(const platform::Json& entry);
    // The item id a face row's code names: its characters from the fourth on; 0 without one.
    static int64_t headItemOf(int64_t face);
    // A head icon of that face in `holder`.
    static void headIcon(platform::Node& holder, int64_t face);
    void onCheck();

    int64_t shownFace() const { return _face; }

private:
    void init() override;

    int64_t _roleID = 0;
    int64_t _face = 0;
    platform::Json _entry;
    int64_t _place;
};
