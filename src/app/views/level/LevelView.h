#pragma once
// The chapter view, view "LevelView" of folder "level" (610): one campaign chapter as a
// scrolling map of its barriers, each followed by its box when it has one, joined by
// lines, under the chapter's number, name and description; below the map the star row
// (the chapter's stars against its total and the three star boxes), beside the title the
// big star award. A barrier opens its tip (from which the fight starts), a box takes
// itself or shows what it holds. The map opens centred on the next item to play, or at
// the position it was left at when the view comes back from another screen.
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

class LevelView : public platform::ScopedNode<platform::Node> {
public:
    static constexpr const char* FOLDER = "level";
    static constexpr const char* VIEW = "LevelView";
    static constexpr const char* kLayout = "ccs/mission/LevelView.json";
    static constexpr const char* kAwardReady = "ui/mission/dungeon_033.png";
    static constexpr const char* kAwardGlow = "eft_ui_203";
    static constexpr float kMapWidth = 640, kMapHeight = 600, kMapBottom = 128, kSlideSeconds = 0.3f;
    static constexpr int kTextTitle = 117013, kTextAwardEarly = 117063, kTextNoStamina = 117075,
                         kTextChapterReward = 117074, kTextBack = 115032;

    static std::shared_ptr<LevelView> create();
    LevelView();
    ~LevelView() override;
    const char* kind() const override { return "LevelView"; }

    void onEnter() override;
    void onExit() override;

    // The opening parameters ({chapterID}, {flag, pos} of a return, {obwJumpParam}).
    void receive(const platform::Json& params);
    // Builds the view for the chapter asked for (the next barrier's when none).
    void build();
    // The star row from the model: the boxes, the count and the bar.
    void updateStarRow();
    void updateAwardBox();
    // A star box's tap: its tip with the box's rewards.
    void onStarBox(int index);
    void onAward();
    void onReturn();
    // The fight path of "showAttackInfo" {data = the barrier's row}: the box draw first,
    // then, with the stamina for it, the before-fight record and the battle (a first fight
    // of barrier 105 or 206 is the tutorial battle 2 or 3).
    void onAttackInfo(const platform::Json& event);

    int64_t chapterID() const { return _chapter; }
    bool isBuilt() const { return _built; }
    struct Item {
        std::shared_ptr<c_LevelIcon> barrier;
        std::shared_ptr<c_LevelRewardIcon> box;
    };
    const std::vector<Item>& items() const { return _items; }
    const std::vector<std::shared_ptr<starPrizeBtn>>& starBoxes() const { return _starBoxes; }
    const std::shared_ptr<platform::ui::ScrollView>& map() const { return _map; }
    // The map's scroll position (the inner container's y).
    float mapPosition() const;
    std::shared_ptr<platform::Node> part(const char* name) const;
    // Hands a tap at `world` to every item of the map.
    void onMapTap(platform::Vec2 world);

private:
    void init();
    void buildMap();
    void obtainJump();

    std::shared_ptr<platform::Node> _root;
    std::unique_ptr<platform::Json> _params;
    int64_t _chapter = 0;
    std::optional<int64_t> _jumpBarrier;
    std::vector<std::shared_ptr<LevelData>> _barriers;
    std::vector<Item> _items;
    std::vector<std::shared_ptr<starPrizeBtn>> _starBoxes;
    std::shared_ptr<platform::ui::ScrollView> _map;
    std::shared_ptr<platform::Node> _openStarTip;
    bool _built = false;
    bool _leftByReturn = false;
    bool _slid = false;
};
