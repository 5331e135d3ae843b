#include "appearances/appearanceinstancetracker.h"
#include "trackingtestsupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QStringList>
#include <QThread>

namespace
{

using namespace norva::appearances;
using namespace norva::test;

// Object 100 lies in three sheets (listed out of order), 101 and 102 share the small sheet,
// outfit 100 has the same id as object 100 but its own sheet.
class AppearanceInstanceTrackerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        addAppearance(m_Appearances.Message.mutable_object(), 100, {2000, 1000, 5});
        addAppearance(m_Appearances.Message.mutable_object(), 101, {6});
        addAppearance(m_Appearances.Message.mutable_object(), 102, {7, 8});
        addAppearance(m_Appearances.Message.mutable_outfit(), 100, {1001}, pb::FIXED_FRAME_GROUP_OUTFIT_IDLE);
        m_pManager = m_Appearances.parse();
        m_pTracker = std::make_unique<TAppearanceInstanceTracker>(m_pManager->getAppearanceTypeSpritesheetMapping());
        m_pSpy = std::make_unique<QSignalSpy>(m_pTracker.get(), &TAppearanceInstanceTracker::loadSpritesheetWithID);
    }

    const TAppearanceType& object(std::uint16_t Id) const { return m_pManager->getAppearanceType(0, Id); }

    QStringList takeRequests()
    {
        QStringList Requests;
        for (const auto& Arguments : *m_pSpy)
        {
            Requests.append(Arguments.at(0).toString());
        }
        m_pSpy->clear();
        return Requests;
    }

    TParsedAppearances m_Appearances;
    std::shared_ptr<TAppearancesManager> m_pManager;
    std::unique_ptr<TAppearanceInstanceTracker> m_pTracker;
    std::unique_ptr<QSignalSpy> m_pSpy;
};

TEST_F(AppearanceInstanceTrackerTest, OnlyTheFirstLiveInstanceOfATypeRequestsItsSheets)
{
    m_pTracker->instanceCreated(object(100));
    EXPECT_EQ(takeRequests(), QStringList({"large.lzma", "small.lzma", "tall.lzma"}));
    m_pTracker->instanceCreated(object(100));
    EXPECT_EQ(takeRequests(), QStringList());
    EXPECT_EQ(m_pTracker->getInstanceCount(object(100)), 2);

    // Another type of the same sheet still asks for it: the sheet manager knows what it has.
    m_pTracker->instanceCreated(object(101));
    EXPECT_EQ(takeRequests(), QStringList({"small.lzma"}));

    // Not again while one instance lives; again once all died and a new one appears.
    m_pTracker->instanceDestroyed(object(100));
    m_pTracker->instanceCreated(object(100));
    EXPECT_EQ(takeRequests(), QStringList());
    m_pTracker->instanceDestroyed(object(100));
    m_pTracker->instanceDestroyed(object(100));
    EXPECT_EQ(m_pTracker->getInstanceCount(object(100)), 0);
    EXPECT_EQ(takeRequests(), QStringList());
    m_pTracker->instanceCreated(object(100));
    EXPECT_EQ(takeRequests(), QStringList({"large.lzma", "small.lzma", "tall.lzma"}));
}

TEST_F(AppearanceInstanceTrackerTest, KindsAreCountedApart)
{
    const TAppearanceType& Outfit = m_pManager->getAppearanceType(1, 100);
    m_pTracker->instanceCreated(object(100));
    takeRequests();
    m_pTracker->instanceCreated(Outfit);
    EXPECT_EQ(takeRequests(), QStringList({"large.lzma"}));
    EXPECT_EQ(m_pTracker->getInstanceCount(Outfit), 1);
    EXPECT_EQ(m_pTracker->getInstanceCount(object(100)), 1);
    EXPECT_EQ(m_pTracker->getInstanceCount(object(101)), 0);
}

TEST_F(AppearanceInstanceTrackerTest, DestroyingBelowZeroWarnsAndKeepsZero)
{
    QString Warnings;
    static QString* pWarnings = nullptr;
    pWarnings = &Warnings;
    const QtMessageHandler Previous = qInstallMessageHandler(
        [](QtMsgType Type, const QMessageLogContext&, const QString& Message)
        {
            if (Type == QtWarningMsg)
            {
                pWarnings->append(Message);
            }
        });
    m_pTracker->instanceDestroyed(object(102));
    qInstallMessageHandler(Previous);

    EXPECT_EQ(Warnings, QStringLiteral("Tried to decrease instance count of  0 102  below zero."));
    EXPECT_EQ(m_pTracker->getInstanceCount(object(102)), 0);
    // The next creation is a first one again.
    m_pTracker->instanceCreated(object(102));
    EXPECT_EQ(takeRequests(), QStringList({"small.lzma"}));
    EXPECT_EQ(m_pTracker->getInstanceCount(object(102)), 1);
}

TEST_F(AppearanceInstanceTrackerTest, RequestingSheetsOfSeveralTypesAsksForEachSheetOnce)
{
    m_pTracker->requestSpritesheets({&object(101), &object(102), &object(100)});
    EXPECT_EQ(takeRequests(), QStringList({"large.lzma", "small.lzma", "tall.lzma"}));
    m_pTracker->requestSpritesheets({&object(101), &object(102)});
    EXPECT_EQ(takeRequests(), QStringList({"small.lzma"}));
    m_pTracker->requestSpritesheets({});
    EXPECT_EQ(takeRequests(), QStringList());
    EXPECT_EQ(m_pTracker->getInstanceCount(object(101)), 0);
}

TEST_F(AppearanceInstanceTrackerTest, RequestsFromAnotherThreadAreQueuedToTheReceiver)
{
    // Queued signals need the argument's type under the name the signal uses.
    EXPECT_NE(QMetaType::type("norva::sprites::TSpritesheetID"), int(QMetaType::UnknownType));
    // The spy records from the emitting thread without a lock.
    m_pSpy.reset();
    QObject Receiver;
    QStringList Received;
    QObject::connect(m_pTracker.get(), &TAppearanceInstanceTracker::loadSpritesheetWithID, &Receiver,
                     [&](const QString& Sheet)
                     {
                         EXPECT_EQ(QThread::currentThread(), Receiver.thread());
                         Received.append(Sheet);
                     });
    std::unique_ptr<QThread> pThread(QThread::create(
        [this]
        {
            // Counting from several threads at once keeps every change.
            for (int Round = 0; Round < 1000; ++Round)
            {
                m_pTracker->instanceCreated(object(101));
                m_pTracker->instanceDestroyed(object(101));
            }
            m_pTracker->instanceCreated(object(101));
        }));
    pThread->start();
    for (int Round = 0; Round < 1000; ++Round)
    {
        m_pTracker->instanceCreated(object(102));
        m_pTracker->instanceDestroyed(object(102));
    }
    ASSERT_TRUE(pThread->wait(10000));
    EXPECT_EQ(m_pTracker->getInstanceCount(object(101)), 1);
    EXPECT_EQ(m_pTracker->getInstanceCount(object(102)), 0);
    // Queued: nothing arrived from the worker before the receiver's thread ran its events.
    EXPECT_EQ(Received.count(), 1000);
    QCoreApplication::processEvents();
    EXPECT_EQ(Received.count("small.lzma"), 2001);
}

} // namespace
