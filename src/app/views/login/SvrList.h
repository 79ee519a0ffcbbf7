#pragma once
// The server choice: the account's recent servers, each with its role there, above every
// server with its state. Both groups keep the order in which the servers reached the
// client; a tap on a cell chooses that server.
#include <cstdint>
#include <functional>
#include <memory>

#include "app/common/c_Base.h"
#include "platform/core/Json.h"

namespace platform::ui {
class ListView;
}

class SvrList : public c_Base {
public:
    static constexpr const char* NAME = "SvrList";
    static constexpr const char* HEADER_IMAGE = "ui/login/land_019.png";
    static constexpr int TEXT_RECENT = 100027;
    static constexpr int TEXT_ALL = 100032;
    static constexpr int TEXT_LEVEL = 200012;
    static constexpr float kRecentListY = 410, kRecentListHeight = 230, kHeaderHeight = 46;
    static constexpr float kAllListY = 30, kAllListHeight = 310;
    static constexpr float kRecentRowStep = 112;
    static constexpr float kRecentRowHeight = 110;
    static constexpr float kAllRowStep = 75;

    using Choice = std::function<void(int64_t gameID)>;

    // Rebuilds both groups: `servers` the kept game-server list, `recent` the account's
    // server ids (most recent first), `roles` its roles by server id as text.
    void updateList(const platform::Json& servers, Choice choice, const platform::Json& recent,
                    const platform::Json& roles);

    const std::shared_ptr<platform::ui::ListView>& recentList() const { return _recentList; }
    const std::shared_ptr<platform::ui::ListView>& allList() const { return _allList; }
    // The role line of a recent server: "name(level text)", or "" without a role there.
    static std::string roleLine(int64_t gameID, const platform::Json& roles);

private:
    std::shared_ptr<platform::Node> header(int textId, platform::Vec2 centre, int z);

    std::shared_ptr<platform::ui::ListView> _recentList, _allList;
    std::vector<std::shared_ptr<platform::Node>> _headers;
};
