#pragma once
// The box after a barrier on a chapter map: shut and grey while not earned, glowing while
// it can be taken, open once taken. The map hands it every tap; one inside its panel
// takes a box that can be taken and opens the box dialog of the map's kind otherwise
// (LevelBoxAction), and a take's reply marks the box taken and redraws it.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "app/views/RewardBoxIcon.h"

class LevelData;

class c_LevelRewardIcon : public RewardBoxIcon {
public:
    static constexpr const char* kGuideName = "views.level.LevelCell.btn.draw";

    c_LevelRewardIcon();
    ~c_LevelRewardIcon() override;
    const char* kind() const override { return "c_LevelRewardIcon"; }

    void onEnter() override;
    void onExit() override;

    // A campaign or elite barrier record with its chapter, on the map of `mapTag`.
    void setData(std::shared_ptr<LevelData> record, int64_t chapter, const std::string& mapTag);
    // 1 taken, 2 can be taken, 3 not yet, from the map's model.
    int status() const;
    void updGetState();
    bool onTouch(platform::Vec2 world);
    // A take's reply: the model marks the box taken, the icon redraws.
    void success_takeBox(int64_t barrierID, const platform::Json& rewards);

    int64_t barrierID() const { return _id; }

private:
    void init() override;
    void take();

    std::shared_ptr<LevelData> _record;
    int64_t _id = 0;
    int64_t _chapter = 0;
    std::string _tag;
};
