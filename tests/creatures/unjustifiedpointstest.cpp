#include "creatures/unjustifiedpointsprotocolmessagehandler.h"
#include "creatures/unjustifiedpointsstorage.h"
#include "protobuf/protocol/characterrecords.pb.h"
#include "protobuf/protocol/gameserver_combat.pb.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>

namespace
{

namespace pb = norva::protobuf::protocol;
using norva::creatures::TUnjustifiedPointsProtocolMessageHandler;
using norva::creatures::TUnjustifiedPointsStorage;

// Day progress and kills, week progress and kills, month progress and kills, skull duration.
using TFigures = std::array<std::uint32_t, 7>;

pb::GameserverMessageUnjustifiedPoints makeMessage(const TFigures& Figures)
{
    pb::GameserverMessageUnjustifiedPoints Message;
    Message.mutable_day()->set_progress(Figures[0]);
    Message.mutable_day()->set_full_kills_to_next_skull(Figures[1]);
    Message.mutable_week()->set_progress(Figures[2]);
    Message.mutable_week()->set_full_kills_to_next_skull(Figures[3]);
    Message.mutable_month()->set_progress(Figures[4]);
    Message.mutable_month()->set_full_kills_to_next_skull(Figures[5]);
    Message.set_skull_duration(Figures[6]);
    return Message;
}

std::array<int, 7> storedFigures(const TUnjustifiedPointsStorage& Storage)
{
    return {Storage.getDayProgress(),          Storage.getDayKillsToNextSkull(), Storage.getWeekProgress(),
            Storage.getWeekKillsToNextSkull(), Storage.getMonthProgress(),       Storage.getMonthKillsToNextSkull(),
            Storage.getSkullDuration()};
}

class UnjustifiedPoints : public ::testing::Test
{
protected:
    std::shared_ptr<TUnjustifiedPointsStorage> m_pStorage = std::make_shared<TUnjustifiedPointsStorage>();
    TUnjustifiedPointsProtocolMessageHandler m_Handler{m_pStorage};
    QSignalSpy m_Changed{m_pStorage.get(), &TUnjustifiedPointsStorage::unjustifiedPointsDataChanged};
};

TEST_F(UnjustifiedPoints, EveryFigureLandsInItsOwnPlaceWithOneSignal)
{
    EXPECT_EQ(storedFigures(*m_pStorage), (std::array<int, 7>{0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(m_pStorage->getOpenPvpSituationCount(), 0);

    m_Handler.handleUnjustifiedPoints(makeMessage({11, 12, 21, 22, 31, 32, 40}));
    EXPECT_EQ(storedFigures(*m_pStorage), (std::array<int, 7>{11, 12, 21, 22, 31, 32, 40}));
    EXPECT_EQ(m_Changed.count(), 1);

    // The PvP situations leave the points as they are, and the points leave the situations.
    pb::GameserverMessagePvpSituations Situations;
    Situations.set_open_situations(3);
    m_Handler.handlePvpSituations(Situations);
    EXPECT_EQ(m_pStorage->getOpenPvpSituationCount(), 3);
    EXPECT_EQ(storedFigures(*m_pStorage), (std::array<int, 7>{11, 12, 21, 22, 31, 32, 40}));
    EXPECT_EQ(m_Changed.count(), 2);
    m_Handler.handleUnjustifiedPoints(makeMessage({1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(m_pStorage->getOpenPvpSituationCount(), 3);
}

TEST_F(UnjustifiedPoints, AnAbsentRecordReadsAsZeros)
{
    m_Handler.handleUnjustifiedPoints(makeMessage({11, 12, 21, 22, 31, 32, 40}));
    pb::GameserverMessageUnjustifiedPoints WithoutWeek = makeMessage({50, 4, 0, 0, 60, 5, 9});
    WithoutWeek.clear_week();
    ASSERT_FALSE(WithoutWeek.has_week());
    m_Handler.handleUnjustifiedPoints(WithoutWeek);
    EXPECT_EQ(storedFigures(*m_pStorage), (std::array<int, 7>{50, 4, 0, 0, 60, 5, 9}));

    // A message with nothing in it clears every figure.
    m_Handler.handleUnjustifiedPoints(pb::GameserverMessageUnjustifiedPoints());
    EXPECT_EQ(storedFigures(*m_pStorage), (std::array<int, 7>{0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(UnjustifiedPoints, OnlyTheLowByteOfEachFigureIsKept)
{
    struct TCase
    {
        std::uint32_t sent;
        int stored;
    };
    for (const TCase& Case :
         {TCase{255, 255}, TCase{256, 0}, TCase{300, 44}, TCase{0xFFFFFFFFu, 255}, TCase{0x12345678u, 0x78}})
    {
        SCOPED_TRACE(Case.sent);
        m_Handler.handleUnjustifiedPoints(
            makeMessage({Case.sent, Case.sent, Case.sent, Case.sent, Case.sent, Case.sent, Case.sent}));
        const int S = Case.stored;
        EXPECT_EQ(storedFigures(*m_pStorage), (std::array<int, 7>{S, S, S, S, S, S, S}));
        pb::GameserverMessagePvpSituations Situations;
        Situations.set_open_situations(Case.sent);
        m_Handler.handlePvpSituations(Situations);
        EXPECT_EQ(m_pStorage->getOpenPvpSituationCount(), S);
    }
}

TEST_F(UnjustifiedPoints, TheSameFiguresTwiceAreAnnouncedTwice)
{
    m_Handler.handleUnjustifiedPoints(makeMessage({1, 2, 3, 4, 5, 6, 7}));
    m_Handler.handleUnjustifiedPoints(makeMessage({1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(m_Changed.count(), 2);
    pb::GameserverMessagePvpSituations Situations;
    m_Handler.handlePvpSituations(Situations);
    m_Handler.handlePvpSituations(Situations);
    EXPECT_EQ(m_Changed.count(), 4);
}

} // namespace
