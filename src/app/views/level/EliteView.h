#pragma once
// The elite chapter view, view "EliteView" of folder "elite" (620): the twin of the
// campaign chapter view on the same layout and map widgets in their elite mode. One elite
// chapter as a scrolling map of its barriers and barrier boxes, under its number, name and
// description, above the star row with its three star boxes; no big star award. Built, it
// announces a pirate the last elite or campaign fight or sweep turned up (once: the notice
// clears it). A barrier opens the elite barrier dialog, whose fight comes back here as
// "elite_fight": the before-fight record, the box draw, then the elite battle.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/ScopedNode.h"

class LevelData;
class c_LevelIcon;
class c_LevelRewardIcon;
class starPrizeBtn;

namespace platform::ui {
class ScrollView;
}  // namespace platform::ui

class EliteView : public platform::ScopedNode<platform::Node> {
public:
    static constexpr const char* FOLDER = "elite";
    static constexpr const char* VIEW = "EliteView";
    static constexpr const char* kLayout = "ccs/mission/LevelView.json";
    static constexpr float kMapWidth = 640, kMapHeight = 600, kMapBottom = 128, kSlideSeconds = 0.3f;
    static constexpr int kTextTitle = 117013, kTextBack = 115032, kTextPirateTitle = 122033,
                         kTextPirate = 117055, kTextPirateLater = 117056, kTextPirateGo = 117057;
    static constexpr int64_t kPirateSystem = 1600;

    static std::shared_ptr<EliteView> create();
    EliteView();
    ~EliteView() override;
    const char* kind() const override { return "EliteView"; }

    void onEnter() override;
    void onExit() override;

    // The opening parameters ({chapterID}, {flag, chapterID, pos?}, {obwJumpParam}).
    void receive(const platform::Json& params);
    // Builds the view for the chapter asked for (the next barrier's when none).
    void initData();
    // The star row from the elite progress: the boxes, the count and the bar.
    void updatePrizeNode();
    void clickBox(int index);
    void checkPirateFound();
    void onReturn();
    // The fight path of "elite_fight" {data = the barrier's record}.
    void elitefight(const platform::Json& event);

    int64_t chapterID() const { return _chapter; }
    bool isBuilt() const { return _built; }
    struct Item {
        std::shared_ptr<c_LevelIcon> barrier;
        std::shared_ptr<c_LevelRewardIcon> box;
    };
    const std::vector<Item>& items() const { return _items; }
    const std::vector<std::shared_ptr<starPrizeBtn>>& starBoxes() const { return _starBoxes; }
    const std::shared_ptr<platform::ui::ScrollView>& map() const { return _map; }
    float mapPosition() const;
    std::shared_ptr<platform::Node> part(const char* name) const;
    void onMapTap(platform::Vec2 world);

private:
    void init();
    void buildMap();
    void obtainJump();
    void saveDataBeforSendMsg(const platform::Json& row);

    std::shared_ptr<platform::Node> _root;
    std::unique_ptr<platform::Json> _params;
    int64_t _chapter = 0;
    std::optional<int64_t> _jumpBarrier;
    std::optional<int64_t> _jumpIndex;
    std::vector<std::shared_ptr<LevelData>> _barriers;
    std::vector<Item> _items;
    std::vector<std::shared_ptr<starPrizeBtn>> _starBoxes;
    std::shared_ptr<platform::ui::ScrollView> _map;
    std::shared_ptr<platform::Node> _openStarTip;
    bool _built = false;
    bool _leftByReturn = false;
    bool _slid = false;
};
