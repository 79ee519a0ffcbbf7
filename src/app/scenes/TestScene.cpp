/*
 * Builds a debug screen around a rich label, a list of numbers and a list of entries. The number
 * list mirrors `_numbers`: a change edits the vector first, then rebuilds or extends the items,
 * and fillVisibleItems fills those in view from the scroll position. The entry list is built once
 * in init from a table that belongs to no scene, so entries can be registered before a scene
 * exists and outlast it. The button actions work on the label and the list that init makes, so
 * init must come first.
 */
#include "app/scenes/TestScene.h"

#include <fmt/printf.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/components/RichLabel.h"
#include "launcher/LauncherConfig.h"
#include "managers/SceneManager.h"
#include "platform/audio/AudioEngine.h"
#include "platform/core/Log.h"
#include "platform/scene/LayerColor.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

namespace {
// The children of a filled item.
constexpr const char* kIconName = "icon";
// Doubles as the mark of a filled item: fillVisibleItems and isItemFilled look for this child, not
// for the icon, which may be absent.
constexpr const char* kNumberName = "number";

struct Entry {
    std::string name;
    TestScene::EntryMaker maker;
};
// A static inside a function is made on first use, so the table is ready even for a registration
// that runs while other static objects are still being set up.
std::vector<Entry>& entryTable() {
    static std::vector<Entry> table;
    return table;
}

// Only a debug build can reach the developers' scene.
#ifndef NDEBUG
const bool registered = [] {
    SceneManager::registerSceneClass(TestScene::NAME, [](const platform::Json& data) -> std::shared_ptr<platform::Scene> {
        return platform::ui::create<TestScene>();
    });
    return true;
}();
#endif
}  // namespace

TestScene::TestScene() { setName(NAME); }

void TestScene::registerEntry(const std::string& name, EntryMaker maker) {
    auto& table = entryTable();
    for (auto& entry : table)
        if (entry.name == name) {
            entry.maker = std::move(maker);
            return;
        }
    table.push_back({name, std::move(maker)});
}

std::vector<std::string> TestScene::entryNames() {
    std::vector<std::string> names;
    for (const auto& entry : entryTable()) names.push_back(entry.name);
    return names;
}

std::shared_ptr<platform::Node> TestScene::openEntry(const std::string& name) {
    EntryMaker maker;
    // registerEntry keeps names unique, so at most one entry matches and the loop needs no early
    // end.
    for (const auto& entry : entryTable())
        if (entry.name == name) maker = entry.maker;  // a copy: the maker may register more
    // An entry registered with an empty function ends here too, just like an unknown name.
    if (!maker) {
        platform::Log::warning("TestScene: no entry {}", name);
        return nullptr;
    }
    auto screen = maker();
    if (!screen) return nullptr;
    addChild(screen, kEntryZ);
    return screen;
}

platform::Json TestScene::getSceneData() const { return nullptr; }

int TestScene::emojiFrames(int) { return RichLabel::kMinEmojiFrames; }

// The scene data is not kept: the developers' scene starts the same way every time.
void TestScene::init() {
    auto& audio = platform::AudioEngine::current();
    audio.playBackgroundMusic(MUSIC, true);
    audio.pauseAll();  // nothing else plays while the scene is built

    RichLabel::Params params;
    params.fontSize = 22;
    params.fontColor = platform::Color3B(255, 255, 0);
    params.text = fmt::sprintf("1[emoji=%d frames=%d scale=0.5][/emoji]2", _emoji, emojiFrames(_emoji));
    _label = RichLabel::create(params);
    _label->setPosition(platform::Vec2(320, 480));
    addChild(_label);

    // Hides the namespace's `Entry` within init; this one pairs a button with a member function,
    // so one loop can wire all three buttons.
    struct Entry {
        const char* title;
        float x;
        void (TestScene::*action)();
    };
    for (const Entry& entry : {Entry{"Reset", 100, &TestScene::reset}, Entry{"Add", 300, &TestScene::addNumber},
                               Entry{"Remove", 500, &TestScene::removeNumber}}) {
        auto button = platform::ui::Button::create("ui/public/public_147_up.png", "ui/public/public_148_over.png");
        button->setTitleText(entry.title);
        button->setTitleFontSize(20);
        button->setName(entry.title);
        button->setPosition(platform::Vec2(entry.x, 50));
        addChild(button);
        button->addClickEventListener(
            whileAlive([this, action = entry.action](platform::ui::Widget*) { (this->*action)(); }));
    }
    buildList();
    buildEntries();
}

void TestScene::buildEntries() {
    const auto names = entryNames();
    // With nothing registered `entries()` stays null. An entry registered after this point gets no
    // button in this scene, though openEntry still finds it by name.
    if (names.empty()) return;
    _entries = platform::ui::ListView::create();
    _entries->setDirection(platform::ui::ScrollView::Direction::VERTICAL);
    _entries->setItemsMargin(10);
    // Each entry takes 60, its height and the margin of 10 set above, and the list stops growing
    // at 810 - 125 = 685. Three entries give 180 and eleven give 660; twelve would need 720, so
    // the list stays at 685 and scrolls. A change to the margin must be made in both places.
    const float height = std::min(kEntryTop - kListBottom,
                                  static_cast<float>(names.size()) * (kEntryHeight + 10));
    _entries->setContentSize(platform::Size(kEntryWidth, height));
    // Anchored at its top right corner, so a list with more entries grows downwards from a fixed
    // top edge.
    _entries->setAnchorPoint(platform::Vec2(1, 1));
    _entries->setPosition(
        platform::Vec2(kEntryRight, kEntryTop - static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT)));
    _entries->setName("entries");
    for (const auto& name : names) {
        // A plain panel under the title: the entries name screens, they need no art.
        auto button = platform::ui::Button::create();
        button->setScale9Enabled(true);
        button->setContentSize(platform::Size(kEntryWidth, kEntryHeight));
        button->addChild(platform::LayerColor::create(platform::Color4B(40, 40, 60, 255), kEntryWidth, kEntryHeight), -1);
        button->setTitleText(name);
        button->setTitleFontSize(20);
        button->setName(name);
        // The name is captured by value because the loop variable is gone by the time of a tap.
        // The maker is looked up at the tap, so one replaced in the meantime is the one used.
        button->addClickEventListener(whileAlive([this, name](platform::ui::Widget*) { openEntry(name); }));
        _entries->pushBackCustomItem(button);
    }
    addChild(_entries);  // over the number list, beside its items
}

void TestScene::buildList() {
    _list = platform::ui::ListView::create();
    _list->setDirection(platform::ui::ScrollView::Direction::VERTICAL);
    _list->setContentSize(platform::Size(kListWidth, kListHeight));
    _list->setPosition(
        platform::Vec2(0, kListBottom - static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT)));
    _list->setBackGroundColorType(platform::ui::Layout::BackGroundColorType::SOLID);
    _list->setBackGroundColor(platform::Color3B(255, 0, 0));
    _list->setBackGroundColorOpacity(128);
    _list->setName("list");
    _list->addEventListener(whileAlive(
        [this](platform::ui::ListView*, platform::ui::ListView::EventType, int index, platform::Vec2) { onItemTapped(index); }));
    // Scrolling is what fills the later items; without this listener only those in view after a
    // reload or an "Add" would get their content.
    _list->addEventListener(whileAlive([this](platform::ui::ScrollView*, platform::ui::ScrollView::EventType event) {
        if (event == platform::ui::ScrollView::EventType::SCROLLING) fillVisibleItems();
    }));
    addChild(_list, -1);  // behind the label and the buttons
    reloadList();
}

// Every item is made anew and empty, so items filled before lose their content until they are in
// view again. The jump comes before the filling, which reads the scroll position to decide what is
// in view.
void TestScene::reloadList() {
    _list->removeAllItems();
    for (size_t i = 0; i < _numbers.size(); ++i) {
        auto item = platform::ui::Layout::create();
        item->setContentSize(platform::Size(kItemSize, kItemSize));
        _list->pushBackCustomItem(item);
    }
    _list->jumpToTop();
    fillVisibleItems();
}

void TestScene::fillVisibleItems() {
    // The part of the inner container the list shows, in the container's own space.
    const float bottom = -_list->getInnerContainerPosition().y;
    // With the inner container at y -400 and a list 700 high, the part from 400 to 1100 shows. An
    // item from 330 to 440 reaches into it and is filled; one from 220 to 330 is not. An item that
    // only touches an edge counts as out of view.
    const float top = bottom + _list->getContentSize().height;
    const auto& items = _list->getItems();
    // Item i stands for number i, so both must be kept in the same order; the second bound guards
    // the lookup in `_numbers`.
    for (size_t i = 0; i < items.size() && i < _numbers.size(); ++i) {
        const platform::Rect box = items[i]->getBoundingBox();
        const bool inView = box.getMaxY() > bottom && box.getMinY() < top;
        if (inView && !items[i]->getChildByName(kNumberName)) fillItem(*items[i], _numbers[i]);
    }
}

void TestScene::fillItem(platform::ui::Widget& item, int number) {
    const platform::Vec2 centre(kItemSize / 2, kItemSize / 2);
    // The icon class comes from the toolkit; without it the item shows its number alone.
    if (auto icon = c_Base::createNode_ccs("c_Icon")) {
        icon->setName(kIconName);
        icon->setPosition(centre);
        item.addChild(icon);
    }
    auto label = platform::ui::Text::create();
    label->setFontSize(kNumberFontSize);
    label->setString(std::to_string(number));
    label->enableOutline(platform::Color4B(0, 0, 0, 255), 2);  // readable over the icon's art
    label->setName(kNumberName);
    label->setPosition(centre);
    item.addChild(label, 1);
}

bool TestScene::isItemFilled(int index) const {
    auto item = _list->getItem(index);
    return item && item->getChildByName(kNumberName);
}

void TestScene::onItemTapped(int index) {
    // The index must lie within `_numbers`, since erasing at any other position would be
    // undefined.
    if (index < 0 || static_cast<size_t>(index) >= _numbers.size()) return;
    _numbers.erase(_numbers.begin() + index);
    reloadList();
}

void TestScene::addNumber() {
    _numbers.push_back(kAddedNumber);
    // Six items take 660 of the 700 and are reloaded from the top; the seventh would make 770, so
    // from there on one item is appended and the items already filled keep their content.
    if (static_cast<float>(_numbers.size()) * kItemSize <= kListHeight) {
        reloadList();
        return;
    }
    auto item = platform::ui::Layout::create();
    item->setContentSize(platform::Size(kItemSize, kItemSize));
    _list->pushBackCustomItem(item);
    _list->jumpToBottom();
    fillVisibleItems();
}

void TestScene::removeNumber() {
    if (_numbers.empty()) return;
    _numbers.pop_back();
    reloadList();
}

void TestScene::reset() {
    // Starting from 16, presses give 17, 18, 1, 2 and so on; 0 is never used.
    _emoji = _emoji >= kLastEmoji ? 1 : _emoji + 1;
    _label->setLabelString(fmt::sprintf(
        "[fontColor=f75d85 fontSize=20]hello world[/fontColor][emoji=%d frames=%d scale=0.5][/emoji]", _emoji,
        emojiFrames(_emoji)));
}
