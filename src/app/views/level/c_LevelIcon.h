#pragma once
// A barrier on a chapter map: its number in two digits in its quality colour over the
// picture of its quality, its stars, and the next-barrier effect (a barrier not reached
// yet is grey). The map hands it every tap; one inside its panel opens the barrier tip
// of the map's tag with the barrier's record and chapter.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "app/views/LevelMapIcon.h"

class LevelData;

class c_LevelIcon : public LevelMapIcon {
public:
    static constexpr const char* kLayout = "ccs/common/c_LevelIcon.json";
    static constexpr const char* kStarOn = "ui/mission/dungeon_056.png";
    static constexpr const char* kStarOff = "ui/mission/dungeon_055.png";

    c_LevelIcon();
    ~c_LevelIcon() override;
    const char* kind() const override { return "c_LevelIcon"; }

    void onExit() override;

    // A campaign or elite barrier record with its chapter, on the map of `mapTag`.
    void setData(std::shared_ptr<LevelData> record, int64_t chapter, const std::string& mapTag);
    // A tap on the map at `world`: inside the panel it opens the tip and gives true.
    bool onTouch(platform::Vec2 world);
    // Opens the barrier tip of the map's tag.
    void showLevelTip();

    int64_t barrierID() const { return _id; }
    const std::shared_ptr<LevelData>& record() const { return _record; }

private:
    void init() override;

    std::shared_ptr<LevelData> _record;
    int64_t _id = 0;
    int64_t _chapter = 0;
    std::string _tag;
    std::string _guideName;
};
