#include "app/views/battlePet/AlbumCell1.h"

#include <nlohmann/json.hpp>

#include "app/views/battlePet/AlbumRules.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {
const platform::Color4B kComplete(154, 233, 0, 255), kIncomplete(228, 136, 46, 255);
const char* const kIcons[] = {"Image_2", "Image_3"};
constexpr int kLines = 6;
}  // namespace

void AlbumCell1::init() {
    // The anchor in the lower left corner makes the card's position that corner.
    if (hasLayout()) root()->setAnchorPoint(platform::Vec2(0, 0));
}

void AlbumCell1::setData(const Json& setRow) {
    if (!hasLayout()) return;
    setText("Text_1", texts::get(kTextTitle));
    auto name = part<platform::ui::Text>("Text_3");
    // The id may stand under "ID" or "id"; with neither it counts as 0, an ordinary set.
    const bool placeholder = JsonField::wholeOr(setRow, "ID", JsonField::wholeOr(setRow, "id", 0)) < 0;
    // All lines are hidden first, as only those with an effect are shown again below.
    for (int i = 1; i <= kLines; ++i)
        show("Text_Attr_" + std::to_string(i), false);
    if (placeholder) {
        if (name) name->setString("???");
        for (const char* icon : kIcons)
            if (auto image = part<platform::ui::ImageView>(icon)) {
                image->loadTexture(kPlaceholder);
                if (auto plate = platform::ui::findPart<platform::Node>(image, "Image_4", kind())) plate->setVisible(false);
            }
        show("Image_9", false);
        return;
    }
    if (name) name->setString(JsonField::textOr(setRow, "name", ""));
    const auto kinds = AlbumRules::kindsOf(setRow);
    // A set without kinds never counts as complete.
    bool complete = !kinds.empty();
    for (size_t i = 0; i < 2; ++i) {
        auto image = part(kIcons[i]);
        if (!image) continue;
        // A set of fewer kinds than the card has pictures hides the pictures without a kind.
        image->setVisible(i < kinds.size());
        if (i >= kinds.size()) continue;
        AlbumRules::showKind(image, kinds[i]);
        complete = complete && AlbumRules::isCollected(kinds[i]);
        const auto row = g_clientDB ? g_clientDB->getBaseVoById("animal", Json(kinds[i])) : std::nullopt;
        if (auto label = platform::ui::findPart<platform::ui::Text>(image, "Text_1_0", kind()); label && row) {
            label->setString(JsonField::textOr(*row, "name", ""));
            label->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(JsonField::wholeOr(*row, "quality", 6))));
        }
    }
    // This has to follow the loop, which may still turn complete to false.
    show("Image_9", complete);
    const auto lines = AlbumRules::cardLines(setRow);
    // Effects past the sixth have no label and are left out.
    for (size_t i = 0; i < lines.size() && i < size_t(kLines); ++i)
        if (auto line = part<platform::ui::Text>("Text_Attr_" + std::to_string(i + 1))) {
            line->setVisible(true);
            line->setString(lines[i]);
            line->setTextColor(complete ? kComplete : kIncomplete);
        }
}
