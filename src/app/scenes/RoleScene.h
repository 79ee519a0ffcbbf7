#pragma once
// The role creation: a new player names a role and picks its face, the scene sends
// "RoleCreate" and then "RoleInfo", and changes to the city. The faces offered are the
// face rows open at creation (unlock 0), from ID 1 up to the first missing ID, at most six;
// the face chosen at the start is drawn from those actually offered.
//
// Names: trimmed, at most 18 bytes of UTF-8 (the box counts characters, so a name of
// multi-byte characters can be typed longer than it may be sent), sent URI-encoded.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "managers/SceneDataSource.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Screen.h"

namespace platform::ui {
class EditBox;
}

class RoleScene : public platform::ui::Screen<platform::Scene>, public SceneDataSource {
public:
    static constexpr const char* NAME = "RoleScene";
    // Loaded by init, centred on the screen; the scene keeps the screen's size.
    static constexpr const char* LAYOUT = "ccs/scene/s_RoleScene.json";
    static constexpr int kSelectTag = 999;
    static constexpr int kFaceSlots = 6;
    static constexpr size_t kNameLimit = 18;
    static constexpr int TEXT_EMPTY_NAME = 100001;
    static constexpr int TEXT_LONG_NAME = 100002;
    static constexpr int TEXT_TITLE1 = 100034;
    static constexpr int TEXT_TITLE2 = 100035;
    static constexpr int TEXT_ENTER = 100036;
    static constexpr int TEXT_PLACEHOLDER = 100037;

    RoleScene();
    platform::Json getSceneData() const override;  // {"from": "RoleScene"}

    void updateView();
    std::string getRandomName() const;
    void onRandomClicked();
    void onEnterClicked();
    // Chooses the face at `position` (from 1).
    void onFaceClicked(int position);
    void onRoleCreateRsp();
    void onRoleInfoRsp();

    // The offered face rows (ID, face) in order.
    const std::vector<platform::Json>& dataSource() const { return _dataSource; }
    int selectedIndex() const { return _selectedIndex; }
    const std::shared_ptr<platform::ui::EditBox>& input() const { return _input; }

private:
    void init() override;
    void collectFaces();
    void markFaces();

    std::vector<platform::Json> _dataSource;
    int _selectedIndex = 1;
    std::shared_ptr<platform::ui::EditBox> _input;
};
