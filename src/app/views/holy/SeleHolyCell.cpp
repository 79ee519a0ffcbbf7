/*
 * Fills one selectable relic cell and decides what a tap on its icon does. create stores the relic
 * and the picker's callback, then runs init and fill in that order, since fill writes into the
 * layout's parts. Later, btnIconClick either opens the detail panel or hands the cell to the
 * callback, depending on _iconClicks.
 */
#include "app/views/holy/SeleHolyCell.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/layer/l_DetailedInfo.h"
#include "config/Captions.h"
#include "config/Texts.h"
#include "data/Holy.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace holy {

namespace {

// The detailed information's page of a relic.
constexpr int kDetailPage = 2;

}  // namespace

std::shared_ptr<SeleHolyCell> SeleHolyCell::create(std::shared_ptr<Holy> holy, int position, Chooser func,
                                                   std::weak_ptr<platform::Node> delegate, bool ticked) {
    auto cell = std::make_shared<SeleHolyCell>();
    cell->_holy = std::move(holy);
    cell->_index = position;
    cell->_func = std::move(func);
    cell->_delegate = std::move(delegate);
    cell->init();
    cell->fill(ticked);
    return cell;
}

void SeleHolyCell::fill(bool ticked) {
    // The tick is set even for a cell without a relic, which then gets nothing else.
    updSelect(ticked);
    if (!_holy) return;
    // A relic without base data gives an empty row, so the quality falls back to 6.
    const Json row = _holy->getBase() ? *_holy->getBase() : Json::object();
    fillHead(row, "code", JsonField::wholeOr(row, "quality", 6));
    // Enhance level 0 shows an empty text instead of a zero.
    if (auto lv = part<platform::ui::Text>("lblLv"))
        lv->setString(_holy->getEnhance() == 0 ? std::string()
                                               : texts::caption(kTextLevel) + std::to_string(_holy->getEnhance()));
    for (const char* empty : {"lblGradeLv", "lblGrade"})
        if (auto label = part<platform::ui::Text>(empty)) label->setString("");
    if (auto badge = part("Image_18")) {
        badge->setVisible(_holy->getRefine() > 0);
        if (auto refine = part<platform::ui::Text>("Label_19_2")) refine->setString(std::to_string(_holy->getRefine()) + texts::get(kTextRefine));
    }
    if (auto caption = part<platform::ui::Text>("lblExp_0")) caption->setString(texts::get(kTextExp));
    if (auto exp = part<platform::ui::Text>("lblExp")) exp->setString(std::to_string(_holy->getOfferExp()));
}

void SeleHolyCell::btnIconClick() {
    if (_iconClicks) {
        if (!g_sceneManager || !g_tipManager || !g_sceneManager->showTouchSwallowLayer()) return;
        auto panel = g_sceneManager->showCCSView("l_DetailedInfo", g_tipManager->getTipsLayer());
        if (auto* info = panel ? c_Base::viewOf<l_DetailedInfo>(panel.get()) : nullptr) info->initWithData(_holy, kDetailPage);
        return;
    }
    // The picker's rule decides; a picker that has gone decides nothing.
    if (!_func || !_delegate.lock()) return;
    // The chooser may rebuild the picker and release this cell. The two locals keep the cell and
    // the function being called alive until it returns.
    auto keep = shared_from_this();
    auto chooser = _func;
    chooser(*this);
}

}  // namespace holy
