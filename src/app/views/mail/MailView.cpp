/*
 * Builds the mail list and the tabs' red dots once, then redraws both from the player model; the
 * content of the `GetMailData` reply is ignored here. Entering the stage sends that request, and
 * its reply goes through `receive` to the first tab. `showListByType` rebuilds the rows from
 * nothing, and a row that finishes a read calls back into `onRead`, which rebuilds the current
 * tab.
 */
#include "app/views/mail/MailView.h"

#include <nlohmann/json.hpp>

#include "app/components/UIGroup.h"
#include "app/components/UISelectButton.h"
#include "app/utility/lazy.h"
#include "app/views/CityViewClass.h"
#include "app/views/mail/SysCell.h"
#include "config/Texts.h"
#include "launcher/LauncherConfig.h"
#include "managers/SvrManager.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/ListView.h"
#include "serviceModel/SelfModel.h"

using platform::Json;

namespace {

const bool registered = CityViewClass::addReceiving<MailView>([] { return MailView::create(); });

float subHeight() { return static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT); }

}  // namespace

std::shared_ptr<MailView> MailView::create() {
    std::vector<std::string> labels;
    for (int id : kTextTabs) labels.push_back(texts::get(id));
    return platform::ui::create<MailView>(labels, Options{});
}

MailView::MailView(const std::vector<std::string>& labels, Options options) : Screen(labels, options) {
    setName(VIEW);
}

MailView::~MailView() = default;

void MailView::init() {
    CityScene::putBackground(kBackground);
    _list = platform::ui::ListView::create();
    _list->setName("listView");
    _list->setDirection(platform::ui::ScrollView::Direction::VERTICAL);
    _list->setClippingEnabled(true);
    // Only the lower edge moves with `subHeight`: at 100 the list runs from 15 to 815 and is 800
    // high, at 0 it is 700 high.
    const float bottom = kListBottom - subHeight();
    _list->setContentSize(platform::Size(SysCell::kWidth, kListTop - bottom));
    _list->setPosition(platform::Vec2(kListLeft, bottom));
    addChild(_list, kFrameZ + 1);
    // Tabs count from 1 and `_redPoints` from 0. A tab without a button keeps a null dot, which
    // `updateRedPoints` passes over.
    for (int tab = 1; tab <= kTabs; ++tab)
        if (auto button = _group ? _group->getButtonByIndex(tab) : nullptr)
            _redPoints[tab - 1] = lazy::addRedPoint(button, kRedPointAt, 5);
    updateRedPoints();
}

void MailView::onEnter() {
    Screen::onEnter();
    if (!g_svrManager) return;
    g_svrManager->s_httpRequest("GetMailData", whileAlive([this](const Json&, const std::string&) {
                                    receive(Json::object());
                                }),
                                Json::object());
}

void MailView::receive(const Json&) {
    updateRedPoints();
    setCurrentCheckBox(1);
}

void MailView::showListByType(int tab) {
    if (!_list) return;
    _list->removeAllItems();
    _rows.clear();
    // Stands in when there is no player model, so the tab is shown empty.
    static const Json none = Json::array();
    const Json& mails = g_selfModel ? g_selfModel->getMailData(tab) : none;
    // Rows hand this callback on to a pending request, so it can be called after the view is gone;
    // `whileAlive` makes that call do nothing.
    auto onRead = whileAlive([this] { this->onRead(); });
    for (size_t i = 0; i < mails.size(); ++i) {
        auto row = platform::ui::create<SysCell>(mails[i], int(i + 1), tab, onRead);
        _list->pushBackCustomItem(row);
        _rows.push_back(row);
    }
    _list->doLayout();
    _list->jumpToTop();
}

void MailView::onRead() {
    showListByType(_index);
    updateRedPoints();
}

std::shared_ptr<platform::Sprite> MailView::redPoint(int tab) const {
    return tab >= 1 && tab <= kTabs ? _redPoints[tab - 1] : nullptr;
}

void MailView::updateRedPoints() {
    for (int tab = 1; tab <= kTabs; ++tab)
        if (_redPoints[tab - 1]) _redPoints[tab - 1]->setVisible(g_selfModel && g_selfModel->haveUnRead(tab));
}
