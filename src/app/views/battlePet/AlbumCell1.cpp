#include "app/views/battlePet/AlbumCell1.h"

#include <nlohmann/json.hpp>

#include "app/views/battlePet/AlbumRules.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {
const platform::Color4B kComplete(154, 233, 0, 255), kIncomplete(228, 136, 46, 255);
const char* const kIcons[] = {"Image_2", "Image_3"};
constexpr int kLines = 6;
}  // namespace

std::shared_ptr<AlbumCell1> AlbumCell1::create() {
    auto cell = std::make_shared<AlbumCell1>();
    cell->_root = platform::ui::LayoutReader::load(kLayout);
    if (cell->_root) {
        cell->setContentSize(cell->_root->getContentSize());
        cell->_root->setAnchorPoint(platform::Vec2(0, 0));
        cell->addChild(cell->_root);
    }
    return cell;
}

std::shared_ptr<platform::Node> AlbumCell1::ui(const std::string& name) const {
    return _root ? _root->findByName(name) : nullptr;
}

void AlbumCell1::setData(const Json& setRow) {
    if (!_root) return;
    if (auto title = std::dynamic_pointer_cast<platform::ui::Text>(ui("Text_1"))) title->setString(texts::get(kTextTitle));
    auto name = std::dynamic_pointer_cast<platform::ui::Text>(ui("Text_3"));
    const bool placeholder = JsonField::wholeOr(setRow, "ID", JsonField::wholeOr(setRow, "id", 0)) < 0;
    for (int i = 1; i <= kLines; ++i)
        if (auto line = ui("Text_Attr_" + std::to_string(i))) line->setVisible(false);
    if (placeholder) {
        if (name) name->setString("???");
        for (const char* icon : kIcons)
            if (auto image = std::dynamic_pointer_cast<platform::ui::ImageView>(ui(icon))) {
                image->loadTexture(kPlaceholder);
                if (auto plate = image->findByName("Image_4")) plate->setVisible(false);
            }
        if (auto mark = ui("Image_9")) mark->setVisible(false);
        return;
    }
    if (name) name->setString(JsonField::textOr(setRow, "name", ""));
    const auto kinds = AlbumRules::kindsOf(setRow);
    bool complete = !kinds.empty();
    for (size_t i = 0; i < 2; ++i) {
        auto image = ui(kIcons[i]);
        if (!image) continue;
        // A set of fewer kinds than the card has pictures hides the pictures without a kind.
        image->setVisible(i < kinds.size());
        if (i >= kinds.size()) continue;
        AlbumRules::showKind(image, kinds[i]);
        complete = complete && AlbumRules::isCollected(kinds[i]);
        const auto row = g_clientDB ? g_clientDB->getBaseVoById("animal", Json(kinds[i])) : std::nullopt;
        if (auto label = std::dynamic_pointer_cast<platform::ui::Text>(image->findByName("Text_1_0")); label && row) {
            label->setString(JsonField::textOr(*row, "name", ""));
            label->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(JsonField::wholeOr(*row, "quality", 6))));
        }
    }
    if (auto mark = ui("Image_9")) mark->setVisible(complete);
    const auto lines = AlbumRules::cardLines(setRow);
    for (size_t i = 0; i < lines.size() && i < size_t(kLines); ++i)
        if (auto line = std::dynamic_pointer_cast<platform::ui::Text>(ui("Text_Attr_" + std::to_string(i + 1)))) {
            line->setVisible(true);
            line->setString(lines[i]);
            line->setTextColor(complete ? kComplete : kIncomplete);
        }
}
