/*
 * Fills the confirm layout once, in the constructor, and then waits for a tap. The texts, both pet
 * icons and the cost rows are set there, and every close control ends in hide(). Only onOK() uses
 * the stored callback, which it gives up before closing.
 */
#include "app/views/transform/TransformConfirm.h"

#include <nlohmann/json.hpp>

#include "app/views/transform/TransformIcon.h"
#include "config/Texts.h"
#include "data/Pet.h"
#include "managers/TransformManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

using platform::Json;

TransformConfirm::TransformConfirm(std::function<void()> onConfirm, std::shared_ptr<Pet> source, const Json& target)
    : _onConfirm(std::move(onConfirm)) {
    auto root = loadContent(kLayout);
    if (!root) return;
    auto setText = [this](const char* name, const std::string& value) {
        if (auto label = part<platform::ui::Text>(name)) label->setString(value);
    };
    setText("lblTitle", texts::get(kTextTitle));
    setText("lbl_1", texts::get(kTextPet));
    setText("lbl_2", texts::get(kTextBecomes));
    if (source && source->getBase()) TransformIcon::fill(part("icon1"), *source->getBase());
    TransformIcon::fill(part("icon2"), target);

    const auto cost = source && g_transformManager ? g_transformManager->getTransformCost(*source) : std::nullopt;
    const char* amounts[] = {"lbl_3", "lbl_4", "lbl_5"};
    const char* icons[] = {"icon3", "icon4", "icon5"};
    // Cost entries map to rows by index: a cost of {50, 3} gives "x50" and "x3" and hides the
    // third icon and label. Without a cost all three rows are hidden.
    for (size_t i = 0; i < 3; ++i) {
        const bool shown = cost && i < cost->size();
        if (auto icon = part(icons[i])) icon->setVisible(shown);
        if (auto amount = part(amounts[i])) amount->setVisible(shown);
        if (shown) setText(amounts[i], "x" + std::to_string((*cost)[i]));
    }

    auto wire = [this](const char* name, int title, std::function<void()> action) {
        auto button = part<platform::ui::Button>(name);
        if (!button) return;
        // A title of 0 keeps the button's own text, as for btnX.
        if (title) button->setTitleText(texts::get(title));
        button->addClickEventListener(whileAlive([action = std::move(action)](platform::ui::Widget*) { action(); }));
    };
    wire("btnCancel", kTextCancel, [this] { hide(); });
    wire("btnX", 0, [this] { hide(); });
    wire("btnOK", kTextOK, [this] { onOK(); });
}

void TransformConfirm::onOK() {
    // Keeps the dialog alive to the end of the method, even if hide() drops the last other
    // reference.
    auto keep = shared_from_this();
    // Emptying the member first means a second call finds no callback, so the confirm action runs
    // at most once.
    auto confirm = std::move(_onConfirm);
    _onConfirm = nullptr;
    hide();
    if (confirm) confirm();
}
