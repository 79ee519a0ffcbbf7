#include "app/views/fashions/FashionHallView.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "app/components/EffectText.h"
#include "app/views/fashions/FashionMainView.h"
#include "app/views/fashions/MachaCell.h"
#include "config/Texts.h"
#include "managers/MechaManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

std::shared_ptr<FashionHallView> FashionHallView::create() {
    auto view = std::make_shared<FashionHallView>();
    view->init();
    return view;
}

FashionHallView::FashionHallView() : _entry(std::make_unique<Json>(Json::object())) { setName("FashionHallView"); }
FashionHallView::~FashionHallView() = default;

std::shared_ptr<platform::Node> FashionHallView::part(const char* name) const {
    return _root ? _root->findByName(name) : nullptr;
}

void FashionHallView::init() {
    _root = platform::ui::LayoutReader::load(kLayout);
    if (!_root) return;
    setContentSize(_root->getContentSize());
    addChild(_root);
    if (auto head = std::dynamic_pointer_cast<platform::ui::Text>(part("lblBaseHead"))) head->setString(texts::get(kTextBase));
    if (auto head = std::dynamic_pointer_cast<platform::ui::Text>(part("lblGrowHead"))) head->setString(texts::get(kTextGrow));
    if (auto wear = std::dynamic_pointer_cast<platform::ui::Button>(part("btnWear"))) {
        wear->setTitleText(texts::get(kTextWear));
        MachaCell::pressFeedback(wear, whileAlive([this] { onWear(); }));
    }
    MachaCell::pressFeedback(std::dynamic_pointer_cast<platform::ui::Widget>(part("imgCard")),
                             whileAlive([this] { onCard(); }));
}

void FashionHallView::updateWithData(const Json& entry) {
    *_entry = entry;
    const int64_t state = JsonField::wholeOr(entry, "state", 0);
    const bool general = JsonField::wholeOr(entry, "petId", 0) == 0;
    auto card = std::dynamic_pointer_cast<platform::ui::ImageView>(part("imgCard"));
    if (card) {
        if (auto res = UIHelper::getIconResByCode(JsonField::textOr(entry, "icon", ""), 1)) card->loadTexture(*res);
        card->setTouchEnabled(general);
    }
    if (auto wear = part("btnWear")) wear->setVisible(state == 1);
    if (auto panel = part("attrPanel")) panel->setVisible(general);
    if (!general) return;
    auto line = [this](const std::string& name, int64_t type, double value) {
        auto label = std::dynamic_pointer_cast<platform::ui::Text>(part(name.c_str()));
        if (!label) return;
        const std::string shown = EffectText::name(type);
        label->setVisible(!shown.empty());
        label->setString(shown + "  " + EffectText::value(type, value));
    };
    for (int i = 1; i <= 2; ++i) {
        const int64_t type = JsonField::wholeOr(entry, "effectBaseType" + std::to_string(i), 0);
        line("lblBase" + std::to_string(i), type, JsonField::numberOr(entry, "effectBaseValue" + std::to_string(i), 0));
    }
    const double steps = JsonField::numberOr(entry, "level", 1) - 1;
    for (int i = 1; i <= 4; ++i) {
        const int64_t type = JsonField::wholeOr(entry, "effectGrowType" + std::to_string(i), 0);
        const double grow = JsonField::numberOr(entry, "effectGrowValue" + std::to_string(i), 0);
        line("lblGrow" + std::to_string(i), type, std::floor(grow * steps));
    }
}

void FashionHallView::onCard() {
    if (!g_tipManager || JsonField::wholeOr(*_entry, "petId", 0) != 0) return;
    g_tipManager->showMechaInfoTip(*_entry);
}

void FashionHallView::onWear() {
    if (!g_svrManager || JsonField::wholeOr(*_entry, "state", 0) != 1) return;
    g_svrManager->s_httpRequest("MechaUsemecha", whileAlive([this](const Json&, const std::string&) {
                                    if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextWorn));
                                    if (_delegate) _delegate->onDataRsp();
                                }),
                                Json{{"mechaId", JsonField::wholeOr(*_entry, "ID", 0)}});
}
