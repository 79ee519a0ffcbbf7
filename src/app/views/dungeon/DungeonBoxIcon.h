#pragma once
// The box of a biography level on its map's level screen, drawn with the chapter maps' box
// icon layout: shut and grey while its level is not won, glowing while it can be taken,
// open once taken (the dungeon model's box state). The screen hands it every tap; one
// inside its panel takes a box that can be taken ("BioGetReward", whose reply marks it
// taken and redraws it) and shows the box dialog of the dungeon kind otherwise.
#include <cstdint>
#include <memory>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class DungeonBoxIcon : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/common/c_LevelRewardIcon.json";
    static constexpr const char* kTaken = "ui/mission/mission_05.png";
    static constexpr const char* kNotYet = "ui/mission/mission_06.png";
    static constexpr const char* kGlow = "eft_ui_202";
    static constexpr const char* kBox = "eft_ui_211";
    static constexpr int kDungeonBoxKind = 1;

    explicit DungeonBoxIcon(const platform::Json& level);
    ~DungeonBoxIcon() override;
    const char* kind() const override { return "DungeonBoxIcon"; }

    int64_t levelID() const { return _id; }
    // The state drawn: 1 taken, 2 can be taken, 3 not yet.
    int shownStatus() const { return _shown; }
    void updGetState();
    bool isTouchInRect(platform::Vec2 world) const;
    bool onTouch(platform::Vec2 world);

private:
    void init() override;

    std::unique_ptr<platform::Json> _level;
    int64_t _id = 0;
    int _shown = 0;
};
