/*
 * Builds the parts the pickers share: the constructor sets the tag, the backdrop and the title,
 * and helpers add the list, centre a cell in its row and make the switch. The switch's state
 * passes through the local store under a key that carries the role id.
 */
#include "app/views/team/TeamPicker.h"

#include <algorithm>
#include <string>

#include "app/utility/Local.h"
#include "config/Texts.h"
#include "platform/core/Json.h"
#include "platform/scene/Director.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

namespace {

// Key hideEquipType and role 25 give hideEquipType25; with role id 0 or no model the bare key is
// used.
std::string roleKey(const char* key) {
    const int64_t role = g_selfModel ? g_selfModel->getRoleID() : 0;
    return key + (role ? std::to_string(role) : std::string());
}

}  // namespace

TeamPicker::TeamPicker(int titleText) {
    setTag(kTag);
    const platform::Size screen = platform::Director::getInstance().getVisibleSize();
    auto background = platform::Sprite::create(kBackground);
    background->setPosition(screen.width / 2, screen.height / 2);
    addChild(background, -2);
    setTitle(texts::get(titleText));
}

std::shared_ptr<SourceListView> TeamPicker::addList(float rowHeight, float bottom, float top, SourceListView::Source source) {
    // A gap smaller than a row still gets a row's height: top 150, bottom 100 and rows of 160 give
    // a list 160 high.
    auto list = SourceListView::create(platform::Size(600, std::max(top - bottom, rowHeight)), rowHeight);
    list->setPosition(20, bottom);
    list->setSource(std::move(source));
    addChild(list, kFrameZ + 1);
    return list;
}

void TeamPicker::putRow(platform::ui::Widget& holder, const std::shared_ptr<platform::Node>& cell, float rowHeight) {
    // A cell 130 high in a row of 150 is put at y 10.
    cell->setPosition(0, (rowHeight - cell->getContentSize().height) / 2);
    holder.addChild(cell);
}

TeamPicker::Switch TeamPicker::addSwitch(float top, int caption, bool ticked, std::function<void()> onTap) {
    Switch made;
    made.button = platform::ui::Button::create(kSwitchImage);
    made.button->setPosition({60, top - 25});
    made.button->addClickEventListener([onTap = std::move(onTap)](platform::ui::Widget*) { onTap(); });
    addChild(made.button, kFrameZ + 2);
    made.tick = platform::Sprite::create(kTickImage);
    made.tick->setPosition(made.button->getContentSize().width / 2, made.button->getContentSize().height / 2);
    made.tick->setVisible(ticked);
    // As a child of the button the tick moves with it.
    made.button->addChild(made.tick, 1);
    made.caption = platform::ui::Text::create(texts::get(caption), "", 22);
    made.caption->setAnchorPoint({0, 0.5f});
    made.caption->setPosition({90, top - 25});
    made.caption->enableOutline({0, 0, 0, 255}, 1);
    addChild(made.caption, kFrameZ + 2);
    return made;
}

bool TeamPicker::storedSwitch(const char* key) const {
    // A stored value other than true counts as off, as does a missing store.
    return g_localShare && g_localShare->get(roleKey(key)) == platform::Json(true);
}

void TeamPicker::storeSwitch(const char* key, bool on) const {
    if (g_localShare) g_localShare->update(roleKey(key), on);
}
