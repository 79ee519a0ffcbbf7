// The one-key culture dialog against the sample world, with the world's "PetOneKeyTrain"
// scripted as a sequence of tries: one try open at a time and 1 s between a reply and the
// next try; the batch ends with 101217 at the maxima, with 101233 when another try cannot
// be paid (exactly ten times the cost goes on, one less ends), with 101231 after stop, and
// with 101260 after a refused try; each cell shows its signed changes and the costs its
// reply reports; a reply after the dialog closed adds nothing.
#include "app/views/genius/OneKeyTrain.h"

#include <atomic>
#include <mutex>

#include "TrainWorldFixture.h"
#include "app/views/genius/OneKeyTrainCell.h"
#include "config/Texts.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/ListView.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

namespace {

class OneKeyTrainTest : public TrainWorldFixture {
protected:
    // The tries the world answers, in order; past the end it refuses.
    struct Try {
        Json culture;  // the trained values after the try: {hp, atk, def, spe}
        int64_t itemNum = 50, diamonds = 0;
        bool refuse = false;
    };
    void script(std::vector<Try> tries) {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _tries = std::move(tries);
        }
        world.server().onAct("petOneKeyTrain", [this](const Json&, const devserver::Request&) {
            std::lock_guard<std::mutex> lock(_mutex);
            const size_t n = _asked++;
            if (n >= _tries.size() || _tries[n].refuse) return Reply::error("pet_culture_item");
            const Try& t = _tries[n];
            return Reply::success({{"petID", "101"}, {"petData", petData(t.culture)}, {"itemID", 40531},
                                   {"itemNum", t.itemNum}, {"diamondExpend", t.diamonds}});
        });
    }
    static Json trained(int hp, int atk, int def, int spe) {
        return {{"hp", {hp, 0}}, {"atk", {atk, 0}}, {"def", {def, 0}}, {"spe", {spe, 0}}};
    }
    size_t asked() {
        std::lock_guard<std::mutex> lock(_mutex);
        return _asked;
    }
    std::shared_ptr<OneKeyTrain> open(bool normal = true) {
        auto dialog = place(std::make_shared<OneKeyTrain>(pet(101), normal));
        return dialog;
    }
    static void settle() {
        auto& http = platform::HttpClient::getInstance();
        for (int i = 0; i < 400 && http.getActiveCount() > 0; ++i) {
            http.waitForActivity(0.05);
            http.poll();
        }
    }
    // Frames for `seconds`, each after the world answered; the times at which tries
    // reached the world.
    std::vector<double> run(double seconds) {
        std::vector<double> times;
        const double end = world.clock().now() + seconds;
        size_t seen = asked();
        while (world.clock().now() + 1e-9 < end) {
            settle();
            if (asked() != seen) {
                times.push_back(world.clock().now());
                seen = asked();
            }
            harness().step();
        }
        settle();
        return times;
    }

    std::mutex _mutex;
    std::vector<Try> _tries;
    size_t _asked = 0;
};

TEST_F(OneKeyTrainTest, TriesGoOneAtATimeASecondApartAndEndWhenAnotherCannotBePaid) {
    const struct {
        bool normal;
        int64_t herbs, diamonds;
        size_t cells;
    } cases[] = {
        {true, 100, 200, 2},    // after one try exactly 50 herbs are left: ten normal cultures go on
        {true, 99, 200, 1},     // 49 left: it ends after the first cell
        {false, 60, 200, 2},    // diamond: 30 herbs and exactly 100 diamonds left after one try
        {false, 60, 199, 1},    // 99 diamonds left
    };
    for (const auto& c : cases) {
        setCount(40531, c.herbs);
        g_selfModel->getRoleVo()["diamond"] = c.diamonds;
        pet(101)->setCulture(trained(0, 0, 0, 0));
        const int64_t herbs = c.normal ? 50 : 30, diamonds = c.normal ? 0 : 100;
        script({{trained(10, 4, 0, 2), herbs, diamonds}, {trained(20, 6, 1, 3), herbs, diamonds}, {trained(25, 7, 1, 4), herbs, diamonds}});
        const double start = world.clock().now();
        auto dialog = open(c.normal);
        const auto times = run(4.0);
        EXPECT_TRUE(dialog->isEnded()) << c.herbs;
        EXPECT_EQ(dialog->cellCount(), c.cells) << c.herbs << " " << c.diamonds;
        EXPECT_EQ(times.size(), c.cells) << "no try after the end";
        if (times.size() == 2) {
            EXPECT_NEAR(times[1] - start, 1.0, 0.05) << "a second after the first reply";
        }
        EXPECT_EQ(dialog->text("desc"), texts::get(OneKeyTrain::kTextTooFew));
        EXPECT_TRUE(dialog->part("btn_continue")->isVisible());
        EXPECT_FALSE(dialog->part("btnBuy")->isVisible());
        EXPECT_FALSE(dialog->part("Panel_2_0")->isVisible());
        ASSERT_GE(dialog->cellCount(), 1u);
        EXPECT_EQ(dialog->cell(0)->part("Panel_2")->isVisible(), !c.normal) << "the diamond part in diamond mode";
        EXPECT_EQ(dialog->cell(0)->text("Text_22"), std::to_string(herbs)) << "the reply's itemNum";
        if (!c.normal) {
            EXPECT_EQ(dialog->cell(0)->text("Text_2"), "100") << "the reply's diamondExpend";
        }
        const Json params = Json::parse(world.server().lastRequest("petOneKeyTrain")->paramsText);
        EXPECT_EQ(params["senior"], c.normal ? 0 : 1);
        EXPECT_EQ(params["accu"], 1);
        EXPECT_EQ(params["oneKey"], 1);
        dialog->removeFromParent();
        _asked = 0;
    }
}

TEST_F(OneKeyTrainTest, ACellShowsSignedChangesAndWhatItsReplySpent) {
    setCount(40531, 200);
    pet(101)->setCulture(trained(10, 5, 3, 2));
    // The second try loses some attack.
    script({{trained(14, 5, 4, 2), 37, 0}, {trained(15, 3, 4, 2), 41, 0}});
    auto dialog = open();
    run(1.5);
    ASSERT_EQ(dialog->cellCount(), 2u);
    auto first = dialog->cell(0), second = dialog->cell(1);
    EXPECT_EQ(first->text("lbl_cnt"), texts::get(OneKeyTrainCell::kTextTitle, 1));
    EXPECT_EQ(second->text("lbl_cnt"), texts::get(OneKeyTrainCell::kTextTitle, 2));
    EXPECT_EQ(first->text("attrlbl1"), texts::get(101177) + ":10");
    EXPECT_EQ(first->text("attradd1"), "+4");
    EXPECT_EQ(first->text("attradd2"), "+0");
    EXPECT_EQ(second->text("attradd2"), "-2");
    EXPECT_EQ(first->text("attrmax1"), "/" + std::to_string(pet(101)->getMaxTrainValue(1)));
    EXPECT_EQ(first->text("Text_22"), "37") << "the reply's own itemNum";
    EXPECT_EQ(second->text("Text_22"), "41");
    EXPECT_FALSE(first->part("Panel_2")->isVisible()) << "no diamonds in normal mode";
    EXPECT_EQ(first->text("lbl_fightvalue").substr(0, 1), "+") << "the culture raised the team's fight point";
    EXPECT_EQ(second->text("lbl_fightvalue").substr(0, 1), "-") << "the lost attack lowers it";
}

TEST_F(OneKeyTrainTest, ATryThatReachesTheMaximaEndsTheBatch) {
    setCount(40531, 200);
    const Json top = {{"hp", {pet(101)->getMaxTrainValue(1), 0}}, {"atk", {pet(101)->getMaxTrainValue(2), 0}},
                      {"def", {pet(101)->getMaxTrainValue(3), 0}}, {"spe", {pet(101)->getMaxTrainValue(4), 0}}};
    script({{trained(1, 1, 1, 1)}, {top}, {trained(1, 1, 1, 1)}});
    auto dialog = open();
    run(4.0);
    EXPECT_EQ(dialog->cellCount(), 2u);
    EXPECT_EQ(asked(), 2u);
    EXPECT_EQ(dialog->text("desc"), texts::get(OneKeyTrain::kTextAllMax));
}

TEST_F(OneKeyTrainTest, StopWhileATryIsOpenStillShowsItsCellAndEndsASecondLater) {
    setCount(40531, 500);
    script({{trained(1, 0, 0, 0)}, {trained(2, 0, 0, 0)}, {trained(3, 0, 0, 0)}});
    world.server().setDelay(0.05);
    auto dialog = open();
    harness().step();
    ASSERT_TRUE(dialog->isRequestOpen());
    dialog->onStopClicked();
    EXPECT_TRUE(dialog->part("btn_continue")->isVisible());
    EXPECT_FALSE(dialog->isEnded());
    ASSERT_TRUE(until([&] { return dialog->cellCount() == 1; }));
    const double replied = world.clock().now();
    world.server().setDelay(0);
    ASSERT_TRUE(until([&] { return dialog->isEnded(); }));
    EXPECT_NEAR(world.clock().now() - replied, 1.0, 0.05);
    EXPECT_EQ(dialog->text("desc"), texts::get(OneKeyTrain::kTextStopped));
    EXPECT_EQ(asked(), 1u);
}

TEST_F(OneKeyTrainTest, ARefusedTryEndsTheBatchWithItsMessageAndTheDoneButton) {
    setCount(40531, 500);
    script({{trained(1, 0, 0, 0)}, {Json(), 0, 0, true}});
    auto dialog = open();
    run(3.0);
    EXPECT_EQ(dialog->cellCount(), 1u);
    EXPECT_TRUE(dialog->isEnded()) << "not left waiting";
    EXPECT_EQ(dialog->text("desc"), texts::get(OneKeyTrain::kTextFailed));
    EXPECT_TRUE(dialog->part("btn_continue")->isVisible());

    // Done: the culture tab hears it and refreshes.
    int heard = 0;
    auto listen = g_gameContext->addEvt(GENIUS::TRAIN_UP, [&](Json&) { ++heard; });
    dialog->onDoneClicked();
    EXPECT_EQ(heard, 1);
}

TEST_F(OneKeyTrainTest, AReplyAfterTheDialogClosedUpdatesTheRecordAndNothingElse) {
    setCount(40531, 500);
    script({{trained(7, 0, 0, 0)}, {trained(8, 0, 0, 0)}});
    world.server().setDelay(0.05);
    auto dialog = open();
    harness().step();
    int heard = 0;
    auto listen = g_gameContext->addEvt(GENIUS::TRAIN_UP, [&](Json&) { ++heard; });
    dialog->onCloseClicked();
    EXPECT_EQ(heard, 1);
    harness().advance(0.3);  // the close animation has removed it
    ASSERT_EQ(dialog->getParent(), nullptr);
    world.server().setDelay(0);
    run(3.0);
    EXPECT_EQ(pet(101)->getCulture()["hp"][0], 7) << "the record took the reply";
    EXPECT_EQ(dialog->cellCount(), 0u);
    EXPECT_EQ(asked(), 1u) << "no further try";
}

}  // namespace
