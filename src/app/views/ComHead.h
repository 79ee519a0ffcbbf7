#pragma once
// The large card of a pet: card art on its quality's background under the card frame,
// the quality badge, the fight power in digit glyphs, attack, life and defence, and the
// name with its grade. A horizontal swipe on the frame is reported to the owner as -1
// (left), 1 (right) or 0 (no swipe).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class Pet;

namespace platform {
class Label;
class LabelAtlas;
class Sprite;
}  // namespace platform

class ComHead : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kFrame = "pet/comCard/Card_bg_01.png";
    static constexpr const char* kDigits = "pet/comCard/number.png";
    static constexpr int kTextNoCard = 112012;
    static constexpr int kTextNoMag = 112013;  // the fourth value: pets have no magic
    static constexpr float kSwipeLimit = 30;

    static std::shared_ptr<ComHead> create(const std::shared_ptr<Pet>& pet, float scale = 1, bool noTouch = false,
                                           bool grey = false);
    const char* kind() const override { return "ComHead"; }

    void setCard(const std::shared_ptr<Pet>& pet, bool grey = false);
    void grayCard();
    void onTouchListener(std::function<void(int)> listener) { _listener = std::move(listener); }
    // Above 100000 the ten-thousands with "w", above 10000 the thousands with "k" (the
    // fraction dropped), else the value; "0" for no value.
    static std::string formatNum(std::optional<double> value);
    std::shared_ptr<platform::Label> addLabel(const std::string& text = "20k", float x = 0, float y = 0,
                                              float size = 20);

    int getDirection() const { return _direction; }
    const std::shared_ptr<Pet>& getPetData() const { return _vo; }
    const std::shared_ptr<platform::Label>& atk() const { return _atk; }
    const std::shared_ptr<platform::Label>& hp() const { return _hp; }
    const std::shared_ptr<platform::Label>& def() const { return _def; }
    const std::shared_ptr<platform::Label>& mag() const { return _mag; }
    const std::shared_ptr<platform::Label>& name() const { return _name; }
    const std::shared_ptr<platform::LabelAtlas>& power() const { return _fv; }
    const std::shared_ptr<platform::Sprite>& frame() const { return _pre; }
    const std::shared_ptr<platform::Sprite>& art() const { return _icon; }
    const std::shared_ptr<platform::Sprite>& background() const { return _bg; }
    const std::shared_ptr<platform::Sprite>& qualityBadge() const { return _quality; }

private:
    void build();
    void listenForSwipes();

    std::shared_ptr<Pet> _vo;
    int _direction = 0;
    float _pressX = 0;
    std::function<void(int)> _listener;
    std::shared_ptr<platform::Sprite> _bg;
    std::shared_ptr<platform::Sprite> _icon;
    std::shared_ptr<platform::Sprite> _pre;
    std::shared_ptr<platform::Label> _atk, _hp, _def, _mag, _name;
    std::shared_ptr<platform::Sprite> _quality;
    std::shared_ptr<platform::LabelAtlas> _fv;
};
