/*
 * Builds a feat-reward row in init from the values the constructor stored. The feats, the need and
 * the taken flag settle one value, _takeable, which drives the button, the row's touch state and
 * whether onTake passes the id on. The cell claims nothing itself: the listener given at
 * construction receives the id.
 */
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
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {
const platform::Color4B kGrey(160, 160, 160, 255), kGreen(90, 220, 90, 255);
}  // namespace

// The row is copied, so the caller's Json need not outlive the cell.
CorsairRedCell::CorsairRedCell(const Json& row, int64_t feats, bool taken, std::function<void(int64_t)> take)
    : _row(std::make_unique<Json>(row)), _feats(feats), _taken(taken), _take(std::move(take)) {
    setName("CorsairRedCell");
}

CorsairRedCell::~CorsairRedCell() = default;

void CorsairRedCell::init() {
    const Json& row = *_row;
    const int64_t feats = _feats;
    const bool taken = _taken;
    if (!hasLayout()) return;
    setAnchorPoint(platform::Vec2(0, 0));
    // Without a layout the id stays 0 and the row is not takeable, so onTake does nothing.
    _id = JsonField::wholeOr(row, "id", 0);
    const int64_t need = JsonField::wholeOr(row, "needFeats", 0);
    // Only the first object of the row is shown.
    const Json ids = row.value("objID", Json::array());
    const Json counts = row.value("objNum", Json::array());
    // A missing, empty or non-numeric list gives 0: object 0 leaves icon and name untouched, and a
    // count of 0 reads "x0".
    const int64_t objID = ids.is_array() && !ids.empty() ? JsonField::whole(ids[0]).value_or(0) : 0;
    const int64_t count = counts.is_array() && !counts.empty() ? JsonField::whole(counts[0]).value_or(0) : 0;
    if (g_uiHelper && objID) {
        if (auto path = g_uiHelper->getIconResByID(objID); path && platform::FileUtils::getInstance().isFileExist(*path))
            if (auto icon = part<platform::ui::ImageView>("imgIcon")) icon->loadTexture(*path);
        const auto item = g_clientDB ? g_clientDB->getBaseDataByID(objID).first : std::nullopt;
        if (item) {
            setText("lblName", texts::name(item->value("name", Json())));
            const auto c = UIHelper::getLabelColorByQuality(JsonField::wholeOr(*item, "quality", 0));
            if (auto label = part<platform::ui::Text>("lblName"))
                label->setTextColor(platform::Color4B(c.r, c.g, c.b, 255));
        }
    }
    setText("lblCount", "x" + std::to_string(count));
    setText("lblNeed", texts::get(kTextNeed, need));
    setText("lblCaption", texts::get(kTextCaption));
    setText("lblProgress", std::to_string(feats) + "/" + std::to_string(need));
    auto state = part<platform::ui::Text>("lblState");
    auto button = part<platform::ui::Button>("btnTake");
    if (button) {
        button->setTitleText(texts::get(kTextTake));
        button->addClickEventListener(whileAliveForLife([this](platform::ui::Widget*) { onTake(); }));
    }
    // With a need of 100, 80 feats hide both state and button; 120 not taken shows "120/100", the
    // ready text and the button; 120 taken shows the state alone. A row without a need has 0,
    // which 0 feats already reach.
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
    // Tested here too, since both click listeners are set whatever the state; an empty take
    // listener is passed over.
    if (_takeable && _take) _take(_id);
}
