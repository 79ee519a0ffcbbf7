#pragma once
// One row of the relic picker: the equipment row on the same layout, with the relic's
// type name, no stars, and a second effect line when the relic has a second effect of a
// value other than 0. Its select button reports the choice as "equipHoly".
#include <memory>
#include <string>

#include "app/views/team/SelectEquipCell.h"

class Holy;

class SelectHolyCell : public SelectEquipCell {
public:
    static constexpr const char* CLASS = "SelectHolyCell";

    static platform::ui::WidgetPtr create() { return SelectEquipCell::create(CLASS); }
    static SelectHolyCell* of(const platform::Node* node) { return c_Base::viewOf<SelectHolyCell>(node); }
    void setData(std::shared_ptr<Holy> holy);

protected:
    const char* eventName() const override;
    std::string guidePrefix() const override { return "views.team.SelectHolyCell."; }
};
