/*
 * Maps a kind name from a layout file to the functions that make such a node, set it up from its
 * fields and place children in it, together with the keys the kind accepts. A lookup searches one
 * table, whose rows wrap typed functions behind the plain Node interface. For one node, make comes
 * first; apply and adopt are then given the node the same row made. Most settings are touched only
 * when their key is present, so the widget's defaults stand otherwise. Panels, scrolling views and
 * text fields share their keys and the functions that read them.
 */
#include "platform/ui/LayoutKind.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutFields.h"
#include "platform/ui/ListView.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/PageView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"

namespace platform::ui {

namespace {

using Keys = std::set<std::string>;

// The base set is taken by value, so extending it for one kind leaves the shared constant as it
// was.
Keys with(Keys keys, std::initializer_list<const char*> more) {
    keys.insert(more.begin(), more.end());
    return keys;
}

// One row, typed by the node class its kind makes: `apply` and `adopt` get that class, so
// the one cast from the node the row itself made sits here.
template <class T>
LayoutKind row(const char* name, Keys keys, void (*apply)(T&, const LayoutFields&),
               void (*adopt)(T&, const NodePtr&, int, const std::string&) = nullptr,
               std::shared_ptr<T> (*make)(const LayoutFields&) = nullptr) {
    LayoutKind kind;
    kind.name = name;
    kind.keys = std::move(keys);
    // A class whose create() can be called without arguments needs no maker of its own. Another,
    // such as EditBox, whose create wants a size, must be given `make`: the constexpr test leaves
    // out the fallback, and the pointer is then called unchecked.
    kind.make = [make](const LayoutFields& f) -> NodePtr {
        if constexpr (requires { T::create(); }) {
            if (!make) return T::create();
        }
        return make(f);
    };
    // Left empty when the kind has nothing to apply, as for Node, so it has to be tested before it
    // is called. The cast is unchecked too: the node must really be a T.
    if (apply) kind.apply = [apply](Node& node, const LayoutFields& f) { apply(static_cast<T&>(node), f); };
    if (adopt)
        kind.adopt = [adopt](Node& node, const NodePtr& child, int z, const std::string& where) {
            adopt(static_cast<T&>(node), child, z, where);
        };
    return kind;
}

// ---- shared parts of several kinds ----

const Keys kPanelKeys = {"backgroundColor",  "backgroundOpacity", "backgroundImage",
                         "backgroundScale9", "capInsets",         "clipping"};
const Keys kFieldKeys = {"text",     "placeholder", "placeholderColor", "textColor", "font",
                         "fontSize", "maxLength",   "password",         "passwordChar"};

void applyPanel(Layout& l, const LayoutFields& f) {
    if (f.has("backgroundScale9")) l.setBackGroundImageScale9Enabled(f.flag("backgroundScale9"));
    if (f.has("capInsets")) l.setBackGroundImageCapInsets(f.rect("capInsets"));
    if (f.has("backgroundImage")) l.setBackGroundImage(f.picture("backgroundImage"));
    // Only red, green and blue are used: [255, 0, 0, 128] does not make the panel half
    // transparent, backgroundOpacity does. An opacity without a colour does not turn the solid
    // background on.
    if (f.has("backgroundColor")) l.setBackGroundColor(f.color("backgroundColor").rgb());
    if (f.has("backgroundOpacity")) l.setBackGroundColorOpacity(f.byte("backgroundOpacity"));
    if (f.has("clipping")) l.setClippingEnabled(f.flag("clipping"));
}

// The direction is left to the callers, as a list takes fewer of them than a plain scroll view.
void applyScrolling(ScrollView& s, const LayoutFields& f) {
    applyPanel(s, f);
    if (f.has("bounce")) s.setBounceEnabled(f.flag("bounce"));
    if (f.has("inertia")) s.setInertiaScrollEnabled(f.flag("inertia"));
}

// Serves TextField directly and the edit box through applyEditBox. The text goes in last, after
// the mask and the length limit, so that it arrives in a field already set up.
void applyField(TextField& t, const LayoutFields& f) {
    if (f.has("font")) t.setFontName(f.fileName("font"));
    if (f.has("fontSize")) t.setFontSize(f.number("fontSize"));
    if (f.has("textColor")) t.setTextColor(f.color("textColor"));
    if (f.has("placeholderColor")) t.setPlaceHolderColor(f.color("placeholderColor"));
    if (f.has("placeholder")) t.setPlaceHolder(f.text("placeholder"));
    if (f.has("password")) t.setPasswordEnabled(f.flag("password"));
    if (f.has("passwordChar")) t.setPasswordStyleText(f.text("passwordChar"));
    if (f.has("maxLength")) t.setMaxLength(f.integer("maxLength"));
    if (f.has("text")) t.setString(f.text("text"));
}

// Items of a list or pages of a page view are widgets; their z orders them among themselves.
WidgetPtr asItem(const Node& parent, const NodePtr& child, int z, const std::string& where) {
    // A child that is not a widget casts to null and is refused with an Error that starts with
    // `where`. The z is set on the widget itself because the calls that add items and pages are
    // given none.
    auto widget = std::dynamic_pointer_cast<Widget>(child);
    if (!widget) throw LayoutFields::Error{where + ": the items of a " + parent.kind() + " must be widgets"};
    widget->setLocalZOrder(z);
    return widget;
}

// ---- the kinds ----

std::shared_ptr<Widget> makeHolder(const LayoutFields&) {
    // A plain holder (the place a view class later takes over) stands on its corner.
    auto holder = Widget::create();
    holder->setAnchorPoint(Vec2(0, 0));
    return holder;
}

std::shared_ptr<Sprite> makeSprite(const LayoutFields& f) {
    // A missing picture still takes its place, as a placeholder.
    return f.has("image") ? Sprite::create(f.picture("image")) : Sprite::create();
}

void applyScrollView(ScrollView& s, const LayoutFields& f) {
    using D = ScrollView::Direction;
    applyScrolling(s, f);
    if (f.has("direction"))
        s.setDirection(f.choice<D>("direction", {{"vertical", D::VERTICAL},
                                                 {"horizontal", D::HORIZONTAL},
                                                 {"both", D::BOTH},
                                                 {"none", D::NONE}}));
    if (f.has("innerSize")) s.setInnerContainerSize(f.size("innerSize"));
}

void adoptScrolled(ScrollView& s, const NodePtr& child, int z, const std::string&) {
    // Children go into the inner container rather than onto the view itself, so they move with the
    // scrolled content.
    s.getInnerContainer()->addChild(child, z);
}

void applyListView(ListView& l, const LayoutFields& f) {
    using D = ScrollView::Direction;
    using G = ListView::Gravity;
    applyScrolling(l, f);
    // A list runs along one axis, so "both" and "none" are refused here though a scroll view takes
    // them.
    if (f.has("direction"))
        l.setDirection(f.choice<D>("direction", {{"vertical", D::VERTICAL}, {"horizontal", D::HORIZONTAL}}));
    if (f.has("itemsMargin")) l.setItemsMargin(f.number("itemsMargin"));
    if (f.has("gravity"))
        l.setGravity(f.choice<G>("gravity", {{"left", G::LEFT},
                                             {"right", G::RIGHT},
                                             {"centerHorizontal", G::CENTER_HORIZONTAL},
                                             {"top", G::TOP},
                                             {"bottom", G::BOTTOM},
                                             {"centerVertical", G::CENTER_VERTICAL}}));
}

// Items are appended, so the order of the list is the order in which children are adopted.
void adoptListItem(ListView& l, const NodePtr& child, int z, const std::string& where) {
    l.pushBackCustomItem(asItem(l, child, z, where));
}

void applyPageView(PageView& p, const LayoutFields& f) {
    applyPanel(p, f);
    if (f.has("circular")) p.setCircular(f.flag("circular"));
    if (f.has("threshold")) p.setCustomScrollThreshold(f.number("threshold"));
}

void adoptPage(PageView& p, const NodePtr& child, int z, const std::string& where) {
    p.addPage(asItem(p, child, z, where));
}

void applyImageView(ImageView& v, const LayoutFields& f) {
    if (f.has("scale9")) v.setScale9Enabled(f.flag("scale9"));
    if (f.has("capInsets")) v.setCapInsets(f.rect("capInsets"));
    if (f.has("image")) v.loadTexture(f.picture("image"));
}

void applyText(Text& t, const LayoutFields& f) {
    if (f.has("font")) t.setFontName(f.fileName("font"));
    if (f.has("fontSize")) t.setFontSize(f.number("fontSize"));
    if (f.has("textColor")) t.setTextColor(f.color("textColor"));
    if (f.has("outline")) {
        // A key other than color and width fails. An empty object is enough for an outline: it
        // comes out opaque black and 1 wide.
        LayoutFields o = f.object("outline", {"color", "width"});
        Color4B c = o.has("color") ? o.color("color") : Color4B(0, 0, 0, 255);
        int width = o.has("width") ? o.integer("width") : 1;
        t.enableOutline(c, width);
    }
    if (f.has("hAlign"))
        t.setTextHorizontalAlignment(f.choice<TextHAlignment>("hAlign", {{"left", TextHAlignment::Left},
                                                                         {"center", TextHAlignment::Center},
                                                                         {"right", TextHAlignment::Right}}));
    if (f.has("vAlign"))
        t.setTextVerticalAlignment(f.choice<TextVAlignment>("vAlign", {{"top", TextVAlignment::Top},
                                                                       {"center", TextVAlignment::Center},
                                                                       {"bottom", TextVAlignment::Bottom}}));
    if (f.has("text")) t.setString(f.text("text"));
}

void applyButton(Button& b, const LayoutFields& f) {
    if (f.has("scale9")) b.setScale9Enabled(f.flag("scale9"));
    if (f.has("capInsets")) b.setCapInsets(f.rect("capInsets"));
    // Called even when the layout names no picture: an absent key arrives as an empty name, so
    // loadTextures gets "" for a state that is not given.
    b.loadTextures(f.picture("normal"), f.picture("pressed"), f.picture("disabled"));
    if (f.has("titleFont")) b.setTitleFontName(f.fileName("titleFont"));
    if (f.has("titleFontSize")) b.setTitleFontSize(f.number("titleFontSize"));
    // A fourth number in the colour is checked, then dropped.
    if (f.has("titleColor")) b.setTitleColor(f.color("titleColor").rgb());
    if (f.has("title")) b.setTitleText(f.text("title"));
    if (f.has("zoomScale")) {
        float z = f.number("zoomScale");
        // Anything not above 0 is refused: 0 and -1 fail, 0.5 and 1.2 pass.
        if (!(z > 0)) f.failAt("zoomScale", "a factor above 0 is expected");
        b.setZoomScale(z);
    }
}

void applyCheckBox(CheckBox& c, const LayoutFields& f) {
    // The names are passed by position and all have the same type, so a swapped pair would still
    // compile and show the wrong picture.
    c.loadTextures(f.picture("background"), f.picture("backgroundSelected"), f.picture("cross"),
                   f.picture("backgroundDisabled"), f.picture("crossDisabled"));
    if (f.has("selected")) c.setSelected(f.flag("selected"));
}

void applySlider(Slider& s, const LayoutFields& f) {
    if (f.has("scale9")) s.setScale9Enabled(f.flag("scale9"));
    if (f.has("bar")) s.loadBarTexture(f.picture("bar"));
    if (f.has("progressBar")) s.loadProgressBarTexture(f.picture("progressBar"));
    s.loadSlidBallTextures(f.picture("ball"), f.picture("ballPressed"), f.picture("ballDisabled"));
    // The maximum goes first so that percent is set against the layout's own range: with
    // maxPercent 200 and percent 150, the limit has been set to 200 when 150 arrives. Both are
    // whole numbers, so 33.5 is refused here, while a loading bar accepts it.
    if (f.has("maxPercent")) s.setMaxPercent(f.integer("maxPercent"));
    if (f.has("percent")) s.setPercent(f.integer("percent"));
}

void applyLoadingBar(LoadingBar& bar, const LayoutFields& f) {
    using D = LoadingBar::Direction;
    if (f.has("scale9")) bar.setScale9Enabled(f.flag("scale9"));
    if (f.has("capInsets")) bar.setCapInsets(f.rect("capInsets"));
    if (f.has("image")) bar.loadTexture(f.picture("image"));
    if (f.has("direction")) bar.setDirection(f.choice<D>("direction", {{"left", D::LEFT}, {"right", D::RIGHT}}));
    if (f.has("percent")) bar.setPercent(f.number("percent"));
}

// EditBox::create wants a size, and a row falls back only on a create() without arguments. The box
// is made bare here; its background comes from applyEditBox.
std::shared_ptr<EditBox> makeEditBox(const LayoutFields&) { return std::make_shared<EditBox>(); }

void applyEditBox(EditBox& e, const LayoutFields& f) {
    using R = EditBox::KeyboardReturnType;
    using M = EditBox::InputMode;
    if (f.has("background")) e.setBackground(f.picture("background"));
    if (f.has("returnType"))
        e.setReturnType(f.choice<R>("returnType", {{"send", R::SEND}, {"done", R::DONE}, {"default", R::DEFAULT}}));
    if (f.has("inputMode"))
        e.setInputMode(f.choice<M>("inputMode", {{"singleLine", M::SINGLE_LINE}, {"any", M::ANY}}));
    // The shared field keys come after the box's own, so the text is set once the input mode is in
    // place.
    applyField(e, f);
}

// Built once, on the first call, and not changed after, so pointers into it stay valid while the
// program runs. A row's key set and its apply function have to agree: a key added to one belongs
// in the other too. "Layout" and "Panel" are two names for the same class with the same keys.
const std::vector<LayoutKind>& kinds() {
    static const std::vector<LayoutKind> table = {
        row<Widget>("Node", {}, nullptr, nullptr, makeHolder),
        row<Sprite>("Sprite", {"image"}, nullptr, nullptr, makeSprite),
        row<Layout>("Layout", kPanelKeys, applyPanel),
        row<Layout>("Panel", kPanelKeys, applyPanel),
        row<ScrollView>("ScrollView", with(kPanelKeys, {"direction", "innerSize", "bounce", "inertia"}),
                        applyScrollView, adoptScrolled),
        row<ListView>("ListView", with(kPanelKeys, {"direction", "itemsMargin", "gravity", "bounce", "inertia"}),
                      applyListView, adoptListItem),
        row<PageView>("PageView", with(kPanelKeys, {"circular", "threshold"}), applyPageView, adoptPage),
        row<ImageView>("ImageView", {"image", "scale9", "capInsets"}, applyImageView),
        row<Text>("Text", {"text", "font", "fontSize", "textColor", "outline", "hAlign", "vAlign"}, applyText),
        row<Button>("Button",
                    {"normal", "pressed", "disabled", "scale9", "capInsets", "title", "titleColor", "titleFontSize",
                     "titleFont", "zoomScale"},
                    applyButton),
        row<CheckBox>("CheckBox",
                      {"background", "backgroundSelected", "cross", "backgroundDisabled", "crossDisabled", "selected"},
                      applyCheckBox),
        row<Slider>("Slider",
                    {"bar", "progressBar", "ball", "ballPressed", "ballDisabled", "percent", "maxPercent", "scale9"},
                    applySlider),
        row<LoadingBar>("LoadingBar", {"image", "percent", "direction", "scale9", "capInsets"}, applyLoadingBar),
        row<TextField>("TextField", kFieldKeys, applyField),
        row<EditBox>("EditBox", with(kFieldKeys, {"background", "returnType", "inputMode"}), applyEditBox, nullptr,
                     makeEditBox),
    };
    return table;
}

}  // namespace

// Names match exactly, case included. An unknown one gives null, which the caller must test for;
// otherwise the result points into the shared table and is not the caller's to delete.
const LayoutKind* LayoutKind::find(const std::string& name) {
    const auto& table = kinds();
    auto it = std::find_if(table.begin(), table.end(), [&](const LayoutKind& k) { return k.name == name; });
    return it == table.end() ? nullptr : &*it;
}

}  // namespace platform::ui
