/*
 * Shows a bought fund's rewards as a list, with the fund's multiple and claim deadline above it.
 * init sets the picture and the effect; setData writes the texts and rebuilds the list from the
 * record, one list item for each group of rows that MFundCell cuts. A cell's refresh call comes
 * back through updateView and goes on to this node's own delegate.
 */
#include "app/views/activity/MFundNode2.h"

#include <nlohmann/json.hpp>

#include "app/utility/ArmatureHelpers.h"
#include "app/utility/lazy.h"
#include "app/views/activity/MFundCell.h"
#include "config/Texts.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"

using platform::Json;
using platform::JsonField;

MFundNode2::MFundNode2() { setName("MFundNode2"); }
MFundNode2::~MFundNode2() = default;

void MFundNode2::init() {
    if (auto title = part<platform::ui::ImageView>("Image_3")) title->loadTexture(kTitlePicture);
    if (auto holder = part("Panel_Effect"))
        if (auto effect = getAnim("scene", kEffect)) {
            effect->setName("effect");
            effect->setPosition({holder->getContentSize().width / 2, holder->getContentSize().height / 2});
            holder->addChild(effect);
        }
}

void MFundNode2::setData(const Json& record) {
    const Json none = Json::object();
    const Json* found = JsonField::find(record, "info");
    const Json& info = found ? *found : none;
    setText("Text_1", texts::get(kTextTitle, JsonField::wholeOr(info, "multy", 20)));
    setText("Text_2", lazy::getActivityFormatTime(JsonField::textOr(info, "podium_deadline", "")) +
                          texts::get(kTextDeadline));
    auto list = part<platform::ui::ListView>("ListView_1");
    if (!list) return;
    // Items and cells are dropped together, so _rows matches the list after each setData.
    list->removeAllItems();
    _rows.clear();
    for (const std::vector<Json>& group : MFundCell::groupsOf(JsonField::find(record, "cfg"), kPerRow)) {
        auto item = platform::ui::Widget::create();
        item->setContentSize({list->getContentSize().width, kRowHeight});
        auto cell = platform::ui::create<MFundCell>();
        // The cell calls updateView, which reads _refresh at that moment, so a delegate set after
        // setData is used too.
        cell->setDelegate([this] { updateView(); });
        cell->setData(group);
        item->addChild(cell);
        list->pushBackCustomItem(item);
        _rows.push_back(cell);
    }
    list->doLayout();
    // Day 15 still opens at the top and day 16 at the end: with five to a row, day 16 is the first
    // of the fourth row. The jump comes after doLayout because it needs the items in place.
    _scrolledToEnd = JsonField::wholeOr(record, "days", 0) > kScrollPastDay;
    if (_scrolledToEnd) list->jumpToBottom();
}
