/*
 * Shows the manager's list of marked ids as rows and keeps the two in step while the dialog is
 * open. The constructor sorts the list, loads the layout and builds the rows; a compose event
 * builds them again. A delete sends a request first, and its reply callback takes out the id and
 * the matching row and then refreshes the numbers. Rows follow the order of the list, so the sort
 * has to come before the first rebuild.
 */
#include "app/tips/awake/AwakeItemMark.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Border/Big.h"
#include "app/components/ListRefill.h"
#include "app/components/RichLabel.h"
#include "app/tips/awake/AwakeItemMarkCell.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/AwakeItemManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"

using platform::Json;
using platform::JsonField;

namespace {
// Returns a reference, so sorting or erasing through it changes the manager's own list. Without a
// manager it is a static empty array, which lets callers iterate and ask for the size with no null
// check.
Json& marks() {
    static Json none = Json::array();
    return g_awakeItemManager ? g_awakeItemManager->markData() : none;
}
// An id with no row, or a row with no quality, counts as 99 and so sorts behind all lower numbers.
int64_t qualityOf(int64_t id) {
    auto row = g_clientDB ? g_clientDB->getBaseVoById("wakeitem", id) : std::nullopt;
    return row ? JsonField::wholeOr(*row, "quality", 99) : 99;
}
}  // namespace

AwakeItemMark::AwakeItemMark() {
    _max = g_awakeItemManager ? g_awakeItemManager->getMarkMaxNum() : 0;
    Json& data = marks();
    // The smaller quality number comes first, and equal qualities go by id, so the order is the
    // same at every opening. Ids 9, 5 and 3 with qualities 1, 2 and 2 end up as 9, 3, 5.
    std::sort(data.begin(), data.end(), [](const Json& a, const Json& b) {
        const int64_t ia = JsonField::whole(a).value_or(0), ib = JsonField::whole(b).value_or(0);
        const int64_t qa = qualityOf(ia), qb = qualityOf(ib);
        return qa != qb ? qa < qb : ia < ib;
    });
    auto root = loadContent(kLayout);
    if (!root) return;
    c_Border::Big::dress(part("frame"), texts::get(kFrameTitleText), [this] { hide(); });
    if (auto close = part<platform::ui::Button>("btnClose")) {
        close->setTitleText(texts::get(kCloseText));
        close->addClickEventListener([this](platform::ui::Widget*) { hide(); });
    }
    if (auto l = std::dynamic_pointer_cast<platform::ui::Text>(root->getChildByName("lblTitle"))) l->setString(texts::get(kTitleText));
    if (auto empty = part("nodeEmpty")) {
        RichLabel::Params params;
        params.text = texts::get(kEmptyText);
        params.fontSize = 24;
        params.outline = false;
        params.dimensions = platform::Size(400, 0);
        // The notice is added once; redrawNumbers later switches the visibility of the node that
        // holds it.
        empty->addChild(RichLabel::create(params));
    }
    _list = part<platform::ui::ListView>("lv");
    rebuild();
}

size_t AwakeItemMark::rowCount() const { return _list ? _list->getItemCount() : 0; }

bool AwakeItemMark::showsEmpty() const {
    auto empty = _node ? part("nodeEmpty") : nullptr;
    return empty && empty->isVisible();
}

void AwakeItemMark::onEnter() {
    TipBase::onEnter();
    // Each cell reads its owned count once, in its init, so new counts need new cells rather than
    // a refresh of the old ones.
    if (g_gameContext) keep(g_gameContext->addEvt(AWAKE_ITEM::COMPOSE, [this](Json&) { rebuild(); }));
}

void AwakeItemMark::redrawNumbers() {
    if (!_node) return;
    if (auto l = part<platform::ui::Text>("lblNum"))
        l->setString(std::to_string(marks().size()) + "/" + std::to_string(_max));
    show("nodeEmpty", marks().empty());
}

void AwakeItemMark::rebuild() {
    redrawNumbers();
    if (!_list) return;
    std::vector<platform::NodePtr> cells;
    int position = 0;
    for (const Json& entry : marks()) {
        const int64_t id = JsonField::whole(entry).value_or(0);
        // The position is incremented before use, so the cells are numbered from 1.
        cells.push_back(platform::ui::create<AwakeItemMarkCell>(
            whileAliveForLife([this](int64_t deleted) { onDelete(deleted); }), id, ++position));
    }
    ListRefill::refill(*_list, cells, kRowGap);
}

void AwakeItemMark::onDelete(int64_t id) {
    if (!g_svrManager) return;
    // Until the reply callback runs, both the list and the rows stay as they are.
    g_svrManager->s_httpRequest(
        "marks",
        whileAlive([this, id](const Json&, const std::string&) {
            // The reply replaced the manager's list; this dialog's row goes by its own count.
            Json& data = marks();
            // The id may already be gone from the list at this point, so the erase depends on the
            // search having found it. An entry that is not a whole number never equals the id.
            auto at = std::find_if(data.begin(), data.end(), [id](const Json& m) { return JsonField::whole(m) == id; });
            if (at != data.end()) data.erase(at);
            // The row is searched by id, not by a remembered index, since earlier deletes or a
            // rebuild may have moved it while the request was under way.
            for (size_t i = 0; _list && i < _list->getItemCount(); ++i) {
                auto holder = _list->getItem(static_cast<int>(i));
                // A list item is a holder with the cell as its first child; an empty holder or
                // another kind of child gives null and is passed over.
                auto* cell = holder && !holder->getChildren().empty()
                                 ? dynamic_cast<AwakeItemMarkCell*>(holder->getChildren().front().get())
                                 : nullptr;
                if (cell && cell->id() == id) {
                    _list->removeItem(static_cast<int>(i));
                    // The search must end here: the removal shifts the indexes after it.
                    break;
                }
            }
            redrawNumbers();
        }),
        Json{{"type", 1}, {"itemID", id}});
}

void AwakeItemMark::installOpener() {
    TipManager::setOpener("AwakeItemMark", [](const TipManager::TipArgs&) -> std::shared_ptr<platform::Node> {
        return std::make_shared<AwakeItemMark>();
    });
}
