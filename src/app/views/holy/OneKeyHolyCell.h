#pragma once
// A later row of the one-key robbing result, "OneKeyHolyCell" (210 high): the robbery's
// number, the fragment it took from whom (or that it took none), its gold and experience
// and the extra reward card it drew. The first row is its kind OneKeyHolyCell2.
#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Screen.h"

namespace holy {

class OneKeyHolyCell : public platform::ui::Screen<platform::ui::Layout> {
public:
    static constexpr const char* kLayout = "ccs/holy/OneKeyHolyCell.json";
    static constexpr float kWidth = 515, kHeight = 210;
    static constexpr int kTextNothing = 119017, kTextTook = 119018, kTextRewards = 119019, kTextNumber = 119008,
                         kTextHeld = 119020, kTextRobbedFrom = 119021, kTextRobbed = 119022, kTextCard = 119023,
                         kTextFragment = 105012;
    static constexpr float kExpScale = 0.3f;

    OneKeyHolyCell();
    const char* kind() const override { return "OneKeyHolyCell"; }
    void setData(const platform::Json& entry, int number);
    // The card line's text for the entry's first card drop; "" without one.
    static std::string cardLine(const platform::Json& entry);

protected:
    explicit OneKeyHolyCell(float height);
    // The row keeps its list size, not its layout's.
    void init() override;

private:
    float _height;
};

}  // namespace holy
