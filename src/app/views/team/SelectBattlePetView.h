#pragma once
// The battle pet picker: the battle pets for the formation's battle-pet slot or a
// pet's mascot slot, strongest first. With the kind filter (`isNotDep`) a battle pet of a
// kind another battle pet wears as a mascot is not offered, unless that kind is the one
// of the mascot being replaced (`pet`). A switch, kept per role, lists only idle battle
// pets (the default) or all. A choice closes the picker and then goes to the opener's
// callback; the city footer is hidden while the picker stands.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/views/team/TeamPicker.h"

namespace platform::ui {
class Widget;
class Text;
}  // namespace platform::ui

class BattlePet;
class SourceListView;

class SelectBattlePetView : public TeamPicker {
public:
    static constexpr float kRowHeight = 160;
    static constexpr const char* kStoreKey = "hideBattlePetType";
    static constexpr int kTextTitle = 101027, kTextSwitch = 101073;
    using Callback = std::function<void(const std::shared_ptr<BattlePet>&)>;

    explicit SelectBattlePetView(bool isNotDep = false, std::shared_ptr<BattlePet> pet = nullptr);
    const char* kind() const override { return "SelectBattlePetView"; }

    void setSelectedCallback(Callback callback) { selectedCallback = std::move(callback); }
    // Rebuilds the rows from the battle pet manager; a derived list may replace it.
    virtual void updateListView();
    // The switch: flips, is stored for the role, shows the tick while only idle battle
    // pets are listed, and rebuilds the list.
    void hideBtnClick();
    // Closes the picker, then hands the choice on.
    void onSlectedCallback(const std::shared_ptr<BattlePet>& battlePet);
    void closeBtnClick() override;

    const std::vector<std::shared_ptr<BattlePet>>& listData() const { return _listData; }
    const std::shared_ptr<SourceListView>& listView() const { return listview; }
    const std::shared_ptr<platform::ui::Widget>& getHideBtn() const { return hideBtn; }
    const std::shared_ptr<platform::Node>& getHideImg() const { return hideImg; }

protected:
    // Fills a row; a reused row keeps its cell and fills it again.
    virtual void sourceDelegate(platform::ui::Widget& holder, int index, bool reused);

    bool isNotDep = false;
    std::shared_ptr<BattlePet> pet;
    bool isHideType = false;
    std::vector<std::shared_ptr<BattlePet>> _listData;
    Callback selectedCallback;
    bool _percentFooterShow = false;
    std::shared_ptr<SourceListView> listview;
    std::shared_ptr<platform::ui::Widget> hideBtn;
    std::shared_ptr<platform::Node> hideImg;
    std::shared_ptr<platform::ui::Text> hideLab;

private:
    void showFooterAgain();
};
