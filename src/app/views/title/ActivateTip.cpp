/*
 * Builds a confirmation dialog from a title's config row and runs the caller's callback when the
 * player confirms. The constructor fills the layout's widgets once; open() hands the finished
 * dialog to the tip manager, and returns null without one. Later control comes from the two
 * buttons: close just hides, while confirm hides and then calls the stored action.
 */
#include "app/views/title/ActivateTip.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "engine/TextFormat.h"
#include "managers/TipManager.h"
#include "managers/TitleManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

ActivateTip::ActivateTip(const Json& row, std::function<void()> action) : _action(std::move(action)) {
    _root = loadContent(kLayout);
    if (!_root) return;
    auto text = [this](const char* name) { return part<platform::ui::Text>(name); };
    if (auto title = text("lblTitle")) title->setString(texts::get(kTextTitle));
    if (auto image = part<platform::ui::ImageView>("imgTitle"))
        image->loadTexture("ui/title/" + JsonField::textOr(row, "code", "") + ".png");
    // The item is looked up through the title's id. When none is found, the holder gets no icon
    // and the item name in the uses line stays empty.
    const auto item = g_titleManager ? g_titleManager->getConsumeItemIdByTitleId(JsonField::wholeOr(row, "id", 0))
                                     : std::nullopt;
    std::string itemName;
    if (item) {
        if (auto holder = part("iconHolder"))
            if (auto icon = c_Base::createNode_ccs("c_Icon")) {
                if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) view->setItemId(*item, c_Icon::ShowNoName);
                holder->addChild(icon);
            }
        if (auto itemRow = g_clientDB ? g_clientDB->getBaseVoById("item", *item) : std::nullopt)
            itemName = texts::name(itemRow->value("name", Json()));
    }
    if (auto uses = text("lblUses")) uses->setString(texts::get(kTextUses) + ":" + itemName + "x1");
    const int64_t length = JsonField::wholeOr(row, "timeLength", 0);
    // A zero length counts as lasting for ever just in group 20. Otherwise seconds become days as
    // a fraction: 604800 / 86400.0 gives 7, and 129600 gives 1.5.
    const bool forEver = length == 0 && JsonField::wholeOr(row, "group", 0) == 20;
    if (auto earns = text("lblEarns"))
        earns->setString(texts::get(kTextEarns) + ":[" + texts::name(row.value("name", Json())) + "]" +
                         (forEver ? texts::get(kTextForEver) : texts::get(kTextDays, TextFormat::numberText(length / 86400.0))));
    if (auto ok = part<platform::ui::Button>("btnConfirm"))
        ok->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onConfirm(); }));
    if (auto close = part<platform::ui::Button>("btnClose"))
        close->addClickEventListener(whileAlive([this](platform::ui::Widget*) { hide(); }));
}
ActivateTip::~ActivateTip() = default;

std::shared_ptr<platform::Node> ActivateTip::open(const Json& row, std::function<void()> action) {
    return g_tipManager ? g_tipManager->addChild(std::make_shared<ActivateTip>(row, std::move(action))) : nullptr;
}

void ActivateTip::onConfirm() {
    // The callback is copied first because hide() may release this dialog, and _action with it.
    auto action = _action;
    hide();
    if (action) action();
}
