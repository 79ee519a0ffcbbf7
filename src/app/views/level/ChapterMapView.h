#pragma once
// What the campaign and the elite chapter views share (both on "ccs/mission/LevelView.json"
// and the map widgets): one chapter as a scrolling map of its barriers, each followed by
// its box when it has one, joined by lines, under the chapter's number, name and
// description, with the star row of the chapter's stars and its three star boxes, which
// slides in at the first build. The map opens centred on the next item to play, or at the
// position handed in with `flag` (the way back from another screen or a fight). Each view
// says which model it reads, its map tag, how it asks for a missing record, and what it
// adds: the campaign its big star award and tutorial names, the elite its pirate notice.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "managers/BarrierProgress.h"
#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class LevelData;
class c_LevelIcon;
class c_LevelRewardIcon;
class starPrizeBtn;

namespace platform::ui {
class ScrollView;
}  // namespace platform::ui

class ChapterMapView : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/mission/LevelView.json";
    static constexpr float kMapWidth = 640, kMapHeight = 600, kMapBottom = 128, kSlideSeconds = 0.3f;
    static constexpr int kTextTitle = 117013, kTextBack = 115032;

    struct Item {
        std::shared_ptr<c_LevelIcon> barrier;
        std::shared_ptr<c_LevelRewardIcon> box;
    };

    // The view's folder and name (what it records as the last view) and its map tag.
    ChapterMapView(const char* folder, const char* view, const char* mapTag);
    ~ChapterMapView() override;
    // Where to come back to: this chapter at its map's scroll, when the view leaves the city
    // for another screen (not for a battle, not before it was built).
    platform::Json wayBackRecord() const override;

    // The opening parameters ({chapterID}, {flag, chapterID, pos?}, {obwJumpParam}).
    void receive(const platform::Json& params);
    // Builds the view for the chapter asked for (the next barrier's when none).
    void build();
    // The star row from the model: the boxes, the count and the bar.
    void updateStarRow();
    virtual void onReturn() = 0;

    int64_t chapterID() const { return _chapter; }
    bool isBuilt() const { return _built; }
    const std::vector<Item>& items() const { return _items; }
    const std::vector<std::shared_ptr<starPrizeBtn>>& starBoxes() const { return _starBoxes; }
    const std::shared_ptr<platform::ui::ScrollView>& map() const { return _map; }
    // The map's scroll position (the inner container's y).
    float mapPosition() const;
    // Hands a tap at `world` to every item of the map.
    void onMapTap(platform::Vec2 world);

protected:
    // The model this view reads; null while there is none.
    virtual BarrierProgress* progress() const = 0;
    // Asks for the missing record; the reply's callback builds.
    virtual void fetchRecord() = 0;
    // A star box's tap.
    virtual void onStarBox(int index) = 0;
    // What a view adds once the star row is filled, and once the map stands.
    virtual void afterStarRow() {}
    virtual void afterMap() {}

    // Loads the layout, the star boxes and the return button.
    void init() override;
    // The star box tip of box `index`; `source` names the elite boxes ("" for none).
    void openStarTip(int index, const std::string& source);

    std::unique_ptr<platform::Json> _params;
    int64_t _chapter = 0;
    std::optional<int64_t> _jumpBarrier;
    std::optional<int64_t> _jumpIndex;  // the map item the obtain jump opened
    std::vector<std::shared_ptr<LevelData>> _barriers;
    std::vector<Item> _items;

private:
    const BarrierProgress::Chapter* chapterData(int64_t chapter) const;
    void buildMap();

    const char* _folder;
    const char* _viewName;
    const char* _mapTag;
    void obtainJump();

    std::vector<std::shared_ptr<starPrizeBtn>> _starBoxes;
    std::shared_ptr<platform::ui::ScrollView> _map;
    std::shared_ptr<platform::Node> _openStarTip;
    bool _built = false;
    bool _slid = false;
};
