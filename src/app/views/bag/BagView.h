#pragma once
// The bag, view "BagView" of folder "bag" (system 800), opened by the footer's fifth
// button with {selViewIndex}: tab 1 the items (the system's first name, open from level
// 1), tab 2 the awake items (open from the control `wake_need_level`), each a BagList
// filled anew on every reply that changed the bag. A row's id reaches onItemClicked:
// the one-key open for the one-key button, the break-up dialog for an awake item, and
// otherwise what the item's `buttonType` names (open a box or package, drink a potion, or
// go to the screen that uses it). The bag is the tutorial's "views.bag.BagView" while on
// the stage and remembers its tab for the way back from a screen it opened.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/common/BaseListView.h"
#include "platform/core/Json.h"
#include "platform/ui/Screen.h"

class BagList;
class BaseData;

namespace platform::ui {
class Button;
}  // namespace platform::ui

class BagView : public platform::ui::Screen<BaseListView> {
public:
    static constexpr const char* FOLDER = "bag";
    static constexpr const char* VIEW = "BagView";
    static constexpr const char* kGuideName = "views.bag.BagView";
    static constexpr const char* kBackground = "bg/public_168.png";
    static constexpr const char* kChargeImage = "ui/bag/bag_charge.png";
    static constexpr const char* kHandBookImage = "ui/bag/bag_handbook.png";
    static constexpr int kTabs = 2;
    static constexpr int kTextTabs[kTabs] = {105001, 105003};
    static constexpr int kTextLowLevel = 105040;
    static constexpr int64_t kUsePotion = 4;  // the count chooser's use form
    static constexpr float kListTop = 815, kListBottom = 115;

    // The message of a potion drunk, by its `itemType` (the energies are the item manager's).
    struct PotionUsed {
        int64_t itemType;
        int done;
    };
    static constexpr PotionUsed kPotionsUsed[] = {{4, 105041}, {5, 105042}, {13, 105043}};

    static std::shared_ptr<BagView> create();
    BagView(const std::vector<std::string>& labels, Options options);
    ~BagView() override;
    const char* kind() const override { return VIEW; }
    void onEnter() override;
    void onExit() override;
    platform::Json wayBackRecord() const override;

    void receive(const platform::Json& data);
    void showListByType(int tab) override;
    void refresh();
    void onItemClicked(int64_t id, int64_t quick);

    // The opening flows, each after the room check.
    void openBox(const std::shared_ptr<BaseData>& record);
    void oneKeyOpen(int64_t id);
    void usePotion(const std::shared_ptr<BaseData>& record);
    // How many potions of `effect` fit below the cap; nothing when the potion cannot be
    // drunk (full, or an effect that restores nothing).
    static int64_t usableCount(int64_t cap, int64_t current, int64_t effect, int64_t owned);

    const std::shared_ptr<BagList>& list() const { return _list; }
    const std::shared_ptr<platform::ui::Button>& handBookButton() const { return _handBook; }
    const std::shared_ptr<platform::ui::Button>& chargeButton() const { return _charge; }

private:
    void init() override;
    void updateTabStates();
    void goByButtonType(const platform::Json& row);
    void openOneKeyDialog(const std::shared_ptr<BaseData>& record, int64_t choose, int64_t count);

    std::shared_ptr<BagList> _list;
    std::shared_ptr<platform::ui::Button> _handBook, _charge;
    bool _shown[kTabs] = {false, false};
};
