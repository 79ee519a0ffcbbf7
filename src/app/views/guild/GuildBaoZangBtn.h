#pragma once
// A group's button on the treasure screen: the open box with the treasure's item once the
// member has opened a box of the group, the closed box with text 116120 once the group has
// fallen, else the group's own picture with the share of its enemies still standing. Any
// state can be selected.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class GuildBaoZangBtn : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/guild/GuildBaoZangBtn.json";
    static constexpr const char* kButtons[] = {"ui/guild/Guild_bt_010.png", "ui/guild/Guild_bt_009.png",
                                               "ui/guild/Guild_bt_011.png"};
    static constexpr const char* kTitles[] = {"ui/guild/Guild_icon_042.png", "ui/guild/Guild_icon_041.png",
                                              "ui/guild/Guild_icon_043.png"};
    static constexpr const char* kOpened = "ui/mission/dungeon_034.png";
    static constexpr const char* kClosed = "ui/mission/dungeon_035.png";
    static constexpr float kBoxScale = 0.6f, kBarWidth = 96, kBarHeight = 15;
    static constexpr int kTextOpen = 116120;

    GuildBaoZangBtn();
    const char* kind() const override { return "GuildBaoZangBtn"; }

    void setData(int64_t group, int64_t mapID);
    // The state afresh from the guild store.
    void refresh();
    void setSelectListener(std::function<void(int64_t group)> listener) { _select = std::move(listener); }
    int status() const { return _status; }
    int64_t group() const { return _group; }

private:
    void init() override;

    std::function<void(int64_t)> _select;
    int64_t _group = 1, _mapID = 0;
    int _status = 0;
};
