/*
 * Takes a typed code from an edit box to the world and empties the box around it. init builds the
 * box inside the layout's holder, btnOK leads to onBtnOKClicked, and the answer comes back through
 * onUseGiftCodeRsp. The box is the only state, and it is missing until init has run or when the
 * layout has no holder, so its readers check it first.
 */
#include "app/views/activity/GiftCode.h"

#include <nlohmann/json.hpp>

#include "app/utility/lazy.h"
#include "app/views/activity/ActivityListPage.h"
#include "app/views/activity/ActivityPageTable.h"
#include "config/Texts.h"
#include "engine/StringHelper.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/Widget.h"

using platform::Json;

namespace {

const bool registered = ActivityPageTable::add<GiftCode>(GiftCode::kType);

constexpr float kPressedScale = 1.1f;

}  // namespace

GiftCode::GiftCode(Json entry) : ActivityPage(std::move(entry)) {
    setName("GiftCode");
    // The layout does not size this screen (kSizeToLayout is false), so the page takes the hub's
    // page size itself.
    setContentSize(pageSize());
}

GiftCode::~GiftCode() = default;

void GiftCode::init() {
    ActivityListPage::standOnBackground(*this, part("Panel"));
    setText("lblTitle1", texts::get(kTextTitle1));
    setText("lblTitle2", texts::get(kTextTitle2));
    setText("btnOK", texts::get(kTextOK));
    if (auto ok = part<platform::ui::Widget>("btnOK")) lazy::scaleBtn(ok, kPressedScale);
    onClick("btnOK", [this] { onBtnOKClicked(); });
    if (auto holder = part("inputNode")) {
        _field = platform::ui::EditBox::create(platform::Size(kFieldWidth, kFieldHeight), kFieldImage);
        _field->setName("editCode");
        _field->setAnchorPoint({0.5f, 0.5f});
        // With its anchor in the middle, half the holder's size centres the field: a 240 by 36
        // holder puts it at (120, 18).
        _field->setPosition({holder->getContentSize().width / 2, holder->getContentSize().height / 2});
        _field->setFontSize(kFontSize);
        _field->setPlaceHolder(texts::get(kTextPlaceholder));
        _field->setPlaceholderFontColor(platform::Color3B(206, 206, 206));
        _field->setInputMode(platform::ui::EditBox::InputMode::SINGLE_LINE);
        // The send key is the phone's look only: the code goes with btnOK alone.
        _field->setReturnType(platform::ui::EditBox::KeyboardReturnType::SEND);
        holder->addChild(_field);
    }
}

void GiftCode::updateView() { clearInput(); }

void GiftCode::onDisappear() { clearInput(); }

void GiftCode::clearInput() {
    if (_field) _field->setText("");
}

// A missing field reads as an empty code, so the tap then ends in the empty-code message and not
// in a request.
std::string GiftCode::getText() const { return StringHelper::trim(_field ? _field->getText() : std::string()); }

void GiftCode::onBtnOKClicked() {
    const std::string code = getText();
    if (code.empty()) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextEmpty));
        return;
    }
    if (!g_svrManager) return;
    // The code goes out already trimmed: " AB 12 " is sent as "AB 12". The handler uses the page
    // through this, hence whileAlive around it.
    g_svrManager->s_httpRequest(
        kRequest, whileAlive([this](const Json& reply, const std::string&) { onUseGiftCodeRsp(reply); }),
        Json{{"giftCode", code}});
}

void GiftCode::onUseGiftCodeRsp(const Json&) { clearInput(); }
