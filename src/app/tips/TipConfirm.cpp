#include "app/tips/TipConfirm.h"

#include <algorithm>

#include "app/utility/lazy.h"
#include "engine/Utf8Text.h"
#include "launcher/LauncherConfig.h"
#include "platform/scene/Label.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

namespace {

std::shared_ptr<platform::Label> pieceLabel(const std::string& text, const platform::Color3B& color, float size) {
    auto label = platform::Label::createWithSystemFont(text, "Arial", size);
    label->setTextColor(platform::Color4B(color, 255));
    label->setAnchorPoint(platform::Vec2(0, 1));
    return label;
}

}  // namespace

TipConfirm::TipConfirm(Callback callback, const std::string& title, const Description& description,
                       const std::string& leftText, const std::string& rightText)
    : _callback(std::move(callback)) {
    auto root = loadContent(kLayout, static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT / 2));
    if (!root) return;
    using platform::ui::LayoutReader;
    if (auto lbl = part<platform::ui::Text>("lblTitle")) {
        lbl->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
        lbl->setString(title);
    }
    auto lblDescription = part<platform::ui::Text>("lblDescription");
    auto mark = part("ProjectNode_1");
    if (const auto* text = std::get_if<std::string>(&description)) {
        if (lblDescription) lblDescription->setString(*text);
        if (mark) mark->setVisible(false);
    } else {
        layOutPieces(std::get<Pieces>(description));
        if (lblDescription) lblDescription->setVisible(false);
        if (mark) lazy::fadeEver(LayoutReader::find(mark, "bg"));
        root->setTouchEnabled(true);
        root->addTouchEventListener([this](platform::ui::Widget*, platform::ui::Widget::TouchEventType type) {
            if (type == platform::ui::Widget::TouchEventType::ENDED) hide();
        });
    }
    const std::pair<const char*, int> buttons[] = {{"btn1", 1}, {"btn2", 2}};
    for (const auto& [name, number] : buttons) {
        auto button = part<platform::ui::Button>(name);
        if (!button) continue;
        button->setTitleText(number == 1 ? leftText : rightText);
        // The buttons belong to this tip and go with it.
        button->addClickEventListener([this, number = number](platform::ui::Widget*) { answer(number); });
    }
}

void TipConfirm::answer(int button) {
    if (_answered) return;  // a second tap during the shrink
    _answered = true;
    auto self = shared_from_this();  // the callback may drop the last reference to us
    hide();
    if (_callback) _callback(button);
}

void TipConfirm::layOutPieces(const Pieces& pieces) {
    _desNode = platform::Node::create();
    _desNode->setContentSize(platform::Size(kDesNodeWidth, 0));
    _desNode->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    _node->addChild(_desNode, 2);
    for (size_t i = 0; i < pieces.text.size(); ++i) {
        const platform::Color3B color =
            i < pieces.color.size() && pieces.color[i] ? *pieces.color[i] : kDefaultPieceColor;
        const float size = i < pieces.size.size() && pieces.size[i] ? *pieces.size[i] : kDefaultPieceSize;
        layOutPiece(pieces.text[i], color, size);
    }
    if (!_lineLabs.empty()) {
        const float shift = std::max(0.f, _curLineWidth) / 2;
        for (auto& label : _lineLabs.back()) label->setPositionX(label->getPositionX() + shift);
    }
    _desNode->setPosition(kDesNodeX, kLastLineTop - _linePosY);
}

void TipConfirm::layOutPiece(const std::string& text, const platform::Color3B& color, float size) {
    std::string rest = text;
    while (!rest.empty()) {
        auto label = pieceLabel(rest, color, size);
        if (_curLineWidth <= 0 || _curLineWidth < label->getLineHeight()) {
            // A fresh line. When the current one already holds labels, the new one
            // starts below it (otherwise the two would overlap).
            if (_lineStarted) _linePosY -= _lineHeight;
            _lineStarted = false;
            _curLineWidth = kMaxLineWidth;
        }
        label->setMaxLineWidth(_curLineWidth);
        if (label->getStringNumLines() <= 1) {
            // Placed at its natural width: a wrapped line drops its trailing blanks, and
            // the next piece would then stand against this one ("Spend" "300" read
            // "Spend300").
            label->setMaxLineWidth(0);
            place(label);
            return;
        }
        // It needs more lines: the head is what fits on this line, in characters.
        auto [chars, bytes] = Utf8Text::fixStrLen(rest);
        size_t fit = label->getCharCountThatFits(_curLineWidth);
        if (fit == 0 && _curLineWidth < kMaxLineWidth) {
            _curLineWidth = 0;  // not one character fits: start the next line with it
            continue;
        }
        fit = std::clamp<size_t>(fit, 1, chars.size());
        std::string head, tail;
        for (size_t i = 0; i < chars.size(); ++i) (i < fit ? head : tail) += chars[i];
        auto headLabel = pieceLabel(head, color, size);
        place(headLabel);
        rest = tail;
        if (!rest.empty()) {
            _linePosY -= headLabel->getLineHeight();
            _lineStarted = false;
            _curLineWidth = 0;
        }
    }
}

void TipConfirm::place(const std::shared_ptr<platform::Label>& label) {
    const float x = kMaxLineWidth - _curLineWidth;
    label->setPosition(x, _linePosY);
    _curLineWidth -= label->getContentSize().width;
    if (x == 0 || _lineLabs.empty()) _lineLabs.emplace_back();
    _lineLabs.back().push_back(label);
    _lineHeight = std::max(_lineStarted ? _lineHeight : 0.f, label->getLineHeight());
    _lineStarted = true;
    _desNode->addChild(label);
}

void TipConfirm::onExit() {
    TipBase::onExit();
    // The line state is for the dialog on screen only.
    _lineLabs.clear();
    _desNode.reset();
}
