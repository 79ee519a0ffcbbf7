/*
 * Shows what decomposing the chosen outfit costs and leads to its preview. updateWithData keeps a
 * copy of the entry, which onCard and onDecompose read later. Nothing is sent from here:
 * onDecompose hands the entry and the delegate to the preview.
 */
#include "app/views/fashions/FashionRebornView.h"

#include <nlohmann/json.hpp>

#include "app/views/fashions/MachaCell.h"
#include "app/views/fashions/RebPreView.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "engine/VerticalLabel.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

// Does nothing for a null node or one that is not a text, so callers need not check the type.
void labelText(const std::shared_ptr<platform::Node>& node, const std::string& text) {
    if (auto label = std::dynamic_pointer_cast<platform::ui::Text>(node)) label->setString(text);
}

}  // namespace

FashionRebornView::FashionRebornView() : _entry(std::make_unique<Json>(Json::object())) { setName("FashionRebornView"); }
FashionRebornView::~FashionRebornView() = default;

std::string FashionRebornView::priceText() {
    const Json* row = g_clientDB ? g_clientDB->getCtrlCfgBtName(kPriceKey) : nullptr;
    return row ? JsonField::shownTextAt(*row, "value") : std::string();
}

void FashionRebornView::init() {
    if (!hasLayout()) return;
    // The layout's height for the note is kept once, so each update places the note from it and
    // not from where it last stood. With 100 in the layout, level 1 puts it at 160 and level 2
    // back at 100, however often they alternate.
    if (auto note = part("lblNote")) _noteY = note->getPositionY();
    setText("lblLevelCaption", texts::get(kTextLevel));
    if (auto button = part<platform::ui::Button>("btnDecompose")) {
        button->setTitleText(texts::get(kTextDecompose));
        button->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onDecompose(); }));
    }
    MachaCell::pressFeedback(part<platform::ui::Widget>("imgCard"),
                             whileAlive([this] { onCard(); }));
}

void FashionRebornView::updateWithData(const Json& entry) {
    *_entry = entry;
    MachaCell::showHead(part<platform::ui::ImageView>("imgCard"), part("nameNode"), entry, kNameSize);
    setText("lblPrice", priceText());
    const int64_t level = JsonField::wholeOr(entry, "level", 1);
    const bool raised = level > 1;
    for (const char* name : {"lblLevelCaption", "imgLevelBg"})
        show(name, raised);
    setText("lblLevel", "Lv." + std::to_string(level));
    if (auto note = part("lblNote")) {
        labelText(note, texts::get(raised ? kTextReturns : kTextNothing));
        note->setPositionY(raised ? _noteY : _noteY + kNoteRaise);
    }
}

void FashionRebornView::onCard() {
    if (g_tipManager) g_tipManager->showMechaInfoTip(*_entry);
}

void FashionRebornView::onDecompose() {
    if (!g_tipManager) return;
    // An entry without a level counts as level 1 and is turned away too.
    if (JsonField::wholeOr(*_entry, "level", 1) <= 1) {
        g_tipManager->flyMsg(texts::get(kTextLevelOne));
        return;
    }
    auto preview = std::make_shared<RebPreView>(*_entry, _delegate);
    g_tipManager->addChild(preview);
}
