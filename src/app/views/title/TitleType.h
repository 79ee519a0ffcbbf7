#pragma once
// `TitleType`: the header of one tab of the title list: its group's name; a tap (a touch
// that ends inside, moved less than 30 px up or down) calls the screen's handler.
#include <functional>
#include <memory>
#include <optional>

#include "app/components/BaseCell.h"
#include "platform/core/Json.h"
#include "platform/ui/Screen.h"

class TitleType : public platform::ui::Screen<BaseCell> {
public:
    static constexpr const char* kLayout = "ccs/title/TitleType.json";
    static constexpr float kHeight = 65;

    TitleType(int tab, std::function<void(int tab)> onTap, const platform::Json& group);
    const char* kind() const override { return "TitleType"; }
    void setOpen(std::optional<bool> open);
    void tap();
    int tab() const { return _tab; }

private:
    void init() override;

    int _tab;
    std::function<void(int)> _onTap;
    platform::Json _group;
};
