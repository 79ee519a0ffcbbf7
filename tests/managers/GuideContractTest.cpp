// The contract between the tutorial and the views: registering, advancing, the steps
// that pass through, the fight steps, the delays and the insertions.
#include "managers/GuideManagerFixture.h"

#include "platform/core/Log.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ScrollView.h"

namespace {

class GuideContract : public GuideManagerFixture {
protected:
    // A new role whose queue is these level-1 rows.
    void queue(std::vector<Json> rows) {
        for (auto& r : rows) r["condParam"] = 1, r["condType"] = 1;
        table(rows);
        g_guideManager->setNewbie(true);
        g_guideManager->setUp(Json::array());
    }
};

TEST_F(GuideContract, NothingHappensBeforeSetUp) {
    table({row(1, 1, 1, 1, 3, "t")});
    auto node = target();
    g_guideManager->register_("t", node);
    g_guideManager->nextStep();
    g_guideManager->onLevelupHandler(Json::array({{{"level", 2}}}));
    g_guideManager->onDropDataHandler(Json::array({{{"id", 1}, {"count", 1}}}));
    g_guideManager->checkInsertCfg6();
    EXPECT_EQ(g_guideManager->getCurrentStep(), 0);
    EXPECT_TRUE(g_guideManager->isFinished());
    // The registration before set-up was not kept: the step waits after set-up.
    g_guideManager->setNewbie(true);
    g_guideManager->setUp(Json::array());
    g_guideManager->start();
    EXPECT_EQ(g_guideManager->getCurrentStep(), 0);
    g_guideManager->register_("t", node);
    EXPECT_EQ(g_guideManager->getCurrentStep(), 1);
}

TEST_F(GuideContract, AdvancingMarksTheCurrentStepFinishedOnce) {
    queue({row(11, 1, 1, 1, 6, "a"), row(12, 1, 1, 1, 3, "b"), row(13, 1, 1, 1, 6, "c")});
    auto a = target();
    g_guideManager->register_("a", a);
    g_guideManager->nextStep(1);
    EXPECT_EQ(g_guideManager->getCurrentStep(), 1);
    EXPECT_EQ(pendingGuide(), 0);  // the start marks nothing

    g_guideManager->nextStep();
    EXPECT_EQ(pendingGuide(), 11);
    g_http->setGudieID(Json());
    // Step 2's target is not registered: it waits, and more calls mark nothing again.
    g_guideManager->nextStep();
    g_guideManager->nextStep();
    EXPECT_EQ(pendingGuide(), 0);
    EXPECT_EQ(g_guideManager->getCurrentStep(), 1);
    EXPECT_EQ(g_guideManager->getNextStep(), 2);

    // A later step's target starts nothing; the pending one's does.
    auto c = target();
    g_guideManager->register_("c", c);
    EXPECT_EQ(g_guideManager->getCurrentStep(), 1);
    auto b = target();
    g_guideManager->register_("b", b);
    EXPECT_EQ(g_guideManager->getCurrentStep(), 2);
    g_guideManager->nextStep();
    EXPECT_EQ(g_guideManager->getCurrentStep(), 3);  // its target is registered already
    g_guideManager->nextStep();
    EXPECT_TRUE(g_guideManager->isFinished());
    EXPECT_EQ(pendingGuide(), 13);
    g_guideManager->nextStep();
    EXPECT_EQ(g_guideManager->getCurrentStep(), 3);
    EXPECT_TRUE(g_guideManager->isFinished());
}

TEST_F(GuideContract, ATargetThatLeftTheStageCountsAsNotRegistered) {
    queue({row(11, 1, 1, 1, 6, "x"), row(12, 1, 1, 1, 6, "a")});
    auto a = target();
    g_guideManager->register_("a", a);  // a later step's target: nothing starts
    a->removeFromParent();
    g_guideManager->register_("x", target());
    EXPECT_EQ(g_guideManager->getCurrentStep(), 1);
    g_guideManager->nextStep();
    EXPECT_EQ(g_guideManager->getCurrentStep(), 1);  // step 2 waits
    a.reset();
    g_guideManager->nextStep();
    EXPECT_EQ(g_guideManager->getCurrentStep(), 1);
}

TEST_F(GuideContract, FightStepsKeepTheirIdForTheBattleAndRegisteringPassesThem) {
    queue({row(11, 1, 1, 1, 1, "fight"), row(12, 1, 1, 1, 4, "fight2"), row(13, 1, 1, 1, 6, "after"),
           row(14, 1, 1, 1, 6, "key", 0, {{"keyStep", 1}}), row(15, 1, 1, 1, 2, "last")});
    g_guideManager->start();
    EXPECT_TRUE(g_guideManager->isFighting());
    EXPECT_EQ(g_guideManager->getFightGuideID(), 14);  // the first key step from here on
    EXPECT_EQ(g_guideManager->getFightGuideID(), 0);   // taken once
    // Any registration passes the fight steps; the next step's target starts it and the
    // fight step is reported finished.
    g_guideManager->register_("elsewhere", target());
    EXPECT_EQ(g_guideManager->getNextStep(), 3);
    EXPECT_EQ(g_guideManager->getCurrentStep(), 1);
    g_guideManager->register_("after", target());
    EXPECT_EQ(g_guideManager->getCurrentStep(), 3);
    EXPECT_EQ(pendingGuide(), 11);
    EXPECT_FALSE(g_guideManager->isFighting());

    // A fight step with no key step after it stops at the queue's end with its own id.
    g_guideManager->register_("key", target());
    g_guideManager->nextStep();
    g_guideManager->nextStep();
    EXPECT_EQ(g_guideManager->getCurrentStep(), 5);
    EXPECT_EQ(g_guideManager->getFightGuideID(), 15);
}

TEST_F(GuideContract, StepsThatAdjustAViewRunAndPassOnInOneCall) {
    auto scroll = platform::ui::ScrollView::create();
    harness.scene()->addChild(scroll);
    auto button = platform::ui::Widget::create();
    harness.scene()->addChild(button);
    auto list = platform::ui::ListView::create();
    harness.scene()->addChild(list);
    auto plain = target();
    queue({row(11, 1, 1, 1, 7, "scroll"), row(12, 1, 1, 1, 9, "button"), row(13, 1, 1, 1, 5, "list"),
           row(14, 1, 1, 1, 11, "list"), row(15, 1, 1, 1, 7, "plain"), row(16, 1, 1, 1, 8, "", 0, {{"targetID", 0}}),
           row(17, 1, 1, 1, 6, "end")});
    g_guideManager->register_("scroll", scroll);
    g_guideManager->register_("button", button);
    g_guideManager->register_("list", list);
    g_guideManager->register_("plain", plain);
    g_guideManager->register_("end", target());
    platform::LogCapture log;
    g_guideManager->start();
    // Types 5, 7, 8, 9 and 11 passed through to the wait step; a node that lacks what its
    // step needs only logs.
    EXPECT_EQ(g_guideManager->getCurrentStep(), 7);
    EXPECT_EQ(scroll->getDirection(), platform::ui::ScrollView::Direction::NONE);
    EXPECT_FALSE(button->isTouchEnabled());
    EXPECT_TRUE(log.contains("guide: step 15 needs a scroll view at plain"));
    EXPECT_TRUE(log.contains("guide: step 13 needs a list at list"));
}

TEST_F(GuideContract, AFingerTurnsTouchOffForItsDelayAndBackOnAfterEvenWhenItsTargetWentAway) {
    queue({row(11, 1, 1, 1, 0, "a", 0, {{"delay", 0.5}}), row(12, 1, 1, 1, 3, "b", 0, {{"delay", 0.3}})});
    // The target is not registered: the step waits, touch stays on.
    g_guideManager->start();
    EXPECT_EQ(g_guideManager->getCurrentStep(), 0);
    EXPECT_TRUE(touchOn());

    auto a = target();
    g_guideManager->register_("a", a);
    EXPECT_EQ(g_guideManager->getCurrentStep(), 1);
    EXPECT_FALSE(touchOn());
    EXPECT_FALSE(g_chatManager->isChatButtonVisible());
    // The target leaves during the delay: touch comes back, and the step waits for the
    // target's next registration, which runs it again.
    a->removeFromParent();
    g_guideManager->unregister("a");
    harness.advance(0.5);
    EXPECT_TRUE(touchOn());
    EXPECT_EQ(g_guideManager->getCurrentStep(), 1);
    harness.scene()->addChild(a);
    g_guideManager->register_("a", a);
    EXPECT_FALSE(touchOn());
    harness.advance(0.5);
    EXPECT_TRUE(touchOn());

    // A dialogue: the same switch for its own delay.
    g_guideManager->register_("b", target());
    g_guideManager->nextStep();
    EXPECT_EQ(g_guideManager->getCurrentStep(), 2);
    EXPECT_FALSE(touchOn());
    harness.advance(0.3);
    EXPECT_TRUE(touchOn());
}

TEST_F(GuideContract, InsertionsGoRightAfterTheCurrentStep) {
    table({row(11, 1, 1, 1, 6, "a"), row(12, 1, 1, 1, 6, "b"), row(151, 115, 1, 15, 6, "lv"),
           row(152, 115, 1, 15, 6, "lv"), row(401, 40, 4, 15, 6, "g4"), row(2006, 90, 9, 15, 6, "g9"),
           row(2009, 90, 9, 15, 6, "g9"), row(501, 50, 5, 30001, 6, "g5"), row(601, 60, 6, 0, 6, "g6"),
           row(701, 70, 7, 10003, 6, "g7", 0, {{"chooseType", 2}, {"name1", "g7camp2"}})});
    role(1, 2);
    g_guideManager->setNewbie(true);
    g_guideManager->setUp(Json::array());
    g_guideManager->register_("a", target());
    EXPECT_EQ(g_guideManager->getCurrentStep(), 1);

    for (int64_t id : {74111, 74112, 74113}) g_holyManager->updHolyFragment(id, 1);
    g_guideManager->onLevelupHandler(Json::array({{{"level", 15}}}));
    EXPECT_EQ(queuedIds(), (std::vector<int64_t>{11, 2009, 401, 151, 152, 12}));
    EXPECT_EQ(g_guideManager->getCurrentStep(), 1);  // nothing started

    // A drop of group 7's pet: group 7 (with the camp variant) comes next; the call with
    // the pending index runs the current step again, and the view's next advance reaches it.
    g_guideManager->register_("g7camp2", target());
    g_guideManager->onDropDataHandler(Json::array({{{"id", 10003}, {"count", 1}}}));
    EXPECT_EQ(queuedIds(), (std::vector<int64_t>{11, 701, 2009, 401, 151, 152, 12}));
    EXPECT_EQ(g_guideManager->getCurrentStep(), 1);
    EXPECT_EQ(pendingGuide(), 0);
    g_guideManager->nextStep();
    EXPECT_EQ(g_guideManager->getCurrentStep(), 2);
    EXPECT_EQ(pendingGuide(), 11);

    // The equipment of group 5 with nothing worn: group 5, then group 6.
    g_guideManager->onDropDataHandler(Json::array({{{"id", 30001}, {"count", 1}}}));
    EXPECT_EQ(queuedIds(), (std::vector<int64_t>{11, 701, 501, 601, 2009, 401, 151, 152, 12}));

    // The failure flag armed: group 6 again after the current step.
    g_localShare->update(GuideManager::insertCfg6Key(), 1);
    g_guideManager->checkInsertCfg6();
    EXPECT_EQ(queuedIds()[2], 601);
    g_localShare->update(GuideManager::insertCfg6Key(), Json());
}

}  // namespace
