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
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

void setText(const std::shared_ptr<platform::Node>& node, const std::string& text) {
    if (auto label = std::dynamic_pointer_cast<platform::ui::Text>(node)) label->setString(text);
}

}  // namespace

std::shared_ptr<FashionRebornView> FashionRebornView::create() {
    auto view = std::make_shared<FashionRebornView>();
    view->init();
    return view;
}

FashionRebornView::FashionRebornView() : _entry(std::make_unique<Json>(Json::object())) { setName("FashionRebornView"); }
FashionRebornView::~FashionRebornView() = default;

std::shared_ptr<platform::Node> FashionRebornView::part(const char* name) const {
    return _root ? _root->findByName(name) : nullptr;
}

std::string FashionRebornView::priceText() {
    const Json* row = g_clientDB ? g_clientDB->getCtrlCfgBtName(kPriceKey) : nullptr;
    return row ? JsonField::shownTextAt(*row, "value") : std::string();
}

void FashionRebornView::init() {
    _root = platform::ui::LayoutReader::load(kLayout);
    if (!_root) return;
    setContentSize(_root->getContentSize());
    addChild(_root);
    if (auto note = part("lblNote")) _noteY = note->getPositionY();
    setText(part("lblLevelCaption"), texts::get(kTextLevel));
    if (auto button = std::dynamic_pointer_cast<platform::ui::Button>(part("btnDecompose"))) {
        button->setTitleText(texts::get(kTextDecompose));
        button->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onDecompose(); }));
    }
    MachaCell::pressFeedback(std::dynamic_pointer_cast<platform::ui::Widget>(part("imgCard")),
                             whileAlive([this] { onCard(); }));
}

void FashionRebornView::updateWithData(const Json& entry) {
    *_entry = entry;
    if (auto card = std::dynamic_pointer_cast<platform::ui::ImageView>(part("imgCard")))
        if (auto res = UIHelper::getIconResByCode(JsonField::textOr(entry, "icon", ""), 1)) card->loadTexture(*res);
    if (auto names = part("nameNode")) {
        names->removeAllChildren();
        VerticalLabel::CreateVerticalLabel(names, JsonField::shownTextAt(entry, "name"), kNameSize,
                                           UIHelper::getLabelColorByQuality(JsonField::wholeOr(entry, "quality", 1)),
                                           platform::Color4B(0, 0, 0, 255), 1);
    }
    setText(part("lblPrice"), priceText());
    const int64_t level = JsonField::wholeOr(entry, "level", 1);
    const bool raised = level > 1;
    for (const char* name : {"lblLevelCaption", "imgLevelBg"})
        if (auto node = part(name)) node->setVisible(raised);
    setText(part("lblLevel"), "Lv." + std::to_string(level));
    if (auto note = part("lblNote")) {
        setText(note, texts::get(raised ? kTextReturns : kTextNothing));
        note->setPositionY(raised ? _noteY : _noteY + kNoteRaise);
    }
}

void FashionRebornView::onCard() {
    if (g_tipManager) g_tipManager->showMechaInfoTip(*_entry);
}

void FashionRebornView::onDecompose() {
    if (!g_tipManager) return;
    if (JsonField::wholeOr(*_entry, "level", 1) <= 1) {
        g_tipManager->flyMsg(texts::get(kTextLevelOne));
        return;
    }
    auto preview = std::make_shared<RebPreView>(*_entry, _delegate);
    g_tipManager->addChild(preview);
}
