/*
 * Shows three symbols and three frames for a guild's emblem and sends the chosen pair to the
 * server. The constructor takes the current pair and the guild's level from the guild manager,
 * then builds a sample emblem for each choice. A click goes through chooseSymbol or chooseFrame,
 * which check it, store it and redraw the marks. Nothing is sent before OK, so closing the dialog
 * drops the choice.
 */
#include "app/views/guild/GuildLogoView.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/common/c_Base.h"
#include "app/common/c_GuildIcon.h"
#include "app/views/TipClass.h"
#include "config/Texts.h"
#include "managers/GuildManager.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = TipClass::add<GuildLogoView>(GuildLogoView::NAME);

const platform::Color4B kOutline(0, 0, 0, 255);

// Builds the numbered part names of the layout: "frame" and 2 give "frame2".
std::string numbered(const char* name, int i) { return name + std::to_string(i); }

// Turns a stored value outside 1 to 3, such as 0 or 4, into 1, so that one choice in each group is
// marked.
int inRange(int64_t value) { return value >= 1 && value <= GuildLogoView::kChoices ? static_cast<int>(value) : 1; }

}  // namespace

// Guild level needed for a frame: 1 for the first, 2 for the second, 5 for the third. Both the
// lock pictures and chooseFrame use it, so what looks locked is also refused.
int64_t GuildLogoView::frameLevel(int frame) { return frame == 3 ? 5 : frame == 2 ? 2 : 1; }

GuildLogoView::GuildLogoView() {
    if (g_guildManager) {
        const Json& base = g_guildManager->getBaseInfo();
        _symbol = inRange(JsonField::wholeOr(base, "symbol", 1));
        _frame = inRange(JsonField::wholeOr(base, "frame", 1));
        // A record without a level counts as level 0, which locks even the first frame.
        _level = JsonField::wholeOr(base, "level", 0);
    }
    auto root = loadContent(kLayout);
    if (!root) return;
    auto setText = [this](const std::string& name, const std::string& text) {
        if (auto label = part<platform::ui::Text>(name.c_str())) label->setString(text);
    };
    setText("lblTitle", texts::get(kTextTitle));
    if (auto title = part<platform::ui::Text>("lblTitle")) title->enableOutline(kOutline, 2);
    setText("lblSymbolCap", texts::get(kTextSymbols));
    setText("lblFrameCap", texts::get(kTextFrames));
    const int captions[] = {kTextFrame1, kTextFrame2, kTextFrame3};
    for (int i = 1; i <= kChoices; ++i) {
        setText(numbered("lblFrame", i), texts::get(captions[i - 1]));
        if (auto lock = part(numbered("imgLock", i).c_str())) lock->setVisible(_level < frameLevel(i));
        for (const bool isFrame : {false, true}) {
            auto holder = part(numbered(isFrame ? "frame" : "symbol", i).c_str());
            auto emblem = holder ? c_Base::createNode_ccs("c_GuildIcon") : nullptr;
            if (!emblem) continue;
            emblem->setName("emblem");
            holder->addChild(emblem);
            if (auto* icon = c_Base::viewOf<c_GuildIcon>(emblem.get())) {
                // Each sample varies one part and holds the other at 1, so choice 3 appears as
                // symbol 3 in frame 1 and as frame 3 around symbol 1.
                icon->setData(isFrame ? Json{{"frame", i}, {"symbol", 1}} : Json{{"frame", 1}, {"symbol", i}});
                // The loop variables are captured by value, so each emblem keeps its own number
                // and group.
                icon->enableIconClick(whileAlive([this, i, isFrame](c_GuildIcon&) {
                    if (isFrame) chooseFrame(i);
                    else chooseSymbol(i);
                }));
            }
        }
    }
    drawChoice();
    const struct {
        const char* name;
        int text;
        bool ok;
    } buttons[] = {{"btnCancel", kTextCancel, false}, {"btnClose", 0, false}, {"btnOK", kTextOK, true}};
    for (const auto& b : buttons)
        if (auto button = part<platform::ui::Button>(b.name)) {
            // A text of 0 marks a button that gets no caption here.
            if (b.text) button->setTitleText(texts::get(b.text));
            const bool ok = b.ok;
            button->addClickEventListener(whileAlive([this, ok](platform::ui::Widget*) {
                if (ok) onOK();
                else hide();
            }));
        }
}

GuildLogoView::~GuildLogoView() = default;

// Sets all six marks on each call, so the mark of the former choice goes without being tracked.
void GuildLogoView::drawChoice() {
    for (int i = 1; i <= kChoices; ++i) {
        if (auto check = part(numbered("imgSymbolCheck", i).c_str())) check->setVisible(i == _symbol);
        if (auto check = part(numbered("imgFrameCheck", i).c_str())) check->setVisible(i == _frame);
    }
}

void GuildLogoView::chooseSymbol(int symbol) {
    if (symbol < 1 || symbol > kChoices) return;
    _symbol = symbol;
    drawChoice();
}

// A frame above the guild's level leaves the choice as it was and floats the level needed: at
// level 4, frame 3 names level 5. Symbols have no such condition.
void GuildLogoView::chooseFrame(int frame) {
    if (frame < 1 || frame > kChoices) return;
    if (_level < frameLevel(frame)) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextLocked, frameLevel(frame)));
        return;
    }
    _frame = frame;
    drawChoice();
}

// Sends both values even if just one was changed. The dialog closes on the reply, not on the
// click.
void GuildLogoView::onOK() {
    if (!g_svrManager) return;
    g_svrManager->s_httpRequest("AllianceSymbol", whileAlive([this](const Json&, const std::string&) { hide(); }),
                                Json{{"symbol", _symbol}, {"frame", _frame}});
}
