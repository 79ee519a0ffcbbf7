/*
 * Shows which relic fragment a battle brought. The panel starts out in the "nothing taken" state,
 * since init writes that caption, and setData only switches to the fragment box when the record
 * holds a positive fragment id. Name and colour come from the fragment's row in the client
 * database.
 */
#include "app/views/battle/l_Holy.h"

#include "app/common/c_Icon.h"
#include "app/views/battle/ResultLabels.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Text.h"

namespace {
constexpr int kTextNoFragmentTaken = 119034;
constexpr int kTextYouTook = 119035;
}  // namespace

using platform::Json;
using platform::JsonField;

namespace {
const bool registered = [] {
    c_Base::ccsClass<l_Holy>(l_Holy::NAME);
    return true;
}();
}  // namespace

void l_Holy::init() {
    ResultLabels::outline(getUI("lblDesc"));
    ResultLabels::set(getUI("lblDesc"), texts::get(kTextNoFragmentTaken));
}

void l_Holy::setData(const Json& record) {
    const int64_t fragment = JsonField::wholeOr(record, "fragmentID", 0);
    auto caption = getUI("lblDesc");
    auto box = getUI("nodeFragment");
    if (fragment <= 0) {
        // Nothing was taken: the caption says so.
        if (box) box->setVisible(false);
        // The caption needs no text here, because init has already set it.
        return;
    }
    if (caption) caption->setVisible(false);
    if (box) box->setVisible(true);
    // The layout's plain node first gets a c_Icon view, and viewOf then fetches that view to give
    // it the item.
    if (auto icon = getUI("imgIcon"); icon && c_Base::createNodeFromNode_ccs(icon, "c_Icon"))
        if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) view->setItemId(fragment, c_Icon::ShowNoName);
    ResultLabels::set(getUI("lblWin"), texts::get(kTextYouTook));
    auto row = g_clientDB ? g_clientDB->getBaseDataByID(fragment).first : std::nullopt;
    auto name = part<platform::ui::Text>("lblName");
    // Without a database row the label keeps the text it had.
    if (name && row) {
        name->setString(JsonField::textOr(*row, "name", ""));
        const auto c = UIHelper::getLabelColorByQuality(UIHelper::Quality(JsonField::wholeOr(*row, "quality", 0)));
        name->setTextColor(platform::Color4B(c.r, c.g, c.b, 255));
    }
}

float l_Holy::getHeight() const {
    auto root = node();
    return root ? root->getContentSize().height : 0;
}
