/*
 * Draws one defender as a pet icon with a life bar and a percentage. init centres the layout on
 * the node's origin; setItemId then places the icon and chooses between two looks, one without a
 * bar for a defender who is down or whose full life is unknown, and one with the bar cut to the
 * life left.
 */
#include "app/views/mijing/c_MiJingIcon.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {
const platform::Color4B kDownColour(255, 78, 0, 255);
const platform::Color4B kLeftColour(240, 221, 188, 255);
}  // namespace

c_MiJingIcon::c_MiJingIcon() { setName("c_MiJingIcon"); }

void c_MiJingIcon::init() {
    if (!hasLayout()) return;
    // Shifts the layout back by half its size, for example to (-60, -70) for 120 by 140, so that
    // its middle falls on this node's origin.
    root()->setPosition(platform::Vec2(-root()->getContentSize().width / 2, -root()->getContentSize().height / 2));
}

Json c_MiJingIcon::setItemId(const Json& defender) {
    const int64_t typeID = JsonField::wholeOr(defender, "id", 0);
    // The previous icon is taken out first, or a second call would leave two on top of each other.
    if (_icon) _icon->removeFromParent();
    _icon = c_Base::createNode_ccs("c_Icon");
    if (_icon) {
        _icon->setScale(100.f / 152.f);
        // The common icon draws about its own origin: it stands in the middle of its panel,
        // over the life bar.
        if (auto holder = part("iconPanel")) {
            _icon->setPosition(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
            holder->addChild(_icon);
        }
        if (auto* view = c_Base::viewOf<c_Icon>(_icon.get())) view->setItemId(typeID, c_Icon::ShowNoName);
    }
    const Json* attr = JsonField::find(defender, "attr");
    const double left = JsonField::numberOr(attr, "hpValue", 0);
    const double full = JsonField::numberOr(attr, "sumHp", 0);
    auto label = part<platform::ui::Text>("lblHp");
    auto back = part("imgHpBg");
    auto fill = part("imgHp");
    // Life left is tested apart from full life: 0 left shows kTextDown and a grey icon, while 50
    // left of an unknown full life shows an empty label and a normal icon.
    if (left <= 0 || full <= 0) {
        // Down, or a defender whose full life is unknown: no bar, no fraction.
        if (label) {
            label->setString(left <= 0 ? texts::get(kTextDown) : "");
            label->setTextColor(kDownColour);
        }
        if (left <= 0 && _icon) _icon->setProgram(platform::Program::Grey, true);
        if (back) back->setVisible(false);
        if (fill) fill->setVisible(false);
    } else {
        // Life above the full value is held at 100%, and the percentage is rounded down: 299 of
        // 300 shows 99%, and 1 of 300 shows 0% though the defender still stands.
        const double f = std::min(1.0, left / full);
        if (label) {
            label->setString(std::to_string(static_cast<int64_t>(std::floor(f * 100))) + "%");
            label->setTextColor(kLeftColour);
        }
        if (fill) {
            const platform::Size own = fill->getContentSize();
            // Below a tenth the bar keeps its full content width and is squeezed by scale, so f =
            // 0.05 gives kBarWidth at scale 0.05. From a tenth up the content width itself is set,
            // so f = 0.5 gives half of kBarWidth.
            if (f < 0.1) {
                fill->setContentSize({kBarWidth, kBarHeight});
                fill->setScaleX(static_cast<float>(f));
            } else {
                fill->setContentSize({static_cast<float>(kBarWidth * f), own.height > 0 ? own.height : kBarHeight});
            }
        }
    }
    // The caller gets the pet's table row, or JSON null without a database or a matching row.
    return g_clientDB ? g_clientDB->getBaseVoById("pet", Json(typeID)).value_or(Json()) : Json();
}
