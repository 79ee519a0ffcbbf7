/*
 * Collects a pet's union skills and shows them as a list of member rows and one block of text.
 * setCellContent first handles the pet's own skill, then the skills of the pets it helps, filling
 * _rows and the text side by side. Rows and text have separate conditions, so a union can appear
 * in one and not in the other. At the end each row becomes an l_UnionSkillsInfoCell in a scrolling
 * list.
 */
#include "app/layer/l_UnionSkillsInfo.h"

#include <nlohmann/json.hpp>

#include "app/layer/l_UnionSkillsInfoCell.h"
#include "app/layer/l_itemDetaileCell.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/BaseData.h"
#include "launcher/LauncherConfig.h"
#include "managers/PetManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

std::vector<int64_t> ids(const Json& list) {
    std::vector<int64_t> out;
    // An entry that is not a whole number becomes 0 instead of being dropped, so the result is as
    // long as the list. Anything other than an array gives an empty result.
    if (list.is_array())
        for (const Json& id : list) out.push_back(JsonField::whole(id).value_or(0));
    return out;
}

Json toJson(const std::vector<int64_t>& list) {
    Json out = Json::array();
    for (int64_t id : list) out.push_back(id);
    return out;
}

}  // namespace

void l_UnionSkillsInfo::init() {
    const std::pair<const char*, int> kTexts[] = {{"lblObtain", 101335}, {"lblObtain_0", 101052}, {"msg", 101336}};
    for (const auto& [name, id] : kTexts)
        if (auto label = part<platform::ui::Text>(name))
            label->setString(texts::get(id));
}

std::string l_UnionSkillsInfo::getMsg(const Json& typeIDs) { return l_itemDetaileCell::getMsg(typeIDs); }

void l_UnionSkillsInfo::setCellContent(const std::shared_ptr<BaseData>& record, l_DetailedInfo* browser) {
    _delegate = browser;
    const Json* base = record ? record->getBase() : nullptr;
    if (!base) return;
    const int64_t own = JsonField::wholeOr(base, "ID", 0);
    const int64_t skill2 = JsonField::wholeOr(base, "skill2", 0);
    const std::vector<int64_t> allies = ids(base->value("skill2Ally", Json::array()));
    // A pet with neither a skill nor allies of its own stops here, so the pets it helps are not
    // looked at either.
    if (skill2 == 0 && allies.empty()) return;
    const std::vector<int64_t> helped = ids(base->value("skill2HelpOther", Json::array()));

    // One line per union skill, the pet's own first.
    auto describe = [&](const Json& row) {
        // The description is asked for with the shown pet's record, even when the skill row
        // belongs to a helped pet. Without the manager the plain descr text is used.
        return "[" + JsonField::textOr(row, "name", "") + "] " +
               (g_petManager ? g_petManager->getPetSkillDesc(record, row) : JsonField::textOr(row, "descr", ""));
    };
    std::string text;
    if (skill2 != 0) {
        std::vector<int64_t> row = {own};
        row.insert(row.end(), allies.begin(), allies.end());
        // The row is kept even if the skill lookup below finds nothing; in that case just the text
        // is left out.
        _rows.push_back(row);
        if (auto skill = g_clientDB ? g_clientDB->getBaseVoById("skillnew", skill2) : std::nullopt) {
            text += describe(*skill);
            if (!allies.empty() && g_clientDB) text += g_clientDB->getTextByID(101333, getMsg(toJson(allies)));
            text += "\n";
        }
    }
    for (int64_t other : helped) {
        auto otherRow = g_petManager ? g_petManager->getPetItem(other) : std::nullopt;
        if (!otherRow) continue;
        std::vector<int64_t> members;
        // The shown pet is left out because it is put first in the row. For pet 10 helping pet 20,
        // whose allies are 10 and 12, members is {12} and the row becomes {10, 12, 20}.
        for (int64_t id : ids(otherRow->value("skill2Ally", Json::array())))
            if (id != own) members.push_back(id);
        std::vector<int64_t> row = {own};
        row.insert(row.end(), members.begin(), members.end());
        row.push_back(other);
        // Rows of helped pets depend on the shown pet having a skill of its own, while the text
        // after the next check depends on it having allies.
        if (skill2 != 0) _rows.push_back(row);
        if (allies.empty()) continue;
        auto skill = g_clientDB ? g_clientDB->getBaseVoById("skillnew", JsonField::wholeOr(*otherRow, "skill2", 0))
                                : std::nullopt;
        if (!skill) continue;
        // Added after the row was built, which already ends with this pet. In the example above
        // the partner text now gets 12 and 20.
        members.push_back(other);
        text += describe(*skill) +
                (texts::get(101334, getMsg(toJson(members)),
                                                      JsonField::textOr(*otherRow, "name", ""))) +
                "\n";
    }

    auto area = getUI("Image_6_0");
    auto root = node();
    // The image in the layout marks the place: its size is taken for the list and it is hidden.
    // With no rows it is left as it was.
    if (area && root && !_rows.empty()) {
        area->setVisible(false);
        const platform::Size size = area->getContentSize();
        auto list = platform::ui::ListView::create();
        list->setDirection(platform::ui::ScrollView::Direction::VERTICAL);
        list->setContentSize(size);
        list->setPosition(static_cast<float>(g_launcherConfig.ADPAT_OFFSET_X) + 20, 65);
        root->addChild(list);
        for (const auto& row : _rows) {
            auto item = platform::ui::Layout::create();
            // Each item is 10 taller than the visible area, which leaves space between
            // neighbouring rows.
            item->setContentSize(platform::Size(size.width, size.height + 10));
            auto cell = std::make_shared<l_UnionSkillsInfoCell>(row);
            // The cell is placed by its middle, because its background is centred on the cell's
            // own origin.
            cell->setPosition(size.width / 2, (size.height + 10) / 2);
            item->addChild(cell);
            list->pushBackCustomItem(item);
        }
        list->doLayout();
    }
    if (auto label = part<platform::ui::Text>("SkllsName")) {
        // The line width is set on the inner renderer so that the text wraps, and the label then
        // takes its size from the wrapped text instead of the layout.
        label->getVirtualRenderer()->setMaxLineWidth(kTextWidth);
        label->setString(text);
        label->ignoreContentAdaptWithSize(true);
    }
}
