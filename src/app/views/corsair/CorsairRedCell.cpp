#include "app/views/corsair/CorsairRedCell.h"

#include <nlohmann/json.hpp>
#include <string>

#include "config/ClientDB.h"
#include "config/Texts.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/fs/FileUtils.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {
const platform::Color4B kGrey(160, 160, 160, 255), kGreen(90, 220, 90, 255);
}  // namespace

std::shared_ptr<CorsairRedCell> CorsairRedCell::create(const Json& row, int64_t feats, bool taken,
                                                       std::function<void(int64_t)> take) {
    auto cell = std::make_shared<CorsairRedCell>();
    cell->_take = std::move(take);
    cell->init(row, feats, taken);
    return cell;
}

std::shared_ptr<platform::Node> CorsairRedCell::part(const char* name) const {
    return _root ? _root->findByName(name) : nullptr;
}

void CorsairRedCell::init(const Json& row, int64_t feats, bool taken) {
    setName("CorsairRedCell");
    _root = platform::ui::LayoutReader::load(kLayout);
    if (!_root) return;
    setContentSize(_root->getContentSize());
    setAnchorPoint(platform::Vec2(0, 0));
    addChild(_root);
    _id = JsonField::wholeOr(row, "id", 0);
    const int64_t need = JsonField::wholeOr(row, "needFeats", 0);
    auto set = [this](const char* name, const std::string& value) {
        if (auto label = std::dynamic_pointer_cast<platform::ui::Text>(part(name))) label->setString(value);
    };
    // Only the first object of the row is shown.
    const Json ids = row.value("objID", Json::array());
    const Json counts = row.value("objNum", Json::array());
    const int64_t objID = ids.is_array() && !ids.empty() ? JsonField::whole(ids[0]).value_or(0) : 0;
    const int64_t count = counts.is_array() && !counts.empty() ? JsonField::whole(counts[0]).value_or(0) : 0;
    if (g_uiHelper && objID) {
        if (auto path = g_uiHelper->getIconResByID(objID); path && platform::FileUtils::getInstance().isFileExist(*path))
            if (auto icon = std::dynamic_pointer_cast<platform::ui::ImageView>(part("imgIcon"))) icon->loadTexture(*path);
        const auto item = g_clientDB ? g_clientDB->getBaseDataByID(objID).first : std::nullopt;
        if (item) {
            set("lblName", texts::name(item->value("name", Json())));
            const auto c = UIHelper::getLabelColorByQuality(JsonField::wholeOr(*item, "quality", 0));
            if (auto label = std::dynamic_pointer_cast<platform::ui::Text>(part("lblName")))
                label->setTextColor(platform::Color4B(c.r, c.g, c.b, 255));
        }
    }
    set("lblCount", "x" + std::to_string(count));
    set("lblNeed", texts::get(kTextNeed, need));
    set("lblCaption", texts::get(kTextCaption));
    set("lblProgress", std::to_string(feats) + "/" + std::to_string(need));
    auto state = std::dynamic_pointer_cast<platform::ui::Text>(part("lblState"));
    auto button = std::dynamic_pointer_cast<platform::ui::Button>(part("btnTake"));
    if (button) {
        button->setTitleText(texts::get(kTextTake));
        button->addClickEventListener(whileAliveForLife([this](platform::ui::Widget*) { onTake(); }));
    }
    const bool reached = feats >= need;
    _takeable = reached && !taken;
    if (button) button->setVisible(_takeable);
    if (state) {
        state->setVisible(reached);
        state->setString(texts::get(taken ? kTextTaken : kTextReady));
        state->setTextColor(taken ? kGrey : kGreen);
    }
    setTouchEnabled(_takeable);
    addClickEventListener(whileAliveForLife([this](platform::ui::Widget*) { onTake(); }));
}

void CorsairRedCell::onTake() {
    if (_takeable && _take) _take(_id);
}
