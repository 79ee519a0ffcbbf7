/*
 * Shows an awake item's name in its quality colour beside a check box, and sends a request to the
 * server when the box is tapped. updateView picks the record, takes the check from the manager's
 * marks and decides whether the view shows; a tap then works from that record. The visibility of
 * imgCheck is the only place the view holds the check, so isChecked reads it back to choose
 * between marking and unmarking.
 */
#include "app/common/c_AwakeMark.h"

#include <nlohmann/json.hpp>

#include "config/Texts.h"
#include "data/AwakeItem.h"
#include "managers/AwakeItemManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Json;

void c_AwakeMark::init() {
    if (auto title = part<platform::ui::Text>("lblTitle")) title->setString(texts::get(kTitleText));
    if (auto button = part<platform::ui::Widget>("btnCheck")) {
        button->setTouchEnabled(true);
        button->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onCheckClicked(); }));
    }
}

bool c_AwakeMark::isChecked() const {
    auto check = getUI("imgCheck");
    return check && check->isVisible();
}

void c_AwakeMark::setChecked(bool checked) {
    if (auto check = getUI("imgCheck")) check->setVisible(checked);
}

void c_AwakeMark::updateView(int64_t id) {
    _data = g_awakeItemManager ? g_awakeItemManager->getItem(id) : std::make_shared<AwakeItem>(id);
    const Json* row = _data->getBase();
    const auto quality = UIHelper::Quality::fromJson(row ? row->value("quality", Json()) : Json());
    if (auto name = part<platform::ui::Text>("lblName")) {
        name->setString(row ? platform::JsonField::textOr(*row, "name", "") : "");
        name->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(quality), 255));
    }
    setChecked(g_awakeItemManager && g_awakeItemManager->isItemMarked(id));
    const int64_t q = row ? platform::JsonField::wholeOr(*row, "quality", 0) : 0;
    // Without a base row q is 0, which hides the view just as quality 1 does; quality 2 and up
    // shows it.
    if (auto root = self()) root->setVisible(q > 1);
}

void c_AwakeMark::onCheckClicked() {
    if (!_data || !g_svrManager) return;
    const int64_t id = _data->getID();
    if (isChecked()) {
        // The check is cleared in the reply and not here, so the box shows the mark until the
        // answer comes.
        g_svrManager->s_httpRequest("marks", whileAlive([this](const Json&, const std::string&) { setChecked(false); }),
                                    Json{{"type", 1}, {"itemID", id}});
        return;
    }
    // Tested after the unmark branch has returned, so a mark can still be taken off at the limit.
    if (g_awakeItemManager && g_awakeItemManager->isMarkMax()) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kMarkMaxText));
        return;
    }
    g_svrManager->s_httpRequest("marks", whileAlive([this](const Json&, const std::string&) { setChecked(true); }),
                                Json{{"type", 0}, {"itemID", id}});
}
