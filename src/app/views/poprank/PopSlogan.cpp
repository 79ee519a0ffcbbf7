/*
 * Shows a one-line text dialog and sends what was typed to the server as the player's rank notice.
 * open() asks the scene manager for the panel by its registered name, then hands the text and
 * callback to setNotice(). init() has to have created the edit box by then, because setNotice()
 * skips the text when there is none. onSave() carries the typed text through the request, and the
 * local record changes after the server has accepted it.
 */
#include "app/views/poprank/PopSlogan.h"

#include <nlohmann/json.hpp>

#include "app/utility/lazy.h"
#include "config/Texts.h"
#include "managers/RankManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;

namespace {

// Runs during static initialisation, so the class is known by name before open() asks for it; the
// returned true merely gives the constant a value.
const bool registered = [] {
    c_Base::ccsClass<PopSlogan>(PopSlogan::NAME);
    return true;
}();

}  // namespace

PopSlogan* PopSlogan::open(const std::string& notice, std::function<void()> saved) {
    if (!g_sceneManager || !g_tipManager) return nullptr;
    auto panel = g_sceneManager->showCCSView(NAME, g_tipManager->getTipsLayer());
    auto* dialog = panel ? c_Base::viewOf<PopSlogan>(panel.get()) : nullptr;
    if (dialog) dialog->setNotice(notice, std::move(saved));
    return dialog;
}

void PopSlogan::init() {
    if (auto title = part<platform::ui::Text>("lblTitle")) title->setString(texts::get(kTextTitle));
    if (auto hint = part<platform::ui::Text>("Text_2")) hint->setString(texts::get(kTextHint));
    if (auto close = part("btnClose")) close->setVisible(false);
    if (auto cancel = part<platform::ui::Button>("Button_2")) {
        cancel->setTitleText(texts::get(kTextCancel));
        cancel->addClickEventListener(whileAlive([this](platform::ui::Widget*) { this->close(); }));
    }
    if (auto save = part<platform::ui::Button>("Button_3")) {
        save->setTitleText(texts::get(kTextSave));
        save->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onSave(); }));
    }
    if (auto holder = part("Image_7")) {
        _input = platform::ui::EditBox::create({kInputWidth, kInputHeight});
        _input->setName("sloganBox");
        _input->setFontSize(kFontSize);
        _input->setInputMode(platform::ui::EditBox::InputMode::SINGLE_LINE);
        _input->setReturnType(platform::ui::EditBox::KeyboardReturnType::SEND);
        _input->setPosition({holder->getContentSize().width / 2, holder->getContentSize().height / 2});
        holder->addChild(_input, 1);
    }
}

void PopSlogan::setNotice(const std::string& notice, std::function<void()> saved) {
    _saved = std::move(saved);
    if (_input) _input->setText(notice.empty() ? texts::get(kTextEmptyNotice) : notice);
}

void PopSlogan::onSave() {
    // The text is copied here and captured by value, so the reply stores exactly what was sent
    // even if the box is edited meanwhile.
    const std::string typed = _input ? _input->getText() : std::string();
    if (RankManager::isNoticeTooHeavy(typed)) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextHint));
        return;
    }
    // Without a server manager nothing is sent and the dialog stays open.
    if (!g_svrManager) return;
    g_svrManager->s_httpRequest("RankSetRankNotice", whileAlive([this, typed](const Json&, const std::string& code) {
                                    // The chain stops at the first false term: the callback runs
                                    // only after a "success" code and a setNotice() that returned
                                    // true.
                                    if (code == "success" && g_rankManager && g_selfModel &&
                                        g_rankManager->setNotice(g_selfModel->getRoleID(), typed) && _saved)
                                        _saved();
                                    // Any reply closes the dialog, a refusal included; in that
                                    // case the record and the callback are left alone.
                                    close();
                                }),
                                Json{{"notice", lazy::encodeURI(typed)}});
}

void PopSlogan::close() { hide(); }
