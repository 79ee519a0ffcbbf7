/*
 * Fills one carousel card from a pet row: `code1` picks the picture, `name` the caption and
 * `quality` its colour. A part the layout lacks is skipped and the other is still filled.
 */
#include "app/common/c_callTipPet.h"

#include <nlohmann/json.hpp>

#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/fs/FileUtils.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

void c_callTipPet::setData(const platform::Json& petRow) {
    using platform::JsonField;
    if (auto card = part<platform::ui::ImageView>("petSprite")) {
        const std::string file = "pet/comCard/" + JsonField::textOr(petRow, "code1", "") + "_c.png";
        // The file is looked for first, so a pet without card art gets the fallback card.
        card->loadTexture(platform::FileUtils::getInstance().isFileExist(file) ? file : FALLBACK_CARD);
        card->setScale(0.75f);
    }
    if (auto name = part<platform::ui::Text>("petName")) {
        name->setString(JsonField::textOr(petRow, "name", ""));
        // A row without `quality` is coloured as quality 4.
        const auto colour = UIHelper::getLabelColorByQuality(UIHelper::Quality::fromJson(petRow.value("quality", platform::Json(4))));
        name->setTextColor(platform::Color4B(colour.r, colour.g, colour.b, 255));
        name->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
    }
}
