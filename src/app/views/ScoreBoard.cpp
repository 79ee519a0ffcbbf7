/*
 * Fills the player's figures and builds the ranking list. The cells are all made in one pass, with
 * the caller's cellAt supplying each node, which must not be null.
 */
#include "app/views/ScoreBoard.h"

#include <algorithm>

#include "platform/ui/ScrollView.h"

void ScoreBoard::showFigures(const Figures& figures) {
    setText("lblTitle", figures.title);
    setText("lblRankHead", figures.rankHead);
    setText("lblRank", figures.rank);
    setText("lblScoreHead", figures.scoreHead);
    setText("lblScore", figures.score);
    setText("lblThisHead", figures.thisHead);
    setText("lblThis", figures.thisValue);
    setText("lblNote", figures.note);
}

void ScoreBoard::showList(size_t count, const std::function<platform::NodePtr(size_t index)>& cellAt) {
    auto panel = part("listPanel");
    if (!panel) return;
    auto list = platform::ui::ScrollView::create();
    list->setDirection(platform::ui::ScrollView::Direction::VERTICAL);
    list->setBounceEnabled(true);
    list->setContentSize({kListWidth, kListHeight});
    list->setClippingEnabled(true);
    // The inner height is at least the visible one: 2 cells need 260 and get 430, while 5 cells
    // get 650.
    const float inner = std::max(kListHeight, static_cast<float>(count) * kCellHeight);
    list->setInnerContainerSize({kListWidth, inner});
    for (size_t i = 0; i < count; ++i) {
        auto cell = cellAt(i);
        // y grows upwards, so the first cell sits highest: of 5 cells, cell 0 is at 650 - 130 =
        // 520 and cell 4 at 0.
        cell->setPosition(platform::Vec2(0, inner - static_cast<float>(i + 1) * kCellHeight));
        list->getInnerContainer()->addChild(cell);
    }
    list->jumpToTop();
    panel->addChild(list);
}
