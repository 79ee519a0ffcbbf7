#include "app/views/login/SvrList.h"

#include <nlohmann/json.hpp>

#include "app/network/Http.h"
#include "app/views/login/LoginView.h"
#include "app/views/login/SvrListCell.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

using platform::Json;

namespace {
const bool registered = [] {
    c_Base::registerClass("scene", SvrList::NAME, [] { return std::make_shared<SvrList>(); });
    return true;
}();

std::shared_ptr<platform::ui::ListView> makeList(float height, float y) {
    auto list = platform::ui::ListView::create();
    list->setDirection(platform::ui::ScrollView::Direction::VERTICAL);
    list->setContentSize({600, height});
    list->setPosition({0, y});
    list->setBackGroundImage("ui/login/land_020.png");
    list->setBackGroundImageScale9Enabled(true);
    return list;
}

// The k-th cell (from 1) of a group of two columns: column (k + 1) mod 2, row (k + 1) / 2.
platform::Vec2 cellPosition(int k, int rows, float rowStep) {
    const int column = (k + 1) % 2;
    const int row = (k + 1) / 2;
    return {-265.0f + column * 280.0f, rowStep * (rows * 0.5f - row)};
}
}  // namespace

std::string SvrList::roleLine(int64_t gameID, const Json& roles) {
    const std::string key = std::to_string(gameID);
    if (!roles.is_object() || !roles.contains(key) || !roles[key].is_object()) return "";
    const Json& role = roles[key];
    const std::string level =
        texts::get(TEXT_LEVEL, platform::JsonField::wholeOr(role, "level", 0));
    return platform::JsonField::textOr(role, "roleName", "") + "(" + level + ")";
}

std::shared_ptr<platform::Node> SvrList::header(int textId, platform::Vec2 centre, int z) {
    auto image = platform::ui::ImageView::create(HEADER_IMAGE);
    image->setScale9Enabled(true);
    image->setContentSize({535, kHeaderHeight});
    image->setAnchorPoint({0.5f, 0.5f});
    image->setPosition(centre);
    auto text = platform::ui::Text::create(texts::get(textId), "Arial", 24);
    text->setTextColor(platform::Color4B(192, 192, 192, 255));
    text->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
    text->setAnchorPoint({0.5f, 0.5f});
    text->setPosition({535 / 2.0f, kHeaderHeight / 2});
    image->addChild(text, z);
    return image;
}

void SvrList::updateList(const Json& servers, Choice choice, const Json& recent, const Json& roles) {
    auto holder = self();
    if (!holder) return;
    for (auto* list : {&_recentList, &_allList})
        if (*list) {
            (*list)->removeFromParent();
            list->reset();
        }
    for (auto& h : _headers) h->removeFromParent();
    _headers.clear();

    // Each header sits on its list's top edge: no gap lets the title behind show between them.
    auto recentHeader = header(TEXT_RECENT, {300, kRecentListY + kRecentListHeight + kHeaderHeight / 2}, 10);
    recentHeader->setName("recentHeader");
    holder->addChild(recentHeader);
    _headers.push_back(recentHeader);
    _recentList = makeList(kRecentListHeight, kRecentListY);
    _recentList->setName("recentList");
    holder->addChild(_recentList);
    auto allHeader = header(TEXT_ALL, {300, kAllListY + kAllListHeight + kHeaderHeight / 2}, 1);
    allHeader->setName("allHeader");
    holder->addChild(allHeader, 1);
    _headers.push_back(allHeader);
    _allList = makeList(kAllListHeight, kAllListY);
    _allList->setName("allList");
    _allList->setBackGroundColorType(platform::ui::Layout::BackGroundColorType::SOLID);
    _allList->setBackGroundColor({255, 255, 100});
    holder->addChild(_allList);

    if (recent.is_array() && !recent.empty() && g_http) {
        const int rows = static_cast<int>((recent.size() + 1) / 2);
        auto item = platform::ui::Layout::create();
        item->setContentSize({600, rows * kRecentRowHeight});
        int k = 0;
        for (const Json& entry : recent) {
            auto id = platform::JsonField::whole(entry);
            if (!id) continue;
            auto info = g_http->getGameSvrInfo(*id);
            if (!info) continue;  // a server no longer in the list leaves no gap
            auto cell = SvrListCell::create(*info, choice, roleLine(*id, roles));
            if (!cell) continue;
            ++k;
            cell->setAnchorPoint({0, 0.5f});
            platform::Vec2 at = cellPosition(k, rows, kRecentRowStep);
            cell->setPosition({300 + at.x, item->getContentSize().height / 2 + at.y + kRecentRowStep / 2});
            item->addChild(cell);
        }
        _recentList->pushBackCustomItem(item);
    }

    const int count = servers.is_array() ? static_cast<int>(servers.size()) : 0;
    const int rows = (count + 1) / 2;
    auto item = platform::ui::Layout::create();
    item->setContentSize({600, rows * kAllRowStep});
    for (int k = 1; k <= count; ++k) {
        auto cell = SvrListCell::create(servers[k - 1], choice, std::nullopt);
        if (!cell) continue;
        cell->setAnchorPoint({0, 0.5f});
        platform::Vec2 at = cellPosition(k, rows, kAllRowStep);
        cell->setPosition({300 + at.x, item->getContentSize().height / 2 + at.y + kAllRowStep / 2});
        item->addChild(cell);
    }
    _allList->pushBackCustomItem(item);
}
