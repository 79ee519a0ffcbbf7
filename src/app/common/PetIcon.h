#pragma once
// "AllyIcon": the behaviour a slot list mixes into an icon of its ally or standby panel.
// The icon shows the pet of its slot, an open empty slot or a locked one; its host (the
// screen with the pet picker) answers a replace and a removal.
#include <functional>
#include <memory>

#include "app/common/c_Base.h"

class Pet;

class PetIcon : public c_Base {
public:
    static constexpr const char* kEmptyPicture = "ui/public/public_540.png";
    static constexpr float kFadeSeconds = 1.5f;
    static constexpr int kTextLocked = 104021, kTextAllyLocked = 104022, kTextStandbyLocked = 104023;

    struct Host {
        std::function<void(std::shared_ptr<Pet>, int kind, int index)> onBtReplaceAlly;
        std::function<void(std::shared_ptr<Pet>)> sendAllyPetLevel;
    };
    void setBaseNode(Host host) { _baseNode = std::move(host); }
    // `kind` Arrange_PetToType::Ally or Standby.
    void setIconInfo(int index, int64_t roleLevel, int kind);
    void onUpdateEvt();
    void onReplace();
    void onRemove();

    const std::shared_ptr<Pet>& pet() const { return _pet; }
    bool isLocked() const { return _locked; }

private:
    void onTouch(bool onFrame);

    int _index = 0;
    int64_t _roleLevel = 0;
    int _kind = 0;
    int64_t _openLevel = 0;
    bool _locked = false;
    bool _wired = false;
    std::shared_ptr<Pet> _pet;
    Host _baseNode;
};
