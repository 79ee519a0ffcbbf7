#pragma once
// The level screen of one biography map, view "DungeonGuanKaView" of folder "dungeon"
// (view table row 2000): the map's number and name, its description, the attempts left
// today, and a scrolling path of its level icons followed by its box icons, joined by
// lines and opened centred on the level after the next one. A level icon opens the level
// tip; the tip's fight comes back here as the dungeon attack event, which starts the
// dungeon battle with the level row. The return button goes back to the level hub's dungeon
// tab; left any other way than by the return button or a fight, the screen records itself
// with its map so that a back button reopens the same map.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class DungeonLevelIcon;
class DungeonBoxIcon;

namespace platform::ui {
class ScrollView;
}

class DungeonGuanKaView : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* FOLDER = "dungeon";
    static constexpr const char* VIEW = "DungeonGuanKaView";
    static constexpr const char* kLayout = "ccs/mission/LevelView.json";
    static constexpr float kMapWidth = 640, kMapHeight = 600, kMapBottom = 128;
    static constexpr int kTextTitle = 117013, kTextLeft = 117029, kTextBack = 115032;

    DungeonGuanKaView();
    ~DungeonGuanKaView() override;
    const char* kind() const override { return "DungeonGuanKaView"; }

    platform::Json wayBackRecord() const override;

    // The biography map row (as the hub's cell or the city's return hands it).
    void receive(const platform::Json& row);
    // Starts the dungeon battle of the event's level row.
    void showAttakInfo(const platform::Json& event);
    void onReturn();

    int64_t mapID() const { return _mapID; }
    const std::shared_ptr<platform::ui::ScrollView>& scroll() const { return _scroll; }
    // The icons in path order: a level icon or a box icon each.
    struct Item {
        std::shared_ptr<DungeonLevelIcon> level;
        std::shared_ptr<DungeonBoxIcon> box;
    };
    const std::vector<Item>& items() const { return _scrollItem; }
    // The content's vertical offset.
    float scrollOffset() const;

private:
    void init() override;
    void updatalistView();
    void onMapTap(platform::Vec2 world);

    std::unique_ptr<platform::Json> _data;
    int64_t _mapID = 0;
    std::shared_ptr<platform::ui::ScrollView> _scroll;
    std::vector<Item> _scrollItem;
};
