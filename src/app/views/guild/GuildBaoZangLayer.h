#pragma once
// The treasure screen of a guild copy map, view "GuildBaoZangLayer" of folder "guild",
// opened with the map row: the three groups' buttons, the boxes of the selected group
// (three to a row) and the status line with the countdown to 22:00 (to midnight after it)
// on the server's clock. The countdown never goes below 0: at 0 it counts again from the
// server's clock. Choosing a group, or a box's reply, reads the treasure afresh.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class GuildBaoZangBtn;
class GuildBaoZangCell;

namespace platform {
class Armature;
namespace ui {
class ScrollView;
}
}  // namespace platform

class GuildBaoZangLayer : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* FOLDER = "guild";
    static constexpr const char* VIEW = "GuildBaoZangLayer";
    static constexpr const char* kLayoutOverBackdrop = "ccs/guild/GuildBaoZangLayer.json";
    static constexpr const char* kBackground = "bg/public_168.png";
    static constexpr const char* kSelectEffect = "eft_ui_109";
    static constexpr float kListWidth = 640, kListHeight = 474;
    static constexpr int kTextMine = 116121, kTextClock = 116122, kTextToMidnight = 116123, kTextToClose = 116124;

    GuildBaoZangLayer();
    ~GuildBaoZangLayer() override;
    const char* kind() const override { return "GuildBaoZangLayer"; }
    void onEnter() override;
    void receive(const platform::Json& row);

    void selectGroup(int64_t group);
    void tick();
    void onReturn();
    // The seconds the countdown shows from the server's clock now.
    static int64_t secondsLeft();
    int64_t countdown() const { return _left; }
    int64_t selected() const { return _group; }
    GuildBaoZangBtn* button(int g) const;
    const std::vector<std::shared_ptr<GuildBaoZangCell>>& rows() const { return _rows; }

private:
    void init() override;
    void buildList();
    void writeStatus();

    std::unique_ptr<platform::Json> _row;
    std::array<std::shared_ptr<GuildBaoZangBtn>, 3> _buttons{};
    std::shared_ptr<platform::ui::ScrollView> _list;
    std::vector<std::shared_ptr<GuildBaoZangCell>> _rows;
    std::shared_ptr<platform::Armature> _effect;
    int64_t _mapID = 0, _group = 1, _left = 0;
};
