#include "app/tips/awake/AwakeItemPreview.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Border/Big.h"
#include "app/tips/awake/AwakeItemPreviewCell.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/TipManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListView.h"
#include "serviceModel/EventNames.h"

using platform::Json;

AwakeItemPreview::AwakeItemPreview(const Json& rows)
    : _rows(std::make_unique<Json>(rows.is_array() ? rows : Json::array())) {
    auto root = loadContent(kLayout);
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
    const platform::Vec2 offset = _list->getInnerContainerPosition();
    const bool refill = _list->getItemCount() > 0;
    _list->removeAllItems();
    int position = 0;
    for (const Json& row : *_rows) {
        auto cell = platform::ui::create<AwakeItemPreviewCell>(row, ++position);
        auto holder = platform::ui::Layout::create();
        const platform::Size size = cell->getContentSize();
        holder->setContentSize({size.width, size.height + kRowGap});
        cell->setPosition({0, kRowGap / 2});
        holder->addChild(cell);
        _list->pushBackCustomItem(holder);
    }
    _list->doLayout();
    if (refill) _list->setInnerContainerPosition(offset);
}

void AwakeItemPreview::installOpener() {
    TipManager::setOpener("AwakeItemPreview", [](const TipManager::TipArgs& args) -> std::shared_ptr<platform::Node> {
        return std::make_shared<AwakeItemPreview>(args.arg("rows"));
    });
}
