/*
 * Turns an item id and a slot state into an icon, a plus mark and a caption, and a tap on the icon
 * into an information dialog. The icon has to be bound by init first; without it updateView still
 * sets the marks and the caption, but enableIconClick attaches nothing. updateView stores the
 * record and the state that a later tap reads, so the dialog opens for what the slot holds at that
 * moment.
 */
#include "app/common/c_AwakeItem.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Icon.h"
#include "config/Texts.h"
#include "data/AwakeItem.h"
#include "managers/AwakeItemManager.h"
#include "managers/TipManager.h"
#include "platform/ui/Text.h"

void c_AwakeItem::init() {
    if (auto node = getUI("ProjectNode")) c_Base::createNodeFromNode_ccs(node, "c_Icon");
}

c_Icon* c_AwakeItem::icon() const { return c_Base::viewOf<c_Icon>(getUI("ProjectNode").get()); }

// None (2) and Compose (3) both fall through to kStyleDefault.
int c_AwakeItem::styleOf(int state) {
    switch (state) {
        case Default: return kStyleOK;
        case Avaliable: return kStyleEquip;
        default: return kStyleDefault;
    }
}

void c_AwakeItem::updateView(int64_t id, int state) {
    _data = g_awakeItemManager ? g_awakeItemManager->getItem(id) : std::make_shared<AwakeItem>(id);
    // A state outside 1 to 4 counts as Default: 0 or 5 gives an ungrayed icon, no plus mark and an
    // empty caption.
    _state = state >= Default && state <= Avaliable ? state : Default;
    auto* view = icon();
    if (view) {
        view->setItem(_data, c_Icon::ShowNoName);
        if (_state == Default) view->ungray();
        else view->gray();
    }
    if (auto plus = getUI("imgPlusGreen")) plus->setVisible(_state == Avaliable);
    if (auto plus = getUI("imgPlusYellow")) plus->setVisible(_state == Compose);
    if (auto caption = part<platform::ui::Text>("lblDesc")) {
        switch (_state) {
            case None:
                caption->setString(texts::get(kNoneText));
                caption->setTextColor({170, 170, 170, 255});
                break;
            case Compose:
                caption->setString(texts::get(kComposeText));
                caption->setTextColor({240, 221, 188, 255});
                break;
            case Avaliable:
                caption->setString(texts::get(kAvaliableText));
                caption->setTextColor({0, 255, 0, 255});
                break;
            default:
                caption->setString("");
        }
    }
}

void c_AwakeItem::enableIconClick(EquipHandler callback) {
    _callback = std::move(callback);
    if (auto* view = icon()) view->enableIconClick(whileAlive([this](const std::shared_ptr<BaseData>&) { onIconClicked(); }));
}

void c_AwakeItem::onIconClicked() {
    if (!g_tipManager || !_data) return;
    // The handler and the record are copied into the dialog's callback, so a later updateView or
    // enableIconClick leaves an open dialog answering for the item it was opened with.
    auto handler = _callback;
    g_tipManager->showAwakeItemInfoTips(_data, styleOf(_state),
                                        whileAlive([handler, item = _data](const platform::Json&) {
                                            if (handler) handler(item);
                                        }));
}
