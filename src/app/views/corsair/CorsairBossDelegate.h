#pragma once
// The boss view a boss dialog reports to (the report, the ranks, the rewards).
// The dialogs open through the tip manager, which knows no views, so each finds
// the boss view on the stage as it opens and holds it weakly: once the view has
// left the stage every call here does nothing, and a reply that comes back
// after it has gone touches nothing.
#include <memory>

class CorsairBossView;

class CorsairBossDelegate {
public:
    // The boss view of the running scene; an empty delegate when none is on the
    // stage.
    static CorsairBossDelegate onStage();

    CorsairBossDelegate() = default;
    explicit CorsairBossDelegate(std::weak_ptr<CorsairBossView> view) : _view(std::move(view)) {}

    // The view while it is still on the stage, else null.
    std::shared_ptr<CorsairBossView> view() const;
    void onDataRsp() const;
    void updateRand() const;
    void updateRedPoint() const;
    // "getPirateBossData", its reply running the view's onDataRsp; nothing is
    // asked for a view that has gone, and a reply that finds it gone does
    // nothing.
    void refresh() const;

private:
    std::weak_ptr<CorsairBossView> _view;
};
