#include "app/views/battlePet/AlbumCell2.h"

#include <nlohmann/json.hpp>

#include "app/views/battlePet/AlbumRules.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "engine/VerticalLabel.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {
const platform::Color4B kComplete(154, 233, 0, 255), kIncomplete(228, 136, 46, 255);
constexpr float kNameSize = 20;
}  // namespace

std::shared_ptr<AlbumCell2> AlbumCell2::create() {
    auto cell = std::make_shared<AlbumCell2>();
    cell->_root = platform::ui::LayoutReader::load(kLayout);
    if (cell->_root) {
        cell->setContentSize(cell->_root->getContentSize());
        cell->_root->setAnchorPoint(platform::Vec2(0, 0));
        cell->addChild(cell->_root);
    }
    return cell;
}

std::shared_ptr<platform::Node> AlbumCell2::ui(const std::string& name) const {
    return _root ? _root->findByName(name) : nullptr;
}

void AlbumCell2::setData(const Json& setRow) {
    if (!_root) return;
    if (auto title = std::dynamic_pointer_cast<platform::ui::Text>(ui("lbl4"))) title->setString(JsonField::textOr(setRow, "name", ""));
    if (auto caption = std::dynamic_pointer_cast<platform::ui::Text>(ui("lbl5"))) caption->setString(texts::get(kTextKinds));
    const auto kinds = AlbumRules::kindsOf(setRow);
    bool complete = !kinds.empty();
    for (size_t i = 0; i < size_t(kKinds); ++i) {
        const std::string n = std::to_string(i + 1);
        auto image = ui("img" + n);
        auto label = std::dynamic_pointer_cast<platform::ui::Text>(ui("lbl" + n));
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
        if (auto old = label->getChildByName("names")) old->removeFromParent();
        auto names = platform::Node::create();
        names->setName("names");
        label->addChild(names);
        VerticalLabel::CreateVerticalLabel(names, JsonField::textOr(*row, "name", ""), kNameSize,
                                           UIHelper::getLabelColorByQuality(JsonField::wholeOr(*row, "quality", 6)),
                                           {0, 0, 0, 255}, 1);
    }
    if (auto mark = ui("Image_9")) mark->setVisible(complete);
    if (auto effects = std::dynamic_pointer_cast<platform::ui::Text>(ui("lbl6"))) {
        std::string text;
        for (const auto& line : AlbumRules::cardLines(setRow)) text += (text.empty() ? "" : "\n") + line;
        effects->setString(text);
        effects->setTextColor(complete ? kComplete : kIncomplete);
    }
}
