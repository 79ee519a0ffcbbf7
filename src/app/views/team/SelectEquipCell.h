#pragma once
// One row of the equipment picker: name and type in the quality colour, icon and frame,
// enhancement, the effect line, refine and fate marks, the stars, and, for a worn piece,
// who wears it with the select button greyed. Its select button reports the choice as
// "equipequip" with the piece's id. The relic row derives from it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/common/c_Base.h"

class BaseData;
class Equip;
class GearData;

class SelectEquipCell : public c_Base {
public:
    static constexpr const char* LAYOUT = "ccs/selectEquipCell.json";
    static constexpr const char* CLASS = "SelectEquipCell";
    static constexpr const char* kStarImage = "ui/public/public_051.png";
    static constexpr const char* kDisabledImage = "ui/public/public_047_disable.png";
    static constexpr float kStarScale = 0.3f, kStarSpacing = 20;
    static constexpr int kStarTag = 7711;
    static constexpr int kTextEnhance = 200009, kTextWearer = 102026, kTextRefine = 101142, kTextFate = 102025,
                         kTextSelect = 102027;

    // The layout bound to the class of that name; null when the layout is missing.
    static platform::ui::WidgetPtr create(const char* className = CLASS);
    static SelectEquipCell* of(const platform::Node* node);

    void setData(std::shared_ptr<Equip> equip);
    const std::shared_ptr<BaseData>& getRecord() const { return _record; }
    bool isWorn() const { return _owner > 0; }
    void btnClick();

    void onNodeEnter(platform::Node& node) override;
    void onNodeExit(platform::Node& node) override;

protected:
    // What a row shows, read from an equipment piece or a relic.
    struct Shown {
        int64_t id = 0, rowID = 0, quality = 0, enhance = 0, refine = 0, owner = 0, mark = 0, stars = 0;
        std::string name, code, typeName;
        std::optional<std::pair<int64_t, double>> effect1, effect2;  // effect type and value
    };
    // What a piece or a relic shows alike: its ids, row, levels, wearer and set mark, with
    // the name of its type.
    static Shown shownOf(const GearData& gear, std::string typeName);
    void show(std::shared_ptr<BaseData> record, const Shown& shown);
    virtual const char* eventName() const;
    virtual std::string guidePrefix() const { return "views.team.SelectEquipCell."; }
    // The effect value as the table of effect types writes it.
    static std::string effectText(int64_t type, double value);

private:
    std::shared_ptr<BaseData> _record;
    int64_t _id = 0, _rowID = 0, _owner = 0;
    bool _registered = false;
};
