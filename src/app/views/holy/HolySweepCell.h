#pragma once
// One row of the five-robbery result, "HolySweepCell": the robbery's number, the
// experience and gold it gave, the fragment it took (or that it took none) and the extra
// reward card it drew.
#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Screen.h"

namespace holy {

class HolySweepCell : public platform::ui::Screen<platform::ui::Layout> {
public:
    static constexpr const char* kLayout = "ccs/holy/HolySweepCell.json";
    static constexpr float kWidth = 580, kHeight = 260;
    static constexpr int kTextExp = 119006, kTextGold = 119007, kTextNothing = 203520, kTextTook = 119005,
                         kTextNumber = 119008;

    HolySweepCell();
    const char* kind() const override { return "HolySweepCell"; }
    void setData(const platform::Json& entry, int number);
    // The first drop of the first list of a sweep entry's `cardDrop` (a list of drops or a
    // list of lists); null when there is none.
    static const platform::Json* firstCard(const platform::Json& entry);
    // The card icon; null before setData.
    const std::shared_ptr<platform::Node>& cardIcon() const { return _card; }

private:
    void init() override;

    std::shared_ptr<platform::Node> _card;
};

}  // namespace holy
