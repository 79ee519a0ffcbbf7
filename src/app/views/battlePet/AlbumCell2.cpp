/*
 * Fills one album card from a set row: each slot takes a kind's picture and its downward name, and
 * the effect lines are coloured by whether the set is complete. AlbumRules decides which kinds
 * count as collected and how a picture reacts to a tap, while the card places the results in the
 * parts named img1 to img3 and lbl1 to lbl3.
 */
#include "app/views/battlePet/AlbumCell2.h"

#include <nlohmann/json.hpp>

#include "app/views/battlePet/AlbumRules.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "engine/VerticalLabel.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {
const platform::Color4B kComplete(154, 233, 0, 255), kIncomplete(228, 136, 46, 255);
constexpr float kNameSize = 20;
}  // namespace

void AlbumCell2::init() {
    if (hasLayout()) root()->setAnchorPoint(platform::Vec2(0, 0));
}

void AlbumCell2::setData(const Json& setRow) {
    if (!hasLayout()) return;
    setText("lbl4", JsonField::textOr(setRow, "name", ""));
    setText("lbl5", texts::get(kTextKinds));
    const auto kinds = AlbumRules::kindsOf(setRow);
    // A set without kinds starts as false and stays so, because the loop can only turn the flag
    // off.
    bool complete = !kinds.empty();
    for (size_t i = 0; i < size_t(kKinds); ++i) {
        const std::string n = std::to_string(i + 1);
        auto image = part("img" + n);
        auto label = part<platform::ui::Text>("lbl" + n);
        const bool has = i < kinds.size();
        if (image) image->setVisible(has);
        if (label) label->setVisible(has);
        if (!has) continue;
        AlbumRules::showKind(image, kinds[i]);
        complete = complete && AlbumRules::isCollected(kinds[i]);
        const auto row = g_clientDB ? g_clientDB->getBaseVoById("animal", Json(kinds[i])) : std::nullopt;
        if (!label || !row) continue;
        // The name, written downwards, replaces the label's own text.
        label->setString("");
        // Without this, a second setData on the same card would draw the new name over the old
        // one.
        if (auto old = label->getChildByName("names")) old->removeFromParent();
        auto names = platform::Node::create();
        names->setName("names");
        label->addChild(names);
        VerticalLabel::CreateVerticalLabel(names, JsonField::textOr(*row, "name", ""), kNameSize,
                                           UIHelper::getLabelColorByQuality(JsonField::wholeOr(*row, "quality", 6)),
                                           {0, 0, 0, 255}, 1);
    }
    show("Image_9", complete);
    if (auto effects = part<platform::ui::Text>("lbl6")) {
        std::string text;
        // The break goes before each line but the first. A line holds at least its plus sign, so
        // an empty text can only mean the first one.
        for (const auto& line : AlbumRules::cardLines(setRow)) text += (text.empty() ? "" : "\n") + line;
        effects->setString(text);
        effects->setTextColor(complete ? kComplete : kIncomplete);
    }
}
