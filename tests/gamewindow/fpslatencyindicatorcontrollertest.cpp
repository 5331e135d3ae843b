// The frame-rate and latency overlay's values: the latency rating, the shown texts, the signals of
// the per-frame step, the visibility hotkey, and a ping timeline of the session's link.
#include "gamewindow/fpslatencyindicatorcontroller.h"

#include "../network/manualclock.h"
#include "config/clientoptions.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontype.h"
#include "network/networkqualityprotocolmessagehandler.h"
#include "protobuf/protocol/gameserver_session.pb.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace
{

using norva::config::EClientOption;
using norva::gamewindow::TFPSLatencyIndicatorController;
namespace pb = norva::protobuf::protocol;

// Counts every signal of the controller.
struct TSignalCounts
{
    explicit TSignalCounts(TFPSLatencyIndicatorController& Controller)
        : FrameRate(&Controller, &TFPSLatencyIndicatorController::currentFrameRateChanged)
        , FrameCount(&Controller, &TFPSLatencyIndicatorController::currentFrameCountChanged)
        , Latency(&Controller, &TFPSLatencyIndicatorController::currentLatencyChanged)
        , LatencyState(&Controller, &TFPSLatencyIndicatorController::currentLatencyStateChanged)
        , Visibility(&Controller, &TFPSLatencyIndicatorController::visibilityChanged)
        , Optimized(&Controller, &TFPSLatencyIndicatorController::optimizedConnectionStabilityChanged)
    {
    }

    int total() const
    {
        return FrameRate.count() + FrameCount.count() + Latency.count() + LatencyState.count() + Visibility.count() +
               Optimized.count();
    }

    QSignalSpy FrameRate;
    QSignalSpy FrameCount;
    QSignalSpy Latency;
    QSignalSpy LatencyState;
    QSignalSpy Visibility;
    QSignalSpy Optimized;
};

class FPSLatencyIndicatorController : public ::testing::Test
{
protected:
    FPSLatencyIndicatorController()
    {
        pOptions->setBoolOption(EClientOption::connectionStabilityOptimizationEnabled, false);
    }

    std::shared_ptr<norva::config::TClientOptions> pOptions = std::make_shared<norva::config::TClientOptions>();
    TFPSLatencyIndicatorController Controller{pOptions};
};

} // namespace

TEST_F(FPSLatencyIndicatorController, RatesTheLatencyAtItsBounds)
{
    const struct
    {
        int64_t Latency;
        bool Measured;
        const char* State;
    } Cases[] = {
        {-5, true, "low"},     {0, true, "low"},        {199, true, "low"},
        {200, true, "medium"}, {499, true, "medium"},   {500, true, "high"},
        {90000, true, "high"}, {0, false, "measuring"}, {700, false, "measuring"},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(TFPSLatencyIndicatorController::getLatencyStateText(Case.Latency, Case.Measured), Case.State)
            << Case.Latency << " " << Case.Measured;
    }
}

TEST_F(FPSLatencyIndicatorController, StartsHiddenAtZeroAndFormatsTheFrameRateWithTwoDecimals)
{
    EXPECT_FALSE(Controller.isVisible());
    EXPECT_EQ(Controller.getCurrentFrameRate(), "0.00");
    EXPECT_EQ(Controller.getCurrentFrameCount(), "0");
    EXPECT_EQ(Controller.getCurrentLatency(), 0);
    EXPECT_EQ(Controller.getCurrentLatencyState(), "low");
    EXPECT_FALSE(Controller.isOptimizedConnectionStability());

    Controller.updateIndicator(59.996, 1234, 40, true);
    EXPECT_EQ(Controller.getCurrentFrameRate(), "60.00");
    EXPECT_EQ(Controller.getCurrentFrameCount(), "1234");
    Controller.updateIndicator(7.125, 1235, 40, true);
    EXPECT_EQ(Controller.getCurrentFrameRate(), "7.13");
    // The Qt property shows the low 32 bits of the latency.
    Controller.updateIndicator(7.125, 1236, (int64_t(1) << 32) + 77, true);
    EXPECT_EQ(Controller.property("currentLatency").toInt(), 77);
    EXPECT_EQ(Controller.property("currentFrameRate").toString(), "7.13");
}

TEST_F(FPSLatencyIndicatorController, AFrameEmitsOnlyForWhatChangedAndTheCountRidesWithTheRate)
{
    TSignalCounts Signals(Controller);
    Controller.updateIndicator(60, 1, 30, true);
    EXPECT_EQ(Signals.FrameRate.count(), 1);
    EXPECT_EQ(Signals.Latency.count(), 1);
    // "low" was already the rating.
    EXPECT_EQ(Signals.LatencyState.count(), 0);
    EXPECT_EQ(Signals.total(), 2);

    // Same values, a new frame count: nothing is emitted, the count is stored all the same.
    Controller.updateIndicator(60, 2, 30, true);
    EXPECT_EQ(Signals.total(), 2);
    EXPECT_EQ(Controller.getCurrentFrameCount(), "2");

    pOptions->setBoolOption(EClientOption::connectionStabilityOptimizationEnabled, true);
    Controller.updateIndicator(60, 3, 650, true);
    EXPECT_EQ(Signals.Latency.count(), 2);
    EXPECT_EQ(Signals.LatencyState.count(), 1);
    EXPECT_EQ(Signals.Optimized.count(), 1);
    EXPECT_EQ(Signals.FrameRate.count(), 1);
    EXPECT_EQ(Signals.FrameCount.count(), 0);
    EXPECT_TRUE(Controller.isOptimizedConnectionStability());
    EXPECT_EQ(Controller.getCurrentLatencyState(), "high");
}

TEST_F(FPSLatencyIndicatorController, TheHotkeyActionTogglesAndOtherActionsAreIgnored)
{
    TSignalCounts Signals(Controller);
    Controller.handleGameAction(
        std::make_shared<norva::input::TGameActionSimple>(norva::input::GameActionType::ToggleFpsLagIndicator));
    EXPECT_TRUE(Controller.isVisible());
    Controller.handleGameAction(
        std::make_shared<norva::input::TGameActionSimple>(norva::input::GameActionType::TakeManualScreenshot));
    Controller.handleGameAction(nullptr);
    EXPECT_TRUE(Controller.isVisible());
    Controller.handleGameAction(
        std::make_shared<norva::input::TGameActionSimple>(norva::input::GameActionType::ToggleFpsLagIndicator));
    EXPECT_FALSE(Controller.isVisible());
    EXPECT_EQ(Signals.Visibility.count(), 2);
    EXPECT_EQ(Signals.total(), 2);
}

// The link's latency as the session's ping handler sees it over time, read each frame.
TEST_F(FPSLatencyIndicatorController, FollowsTheSessionsPingTimeline)
{
    auto pClock = std::make_shared<norva::test::TManualClock>();
    norva::network::TNetworkQualityProtocolMessageHandler Link(pClock);
    int Frame = 0;
    auto frame = [&]
    {
        Link.processPingSchedule();
        Controller.updateIndicator(30, ++Frame, Link.getLatency(), Link.isLatencyMeasured());
    };

    Link.handleLoginSuccessMessage(pb::GameserverMessageLoginSuccess());
    frame();
    EXPECT_EQ(Controller.getCurrentLatencyState(), "measuring");
    EXPECT_EQ(Controller.getCurrentLatency(), 0);

    pClock->set(120);
    Link.handlePingBackMessage(pb::GameserverMessagePingBack());
    frame();
    EXPECT_EQ(Controller.getCurrentLatency(), 120);
    EXPECT_EQ(Controller.getCurrentLatencyState(), "low");

    // Once answered, the next ping leaves 20000 ms after the answer and stays unanswered: its
    // growing waiting time shows, rated as still measuring.
    QSignalSpy LatencyChanges(&Controller, &TFPSLatencyIndicatorController::currentLatencyChanged);
    while (pClock->now() < 22000)
    {
        pClock->advance(50);
        frame();
    }
    EXPECT_GT(LatencyChanges.count(), 0);
    EXPECT_GE(Controller.getCurrentLatency(), 1000);
    EXPECT_FALSE(Link.isLatencyMeasured());
    EXPECT_EQ(Controller.getCurrentLatencyState(), "measuring");

    // The answer arrives 2380 ms after the ping left.
    pClock->set(22500);
    Link.handlePingBackMessage(pb::GameserverMessagePingBack());
    frame();
    EXPECT_EQ(Controller.getCurrentLatency(), 2380);
    EXPECT_EQ(Controller.getCurrentLatencyState(), "high");
    EXPECT_EQ(Controller.getCurrentFrameCount(), QString::number(Frame));
}

TEST_F(FPSLatencyIndicatorController, AttachesToTheItemAndLetsGoWhenItIsDestroyed)
{
    QQmlEngine Engine;
    QQmlComponent Component(&Engine);
    Component.setData("import QtQuick 2.12\nItem { property QtObject controller: null\n"
                      "  property string shown: controller ? controller.currentFrameRate + ' ' + "
                      "controller.currentLatencyState : '' }",
                      QUrl());
    std::unique_ptr<QObject> pItem(Component.create());
    ASSERT_NE(pItem, nullptr) << Component.errorString().toStdString();

    Controller.setWidgetQuickItem(pItem.get());
    EXPECT_EQ(pItem->property("controller").value<QObject*>(), &Controller);
    Controller.updateIndicator(59.996, 1, 250, true);
    EXPECT_EQ(pItem->property("shown").toString(), "60.00 medium");

    // A null item only detaches.
    Controller.setWidgetQuickItem(nullptr);
    EXPECT_EQ(pItem->property("controller").value<QObject*>(), nullptr);
    EXPECT_EQ(Controller.getWidgetQuickItem(), nullptr);

    Controller.setWidgetQuickItem(pItem.get());
    pItem.reset();
    EXPECT_EQ(Controller.getWidgetQuickItem(), nullptr);
}
