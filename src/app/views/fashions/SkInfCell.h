#pragma once
// One talent of the talent list (layout ccs/fashions/SkInfCell.json, which the relic and
// battle pet skill lists share), made 525 by 90: the
// talent picture and "[name]", its description and the level that unlocks it, wrapped at
// 450; gold with an outline once unlocked, brown without while locked.
#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widget.h"

class SkInfCell : public platform::ui::Screen<platform::ui::Widget> {
public:
    static constexpr const char* kLayout = "ccs/fashions/SkInfCell.json";
    static constexpr int kTextUnlocksAt = 113024;
    static constexpr const char* kPicture = "ui/guild/guild_icon_015.png";
    static constexpr float kWrapWidth = 450, kWidth = 525, kHeight = 90;

    SkInfCell();
    ~SkInfCell() override;
    const char* kind() const override { return "SkInfCell"; }

    // The talent row, and whether the outfit's level has unlocked it.
    void setData(const platform::Json& talent, bool unlocked);
    // "[name]description (unlocks at level n)", as the information tip writes it too.
    static std::string lineOf(const platform::Json& talent);

private:
    void init() override;
};
