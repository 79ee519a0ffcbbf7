/*
 * Fills a pet's fate page from the pet's base record. init sets the heading and hides the sample
 * label, whose colour setCellContent later reads for the name labels it builds. setCellContent
 * walks the numbered group fields once and feeds two outputs from the same pass: name labels
 * placed on the page, and list cells for the objects a fate needs.
 */
#include "app/layer/l_PetFateInfo.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Icon.h"
#include "app/layer/l_ItemInfoCell.h"
#include "app/utility/lazy.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/BaseData.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Label.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

void l_PetFateInfo::init() {
    if (auto icon = getUI("nodeIcon")) c_Base::createNodeFromNode_ccs(icon, "c_Icon");
    if (auto heading = part<platform::ui::Text>("lblFate")) {
        heading->setString(texts::get(101323));
        heading->enableOutline({0, 0, 0, 255}, 1);
    }
    if (auto templateLabel = getUI("lblFates")) templateLabel->setVisible(false);
}

void l_PetFateInfo::setCellContent(const std::shared_ptr<BaseData>& record, l_DetailedInfo* browser) {
    _delegate = browser;
    const Json* base = record ? record->getBase() : nullptr;
    if (!base) return;
    _petID = JsonField::wholeOr(base, "ID", 0);
    if (auto* icon = c_Base::viewOf<c_Icon>(getUI("nodeIcon").get())) icon->setItemId(_petID, c_Icon::ShowOnlyNameRight);
    auto templateLabel = part<platform::ui::Text>("lblFates");
    // The sample label is hidden by init but still serves as the source of the text colour; the
    // fixed colour steps in when the layout lacks it.
    const platform::Color4B colour = templateLabel ? templateLabel->getTextColor() : platform::Color4B(255, 234, 202, 255);
    auto list = part<platform::ui::ListView>("listView");
    auto root = node();
    int n = 0;
    for (int i = 1; i <= kFates; ++i) {
        const std::string name = JsonField::textOr(*base, "group" + std::to_string(i), "");
        if (name.empty()) continue;
        // n counts named fates while i counts record fields, so an empty group leaves no hole:
        // with group1 empty, group2 gets the first place.
        ++n;
        const std::string nameText = "[" + name + "]";
        const std::string line = nameText + "  " + JsonField::textOr(*base, "groupInstruction" + std::to_string(i), "");
        if (n <= kNameLabels && root) {
            auto label = lazy::newLabel(nameText, 20);
            label->setAnchorPoint(platform::Vec2(0, 1));
            // The row comes from whole-number division before the cast. The fifth name has (5 - 1)
            // % 3 = 1 and (5 - 1) / 3 = 1, so it stands at 269, 504.
            label->setPosition(144 + static_cast<float>((n - 1) % 3) * 125, 534 - static_cast<float>((n - 1) / 3) * 30);
            label->setTextColor(colour);
            label->enableOutline({0, 0, 0, 0}, 1);
            root->addChild(label);
        }
        // A need of a single id is a list of one.
        Json need = base->value("groupNeed" + std::to_string(i), Json());
        // A missing or null need becomes an empty list, so the fate keeps its name label but gets
        // no cells.
        if (!need.is_array()) need = need.is_null() ? Json::array() : Json::array({need});
        if (need.empty()) continue;
        const int64_t first = JsonField::whole(need[0]).value_or(0);
        if (first == 1 || first == 2) continue;  // a fate on a camp or a pet type
        for (const Json& id : need) {
            const int64_t typeID = JsonField::whole(id).value_or(0);
            if (typeID == _petID || typeID <= 0 || !list) continue;
            auto cell = c_Base::createCell_css("l_ItemInfoCell", *list, Margin{0, 0, 0, 0});
            if (auto* view = cell.widget ? c_Base::viewOf<l_ItemInfoCell>(cell.widget.get()) : nullptr)
                view->setItemInfo(typeID, line, _petID);
        }
    }
    if (list) list->doLayout();
}
