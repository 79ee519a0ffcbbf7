#pragma once
// The mine upgrades, view "MineBaseUpdate" (system 4010, from the player's own base): one
// row per site of the player's stored base, private first, then by id. Back opens the
// base with the sites it was given.
#include <memory>
#include <vector>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class MineBaseUpdateCell;

namespace platform::ui {
class ListView;
}  // namespace platform::ui

class MineBaseUpdate : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* FOLDER = "mineBase";
    static constexpr const char* VIEW = "MineBaseUpdate";
    static constexpr const char* kLayout = "ccs/mineBase/MineBaseUpdate.json";
    static constexpr const char* kBackground = "bg/public_168.png";
    static constexpr int kTextTitle = 121031;
    static constexpr int64_t kBaseSystem = 4000;

    MineBaseUpdate();
    ~MineBaseUpdate() override;
    const char* kind() const override { return "MineBaseUpdate"; }

    void receive(const platform::Json& params);
    void onBack();
    const std::vector<std::shared_ptr<MineBaseUpdateCell>>& cells() const { return _cells; }

private:
    void init() override;
    std::shared_ptr<platform::ui::ListView> _list;
    std::vector<std::shared_ptr<MineBaseUpdateCell>> _cells;
    std::unique_ptr<platform::Json> _mineDB;
};
