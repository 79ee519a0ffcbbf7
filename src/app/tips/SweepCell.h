#pragma once
// One revealed sweep result, "SweepCell": its ordinal over the whole sweep, the experience
// and gold it paid, and its drops in one row of icons (a tap shows what the object is), or
// the note that it dropped nothing. Stackable kinds (items, fragments, soul stones,
// awakening items) show their count; pets, equipment and relics show the icon alone.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Screen.h"

class SweepCell : public platform::ui::Screen<platform::ui::Layout> {
public:
    static constexpr const char* kLayout = "ccs/autofightcell.json";
    static constexpr float kWidth = 580, kHeight = 280, kDropGap = 120, kFirstDropX = 70;
    static constexpr int kTextNumber = 117026, kTextExp = 200063, kTextGold = 200066, kTextNothing = 117027;

    SweepCell();
    const char* kind() const override { return "SweepCell"; }

    // `drops`: the result's dropData; `ordinal` from 1 for the sweep's first result.
    void setData(const platform::Json& drops, const platform::Json& exp, const platform::Json& gold, int64_t ordinal);
    const std::vector<std::shared_ptr<platform::Node>>& dropIcons() const { return _icons; }
    // Whether a drop of this object kind shows its count.
    static bool showsCount(int64_t kind);

private:
    void init() override;

    std::vector<std::shared_ptr<platform::Node>> _icons;
};
