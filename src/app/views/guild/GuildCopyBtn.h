#pragma once
// One group of a guild copy map on the stage screen: its camp, title, boss and soldier
// pictures by group number, and either the share of its enemies still standing (a bar of
// at most 98 wide) or, when the map's last information says it fell, the greyed boss
// with the fallen mark and the name of its killer. A tap on the boss opens the attack
// dialog, unless the stored copy says the group fell or the server's hour lies in 22:00
// to 24:00.
#include <cstdint>
#include <memory>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class GuildCopyBtn : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/guild/GuildCopyBtn.json";
    static constexpr const char* kCamps[] = {"ui/public/public_240.png", "ui/public/public_241.png",
                                             "ui/public/public_242.png"};
    static constexpr const char* kTitles[] = {"ui/guild/Guild_icon_036.png", "ui/guild/Guild_icon_035.png",
                                              "ui/guild/Guild_icon_037.png"};
    static constexpr const char* kBosses[] = {"ui/guild/Guild_icon_029.png", "ui/guild/Guild_icon_030.png",
                                              "ui/guild/Guild_icon_028.png"};
    static constexpr const char* kSoldiers[] = {"ui/guild/Guild_icon_032.png", "ui/guild/Guild_icon_033.png",
                                                "ui/guild/Guild_icon_031.png"};
    static constexpr float kBarWidth = 98, kBarHeight = 15, kBossScale = 0.7f, kBossPressed = 0.77f;
    static constexpr int kTextFallen = 116146, kTextAlreadyFallen = 116147, kTextClosed = 116148;

    GuildCopyBtn();
    const char* kind() const override { return "GuildCopyBtn"; }

    void setUIData(int group);
    void setData(const platform::Json& row);
    void choose();

    int group() const { return _group; }
    bool killed() const { return _killed; }

private:
    void init() override;

    std::unique_ptr<platform::Json> _row;
    int _group = 1;
    bool _killed = false;
};
