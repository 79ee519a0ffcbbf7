#include "app/views/transform/TransformSelectSource.h"

#include <nlohmann/json.hpp>

#include "app/components/SeleSpriteCell.h"
#include "app/components/SourceListView.h"
#include "app/scenes/CityScene.h"
#include "app/views/transform/TransformPickerCell.h"
#include "config/Texts.h"
#include "data/Pet.h"
#include "launcher/LauncherConfig.h"
#include "managers/PetManager.h"
#include "managers/SceneManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = [] {
    CityScene::registerView(TransformSelectSource::FOLDER, TransformSelectSource::VIEW,
                            {[] { return platform::ui::create<TransformSelectSource>(); },
                             [](platform::Node& view, const Json& data) {
                                 if (auto* picker = dynamic_cast<TransformSelectSource*>(&view)) picker->receive(data);
                             }});
    return true;
}();

constexpr float kListBottom = 20, kStripHeight = 44;

// The transform view's data as the picker was given it.
Json backData(const Json& received) {
    Json data = Json::object();
    for (const char* key : {"source", "target"})
        if (const Json* value = JsonField::find(received, key)) data[key] = *value;
    return data;
}

}  // namespace

TransformSelectSource::TransformSelectSource() { setName(VIEW); }

void TransformSelectSource::init() {
    setTitle(texts::get(kTextTitle));
    auto strip = platform::Scale9Sprite::create(kStripImage);
    strip->setContentSize(platform::Size(kItemWidth, kStripHeight));
    strip->setPosition(platform::Vec2(320, getTop() - 40));
    addChild(strip, kFrameZ + 1);
    auto caption = platform::ui::Text::create(texts::get(kTextCaption), "Arial", 22);
    caption->setName("caption");
    caption->enableOutline({0, 0, 0, 255}, 1);
    caption->setPosition(platform::Vec2(320, getTop() - 40));
    addChild(caption, kFrameZ + 2);

    const float bottom = kListBottom - static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT) + 100;
    const float top = getTop() - 40 - kStripHeight / 2 - 6;
    _listView = SourceListView::create(platform::Size(kItemWidth, top - bottom), kItemHeight);
    _listView->setName("listView");
    _listView->setPosition(platform::Vec2(10, bottom));
    _listView->setClippingEnabled(true);
    _listView->setSource(SourceListView::cells([this] { return _list.size(); }, [this](size_t at) {
        return TransformPickerCell::create(_list[at], static_cast<int>(at) + 1, weak_from_this(), std::nullopt,
                                           whileAlive([this, at] { pick(at); }));
    }));
    addChild(_listView, kFrameZ + 1);
}

void TransformSelectSource::receive(const Json& data) {
    _received = std::make_shared<const Json>(data.is_object() ? data : Json::object());
    _list.clear();
    if (const Json* ids = JsonField::find(*_received, "dataSource"); ids && ids->is_array() && g_petManager)
        for (const Json& id : *ids)
            if (auto pet = g_petManager->getPetByID(id)) _list.push_back(pet);
    if (_listView) _listView->reloadData();
}

void TransformSelectSource::pick(size_t index) {
    if (index >= _list.size()) return;
    if (g_sceneManager && !g_sceneManager->showTouchSwallowLayer()) return;
    if (g_sceneManager) g_sceneManager->changeViewBySysID(kTransformSystem, Json{{"source", _list[index]->getID()}});
}

void TransformSelectSource::closeBtnClick() {
    if (g_sceneManager) g_sceneManager->changeViewBySysID(kTransformSystem, backData(_received ? *_received : Json::object()));
}
