#pragma once
// The first row of the one-key robbing result, "OneKeyHolyCell2": a OneKeyHolyCell 260
// high with the first-robbery caption above it.
#include <memory>

#include "app/views/holy/OneKeyHolyCell.h"

namespace holy {

class OneKeyHolyCell2 : public OneKeyHolyCell {
public:
    static constexpr const char* kLayout = "ccs/holy/OneKeyHolyCell2.json";
    static constexpr float kHeight = 260;
    static constexpr int kTextFirst = 119024;

    OneKeyHolyCell2();
    const char* kind() const override { return "OneKeyHolyCell2"; }

private:
    void init() override;
};

}  // namespace holy
