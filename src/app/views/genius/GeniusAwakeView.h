#pragma once
// Tab 5 of the development frame: the awakening of one pet. It shows the pet with its
// stars and the step within the star, the next step's four awake item slots in their
// states (worn, owned, composable, missing), the pills and copies it consumes and its
// gold, and sends the wear and awaken requests. A step that completes a star opens the
// whole-star dialog; any other shows the summed bonuses of the step's items.
//
// From the awakening reply until its effect ends the scene takes no touches; a switch held
// by the tab gives them back at the effect's end, at once when the effect cannot be made,
// after a timeout, and when the tab leaves the stage. At the cap the needs and the slot
// row are hidden (the row emptied), so a switch from a pet below its cap shows no old
// slots.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/scene/SceneTouchSwitch.h"
#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class AwakeItem;
class Pet;
class c_AwakeItem;

namespace platform::ui {
class Text;
}

class GeniusAwakeView : public platform::ui::Screen<platform::Node> {
public:
    // Loaded by init without taking its size.
    static constexpr const char* kLayout = "ccs/genius/GeniusAwakeView.json";
    static constexpr bool kSizeToLayout = false;
    static constexpr const char* kHighlight = "eft_ui_210";
    static constexpr const char* kAwakeEffect = "eft_ui_95";
    static constexpr float kSlotStep = 125;
    static constexpr float kPillsLeftX = 160, kPillsMiddleX = 320;
    static constexpr double kTouchTimeout = 4.0;
    static constexpr int kPreviewRows = 5;
    static constexpr int kStarText = 101201, kEquipText = 101198, kItemText = 101197, kMaxText = 101199,
                         kAwakeText = 101200, kNeedLevelText = 101202, kForeseeText = 101203, kLowLevelText = 101204,
                         kNotWornText = 101102, kShortText = 101103, kAwakenedText = 101205,
                         kShopText = 199531, kPreviewText = 199532;

    // new(pet, addition, source, idex); only the pet and the index are used.
    GeniusAwakeView(std::shared_ptr<Pet> pet, int64_t idex);
    ~GeniusAwakeView() override;
    const char* kind() const override { return "GeniusAwakeView"; }
    static void registerTab();

    void onEnter() override;
    void onExit() override;

    void updateView(const std::shared_ptr<Pet>& pet = nullptr);
    void onAwakeClicked();
    void onWearClicked(const std::shared_ptr<AwakeItem>& item);
    void onPreviewClicked();
    void changePetLeft();
    void changePetRight();
    // The rows the preview lists: the next levels up to five, never the one that reaches
    // the cap.
    std::vector<platform::Json> previewRows() const;
    // The state of a slot of the next step.
    int slotState(int64_t id) const;

    const std::shared_ptr<Pet>& getData() const { return _data; }
    int64_t getIdex() const { return _idex; }
    const std::vector<c_AwakeItem*> slots() const;
    bool hasHighlight() const { return static_cast<bool>(_btnAwakeEft.lock()); }
    bool touchesOff() const { return _touchSwitch.isOff(); }
    std::string text(const std::string& name) const;
    // The rising lines shown last (for the screen's readers).
    const std::vector<std::string>& lastLines() const { return _lastLines; }

private:
    void init() override;
    void onWearRsp();
    void onAwakeRsp();
    void showAwakeTips();
    void showAttriTips(const std::vector<std::pair<std::string, platform::Color3B>>& lines);
    void switchTo(int64_t idex);
    void closeFrame();
    void fly();

    std::shared_ptr<Pet> _data;
    int64_t _idex = 0;
    int64_t wakeMaxLevel = 0;
    std::vector<std::weak_ptr<platform::Node>> iconList;
    std::shared_ptr<AwakeItem> wearItemData;
    std::weak_ptr<platform::Node> _btnAwakeEft;
    SceneTouchSwitch _touchSwitch;
    std::vector<std::string> _lastLines;
    bool _flown = false;
};
