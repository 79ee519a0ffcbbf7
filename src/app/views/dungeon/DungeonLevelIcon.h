#pragma once
// A biography level on its map's level screen, drawn with the chapter maps' barrier icon
// layout: its number (the id's last two digits) in its quality colour over the picture of
// its quality, no stars; the next level wears the next-barrier effect and the levels above
// it are grey. The screen hands it every tap; one inside its panel opens the level tip with
// the level pet's voice.
#include <cstdint>
#include <memory>

#include "platform/core/Json.h"
#include "app/views/LevelMapIcon.h"

class DungeonLevelIcon : public LevelMapIcon {
public:
    static constexpr const char* kLayout = "ccs/common/c_LevelIcon.json";

    explicit DungeonLevelIcon(const platform::Json& level);
    ~DungeonLevelIcon() override;
    const char* kind() const override { return "DungeonLevelIcon"; }

    int64_t levelID() const { return _id; }
    // A tap at `world`: inside the panel it opens the level tip and gives true.
    bool onTouch(platform::Vec2 world);
    void showLevelTip();

private:
    void init() override;

    std::unique_ptr<platform::Json> _level;
    int64_t _id = 0;
};
