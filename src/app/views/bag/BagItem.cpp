/*
 * Shows one bag record and passes its taps on. setData() takes the id, the awake flag and the
 * quick-use value out of the record's base row, and the tap methods work from these, so a row can
 * be refilled with another record without being built again. The position given at construction
 * stays, and with it the tutorial name of the use button.
 */
#include "app/views/bag/BagItem.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/layer/l_ObtainWay.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "data/BaseData.h"
#include "managers/GuideManager.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

BagItem::BagItem(int position) : _position(position) { setName("BagItem"); }
BagItem::~BagItem() = default;

void BagItem::init() {
    setAnchorPoint(platform::Vec2(0, 0));
    onClick("btn_icon", [this] { onIcon(); });
    onClick("btn_open", [this] { onUse(); });
    onClick("btnOnekey", [this] { onOneKey(); });
    setText("btnOnekey", texts::get(kTextOneKey));
}

void BagItem::onEnter() {
    Screen::onEnter();
    if (g_guideManager) g_guideManager->register_(guideName(), part("btn_open"));
}

void BagItem::onExit() {
    if (g_guideManager) g_guideManager->unregister(guideName());
    Screen::onExit();
}

// May be called again on a row in use, so each part is set or hidden anew. A null record, or one
// without a base row, gives id 0 and a count of 0.
void BagItem::setData(const std::shared_ptr<BaseData>& record, Handler handler) {
    _record = record;
    _handler = std::move(handler);
    // An empty object rather than null, because value() on the row throws for anything but an
    // object. It has to live as long as the reference that may be bound to it.
    const Json empty = Json::object();
    const Json& row = record && record->getBase() ? *record->getBase() : empty;
    _id = JsonField::wholeOr(row, "ID", 0);
    _awake = UIHelper::getClientTypeByTypeID(_id) == T_AWAKE_ITEM;
    _quick = JsonField::wholeOr(row, "quickUse", 0);
    const int64_t count = record ? record->getCount() : 0;
    const UIHelper::Quality quality = row.contains("quality") ? UIHelper::Quality::fromJson(row["quality"])
                                                              : UIHelper::Quality(int64_t(0));

    if (auto bg = part<platform::ui::ImageView>("iconBg")) bg->loadTexture(UIHelper::getIconBottomRes(quality));
    if (auto icon = part<platform::ui::ImageView>("icon")) {
        const auto code = JsonField::textAt(row, "code");
        const std::string art = code ? UIHelper::getIconResByCode(*code, 2).value_or("") : "";
        // A missing code or a failed load hides the icon, so the art of the record shown before
        // does not stay.
        icon->setVisible(!art.empty() && icon->loadTexture(art));
    }
    if (auto frame = part<platform::ui::ImageView>("imgFrame")) frame->loadTexture(UIHelper::getIconBgResByQuality(quality));
    if (auto title = part<platform::ui::Text>("title")) {
        title->setString(texts::name(row.value("name", Json())));
        title->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(quality)));
    }
    if (auto desc = part<platform::ui::Text>("desc")) {
        // The description wraps within the space left of the buttons.
        desc->setTextAreaSize(platform::Size(kDescWidth, kDescHeight));
        // The row's instruction wins; desc is the fallback when there is none.
        desc->setString(texts::name(row.value("instruction", row.value("desc", Json()))));
    }
    setText("itemCnt", "x" + std::to_string(count));
    show("itemCnt", count != 1);
    const int64_t buttonType = JsonField::wholeOr(row, "buttonType", 0);
    // An awake item has its use button even with buttonType 0, since the break-up does not come
    // from the row.
    show("btn_open", _awake || buttonType != 0);
    setText("btn_open", _awake ? texts::get(kTextBreakUp) : texts::name(row.value("buttonDesc", Json())));
    show("btnOnekey", !_awake && _quick == 1 && count > 1);
}

void BagItem::onIcon() {
    // Tested before the gift range, so an awake item opens its obtain ways whatever its id.
    if (_awake) {
        if (g_sceneManager && g_tipManager)
            if (auto panel = g_sceneManager->showCCSView("l_ObtainWay", g_tipManager->getTipsLayer()))
                if (auto* way = c_Base::viewOf<l_ObtainWay>(panel.get())) way->setCellContent(_id);
        return;
    }
    if (!g_tipManager) return;
    if (_id >= kFirstGift && _id <= kLastGift) {
        const Json empty = Json::object();
        const Json& row = _record && _record->getBase() ? *_record->getBase() : empty;
        const Json ids = row.value("previewShowIcon", Json::array());
        const Json counts = row.value("previewShowCount", Json::array());
        Json list = Json::array();
        // The counts are matched to the ids by index, and an id without one counts as 1: three ids
        // with the counts [5] show 5, 1 and 1. Ids that are no array give an empty preview.
        for (size_t i = 0; ids.is_array() && i < ids.size(); ++i)
            list.push_back({{"id", ids[i]}, {"count", counts.is_array() && i < counts.size() ? counts[i] : Json(1)}});
        g_tipManager->showGiftRewardPreview(texts::get(kTextPreview), list);
        return;
    }
    g_tipManager->showItemInfoTips(_id);
}

void BagItem::onUse() {
    // The guard stands while another tap is being handled: this one is dropped.
    if (g_sceneManager && !g_sceneManager->showTouchSwallowLayer()) return;
    if (g_guideManager) g_guideManager->nextStep();
    // The 0 tells the handler that this is a plain use; onOneKey() sends the row's quick-use value
    // in its place.
    if (_handler) _handler(_id, 0);
}

void BagItem::onOneKey() {
    if (_handler) _handler(_id, _quick);
}
