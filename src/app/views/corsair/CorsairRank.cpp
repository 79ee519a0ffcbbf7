/*
 * Switches between three pages that share one holder, and asks the server for the ranks on opening
 * and again when the day-end latch fires. The callback drops the reply's content; the rank pages
 * take their data from PirateManager in updateListView. Tabs count from 1, so the button and title
 * arrays are read at tab - 1.
 */
#include "app/views/corsair/CorsairRank.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/views/TipClass.h"
#include "app/views/corsair/CorsairGnHRank.h"
#include "app/views/corsair/CorsairRewRank.h"
#include "config/Texts.h"
#include "managers/SvrManager.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Json;

namespace {

const bool registered = TipClass::add<CorsairRank>(CorsairRank::NAME);

int64_t now() { return g_svrManager ? g_svrManager->getNowServerTime() : 0; }

const char* const kTabButtons[] = {"btnTab1", "btnTab2", "btnTab3"};

}  // namespace

// The latch starts from the server time at opening, or from 0 without a server manager.
CorsairRank::CorsairRank() : _dayEnd(now()) {
    if (!loadContent(kLayout)) return;
    if (auto label = part<platform::ui::Text>("lblTitle")) label->setString(texts::get(kTextTitle));
    if (auto close = part<platform::ui::Button>("btnClose"))
        close->addClickEventListener(whileAlive([this](platform::ui::Widget*) { hide(); }));
    for (int tab = 1; tab <= 3; ++tab)
        if (auto button = part<platform::ui::Button>(kTabButtons[tab - 1])) {
            button->setTitleText(texts::get(kTextTabs[tab - 1]));
            button->addClickEventListener(whileAlive([this, tab](platform::ui::Widget*) { selectTab(tab); }));
        }
    queryRank();
    keep(platform::Director::getInstance().getScheduler().schedule(whileAlive([this](float) { onTick(); }), 1));
}

CorsairRank::~CorsairRank() = default;

void CorsairRank::queryRank() {
    if (g_svrManager)
        g_svrManager->s_httpRequest("CorsairQueryRank", whileAlive([this](const Json&, const std::string&) { onRankRsp(); }));
}

void CorsairRank::onRankRsp() {
    // Counted before the test, so the first answer opens the feat tab; from the second on, the
    // chosen tab stays and the rank pages are refreshed, hidden or not.
    if (++_answers == 1) {
        selectTab(kTabFeats);
    } else {
        for (const auto& page : {_feats, _damage})
            if (page) page->updateListView();
    }
    if (_ranked) _ranked();
}

void CorsairRank::selectTab(int tab) {
    if (tab < kTabFeats || tab > kTabRewards) return;
    auto holder = part("pageHolder");
    if (!holder) return;
    _tab = tab;
    if (tab == kTabRewards && !_rewards) {
        _rewards = platform::ui::create<CorsairRewRank>();
        holder->addChild(_rewards);
    } else if (tab != kTabRewards && !rankPage(tab)) {
        // The tab number doubles as the page type: kTabFeats and kTabDamage equal the page's
        // kFeats and kDamage, 1 and 2.
        auto page = platform::ui::create<CorsairGnHRank>(tab);
        (tab == kTabDamage ? _damage : _feats) = page;
        holder->addChild(page);
        page->updateListView();
    }
    // Pages already built are hidden, not removed, so coming back to a tab builds nothing.
    if (_feats) _feats->setVisible(tab == kTabFeats);
    if (_damage) _damage->setVisible(tab == kTabDamage);
    if (_rewards) _rewards->setVisible(tab == kTabRewards);
    for (int t = 1; t <= 3; ++t)
        if (auto button = part<platform::ui::Button>(kTabButtons[t - 1]))
            button->loadTextureNormal(t == tab ? kTabOn : kTabOff);
}

void CorsairRank::onTick() {
    if (_dayEnd.passed(now())) queryRank();
}
