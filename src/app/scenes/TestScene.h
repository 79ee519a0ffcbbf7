#pragma once
// The developers' test scene, reached from the own-account login's demo button in a debug
// build: a rich label whose emoji the "Reset" button moves on, and a list of numbers that
// "Add" and "Remove" change. It keeps no scene data and is silent: its music starts and
// pauses at once.
//
// The list tries out the platform's list on demand: every number has an item from the
// start, but an item gets its icon and number only once it scrolls into view. A tap on an
// item takes its number out.
//
// Beside the list stand the developers' entries: screens that no flow of the game opens,
// and ways to open live ones on made-up data. They are made by the layers above, which
// register them by name (`registerEntry`); each shows as a button of the entry list, and a
// tap opens its screen over the scene.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "managers/SceneDataSource.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Screen.h"

class RichLabel;
namespace platform::ui {
class ListView;
class Widget;
}  // namespace platform::ui

class TestScene : public platform::ui::Screen<platform::Scene>, public SceneDataSource {
public:
    static constexpr const char* NAME = "TestScene";
    static constexpr int kLastEmoji = 18;
    static constexpr const char* MUSIC = "audio/BGM_ story_sound.mp3";
    static constexpr float kListWidth = 640;
    static constexpr float kListHeight = 700;
    static constexpr float kListBottom = 125;  // less the screen's extra height
    static constexpr float kItemSize = 110;
    static constexpr int kAddedNumber = 11;
    static constexpr float kNumberFontSize = 34;
    static constexpr float kEntryWidth = 210;
    static constexpr float kEntryHeight = 50;
    static constexpr float kEntryRight = 630;
    static constexpr float kEntryTop = 810;  // less the screen's extra height
    static constexpr int kEntryZ = 100;     // an entry's screen stands over everything

    // Makes the screen of an entry; null when it cannot be made.
    using EntryMaker = std::function<std::shared_ptr<platform::Node>()>;
    // Adds an entry, or replaces the maker of one of that name; entries keep the order in
    // which they were first registered.
    static void registerEntry(const std::string& name, EntryMaker maker);
    static std::vector<std::string> entryNames();

    TestScene();
    platform::Json getSceneData() const override;  // null: nothing to pass on

    // Moves the emoji on by one, from the last back to the first, and shows the greeting.
    void reset();
    int emoji() const { return _emoji; }
    const std::shared_ptr<RichLabel>& label() const { return _label; }

    // "Add": appends the number and reloads the list, or once the items are taller than
    // the list, adds its item alone and scrolls to the bottom, where it shows.
    void addNumber();
    // "Remove": drops the last number, if any, and reloads the list.
    void removeNumber();
    const std::vector<int>& numbers() const { return _numbers; }
    const std::shared_ptr<platform::ui::ListView>& list() const { return _list; }
    // Whether the item at that index has been given its icon and number.
    bool isItemFilled(int index) const;

    // Opens the named entry's screen over the scene and returns it; a name no layer
    // registered, or a maker that gives nothing, opens nothing.
    std::shared_ptr<platform::Node> openEntry(const std::string& name);
    const std::shared_ptr<platform::ui::ListView>& entries() const { return _entries; }

private:
    void init() override;
    void buildList();
    void buildEntries();
    void reloadList();
    // Gives every item in view, not yet filled, its icon and number.
    void fillVisibleItems();
    void fillItem(platform::ui::Widget& item, int number);
    void onItemTapped(int index);
    // The chat's emoji table is not loaded in this scene; each emoji shows one frame.
    static int emojiFrames(int emoji);

    int _emoji = 16;
    std::shared_ptr<RichLabel> _label;
    std::vector<int> _numbers{1, 2};
    std::shared_ptr<platform::ui::ListView> _list;
    std::shared_ptr<platform::ui::ListView> _entries;
};
