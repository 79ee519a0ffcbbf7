/*
 * Five pictures lie on top of one another, and refresh() decides from the selection, the
 * brightness and the highlight which of them are visible; changes of state or picture go through
 * it. The box takes its size from the plain background when it adapts to its content, and
 * otherwise the pictures take theirs from the box. A release flips the selection, refreshes, tells
 * the listener and only then runs the base's own release handling.
 */
#include "platform/ui/CheckBox.h"

#include "platform/ui/WidgetImage.h"

namespace platform::ui {

std::shared_ptr<CheckBox> CheckBox::create() { return std::make_shared<CheckBox>(); }

std::shared_ptr<CheckBox> CheckBox::create(const std::string& backGround, const std::string& cross) {
    auto box = create();
    box->loadTextures(backGround, "", cross, "", "");
    return box;
}

CheckBox::CheckBox()
    : _bg(WidgetImage::create()), _bgSelected(WidgetImage::create()), _cross(WidgetImage::create()),
      _bgDisabled(WidgetImage::create()), _crossDisabled(WidgetImage::create()) {
    // z runs from -5 to -1 in the order of the list below, not of the members, which puts both
    // crosses above all the backgrounds.
    int z = -5;
    for (auto& part : {_bg, _bgSelected, _bgDisabled, _cross, _crossDisabled}) {
        part->setAnchorPoint(Vec2(0, 0));
        addChild(part, z++);
    }
    setTouchEnabled(true);
    refresh();
}

void CheckBox::loadTextures(const std::string& backGround, const std::string& backGroundSelected,
                            const std::string& cross, const std::string& backGroundDisabled,
                            const std::string& crossDisabled) {
    // The background goes first, since it may set the size that the pictures loaded after it take
    // on.
    loadTextureBackGround(backGround);
    loadTextureBackGroundSelected(backGroundSelected);
    loadTextureFrontCross(cross);
    loadTextureBackGroundDisabled(backGroundDisabled);
    loadTextureFrontCrossDisabled(crossDisabled);
}

void CheckBox::load(const std::shared_ptr<WidgetImage>& part, const std::string& image) {
    if (image.empty()) return;
    part->load(image);
    if (part == _bg && isIgnoreContentAdaptWithSize())
        adoptContentSize(_bg->getImageSize());
    else
        part->setContentSize(getContentSize());
    refresh();
}

void CheckBox::loadTextureBackGround(const std::string& image) { load(_bg, image); }
void CheckBox::loadTextureBackGroundSelected(const std::string& image) { load(_bgSelected, image); }
void CheckBox::loadTextureFrontCross(const std::string& image) { load(_cross, image); }
void CheckBox::loadTextureBackGroundDisabled(const std::string& image) { load(_bgDisabled, image); }
void CheckBox::loadTextureFrontCrossDisabled(const std::string& image) { load(_crossDisabled, image); }

void CheckBox::setSelected(bool selected) {
    _selected = selected;
    refresh();
}

void CheckBox::ignoreContentAdaptWithSize(bool ignore) {
    Widget::ignoreContentAdaptWithSize(ignore);
    if (ignore && _bg->hasImage()) adoptContentSize(_bg->getImageSize());
}

bool CheckBox::isCrossShown() const {
    // refresh() makes _cross visible on selection even when it has no picture, so visibility alone
    // would not answer this.
    return (_cross->isVisible() && _cross->hasImage()) || (_crossDisabled->isVisible() && _crossDisabled->hasImage());
}

void CheckBox::onSizeChanged() {
    Widget::onSizeChanged();
    for (auto& part : {_bg, _bgSelected, _cross, _bgDisabled, _crossDisabled}) part->setContentSize(getContentSize());
}

void CheckBox::refresh() {
    bool disabled = !isBright();
    bool useDisabledBg = disabled && _bgDisabled->hasImage();
    bool useDisabledCross = disabled && _crossDisabled->hasImage();
    _bg->setVisible(!useDisabledBg);
    // The pressed background joins the plain one, which stays visible, while the disabled one
    // replaces it. A disabled, selected box with only a disabled cross loaded beside the plain
    // pictures shows _bg and _crossDisabled.
    _bgSelected->setVisible(!disabled && isHighlighted() && _bgSelected->hasImage());
    _bgDisabled->setVisible(useDisabledBg);
    _cross->setVisible(_selected && !useDisabledCross);
    _crossDisabled->setVisible(_selected && useDisabledCross);
}

void CheckBox::releaseUpEvent() {
    _selected = !_selected;
    refresh();
    // A copy is called, so a listener may replace _callback through addEventListener() without
    // destroying the function that is running. The selection is already flipped, so isSelected()
    // agrees with the event.
    if (auto callback = _callback) callback(this, _selected ? EventType::SELECTED : EventType::UNSELECTED);
    Widget::releaseUpEvent();
}

}  // namespace platform::ui
