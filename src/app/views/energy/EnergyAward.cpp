/*
 * Lists the reach rewards in order of the energy they need. The constructor fills the title and
 * the energy held, wires the close buttons and schedules fill(), which reads the reward table,
 * sorts it and adds one cell per row. Each cell looks up its own claim state, so this tip passes
 * it only the row.
 */
#include "app/views/energy/EnergyAward.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/views/energy/EnergyAwardCell.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "engine/ConfigTable.h"
#include "engine/Context.h"
#include "managers/EnergyManager.h"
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
    TipManager::setOpener(EnergyAward::NAME, [](const TipManager::TipArgs&) { return std::make_shared<EnergyAward>(); });
    return true;
}();

}  // namespace

EnergyAward::EnergyAward() {
    if (!loadContent(kLayout)) return;
    if (auto label = part<platform::ui::Text>("lblTitle")) label->setString(texts::get(kTextTitle));
    const int64_t held = g_energyManager ? JsonField::wholeOr(g_energyManager->getRecord(), "myScore", 0) : 0;
    if (auto label = part<platform::ui::Text>("lblEnergy"))
        label->setString(texts::get(kTextHeld, held));
    // Both buttons hide the tip, but only btnClose2 gets a title.
    for (const char* name : {"btnClose", "btnClose2"})
        if (auto button = part<platform::ui::Button>(name)) {
            if (std::string(name) == "btnClose2") button->setTitleText(texts::get(kTextClose));
            button->addClickEventListener(whileAliveForLife([this](platform::ui::Widget*) { hide(); }));
        }
    delayCall(kFillDelay, [this] { fill(); });
}

EnergyAward::~EnergyAward() = default;

void EnergyAward::onEnter() {
    TipBase::onEnter();
    // Subscribed on entering rather than in the constructor, so a tip that is built but not shown
    // doesn't listen for the end of the phase.
    if (g_gameContext) keep(g_gameContext->addEvt(ENERGY::END_TIME, whileAlive([this](Json&) { hide(); })));
}

void EnergyAward::fill() {
    auto holder = part("listHolder");
    // An existing list ends the call, so calling fill() again can't add a second list or duplicate
    // cells.
    if (!holder || _list) return;
    std::vector<Json> rows;
    if (const ConfigTable* table = g_clientDB ? g_clientDB->findTable("foodreachreward") : nullptr)
        table->forEachRow([&](const Json& row) { rows.push_back(row); });
    // Rows with equal needfood keep their table order, and a row without it sorts as 0.
    std::stable_sort(rows.begin(), rows.end(), [](const Json& a, const Json& b) {
        return JsonField::numberOr(a, "needfood", 0) < JsonField::numberOr(b, "needfood", 0);
    });
    _list = platform::ui::ListView::create();
    _list->setName("awardList");
    _list->setContentSize(holder->getContentSize());
    _list->setItemsMargin(kRowGap);
    _list->setClippingEnabled(true);
    holder->addChild(_list);
    for (const Json& row : rows) {
        auto cell = platform::ui::create<EnergyAwardCell>(row);
        _list->pushBackCustomItem(cell);
        // The cells are also kept here so cells() can give them with their own type.
        _cells.push_back(cell);
    }
    _list->doLayout();
}
