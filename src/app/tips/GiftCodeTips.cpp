/*
 * Shows one item with its count under a title and a text, and closes on a tap. The opener
 * registered by installOpener turns the tip arguments into constructor arguments, and the
 * constructor does the rest, so a tip is filled once and has no later setter.
 */
#include "app/tips/GiftCodeTips.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/utility/lazy.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

void GiftCodeTips::installOpener() {
    TipManager::setOpener(NAME, [](const TipManager::TipArgs& args) -> std::shared_ptr<platform::Node> {
        return std::make_shared<GiftCodeTips>(args.title, args.text, args.arg("itemID"), args.arg("count"));
    });
}

GiftCodeTips::GiftCodeTips(const std::string& title, const std::string& description, const Json& itemID,
                           const Json& count) {
    setName(NAME);
    auto content = loadContent(kLayout);
    if (!content) return;
    // A touch that begins on the dialog closes it when it ends; the mask keeps the others.
    content->setTouchEnabled(true);
    content->addTouchEventListener(whileAlive([this](platform::ui::Widget*, TouchType type) {
        if (type == TouchType::ENDED) hide();
    }));
    setText("lblTitle", title);
    setText("lblDesc", description);
    if (auto holder = part("icon")) {
        // The icon view has to be put into the holder before viewOf can find it there.
        c_Base::createNodeFromNode_ccs(holder, "c_Icon");
        if (auto* icon = c_Base::viewOf<c_Icon>(holder.get())) {
            // Both values come unchecked from the opener's data; an id that is not a whole number,
            // or a count that is not a number, becomes 0.
            icon->setItemId(JsonField::whole(itemID).value_or(0), c_Icon::ShowOnlyNameBottom);
            icon->setCount(JsonField::number(count).value_or(0));
        }
    }
    if (auto mark = part("continue"))
        if (auto bg = mark->findByName("bg")) lazy::fadeEver(bg);
}
