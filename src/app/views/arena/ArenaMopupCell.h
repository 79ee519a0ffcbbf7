#pragma once
// One result of a mass challenge: the fight's number, the honour, gold and experience it
// gave, and the first card it drew (or the no-drop picture).
#include <memory>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class ArenaMopupCell : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/tips/arena/ArenaMopupCell.json";
    static constexpr int kTextHonor = 118101, kTextGold = 118102, kTextExp = 118103, kTextFight = 118104;
    static constexpr float kWidth = 490, kHeight = 260;

    ArenaMopupCell(const platform::Json& entry, int number);
    const char* kind() const override { return "ArenaMopupCell"; }

    bool hasDrop() const { return _drop; }

private:
    void init() override;

    platform::Json _entry;
    int _number;
    bool _drop = false;
};
