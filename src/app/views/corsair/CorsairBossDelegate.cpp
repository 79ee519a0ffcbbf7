/*
 * Finds the boss view by name on the running scene and forwards calls to it only while it is
 * there.
 */
#include "app/views/corsair/CorsairBossDelegate.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/views/corsair/CorsairBossView.h"
#include "managers/SvrManager.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"

using platform::Json;

CorsairBossDelegate CorsairBossDelegate::onStage() {
    auto scene = platform::Director::getInstance().getRunningScene();
    if (!scene) return {};
    // A failed search or cast leaves the weak pointer empty, which later calls treat as a view
    // that has gone.
    return CorsairBossDelegate(std::dynamic_pointer_cast<CorsairBossView>(scene->findByName(CorsairBossView::VIEW)));
}

std::shared_ptr<CorsairBossView> CorsairBossDelegate::view() const {
    auto view = _view.lock();
    // Being alive is not enough: a view still owned somewhere but off the stage also gives null.
    return view && view->isRunning() ? view : nullptr;
}

void CorsairBossDelegate::onDataRsp() const {
    if (auto v = view()) v->onDataRsp();
}

void CorsairBossDelegate::updateRand() const {
    if (auto v = view()) v->updateRand();
}

void CorsairBossDelegate::updateRedPoint() const {
    if (auto v = view()) v->updateRedPoint();
}

void CorsairBossDelegate::refresh() const {
    if (!g_svrManager || !view()) return;
    g_svrManager->s_httpRequest("getPirateBossData",
                                [delegate = *this](const Json&, const std::string&) { delegate.onDataRsp(); });
}
