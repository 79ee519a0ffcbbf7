#pragma once
// The equipment picker: the pieces of one equipment type for a team pet's slot, the one
// worn there left out. A switch above the list hides the pieces worn by team or standby
// pets; it is kept per role. The picker changes nothing: a row's select button sends
// "equipequip" and the opener removes the picker once its request is answered. The relic
// picker derives from it, without the switch.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/views/team/TeamPicker.h"

namespace platform::ui {
class Widget;
}

class BaseData;
class Equip;
class Pet;
class SourceListView;

class SelectEquipView : public TeamPicker {
public:
    static constexpr float kRowHeight = 160;
    static constexpr float kFooterHeight = 100;
    static constexpr const char* kStoreKey = "hideEquipType";
    static constexpr int kTextTitle = 102001, kTextSwitch = 104026;

    SelectEquipView();
    const char* kind() const override { return "SelectEquipView"; }

    // Without a list the candidates are those of the equipment manager.
    void setData(int64_t type, std::shared_ptr<Equip> currentEquip, std::shared_ptr<Pet> pet,
                 std::optional<std::vector<std::shared_ptr<Equip>>> list = std::nullopt);
    // The switch: flips, is stored for the role, shows the tick and reloads the list.
    void hideEquipBtnClick();
    bool isHideEquip() const { return ishideEquip; }

    const std::vector<std::shared_ptr<BaseData>>& list() const { return _list; }
    const std::shared_ptr<SourceListView>& listView() const { return _listView; }
    const std::shared_ptr<platform::ui::Widget>& hideButton() const { return _hideBtn; }
    const std::shared_ptr<platform::Node>& hideImage() const { return _hideImg; }

    void onEnter() override;
    void onExit() override;

protected:
    // The relic picker: its own title, no switch.
    SelectEquipView(int titleText, bool withSwitch);
    void setRecords(std::vector<std::shared_ptr<BaseData>> records);
    virtual std::shared_ptr<platform::ui::Widget> makeCell(const std::shared_ptr<BaseData>& record) const;
    virtual const char* guideListName() const { return "views.team.SelectEquipView.listView"; }

private:
    void removeOrkeepEquipCell();
    void fillRow(platform::ui::Widget& holder, int index);

    std::vector<std::shared_ptr<BaseData>> _list;
    std::vector<std::shared_ptr<BaseData>> _listCopy;
    bool ishideEquip = false;
    std::shared_ptr<SourceListView> _listView;
    std::shared_ptr<platform::ui::Widget> _hideBtn;
    std::shared_ptr<platform::Node> _hideImg;
};
