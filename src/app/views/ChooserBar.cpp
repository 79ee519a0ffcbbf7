/*
 * Lays out the parts of an item chooser: the background, the scrolling list, and the bottom bar
 * with its two text lines and confirm button. build() makes the complete bar from addPlate(),
 * barLabel() and addConfirm(), while the list is added separately through addList(). The static
 * helpers also work alone for a view that needs only some of the parts. All of them shift by the
 * same ADPAT_SUB_HEIGHT, read at each call, so the bar and the list keep their distance.
 */
#include "app/views/ChooserBar.h"

#include "app/scenes/CityScene.h"
#include "config/Texts.h"
#include "launcher/LauncherConfig.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

const platform::Color4B kGoldColour(255, 198, 0, 255);

// Anchored at the middle of its left edge, so a longer text grows to the right from x 20 and stays
// centred on y. It starts empty, for the owner to fill.
std::shared_ptr<platform::ui::Text> barLabel(float y) {
    auto label = platform::ui::Text::create("", "Arial", 24);
    label->enableOutline({0, 0, 0, 255}, 2);
    label->setAnchorPoint(platform::Vec2(0, 0.5f));
    label->setTextColor(kGoldColour);
    label->setPosition(platform::Vec2(20, y));
    return label;
}

}  // namespace

ChooserBar ChooserBar::build(platform::Node& view, int z, int confirmText,
                             std::function<void(platform::ui::Widget*)> onConfirm) {
    CityScene::putBackground(kListBg);
    const float sub = static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT);
    // The plate goes one level above z and the labels and button two above, so the plate can't
    // cover them. Level z itself is left free.
    addPlate(view, z + 1);
    ChooserBar made;
    // The lines sit 18 above and below the bar's centre: with sub 0 that is y 78 and 42.
    made.chosen = barLabel(kBarY + 18 - sub);
    made.chosen->setName("lblGetExp");
    view.addChild(made.chosen, z + 2);
    made.needed = barLabel(kBarY - 18 - sub);
    made.needed->setName("lblNeedExp");
    view.addChild(made.needed, z + 2);
    made.confirm = addConfirm(view, z + 2, confirmText, 540, std::move(onConfirm));
    return made;
}

void ChooserBar::addPlate(platform::Node& view, int z) {
    const float sub = static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT);
    auto bar = platform::Scale9Sprite::create(kBarImage);
    bar->setName("bottomBar");
    bar->setContentSize(platform::Size(640, 100));
    bar->setPosition(platform::Vec2(320, kBarY - sub));
    view.addChild(bar, z);
}

std::shared_ptr<SourceListView> ChooserBar::addList(platform::Node& view, int z, float width, float rowHeight,
                                                    SourceListView::Source source, SourceListView::RowTap onRow) {
    const float sub = static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT);
    // The height grows by sub while the position drops by sub, so their sum stays at 800. With sub
    // 50 the list is 710 high at y 90, and with sub 0 it is 660 high at y 140.
    auto list = SourceListView::create(platform::Size(width, 660 + sub), rowHeight);
    list->setName("listView");
    list->setPosition(platform::Vec2(10, 80 + 60 - sub));
    list->setClippingEnabled(true);
    list->setSource(std::move(source));
    list->setRowTapListener(std::move(onRow));
    view.addChild(list, z);
    // Comes after the source and the size are set, since the rows are filled from them.
    list->reloadData();
    return list;
}

std::shared_ptr<platform::ui::Button> ChooserBar::addConfirm(platform::Node& view, int z, int confirmText, float x,
                                                             std::function<void(platform::ui::Widget*)> onConfirm) {
    auto confirm = platform::ui::Button::create(kConfirmImage, kConfirmPressed);
    confirm->setName("btnOK");
    confirm->setTitleText(texts::get(confirmText));
    confirm->setTitleFontSize(30);
    // Uses the plate's own centre height, so the button stays in line with the bar whatever the
    // shift.
    confirm->setPosition(platform::Vec2(x, kBarY - static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT)));
    confirm->addClickEventListener(std::move(onConfirm));
    view.addChild(confirm, z);
    return confirm;
}
