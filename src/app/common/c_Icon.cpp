/*
 * Shows any game object as an icon and reports taps on it. Callers give a type id, a row or a
 * record; all of these end in the record form of setItem, which draws art, frame, texts and marks
 * and lets the display mode decide last what is visible and where. The label places captured by
 * init are the base for every mode. Touches run through a small state machine on the back plate,
 * which passes the current record to the owner's handler or else to the tip manager.
 */
#include "app/common/c_Icon.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/utility/lazy.h"
#include "config/Captions.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "data/BaseData.h"
#include "managers/GAudioManager.h"
#include "managers/MechaManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/fs/FileUtils.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Label.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace {

using platform::JsonField;
using platform::ui::ImageView;
using platform::ui::Text;

constexpr platform::Color4B kOutline{0, 0, 0, 255};


}  // namespace

// The label places must be read before anything moves the labels, since restore returns to them.
// The public methods that change the icon therefore call this first, directly or through another
// method.
void c_Icon::init() {
    if (_bound) return;
    _bound = true;
    _bg = part<ImageView>("bg");
    _img = part<ImageView>("img");
    _iconBox = part<ImageView>("iconBox");
    _frgbg = part<ImageView>("frgbg");
    _fragment = part<ImageView>("fragment");
    _imgDrak = part<ImageView>("imgDrak");
    _tName = part<Text>("tName");
    _tCount = part<Text>("tCount");
    _tDesc = part<Text>("tDesc");
    auto placementOf = [](const std::shared_ptr<Text>& label) {
        return label ? Placement{label->getPosition(), label->getAnchorPoint(), label->getScale()} : Placement{};
    };
    _namePlace = placementOf(_tName);
    _countPlace = placementOf(_tCount);
    _descPlace = placementOf(_tDesc);
}

// Tries the record, then the bare row, then falls back to the empty look. Only the last case
// returns null; the row case returns the record that setItem built from the row.
std::shared_ptr<BaseData> c_Icon::setItemId(int64_t typeID, int mode, bool outline) {
    auto data = g_clientDB ? g_clientDB->getDataByID(typeID) : nullptr;
    if (data) {
        setItem(data, mode, outline);
        return data;
    }
    // A kind without a record (title items among them) still shows its row when the
    // store has one; an id with neither is an empty slot, never the last object's look.
    std::optional<platform::Json> row;
    if (g_clientDB) row = g_clientDB->getBaseDataByID(typeID).first;
    if (row) {
        setItem(*row, mode, outline);
        return _data;
    }
    platform::Log::warning("c_Icon: no record or row for {}", typeID);
    init();
    // Without a record, a tap on the empty slot opens no tip, and a handler receives null.
    _data.reset();
    _typ = UIHelper::getClientTypeByTypeID(typeID);
    _isFragement = false;
    showAdd(false);
    return nullptr;
}

void c_Icon::setItem(const platform::Json& row, int mode, bool outline) {
    setItem(BaseData::fromRow(row), mode, outline);
}

void c_Icon::setArt(const std::string& image) {
    if (!_img) return;
    // A picture that is not there after a real one would leave the last object's art:
    // the art is hidden instead.
    const bool shown = _img->loadTexture(image) || _img->getRenderFile() == image;
    _img->setVisible(shown);
}

void c_Icon::setItem(const std::shared_ptr<BaseData>& data, int mode, bool outline) {
    init();
    _data = data;
    const platform::Json empty = platform::Json::object();
    // A null record, or one without a base row, reads from the empty object, so the fields take
    // their defaults: id 0, an empty name and quality kAddQuality.
    const platform::Json& row = data && data->getBase() ? *data->getBase() : empty;
    const int64_t id = JsonField::wholeOr(row, "ID", 0);
    _typ = UIHelper::getClientTypeByTypeID(id);
    _isFragement = data && data->isFragment();
    flag = outline;
    const bool outfit = _typ == T_MACHA;

    // The art, with whatever an empty slot's blink left undone.
    if (_img) {
        // showAdd may have left a running fade, opacity 0 or scale 0.8. The fade has to stop
        // before the opacity is set, or it would go on changing it.
        _img->stopAllActions();
        _img->setOpacity(255);
        _img->setScale(1);
    }
    // An outfit's art is its `icon`; a row written like the other kinds' still shows.
    std::optional<std::string> code = outfit ? JsonField::textAt(row, "icon") : std::nullopt;
    // The first key present wins: `icon`, `code1`, `code` for an outfit, and `code1`, `code` for
    // the rest.
    if (!code) code = JsonField::textAt(row, "code1");
    if (!code) code = JsonField::textAt(row, "code");
    if (code)
        setArt(UIHelper::getIconResByCode(*code, 2).value_or(""));
    else if (_img)
        _img->setVisible(false);

    // Quality: frame, cover, plate. The frame and plate are set whether or not their
    // files are there (a missing one shows its placeholder).
    const UIHelper::Quality quality = row.contains("quality") ? UIHelper::Quality::fromJson(row["quality"])
                                                              : UIHelper::Quality(kAddQuality);
    if (_iconBox) _iconBox->loadTexture(UIHelper::getIconBgResByQuality(quality));
    if (_imgDrak) _imgDrak->setVisible(false);
    if (_bg) _bg->loadTexture(UIHelper::getIconBottomRes(quality));

    // The name in the quality's colour.
    if (_tName) {
        _tName->enableOutline(kOutline, 2);
        std::string name = JsonField::textOr(row, "name", "");
        if (_isFragement && _typ != T_HOLY_FRAGMENT) name += texts::get(kFragmentNameText);
        // Other modes set 0 so that a reused icon does not keep the narrow width of
        // ShowOnlyNameBottom.
        _tName->getVirtualRenderer()->setMaxLineWidth(mode == ShowOnlyNameBottom ? kBottomNameWidth : 0);
        _tName->setString(name);
        const platform::Color3B c = UIHelper::getLabelColorByQuality(quality);
        _tName->setTextColor(platform::Color4B(c.r, c.g, c.b, 255));
    }

    // The count: an outfit is owned or not; anything else says how many the player has.
    int64_t count = 0;
    if (outfit) {
        // Ownership comes from the mecha manager, so an outfit shows 1 or 0 whatever count its
        // record carries.
        count = g_mechaManager && g_mechaManager->hasGetMecha(id) ? 1 : 0;
        showFragment(false);
    } else if (data) {
        count = data->getCount();
    }
    if (_tCount) {
        _tCount->setString(texts::caption(kCountText) + lazy::intToString(static_cast<double>(count)));
        if (outline)
            _tCount->enableOutline(kOutline, 1);
        else
            _tCount->disableEffect();
    }

    if (_tDesc) {
        _tDesc->getVirtualRenderer()->setMaxLineWidth(kDescriptionWidth);
        _tDesc->setString(JsonField::textOr(row, "instruction", ""));
    }

    // The fragment mark, with the overlay of the object's quality when that picture is
    // there.
    if (_isFragement && !outfit) {
        showFragment(true);
        const std::string overlay = UIHelper::getFragmentBgResByQuality(quality);
        if (_frgbg && platform::FileUtils::getInstance().isFileExist(overlay)) _frgbg->loadTexture(overlay);
    } else {
        showFragment(false);
    }

    // The mode comes last because it overrides the visibility and places of labels filled above. A
    // caller who wants setCount's look must call it after this method.
    showWithType(mode);
}

void c_Icon::restore(const std::shared_ptr<Text>& label, const Placement& placement) {
    if (!label) return;
    label->setAnchorPoint(placement.anchor);
    label->setPosition(placement.position);
    label->setScale(placement.scale);
}

// Each call starts again from the layout's places, so the shifts below do not add up: a name laid
// out at y 30 stands at 20 in ShowNameAndCount however often the mode is set. The name's wrap
// width is not touched here; it stays as the last setItem chose it.
void c_Icon::showWithType(std::optional<int> modeArg) {
    init();
    const int mode = modeArg.value_or(ShowAll);
    restore(_tName, _namePlace);
    restore(_tCount, _countPlace);
    restore(_tDesc, _descPlace);
    // A mode value without a branch of its own, such as ShowOnlyNameRight, shows the name alone at
    // its layout place.
    const bool name = mode != ShowNoName;
    const bool count = mode == ShowAll || mode == ShowNameAndCount;
    const bool desc = mode == ShowAll;
    if (_tName) _tName->setVisible(name);
    if (_tCount) _tCount->setVisible(count);
    if (_tDesc) _tDesc->setVisible(desc);

    if (mode == ShowNameAndCount) {
        if (_tName) _tName->setPositionY(_tName->getPositionY() - 10);
        if (_tCount) {
            _tCount->setAnchorPoint(platform::Vec2(0, 0));
            // The count takes the name's layout x, so both start from the same column, and rises
            // 20 from its own layout height.
            _tCount->setPosition(_namePlace.position.x, _tCount->getPositionY() + 20);
        }
    } else if (mode == ShowOnlyNameBottom && _tName) {
        // Anchored at its top centre, a name that wraps to a second line grows downwards, away
        // from the art.
        _tName->setAnchorPoint(platform::Vec2(0.5f, 1));
        _tName->setPosition(0, -55);
        _tName->setScale(0.8f);
        _tName->enableOutline(kOutline, 2);
    }
}

void c_Icon::setCount(double count) {
    init();
    if (!_tCount) return;
    _tCount->setString("x" + lazy::intToString(count));
    // The anchor is the lower right corner, so longer numbers grow to the left and keep their
    // right edge at x 45. The next showWithType puts the label back.
    _tCount->setAnchorPoint(platform::Vec2(1, 0));
    _tCount->setPosition(45, -50);
    _tCount->setVisible(true);
}

// The cover lasts until ungray, setItem or showAdd hides it, so an icon that is filled again has
// to be grayed again.
void c_Icon::gray() {
    init();
    if (_imgDrak) _imgDrak->setVisible(true);
}

void c_Icon::ungray() {
    init();
    if (_imgDrak) _imgDrak->setVisible(false);
}

void c_Icon::showFragment(bool show) {
    init();
    if (_fragment) _fragment->setVisible(show);
    if (_frgbg) _frgbg->setVisible(show);
}

// Changes the look alone: `_data` and `_typ` keep their values, which is why setItemId clears the
// record itself before calling this.
void c_Icon::showAdd(bool blink) {
    init();
    showFragment(false);
    if (_imgDrak) _imgDrak->setVisible(false);
    if (_tCount) _tCount->setVisible(false);
    if (_tName) _tName->setVisible(false);
    if (_tDesc) _tDesc->setVisible(false);
    if (_iconBox) _iconBox->loadTexture(UIHelper::getIconBgResByQuality(kAddQuality));
    if (!_img) return;
    // A second call would otherwise run two fades on the same picture.
    _img->stopAllActions();
    if (blink) {
        setArt(kAddImage);
        _img->setOpacity(255);
        _img->setScale(0.8f);
        lazy::fadeEver(_img, 1);
    } else {
        // The art is made transparent rather than hidden; setItem sets the opacity back to 255.
        _img->setOpacity(0);
    }
}

// Being const, this cannot bind the widgets, so it gives an empty size until init has run.
platform::Size c_Icon::getNameContentSize() const { return _tName ? _tName->getContentSize() : platform::Size(); }

// ---- taps ----

void c_Icon::enableIconClick(ClickHandler handler) {
    init();
    callback = std::move(handler);
    if (!_bg) return;
    _bg->setTouchEnabled(true);
    _bg->setSwallowTouches(false);
    // Later calls replace the handler only; a second listener would handle each touch twice.
    if (_listening) return;
    _listening = true;
    // The plate belongs to this view's node, so the listener dies with it.
    platform::ui::Widget* plate = _bg.get();
    _bg->addTouchEventListener([this, plate](platform::ui::Widget* sender, platform::ui::Widget::TouchEventType event) {
        if (sender == plate) onPlateTouch(event);
    });
}

void c_Icon::setIconTouchEnabled(bool enabled) {
    init();
    if (_bg) _bg->setTouchEnabled(enabled);
}

// The bounding box is in the parent's coordinates, so the world point is converted to those first.
bool c_Icon::plateContains(platform::Vec2 worldPoint) const {
    auto parent = _bg ? _bg->getParent() : nullptr;
    if (!parent) return false;
    return _bg->getBoundingBox().containsPoint(parent->convertToNodeSpace(worldPoint));
}

void c_Icon::releasePlate() {
    _isClicking = false;
    _pressAccepted = false;
    if (_bg) _bg->setScale(1);
}

// Two flags drive this. `_isClicking` is true from an accepted press until the tap fails or the
// pause after it ends; `_pressAccepted` covers the current touch alone, so the later events of a
// refused press are ignored.
void c_Icon::onPlateTouch(platform::ui::Widget::TouchEventType event) {
    using Type = platform::ui::Widget::TouchEventType;
    switch (event) {
        case Type::BEGAN:
            // A press right after a tap is refused, and so is the rest of its touch.
            _pressAccepted = !_isClicking;
            if (!_pressAccepted) return;
            _bg->setScale(kPressedScale);
            _startPoint = _bg->getTouchBeganPosition();
            _isClicking = true;
            return;
        case Type::MOVED: {
            if (!_pressAccepted) return;
            const platform::Vec2 at = _bg->getTouchMovePosition();
            if (!plateContains(at)) _bg->setScale(1);
            // Both directions must pass the limit: a slide of 40 across and 2 down can still be a
            // tap if it ends on the plate, while 4 and 5 cannot.
            if (std::fabs(at.x - _startPoint.x) > kTapMoveLimit && std::fabs(at.y - _startPoint.y) > kTapMoveLimit)
                _isClicking = false;
            return;
        }
        case Type::ENDED: {
            if (!_pressAccepted) return;
            _pressAccepted = false;
            // The scale goes back before the release is tested, since the bounding box follows it:
            // at 1.1 a centred plate 100 wide would accept points 5 beyond each side.
            _bg->setScale(1);
            if (!_isClicking || !plateContains(_bg->getTouchEndPosition())) {
                // A failed tap starts no pause, so the next press is accepted at once.
                _isClicking = false;
                return;
            }
            if (g_audioManager) g_audioManager->dispatchClickSoundEvent(_bg.get());
            // Copies: the handler may fill the icon again or close its view.
            auto data = _data;
            auto handler = callback;
            // The pause is started before the handler because the handler may close the view. It
            // runs on the icon's own node, as its callback uses a plain `this` and must not
            // outlive the view.
            if (auto icon = self()) {
                icon->runAction(platform::Sequence::create(
                    {platform::DelayTime::create(kTapRefuseSeconds), platform::CallFunc::create([this] {
                         _isClicking = false;
                     })}));
            }
            if (handler)
                handler(data);
            else if (g_tipManager && data)
                g_tipManager->showIconClick(data);
            return;
        }
        case Type::CANCELED:
            if (_pressAccepted) releasePlate();
            return;
    }
}

// The caller gets a plain pointer without ownership; the holder keeps the icon's node, and
// emptying the holder drops it.
c_Icon* c_Icon::fillHolder(platform::Node& holder, int64_t typeID, float size) {
    holder.removeAllChildren();
    auto icon = c_Base::createNode_ccs("c_Icon");
    if (!icon) return nullptr;
    // The layout is 152 wide, so a size of 76 gives a scale of 0.5.
    icon->setScale(size / kLayoutSize);
    icon->setPosition(platform::Vec2(holder.getContentSize().width / 2, holder.getContentSize().height / 2));
    holder.addChild(icon);
    auto* view = c_Base::viewOf<c_Icon>(icon.get());
    if (!view) return nullptr;
    view->setItemId(typeID, ShowNoName);
    view->enableIconClick();
    return view;
}
