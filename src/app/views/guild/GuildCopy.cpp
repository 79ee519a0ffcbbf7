#include "app/views/guild/GuildCopy.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/scenes/CityScene.h"
#include "app/views/guild/GuildCopyBtm.h"
#include "app/views/guild/GuildCopyCell.h"
#include "app/views/guild/GuildCopyTop.h"
#include "managers/GuildManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Director.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/ScrollView.h"

using platform::Json;
using platform::JsonField;

namespace {
const bool registered = [] {
    CityScene::registerView(GuildCopy::FOLDER, GuildCopy::VIEW, {[] { return GuildCopy::create(); }, nullptr});
    return true;
}();
}  // namespace

std::shared_ptr<GuildCopy> GuildCopy::create() {
    auto view = std::make_shared<GuildCopy>();
    view->init();
    return view;
}

GuildCopy::GuildCopy() { setName(VIEW); }
GuildCopy::~GuildCopy() = default;

std::shared_ptr<platform::Node> GuildCopy::part(const char* name) const {
    return _root ? platform::ui::LayoutReader::find(_root, name) : nullptr;
}

void GuildCopy::init() {
    const platform::Size screen = platform::Director::getInstance().getVisibleSize();
    if (auto city = std::dynamic_pointer_cast<CityScene>(platform::Director::getInstance().getRunningScene()))
        if (const auto& bg = city->getBgLayer()) {
            auto picture = platform::Sprite::create(kBackground);
            picture->setAnchorPoint(platform::Vec2(0, 0));
            const platform::Size size = picture->getContentSize();
            if (size.width > 0 && size.height > 0) picture->setScale(screen.width / size.width, screen.height / size.height);
            picture->setOpacity(kBackgroundOpacity);
            bg->addChild(picture);
        }
    _root = platform::ui::LayoutReader::load(kLayout);
    if (!_root) return;
    addChild(_root);
    _top = GuildCopyTop::create();
    _top->setTopInfo();
    _top->setResetListener(whileAliveForLife([this] { buildList(); }));
    if (auto holder = part("topHolder")) holder->addChild(_top);
    _btm = GuildCopyBtm::create();
    if (auto holder = part("btmHolder")) holder->addChild(_btm);
    buildList();
}

void GuildCopy::buildList() {
    auto panel = part("listPanel");
    if (!panel || !g_guildManager) return;
    if (_list) _list->removeFromParent();
    _cells.clear();
    const platform::Size area = panel->getContentSize();
    _list = platform::ui::ScrollView::create();
    _list->setDirection(platform::ui::ScrollView::Direction::VERTICAL);
    _list->setBounceEnabled(true);
    _list->setContentSize(area);
    _list->setClippingEnabled(true);
    panel->addChild(_list);

    const std::vector<Json> shown = g_guildManager->getShowMapDataList();
    const size_t count = shown.size();
    const float inner = std::max(area.height, static_cast<float>(count) * GuildCopyCell::kHeight);
    _list->setInnerContainerSize(platform::Size(area.width, inner));
    for (size_t k = 1; k <= count; ++k) {
        const size_t position = count - k + 1;  // in the shown list, from 1
        auto cell = std::make_shared<GuildCopyCell>(shown[position - 1]);
        cell->setFlag(position % 2 == 0);
        cell->setClickHandler(whileAliveForLife([this](int64_t mapID) { onChoose(mapID); }));
        cell->setPosition(platform::Vec2(0, inner - static_cast<float>(k) * GuildCopyCell::kHeight));
        _list->getInnerContainer()->addChild(cell);
        _cells.push_back(cell);
    }
    _list->jumpToTop();
    const Json& saved = g_guildManager->getDataBeforeExitMainView();
    const auto row = JsonField::wholeAt(saved, "row");
    if (row) {
        // The first visible row at its offset, as the last choice left the list.
        const float fromTop = static_cast<float>(*row - 1) * GuildCopyCell::kHeight +
                              static_cast<float>(JsonField::numberOr(saved, "offset", 0));
        _list->setInnerContainerPosition(
            _list->clampInnerContainerPosition(platform::Vec2(0, area.height - inner + fromTop)));
    } else if (g_guildManager->getMaxMap() < 3) {
        _list->setInnerContainerPosition(_list->clampInnerContainerPosition(
            platform::Vec2(0, area.height - inner + 2 * GuildCopyCell::kHeight)));
    }
}

void GuildCopy::onChoose(int64_t mapID) {
    if (!g_guildManager || !g_svrManager) return;
    if (_list) {
        const float fromTop = _list->getInnerContainerPosition().y -
                              (_list->getContentSize().height - _list->getInnerContainerSize().height);
        const int64_t row = static_cast<int64_t>(std::floor(fromTop / GuildCopyCell::kHeight)) + 1;
        g_guildManager->saveDataBeforeExitMainView(
            {{"row", row}, {"offset", fromTop - static_cast<float>(row - 1) * GuildCopyCell::kHeight}});
    }
    g_svrManager->s_httpRequest("GuideCopyGetMapInfo", whileAlive([mapID](const Json&, const std::string&) {
        if (g_sceneManager)
            g_sceneManager->NewChangeView(Json{{"folder", FOLDER}, {"view", "GuildCopyType"}}, Json{{"index", mapID}});
    }), Json{{"mapID", mapID}});
}
