#pragma once
// The box of a biography level on its map's level screen, drawn with the chapter maps' box
// icon layout: shut and grey while its level is not won, glowing while it can be taken,
// open once taken (the dungeon model's box state). The screen hands it every tap; one
// inside its panel takes a box that can be taken ("BioGetReward", whose reply marks it
// taken and redraws it) and shows the box dialog of the dungeon kind otherwise.
#include <cstdint>
#include <memory>

#include "platform/core/Json.h"
#include "app/views/RewardBoxIcon.h"

class DungeonBoxIcon : public RewardBoxIcon {
public:
    static constexpr int kDungeonBoxKind = 1;

    explicit DungeonBoxIcon(const platform::Json& level);
    ~DungeonBoxIcon() override;
    const char* kind() const override { return "DungeonBoxIcon"; }

    int64_t levelID() const { return _id; }
    void updGetState();
    bool onTouch(platform::Vec2 world);

private:
    void init() override;

    std::unique_ptr<platform::Json> _level;
    int64_t _id = 0;
};
