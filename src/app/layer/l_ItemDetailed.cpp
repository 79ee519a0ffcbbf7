/*
 * Fills one detail page from a record: name, picture, detail sections and the button to the ways
 * of obtaining the object. setCellContent drives it all, choosing the picture and the section
 * names by the kind that the type id maps to. It calls setUI for the parts that depend on the kind
 * and createItemDetaile once per section, and lays the list out at the end. A tap on the button
 * reaches onBtnGet, which records the trail in the obtain service before the ways panel opens.
 */
#include "app/layer/l_ItemDetailed.h"

#include <nlohmann/json.hpp>

#include "app/common/PetCard.h"
#include "app/layer/l_EquipSuitCell.h"
#include "app/layer/l_ObtainWay.h"
#include "app/layer/l_itemDetaileCell.h"
#include "app/utility/lazy.h"
#include "config/GlobalConstants.h"
#include "data/BaseData.h"
#include "managers/ObtainManager.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

// Without a record or its base row, the method stores its two arguments and leaves the widgets as
// the layout has them.
void l_ItemDetailed::setCellContent(const std::shared_ptr<BaseData>& record, l_DetailedInfo* browser) {
    _data = record;
    _delegate = browser;
    const Json* base = record ? record->getBase() : nullptr;
    if (!base) return;
    const int64_t id = JsonField::wholeOr(base, "ID", 0);
    const int64_t kind = UIHelper::getClientTypeByTypeID(id);
    auto name = part<platform::ui::Text>("lblItem");
    if (name) {
        name->setString(JsonField::textOr(*base, "name", ""));
        name->setTextColor(platform::Color4B(
            UIHelper::getLabelColorByQuality(UIHelper::Quality::fromJson(base->value("quality", Json()))), 255));
        name->enableOutline({0, 0, 0, 255}, 1);
    }
    auto typeMark = part<platform::ui::ImageView>("imgType");
    if (typeMark) {
        typeMark->setLocalZOrder(10);
        // Hidden for every kind first; the pet branch below shows it again once it has a texture
        // and a position.
        typeMark->setVisible(false);
    }
    auto picture = part<platform::ui::ImageView>("imgItem");
    // A pet is drawn as a card that takes the place of the picture, so the picture needs a parent
    // to hold the card. A pet whose picture has no parent falls through to the plain icon of the
    // last branch.
    if (kind == T_PET && picture && picture->getParent()) {
        picture->setVisible(false);
        auto parent = picture->getParent();
        auto card = PetCard::createActorCard(record);
        card->hideAllInfo();
        card->setPosition(picture->getPositionX(), picture->getPositionY() - 50);
        card->setScale(1.4f);
        parent->addChild(card);
        // The name and its background stay above the card.
        for (const char* above : {"imgNameBg", "lblItem"})
            if (auto node = getUI(above); node && node->getParent()) node->setLocalZOrder(1);
        if (typeMark && name) {
            typeMark->loadTexture("pet/petRelated/petType_" + std::to_string(JsonField::wholeOr(base, "deviation", 0)) +
                                  ".png");
            // Puts the mark to the left of the name, counting from the middle of a centred text: a
            // name at x 200 with a width of 100 puts it at 200 - 50 - 32 = 118. The name's string
            // has to be set before this, because its width is read here.
            typeMark->setPositionX(name->getPositionX() - name->getContentSize().width / 2 - 32);
            typeMark->setVisible(true);
        }
    } else if (kind == T_BATTLE_PET && picture) {
        picture->loadTexture(UIHelper::getIconResByCode(JsonField::textOr(*base, "code1", ""), 1).value_or(""));
        picture->setScale(0.5f);
    } else if (picture) {
        // If no icon is found for the code, an empty path is passed on.
        picture->loadTexture(UIHelper::getIconResByCode(JsonField::textOr(*base, "code", ""), 2).value_or(""));
    }
    setUI(kind);
    static const std::vector<std::string> petSections = {"petSkill", "petFate", "petTalnet"};
    static const std::vector<std::string> equipSections = {"baseAttr", "upgradeAdd", "equipSuit", "desc"};
    static const std::vector<std::string> holySections = {"baseAttr", "upgradeAdd", "desc"};
    static const std::vector<std::string> battlePetSections = {"battlePetBase", "battlePetSkill", "battlePetRefine",
                                                               "desc"};
    // createItemDetaile appends to the list, so the order of the names in these vectors is the
    // order on the page. A kind outside these four gets no sections, yet keeps its name, picture
    // and button.
    const std::vector<std::string>* sections = kind == T_PET          ? &petSections
                                               : kind == T_EQUIP      ? &equipSections
                                               : kind == T_HOLY       ? &holySections
                                               : kind == T_BATTLE_PET ? &battlePetSections
                                                                      : nullptr;
    if (sections)
        for (const auto& style : *sections) createItemDetaile(record, style);
    if (auto list = part<platform::ui::ListView>("listView")) list->doLayout();
    if (auto get = part<platform::ui::Widget>("btnGet")) {
        lazy::scaleBtn(get, 0.95f);
        // The listener keeps the id by value, so it does not depend on the record.
        get->addClickEventListener(whileAlive([this, id](platform::ui::Widget*) { onBtnGet(id); }));
    }
}

void l_ItemDetailed::setUI(int64_t kind) {
    if (kind == T_BATTLE_PET)
        if (auto bg = part<platform::ui::ImageView>("imgBg")) bg->loadTexture("ui/battlePet/Pet_bg_002.png");
    for (const char* hidden : {"petType", "petCamp", "btnVoice"})
        if (auto node = getUI(hidden)) node->setVisible(false);
}

// Builds the cell of one section and appends it to the list. The suit section has its own layout
// and view class; the other styles share l_itemDetaileCell, which receives the style name to tell
// them apart. If the node lacks the expected view, it is still added, but unfilled.
void l_ItemDetailed::createItemDetaile(const std::shared_ptr<BaseData>& record, const std::string& style) {
    auto list = part<platform::ui::ListView>("listView");
    if (!list) return;
    auto cell = c_Base::createNode_ccs(style == "equipSuit" ? "l_EquipSuitCell" : "l_itemDetaileCell");
    if (!cell) return;
    if (style == "equipSuit") {
        if (auto* suit = c_Base::viewOf<l_EquipSuitCell>(cell.get())) suit->setItemDetaile(record, style);
    } else if (auto* detail = c_Base::viewOf<l_itemDetaileCell>(cell.get())) {
        detail->setItemDetaile(record, style);
    }
    // Lets a drag that starts on the cell reach the list as well, so the page can still be
    // scrolled from there.
    cell->setSwallowTouches(false);
    auto item = platform::ui::Layout::create();
    // The size is read after setItemDetaile, so the list item takes up any change of size made
    // while filling. With its anchor and position at the origin, the cell then covers the item
    // exactly.
    item->setContentSize(cell->getContentSize());
    cell->setAnchorPoint(platform::Vec2(0, 0));
    cell->setPosition(0, 0);
    item->addChild(cell);
    list->pushBackCustomItem(item);
}

// Records this object both as the origin of the trail and as the object to obtain. The origin has
// to be set here, because openFor marks its panel as not being the origin, and a later jump from
// that panel leaves the recorded one in place.
void l_ItemDetailed::onBtnGet(int64_t typeID) {
    if (g_obtainManager) {
        g_obtainManager->setObtainOrgID(typeID);
        g_obtainManager->setObtainID(typeID);
        g_obtainManager->setObtainLayerName("l_ItemDetailed");
    }
    l_ObtainWay::openFor(typeID);
}
