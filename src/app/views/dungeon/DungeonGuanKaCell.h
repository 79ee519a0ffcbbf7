#pragma once
// A second form of a biography level's cell, a list cell built with the level row (nothing
// in the game places it): the level's name in its quality colour, the pet's icon in the
// frame of its quality; the next level wears the next-level effect, a level above it a
// grey background. It opens the level tip with the voice.
#include <cstdint>
#include <memory>

#include "app/components/BaseCell.h"
#include "platform/core/Json.h"
#include "platform/ui/Screen.h"

class DungeonGuanKaCell : public platform::ui::Screen<BaseCell> {
public:
    static constexpr const char* kLayout = "ccs/scene/s_Dungeon/DungeonGuanKaCell.json";
    static constexpr const char* kNextEffect = "eft_ui_42";

    explicit DungeonGuanKaCell(const platform::Json& level);
    ~DungeonGuanKaCell() override;
    const char* kind() const override { return "DungeonGuanKaCell"; }

    bool isMarkedNext() const { return _next; }
    bool isGrey() const { return _grey; }
    void showDungeonTip();
    bool isTouchInRect(platform::Vec2 world) const;

private:
    void init() override;

    std::unique_ptr<platform::Json> _level;
    bool _next = false, _grey = false;
};
