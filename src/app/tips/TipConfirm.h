#pragma once
// The two-button confirmation: a title, a description and the buttons "btn1" (left,
// answer 1) and "btn2" (right, answer 2, which callers take as yes). A button acts when
// it is released on it, not when it is pressed, so a spending confirmation can still be
// cancelled by sliding off; it closes the dialog, then answers, once.
//
// A description is a text, or coloured pieces laid out in lines 452 wide: pieces run on
// from where the previous one stopped, a piece that overflows wraps at the character
// where the line is full, the last line is centred, and the last line's top stands at
// 520 in the layout, so a longer text grows upwards. Such a dialog also closes, without
// answering, on a tap anywhere on it.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/tips/TipBase.h"

namespace platform {
class Label;
}

class TipConfirm : public TipBase {
public:
    static constexpr const char* kLayout = "ccs/scene/s_TipConfirm.json";
    static constexpr float kMaxLineWidth = 452;
    static constexpr float kDesNodeWidth = 450;
    static constexpr float kDesNodeX = 308;
    static constexpr float kLastLineTop = 520;
    static constexpr float kDefaultPieceSize = 22;
    static constexpr platform::Color3B kDefaultPieceColor{247, 235, 206};

    struct Pieces {
        std::vector<std::string> text;
        std::vector<std::optional<platform::Color3B>> color;  // per piece; missing: the default
        std::vector<std::optional<float>> size;               // per piece; missing: the default
    };
    using Description = std::variant<std::string, Pieces>;
    using Callback = std::function<void(int button)>;

    TipConfirm(Callback callback, const std::string& title, const Description& description,
               const std::string& leftText, const std::string& rightText);
    const char* kind() const override { return "TipConfirm"; }

    // The labels of each line of a pieces description, top line first.
    const std::vector<std::vector<std::shared_ptr<platform::Label>>>& lineLabs() const { return _lineLabs; }
    const std::shared_ptr<platform::Node>& desNode() const { return _desNode; }

    void onExit() override;

private:
    void layOutPieces(const Pieces& pieces);
    void layOutPiece(const std::string& text, const platform::Color3B& color, float size);
    void place(const std::shared_ptr<platform::Label>& label);
    void answer(int button);

    Callback _callback;
    bool _answered = false;
    float _curLineWidth = 0;   // room left on the current line
    float _linePosY = 0;       // top of the current line, going down
    float _lineHeight = 0;     // of the labels on the current line
    bool _lineStarted = false; // the current line holds labels below _linePosY
    std::vector<std::vector<std::shared_ptr<platform::Label>>> _lineLabs;
    std::shared_ptr<platform::Node> _desNode;
};
