#pragma once
// "l_itemDetaileCell": one titled section of an object's details (a pet's skills, fates,
// talents, potential or awakening; an equipment's or relic's attributes, growth and
// description), drawn from a record in one of a fixed set of styles. The cell grows
// upward with its content, so a vertical list of cells lays out by their content sizes.
//
// Short mode (the detail browser) lights nothing; full mode (the pet information view)
// lights the lines that apply to the pet now. A cell is filled once.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/common/c_Base.h"
#include "platform/core/Geometry.h"
#include "platform/core/Json.h"

class BaseData;

namespace platform::ui {
class Button;
}

class l_itemDetaileCell : public c_Base {
public:
    static constexpr float kBaseY = 45;
    static constexpr platform::Color3B kLineColour{255, 234, 202};
    static constexpr platform::Color3B kLitColour{0, 255, 0};
    static constexpr const char* kButtonNormal = "ui/public/public_147_up.png";
    static constexpr const char* kButtonPressed = "ui/public/public_148_over.png";
    static constexpr const char* kButtonDisabled = "ui/public/public_167_disable.png";

    struct Params {
        float lineWidth = 450;
        float fontSize = 20;
        std::optional<float> lineHeight;  // fontSize + 4 when not given
        float lineInterval = 3;
        float lineX = 15;
        std::optional<float> frameWidth;  // the layout's width when not given
        std::string bg;                   // a nine-slice frame in place of the layout's
        // The place of the pet in the list it was opened from (the information tip's
        // browsing), handed on to its development view.
        std::optional<int64_t> idex;
    };

    void init() override;
    void setParam(const platform::Json& params);

    // Fills the cell: true for "petSkill"; for the list styles whether a line was written;
    // nothing for the others.
    std::optional<bool> setItemDetaile(const std::shared_ptr<BaseData>& record, const std::string& style,
                                       bool full = false);
    std::optional<bool> setItemDetaile(const std::shared_ptr<BaseData>& record, const std::string& style, bool full,
                                       const platform::Json& params);
    void resetLayer(float extra = 0);
    // The pets' names joined as the language lists them.
    static std::string getMsg(const platform::Json& typeIDs);
    // A value of attribute type `type`: value / 100 with one decimal and "%" for a percent
    // type, else the value.
    static std::string attrValue(int64_t type, double value);

    float lineHeight() const { return _params.lineHeight.value_or(_params.fontSize + 4); }
    float frameWidth() const;
    // The lines written by the list and skill styles, in order.
    const std::vector<std::shared_ptr<platform::Node>>& lines() const { return _lines; }
    // The button to the pet's development of the potential and awake styles.
    std::shared_ptr<platform::ui::Button> developButton() const { return _developButton; }

private:
    void setDetaile(const std::string& text);
    bool setMulDetaile(bool full);
    void setSkillDetaile(bool full);
    void addDevelopButton(float y);
    void setBattlePetBaseDetaile();
    void setBattlePetSkillDetaile();
    void setBattlePetRefineDetaile();
    void addDivider(float y);
    std::shared_ptr<platform::Node> addPlainLabel(const std::string& value, float size, platform::Vec2 anchor,
                                                  platform::Vec2 at);
    std::shared_ptr<platform::Node> addLine(const std::string& text, float width, bool lit);

    std::shared_ptr<BaseData> _data;
    std::string _style;
    Params _params;
    std::vector<std::shared_ptr<platform::Node>> _lines;
    std::shared_ptr<platform::ui::Button> _developButton;
};
