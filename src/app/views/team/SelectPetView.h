#pragma once
// The pet picker: the candidates for one slot of the player's team, best first. It
// changes nothing itself; a row's select button sends "teamPetAdd" and the opener sends
// the request and removes the picker once it is answered. Over the team screen the list
// stops above the city footer; over the full-screen formation dialog (`fill`) it reaches
// the bottom of the screen. While it stands, the city's currency header "header1" lies
// inside it, so the header leaves with the picker.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/views/team/TeamPicker.h"

namespace platform::ui {
class Widget;
}

class Pet;
class PickerOpener;
class SourceListView;

class SelectPetView : public TeamPicker {
public:
    static constexpr int kTextTitle = 101026;
    static constexpr float kRowHeight = 150;
    static constexpr float kFooterHeight = 100;

    explicit SelectPetView(bool fill = false);
    const char* kind() const override { return "SelectPetView"; }

    // Without a list the candidates are those of the pet manager for the old pet.
    void setData(std::shared_ptr<Pet> oldPet, int posType, std::optional<int64_t> posIndex,
                 std::optional<std::vector<std::shared_ptr<Pet>>> list = std::nullopt);
    void setOpener(std::weak_ptr<PickerOpener> opener) { _opener = std::move(opener); }
    void closeBtnClick() override;

    const std::vector<std::shared_ptr<Pet>>& list() const { return _list; }
    const std::shared_ptr<SourceListView>& listView() const { return _listView; }
    bool isFillView() const { return _isFillView; }

    void onEnter() override;
    void onExit() override;

private:
    void fillRow(platform::ui::Widget& holder, int index);

    std::vector<std::shared_ptr<Pet>> _list;
    int _posType = 0;
    std::optional<int64_t> _posIndex;
    std::shared_ptr<Pet> oldPet;
    bool _isFillView = false;
    std::weak_ptr<PickerOpener> _opener;
    std::shared_ptr<SourceListView> _listView;
};
