/*
 * Rebuilds a holder's content from a pet row: a frame chosen by quality, the pet's icon when a
 * resource is found for its code, and the name. It keeps no state, so dialogs can fill the same
 * holder again.
 */
#include "app/views/transform/TransformIcon.h"

#include <nlohmann/json.hpp>

#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

void TransformIcon::fill(const std::shared_ptr<platform::Node>& holder, const Json& row) {
    if (!holder) return;
    // Clearing first keeps a repeated fill from stacking a second icon and name on the old ones.
    holder->removeAllChildren();
    // A row without a quality counts as 6, for the frame as well as the name colour.
    const int64_t quality = JsonField::wholeOr(row, "quality", 6);
    auto frame = platform::Sprite::create(UIHelper::getIconBgResByQuality(quality));
    holder->addChild(frame);
    if (auto res = UIHelper::getIconResByCode(JsonField::textOr(row, "code1", ""), 2)) {
        auto icon = platform::Sprite::create(*res);
        icon->setName("icon");
        holder->addChild(icon, 1);
    }
    auto name = platform::ui::Text::create(JsonField::textOr(row, "name", ""), "Arial", 20);
    name->setName("name");
    name->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(quality)));
    name->enableOutline({0, 0, 0, 255}, 1);
    name->setPositionY(-kNameGap);
    holder->addChild(name, 1);
}
