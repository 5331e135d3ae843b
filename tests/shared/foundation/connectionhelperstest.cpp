#include "shared/highlighttimer.h"
#include "shared/qtconnectionmanager.h"
#include "shared/qtconnectionwrapper.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>


namespace
{

class TSource : public QObject
{
    Q_OBJECT
signals:
    void fired();
};

void processEvents()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

TEST(QtConnectionManager, DisconnectsEverythingAndToleratesDeadSenders)
{
    TSource Source;
    int Calls = 0;
    {
        shared::TQtConnectionManager Manager;
        Manager.add(QObject::connect(&Source, &TSource::fired, [&] { ++Calls; }));
        Manager.add(QObject::connect(&Source, &TSource::fired, [&] { ++Calls; }));
        emit Source.fired();
        EXPECT_EQ(Calls, 2);
    }
    emit Source.fired();
    EXPECT_EQ(Calls, 2);

    shared::TQtConnectionManager Manager;
    {
        TSource ShortLived;
        Manager.add(QObject::connect(&ShortLived, &TSource::fired, [&] { ++Calls; }));
    }
    EXPECT_EQ(Manager.size(), 1u);
    Manager.disconnectAll();
    EXPECT_EQ(Manager.size(), 0u);
}

TEST(QtConnectionWrapper, AsynchronousMergesOneTurnAndOnlyFirstWaitsForReset)
{
    struct TCase
    {
        bool OnlyFirst;
        int AfterFirstTurn;
        int AfterSecondTurn;
    };
    for (const TCase Case : {TCase{false, 1, 2}, TCase{true, 1, 1}})
    {
        TSource Source;
        shared::TQtConnectionWrapper Wrapper;
        Wrapper.setOnlyFirst(Case.OnlyFirst);
        Wrapper.connectSource(&Source, &TSource::fired);
        QSignalSpy Spy(&Wrapper, &shared::TQtConnectionWrapper::signal);
        emit Source.fired();
        emit Source.fired();
        emit Source.fired();
        EXPECT_EQ(Spy.count(), 0) << "delivered on the next turn only";
        processEvents();
        EXPECT_EQ(Spy.count(), Case.AfterFirstTurn);
        emit Source.fired();
        processEvents();
        EXPECT_EQ(Spy.count(), Case.AfterSecondTurn);
        Wrapper.resetEmissionCount();
        emit Source.fired();
        processEvents();
        EXPECT_EQ(Spy.count(), Case.AfterSecondTurn + 1);
    }
}

TEST(QtConnectionWrapper, DroppedSourcesTakeTheirWaitingEmissionWithThem)
{
    TSource OldSource;
    TSource NewSource;
    shared::TQtConnectionWrapper Wrapper;
    Wrapper.connectSource(&OldSource, &TSource::fired);
    QSignalSpy Spy(&Wrapper, &shared::TQtConnectionWrapper::signal);
    emit OldSource.fired();
    Wrapper.disconnectSources();
    Wrapper.connectSource(&NewSource, &TSource::fired);
    Wrapper.resetEmissionCount();
    processEvents();
    EXPECT_EQ(Spy.count(), 0) << "the dropped source's emission reached the receivers";
    emit NewSource.fired();
    processEvents();
    EXPECT_EQ(Spy.count(), 1);
}

TEST(HighlightTimer, ProtectedHighlightSurvivesOrdinaryStops)
{
    shared::THighlightTimer Timer(600000);
    QSignalSpy Changed(&Timer, &shared::THighlightTimer::changed);
    EXPECT_FALSE(Timer.isHighlighted());
    Timer.start(true);
    EXPECT_TRUE(Timer.isHighlighted());
    Timer.stop();
    EXPECT_TRUE(Timer.isHighlighted());
    Timer.start(false);
    EXPECT_TRUE(Timer.isProtected());
    Timer.stop(true);
    EXPECT_FALSE(Timer.isHighlighted());
    EXPECT_FALSE(Timer.isProtected());
    EXPECT_EQ(Changed.count(), 3);
    Timer.start(false);
    Timer.stop();
    EXPECT_FALSE(Timer.isHighlighted());
}

TEST(HighlightTimer, TimeoutReportsProtection)
{
    shared::THighlightTimer Timer(1);
    QSignalSpy Timeout(&Timer, &shared::THighlightTimer::timeout);
    Timer.start(true);
    ASSERT_TRUE(Timeout.wait(20000));
    EXPECT_EQ(Timeout.takeFirst().at(0).toBool(), true);
    EXPECT_FALSE(Timer.isHighlighted());
    EXPECT_TRUE(Timer.isProtected()) << "only a stop that takes effect clears protection";
}

} // namespace

#include "connectionhelperstest.moc"
