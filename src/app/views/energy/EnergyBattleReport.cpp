/*
 * Builds the dialog of attack reports from one server reply and keeps its revenge count current.
 * The constructor fills the labels, wires the buttons, creates the list view and sends the
 * request; `onReports` later turns the reply into rows. Taking revenge and buying a revenge are
 * delegated to static methods of `EnergyOwned`, which receive this dialog as the one they act for.
 */
#include "app/views/energy/EnergyBattleReport.h"

#include <nlohmann/json.hpp>

#include "app/views/energy/EnergyBattleReportCell.h"
#include "app/views/energy/EnergyOwned.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = [] {
    // Runs during static initialisation; the constant exists just to trigger it. `EnergyOwned`
    // opens this dialog by the same name.
    TipManager::setOpener(EnergyBattleReport::NAME,
                          [](const TipManager::TipArgs&) { return std::make_shared<EnergyBattleReport>(); });
    return true;
}();

}  // namespace

EnergyBattleReport::EnergyBattleReport() {
    if (!loadContent(kLayout)) return;
    if (auto title = part<platform::ui::Text>("lblTitle")) title->setString(texts::get(kTextTitle));
    if (auto empty = part<platform::ui::Text>("lblEmpty")) {
        empty->setString(texts::get(kTextEmpty));
        // Hidden until the reply shows whether there are reports, so a pending request does not
        // read as an empty result.
        empty->setVisible(false);
    }
    EnergyOwned::showRevenges(part("lblRevenge").get());
    if (auto close = part<platform::ui::Button>("btnClose"))
        close->addClickEventListener(whileAliveForLife([this](platform::ui::Widget*) { hide(); }));
    if (auto add = part<platform::ui::Button>("btnAdd"))
        add->addClickEventListener(whileAliveForLife([this](platform::ui::Widget*) { EnergyOwned::buyRevenge(*this); }));
    if (auto holder = part("listHolder")) {
        // The list is made in code and takes its size from the layout's holder. Without a holder
        // `_list` stays null and `onReports` stops after the empty text.
        _list = platform::ui::ListView::create();
        _list->setName("reportList");
        _list->setItemsMargin(kRowGap);
        _list->setContentSize(holder->getContentSize());
        holder->addChild(_list);
    }
    if (g_svrManager)
        g_svrManager->s_httpRequest("EnergyGetBattleReport", whileAliveForLife([this](const Json& reply, const std::string&) {
                                        onReports(reply);
                                    }));
}

EnergyBattleReport::~EnergyBattleReport() = default;

void EnergyBattleReport::onEnter() {
    TipBase::onEnter();
    if (g_gameContext) {
        keep(g_gameContext->addEvt(ENERGY::END_TIME, whileAlive([this](Json&) { hide(); })));
        keep(g_gameContext->addEvt(ENERGY::REVENGE_NUM,
                                   whileAlive([this](Json&) { EnergyOwned::showRevenges(part("lblRevenge").get()); })));
    }
}

// A missing, non-array or empty `reportList` shows the empty text. Rows are appended to those
// already present, so the method expects one reply per dialog.
void EnergyBattleReport::onReports(const Json& reply) {
    const Json* list = JsonField::find(reply, "reportList");
    const bool any = list && list->is_array() && !list->empty();
    if (auto empty = part("lblEmpty")) empty->setVisible(!any);
    if (!any || !_list) return;
    for (const Json& report : *list) {
        auto cell = platform::ui::create<EnergyBattleReportCell>(report, whileAliveForLife([this](const Json& t) { EnergyOwned::revenge(*this, t); }));
        _list->pushBackCustomItem(cell);
        _cells.push_back(cell);
    }
    _list->doLayout();
}
