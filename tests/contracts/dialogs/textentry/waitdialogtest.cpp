// The wait dialog on its real QML: the countdown's bar and text, running out and giving up.
#include "textentrydialogtest.h"

#include "contracts/dialogs/waitdialogcontroller.h"

#include "support/buildpaths.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

namespace
{

using norva::contracts::TWaitDialogController;
using norva::test::findItem;
using norva::test::TDialogTestWindow;
using norva::test::TTextEntryDialogTest;

class WaitDialogTest : public TTextEntryDialogTest<TWaitDialogController>
{
protected:
    // The English texts, so the remaining time reads as the player sees it.
    WaitDialogTest()
    {
        static QTranslator Translator;
        static const bool Loaded = Translator.load(QStringLiteral(NORVA_INSTALL_BIN_DIR "/client.en")) &&
                                   QCoreApplication::installTranslator(&Translator);
        EXPECT_TRUE(Loaded);
    }

    // One step of the countdown, as the timer runs it.
    void tick(int Count)
    {
        for (int Step = 0; Step < Count; ++Step)
        {
            ASSERT_TRUE(QMetaObject::invokeMethod(&m_Controller, "reduceRemainingWaitDurationByOneSecond"));
        }
        TDialogTestWindow::settle();
    }
};

TEST_F(WaitDialogTest, HalfWayTheBarIsHalfFullAndTheTextRoundsTheSecondsUp)
{
    // The test's ticks alone count down: the controller's own timer stays silent however long a
    // busy machine takes to draw the window.
    const QSignalBlocker SilentTimer(m_Controller.findChild<QTimer*>());
    m_Controller.showWaitDialog("Please wait", "Reconnection attempt 2", "Next attempt in %1", 5);
    TDialogTestWindow::settle();
    ASSERT_NE(m_Controller.getDialogItem(), nullptr);
    EXPECT_EQ(m_Controller.getDialogItem()->property("caption").toString(), "Please wait");
    EXPECT_EQ(item("dialogText")->property("text").toString(), "Reconnection attempt 2");
    EXPECT_DOUBLE_EQ(m_Controller.getFillPercentage(), 0.0);
    EXPECT_EQ(item("progressFill")->width(), 0.0);

    tick(25);
    EXPECT_DOUBLE_EQ(m_Controller.getFillPercentage(), 0.5);
    EXPECT_EQ(m_Controller.getWaitTextWithRemainingDuration(), QString("Next attempt in 3 seconds"));
    EXPECT_EQ(item("remainingText")->property("text").toString(), m_Controller.getWaitTextWithRemainingDuration());
    const qreal Track = item("progressBar")->width() - 2;
    EXPECT_NEAR(item("progressFill")->width(), Track / 2, 0.5);

    QSignalSpy Elapsed(&m_Controller, &TWaitDialogController::waitTimeElapsed);
    QSignalSpy Closed(&m_Controller, &TWaitDialogController::dialogClosed);
    tick(24);
    EXPECT_EQ(Elapsed.size(), 0);
    EXPECT_EQ(m_Controller.getWaitTextWithRemainingDuration(), QString("Next attempt in 1 second"));
    tick(1);
    EXPECT_EQ(Elapsed.size(), 1);
    EXPECT_EQ(Closed.size(), 1);
    EXPECT_EQ(m_Controller.getDialogItem(), nullptr);
}

TEST_F(WaitDialogTest, AWaitOfNoTimeEndsOnTheFirstTick)
{
    QSignalSpy Elapsed(&m_Controller, &TWaitDialogController::waitTimeElapsed);
    m_Controller.showWaitDialog("Please wait", "Now", "%1", 0);
    EXPECT_DOUBLE_EQ(m_Controller.getFillPercentage(), 0.0);
    ASSERT_TRUE(Elapsed.wait(20000));
    EXPECT_EQ(Elapsed.size(), 1);
    EXPECT_EQ(m_Controller.getDialogItem(), nullptr);
}

TEST_F(WaitDialogTest, GivingUpClosesAndReportsTheAbortButNeverTheElapsedTime)
{
    QStringList& Order = m_Order;
    QObject::connect(&m_Controller, &TWaitDialogController::dialogClosed, [&Order] { Order.append("dialogClosed"); });
    QObject::connect(&m_Controller, &TWaitDialogController::waitAborted, [&Order] { Order.append("waitAborted"); });
    QObject::connect(&m_Controller, &TWaitDialogController::waitTimeElapsed,
                     [&Order] { Order.append("waitTimeElapsed"); });
    m_Controller.showWaitDialog("Please wait", "Reconnecting", "%1", 1);
    TDialogTestWindow::settle();
    QQuickItem* pButton = item("cancelButton");
    ASSERT_NE(pButton, nullptr);
    const QPointF Centre = pButton->mapToScene(QPointF(pButton->width() / 2, pButton->height() / 2));
    QTest::mouseClick(m_Window.window(), Qt::LeftButton, Qt::NoModifier, Centre.toPoint());
    TDialogTestWindow::settle();
    EXPECT_EQ(Order, (QStringList{"dialogClosed", "waitAborted"}));
    // The stopped countdown never runs out afterwards.
    QTest::qWait(1300);
    EXPECT_EQ(Order, (QStringList{"dialogClosed", "waitAborted"}));
}

} // namespace
