#pragma once
// The mine's pet choice, view "MineBaseSelectPet" (system 4030): the pets that may dig
// (the mine manager's order: free ones first), each a selectable pet cell whose select
// button is enabled only for a free pet, with its soul stones and a digging mark. A choice
// goes back to the site view (4020) with that pet; the return button goes back with the
// pet chosen before, or none.
#include <memory>
#include <vector>

#include "app/common/PanelBaseView.h"
#include "platform/core/Json.h"
#include "platform/ui/Screen.h"

class Pet;
class SourceListView;

class MineBaseSelectPet : public platform::ui::Screen<PanelBaseView> {
public:
    static constexpr const char* FOLDER = "mineBase";
    static constexpr const char* VIEW = "MineBaseSelectPet";
    static constexpr const char* kBackground = "bg/public_168.png";
    static constexpr const char* kDiggingMark = "ui/mineBase/Mining_icon_003.png";
    static constexpr int64_t kSiteSystem = 4020;
    static constexpr float kItemWidth = 620, kItemHeight = 180, kListHeight = 700;
    static constexpr int kTextTitle = 101026, kTextSelect = 110053, kTextStones = 121072;

    MineBaseSelectPet();
    const char* kind() const override { return "MineBaseSelectPet"; }

    void receive(const platform::Json& data);
    void pick(size_t index);
    void closeBtnClick() override;

    const std::vector<std::shared_ptr<Pet>>& list() const { return _list; }
    const std::shared_ptr<SourceListView>& listView() const { return _listView; }

private:
    void init() override;
    // The site view's parameters with that pet chosen (null: none).
    platform::Json backData(const platform::Json& pet) const;

    std::unique_ptr<platform::Json> _received;
    std::vector<std::shared_ptr<Pet>> _list;
    std::shared_ptr<SourceListView> _listView;
};
