/*
 * Common ground for the two pickers: a subclass builds the heading and list, then passes its
 * opening data through takeReceived(). That stored copy is what closeBtnClick() later reads to
 * return to the transform view.
 */
#include "app/views/transform/TransformPicker.h"

#include <nlohmann/json.hpp>

#include "config/Texts.h"
#include "launcher/LauncherConfig.h"
#include "managers/SceneManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

constexpr float kListBottom = 20;

}  // namespace

void TransformPicker::addHeading(int captionText) {
    setTitle(texts::get(kTextTitle));
    auto strip = platform::Scale9Sprite::create(kStripImage);
    strip->setContentSize(platform::Size(kItemWidth, kStripHeight));
    strip->setPosition(platform::Vec2(320, getTop() - kStripY));
    // The caption has the same position as the strip, so it needs the higher order, kFrameZ + 2,
    // to stay in front.
    addChild(strip, kFrameZ + 1);
    auto caption = platform::ui::Text::create(texts::get(captionText), "Arial", 22);
    caption->setName("caption");
    caption->enableOutline({0, 0, 0, 255}, 1);
    caption->setPosition(platform::Vec2(320, getTop() - kStripY));
    addChild(caption, kFrameZ + 2);
}

void TransformPicker::addList(float top, SourceListView::Source source) {
    // With ADPAT_SUB_HEIGHT at 0 the bottom is 120, with 50 it is 70. The list's height is
    // whatever remains below `top`, so `top` must lie above this value.
    const float bottom = kListBottom - static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT) + 100;
    _listView = SourceListView::create(platform::Size(kItemWidth, top - bottom), kItemHeight);
    _listView->setName("listView");
    _listView->setPosition(platform::Vec2(10, bottom));
    _listView->setClippingEnabled(true);
    _listView->setSource(std::move(source));
    addChild(_listView, kFrameZ + 1);
}

// The returned reference points into _received and holds until the next call replaces it.
const Json& TransformPicker::takeReceived(const Json& data) {
    _received = std::make_shared<const Json>(data.is_object() ? data : Json::object());
    return *_received;
}

void TransformPicker::closeBtnClick() {
    // The transform view's data as the picker was given it.
    Json back = Json::object();
    // Only these two keys go back; others, such as the source picker's "dataSource", are dropped.
    // If nothing was received, an empty object is sent.
    if (_received)
        for (const char* key : {"source", "target"})
            if (const Json* value = JsonField::find(*_received, key)) back[key] = *value;
    if (g_sceneManager) g_sceneManager->changeViewBySysID(kTransformSystem, back);
}
