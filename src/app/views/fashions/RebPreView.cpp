/*
 * Lays out the decompose preview from an outfit entry, then settles the matter in onConfirm. The
 * constructor fills the texts, wires the buttons and lists what comes back, recording the same ids
 * in _shown. It keeps its own copy of the entry because onConfirm needs the ID later, and a plain
 * pointer to the outfit screen, which it does not own. Confirming compares the price with the
 * role's diamonds, then either offers the top-up or sends the request, and closes the preview in
 * both cases.
 */
#include "app/views/fashions/RebPreView.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/components/RichLabel.h"
#include "app/views/fashions/FashionMainView.h"
#include "app/views/fashions/FashionRebornView.h"
#include "config/Texts.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

// Wraps an icon in a layout of fixed size, so the list spaces its items evenly. The icon sits at
// (70, 70) in the 140 by 120 box, 10 above the middle, with its name shown at the bottom. If no
// icon can be made the item comes back empty but keeps its size.
std::shared_ptr<platform::ui::Widget> iconItem(int64_t id, int64_t count) {
    auto item = platform::ui::Layout::create();
    item->setContentSize(platform::Size(RebPreView::kIconWidth, RebPreView::kIconHeight));
    if (auto icon = c_Base::createNode_ccs("c_Icon")) {
        icon->setScale(0.8f);
        icon->setPosition(platform::Vec2(RebPreView::kIconWidth / 2, RebPreView::kIconHeight / 2 + 10));
        if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) {
            view->setItemId(id, c_Icon::ShowOnlyNameBottom);
            view->setCount(double(count));
            view->enableIconClick();
        }
        item->addChild(icon);
    }
    return item;
}

}  // namespace

RebPreView::RebPreView(const Json& entry, FashionMainView* screen)
    : _entry(std::make_unique<Json>(entry)), _screen(screen) {
    if (!loadContent(kLayout)) return;
    setText(part("lblTitle"), texts::get(kTextTitle));
    setText(part("lblBack"), texts::get(kTextBack));
    setText(part("lblPrice"), FashionRebornView::priceText());
    if (auto holder = part("richHolder")) {
        RichLabel::Params params;
        params.fontSize = kAskFontSize;
        params.outline = false;
        auto ask = RichLabel::create(params);
        ask->setName("richAsk");
        ask->setLabelString(texts::get(kTextAsk,
                                       UIHelper::getLabelColorHexByQuality(JsonField::wholeOr(entry, "quality", 1)),
                                       JsonField::shownTextAt(entry, "name")));
        // A y equal to the holder's height puts the label at its top edge.
        ask->setPosition(platform::Vec2(0, holder->getContentSize().height));
        holder->addChild(ask);
    }
    if (auto close = part<platform::ui::Button>("btnClose"))
        close->addClickEventListener(whileAlive([this](platform::ui::Widget*) { hide(); }));
    if (auto cancel = part<platform::ui::Button>("btnCancel")) {
        cancel->setTitleText(texts::get(kTextCancel));
        cancel->addClickEventListener(whileAlive([this](platform::ui::Widget*) { hide(); }));
    }
    if (auto confirm = part<platform::ui::Button>("btnConfirm")) {
        confirm->setTitleText(texts::get(kTextConfirm));
        confirm->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onConfirm(); }));
    }
    auto list = part<platform::ui::ListView>("list");
    if (const Json* feeds = JsonField::find(entry, "feeds"); feeds && feeds->is_object())
        for (auto it = feeds->begin(); it != feeds->end(); ++it) {
            // The feeds object is keyed by item id as text: "1001": 3 becomes item 1001 with count
            // 3. A key that is not a whole number is skipped, and a value that is not one shows as
            // 0.
            auto id = JsonField::wholeFromText(it.key());
            if (!id) continue;
            // Recorded even when the layout has no list, so shownIDs does not depend on the
            // widget.
            _shown.push_back(*id);
            if (list) list->pushBackCustomItem(iconItem(*id, JsonField::whole(it.value()).value_or(0)));
        }
    const int64_t outfit = JsonField::wholeOr(entry, "ID", 0);
    // The outfit goes in after the feeds, in the ids and in the list alike, which keeps both in
    // the same order.
    _shown.push_back(outfit);
    if (list) {
        list->pushBackCustomItem(iconItem(outfit, 1));
        list->doLayout();
    }
}

RebPreView::~RebPreView() = default;

void RebPreView::onConfirm() {
    // Parsed from the same source as the price label, so the amount tested matches the amount
    // shown. Text that is not a whole number counts as 0, and so do the diamonds when there is no
    // self model.
    const int64_t price = JsonField::wholeFromText(FashionRebornView::priceText()).value_or(0);
    const int64_t diamonds = g_selfModel ? g_selfModel->getDiamond() : 0;
    // An exact balance is enough: 300 diamonds pay a price of 300, while 299 lead to the top-up
    // question.
    if (price > diamonds) {
        if (g_tipManager)
            g_tipManager->showConfirm(
                [](int button) {
                    // The answer comes after this preview has been told to hide, so the lambda
                    // captures nothing of it and tests the manager again. Buttons other than 2 do
                    // nothing here.
                    if (button == 2 && g_tipManager) g_tipManager->showVipTips(Json("CHARGE"));
                },
                texts::get(kTextShortTitle), Json(texts::get(kTextShort)), texts::get(kTextLater), texts::get(kTextTopUp));
    } else if (g_svrManager) {
        // The reply comes after the preview has closed: the screen takes it, and only while
        // it is still shown.
        FashionMainView* screen = _screen;
        // Stays empty when there is no screen; the request is sent all the same.
        SvrManager::Callback done;
        if (screen) done = screen->whileAlive([screen](const Json&, const std::string&) { screen->onDataRsp(); });
        g_svrManager->s_httpRequest("MechaDecompose", done, Json{{"mechaId", JsonField::wholeOr(*_entry, "ID", 0)}});
    }
    // Reached on each path, even when there is no server manager and nothing was sent.
    hide();
}
