#pragma once
// The relic picker: the relics of one type for a team pet's relic slot, the one worn
// there left out, in the equipment picker's frame without its switch. A row's select
// button sends "equipHoly"; the opener removes the picker once its request is answered.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/views/team/SelectEquipView.h"

class Holy;

class SelectHolyView : public SelectEquipView {
public:
    static constexpr int kTextTitle = 103001;

    SelectHolyView();
    const char* kind() const override { return "SelectHolyView"; }

    // Without a list the candidates are those of the relic manager.
    void setData(int64_t type, std::shared_ptr<Holy> currentHoly, std::shared_ptr<Pet> pet,
                 std::optional<std::vector<std::shared_ptr<Holy>>> list = std::nullopt);

protected:
    std::shared_ptr<platform::ui::Widget> makeCell(const std::shared_ptr<BaseData>& record) const override;
    const char* guideListName() const override { return "views.team.SelectHolyView.listView"; }
};
