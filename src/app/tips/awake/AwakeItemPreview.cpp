/*
 * Builds a tip with one cell for each JSON row. The constructor loads the layout and fills the
 * list; from onEnter on, a compose event runs rebuild again over the same stored rows, so only
 * what the cells look up for themselves can change.
 */
#include "app/tips/awake/AwakeItemPreview.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Border/Big.h"
#include "app/components/ListRefill.h"
#include "app/tips/awake/AwakeItemPreviewCell.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/TipManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListView.h"
#include "serviceModel/EventNames.h"

using platform::Json;

// Anything but an array is stored as an empty array, so rebuild can loop over it without a check.
AwakeItemPreview::AwakeItemPreview(const Json& rows)
    : _rows(std::make_unique<Json>(rows.is_array() ? rows : Json::array())) {
    auto root = loadContent(kLayout);
    // Without a layout _list stays null; rebuild then does nothing and rowCount gives 0.
    if (!root) return;
    c_Border::Big::dress(part("frame"), texts::get(kTitleText), [this] { hide(); });
    if (auto close = part<platform::ui::Button>("btnClose")) {
        close->setTitleText(texts::get(kCloseText));
        close->addClickEventListener([this](platform::ui::Widget*) { hide(); });
    }
    _list = part<platform::ui::ListView>("lv");
    rebuild();
}

AwakeItemPreview::~AwakeItemPreview() = default;

size_t AwakeItemPreview::rowCount() const { return _list ? _list->getItemCount() : 0; }

void AwakeItemPreview::onEnter() {
    TipBase::onEnter();
    if (g_gameContext) keep(g_gameContext->addEvt(AWAKE_ITEM::COMPOSE, [this](Json&) { rebuild(); }));
}

void AwakeItemPreview::rebuild() {
    if (!_list) return;
    std::vector<platform::NodePtr> cells;
    int position = 0;
    // Positions start at 1, the value the cell tests to choose its first-row background.
    for (const Json& row : *_rows) cells.push_back(platform::ui::create<AwakeItemPreviewCell>(row, ++position));
    ListRefill::refill(*_list, cells, kRowGap);
}

void AwakeItemPreview::installOpener() {
    TipManager::setOpener("AwakeItemPreview", [](const TipManager::TipArgs& args) -> std::shared_ptr<platform::Node> {
        return std::make_shared<AwakeItemPreview>(args.arg("rows"));
    });
}
