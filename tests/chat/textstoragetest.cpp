#include "chat/text/textstorage.h"
#include "creatures/creature.h"
#include "shared/clockservice.h"

#include <gtest/gtest.h>

namespace
{

using namespace norva::chat;
using norva::worldmap::TWorldMapCoordinate;

class TManualClock : public ::shared::IClockService
{
public:
    int64_t elapsedNanoseconds() const override { return Milliseconds * 1000000; }
    QDateTime currentDateTime() const override { return QDateTime::fromMSecsSinceEpoch(Milliseconds); }

    int64_t Milliseconds = 1000;
};

class TextStorage : public ::testing::Test
{
protected:
    // Moves the clock on and runs one frame at the new time.
    void frameAt(int64_t Milliseconds)
    {
        Clock->Milliseconds = Milliseconds;
        Storage.updateTexts(Milliseconds);
    }

    std::shared_ptr<TManualClock> Clock = std::make_shared<TManualClock>();
    TTextStorage Storage{Clock};
};

TEST_F(TextStorage, TextsLastAsLongAsTheirLengthAsks)
{
    const QString Twenty(20, QLatin1Char('a'));
    Storage.setStatusText(QStringLiteral("status"), Qt::white, false);
    Storage.setCentreText(Twenty, Qt::green, true);
    // Nothing shows in the queue, so the first message stays twice its time: 2 x (3000 + 1000).
    Storage.addMessage(Twenty, Qt::white);
    Storage.addMessage(Twenty, Qt::red);
    // 1500 + 25 x 20, doubled.
    Storage.addPrivateMessage(QStringLiteral("Ann"), Twenty, Qt::cyan);
    EXPECT_EQ(Storage.getPrivateMessageText(), QStringLiteral("Ann:\n") + Twenty);
    EXPECT_TRUE(Storage.isCentreTextRich());

    const struct
    {
        int64_t At;
        bool Status, Centre, Message, Private;
        QColor MessageColour;
    } Frames[] = {
        {1000 + 3999, true, true, true, true, Qt::white},    {1000 + 4000, true, false, true, false, Qt::white},
        {1000 + 4999, true, false, true, false, Qt::white},  {1000 + 5000, false, false, true, false, Qt::white},
        {1000 + 7999, false, false, true, false, Qt::white}, {1000 + 8000, false, false, true, false, Qt::red},
        {1000 + 11999, false, false, true, false, Qt::red},  {1000 + 12000, false, false, false, false, Qt::red},
    };
    for (const auto& Frame : Frames)
    {
        SCOPED_TRACE(Frame.At);
        frameAt(Frame.At);
        EXPECT_EQ(Storage.isStatusTextVisible(), Frame.Status);
        EXPECT_EQ(Storage.isCentreTextVisible(), Frame.Centre);
        EXPECT_EQ(Storage.isMessageVisible(), Frame.Message);
        EXPECT_EQ(Storage.isPrivateMessageVisible(), Frame.Private);
        EXPECT_EQ(Storage.getMessageColour(), Frame.MessageColour);
    }
}

TEST_F(TextStorage, AFullMessageQueueDropsItsOldestWaitingText)
{
    Storage.addMessage(QStringLiteral("shown"), Qt::white);
    for (int I = 1; I <= 10; ++I)
    {
        Storage.addMessage(QStringLiteral("waiting %1").arg(I), Qt::white);
    }
    EXPECT_EQ(Storage.getMessageText(), QStringLiteral("shown"));
    Storage.clearOldestMessage();
    frameAt(Clock->Milliseconds);
    EXPECT_EQ(Storage.getMessageText(), QStringLiteral("waiting 2"));
}

TEST_F(TextStorage, SpeechBubblesGatherLinesByPlaceAndEvictTheOneEndingFirst)
{
    const TWorldMapCoordinate Here(100, 100, 7);
    Storage.addSpeechBubble(QStringLiteral("Ann"), ESpeechVolume::Say, QStringLiteral("hi"), Qt::yellow, Here);
    Storage.addSpeechBubble(QStringLiteral("Ann"), ESpeechVolume::Say, QStringLiteral("there"), Qt::yellow, Here);
    ASSERT_EQ(Storage.getSpeechBubbleCount(), 1);
    EXPECT_EQ(Storage.getSpeechBubble(0)->getLines().size(), 2u);
    EXPECT_EQ(Storage.getSpeechBubble(0)->getHeader(), qtTrId("speech_bubble_volume_say").arg(QStringLiteral("Ann")));
    Storage.addSpeechBubble(QStringLiteral("Ann"), ESpeechVolume::Say, QStringLiteral("moved"), Qt::yellow,
                            TWorldMapCoordinate(101, 100, 7));
    Storage.addSpeechBubble(QStringLiteral("Ann"), ESpeechVolume::Yell, QStringLiteral("louder words"), Qt::yellow, Here);
    ASSERT_EQ(Storage.getSpeechBubbleCount(), 3);
    EXPECT_EQ(Storage.getSpeechBubble(2)->getLines().front().text, QStringLiteral("LOUDER WORDS"));

    // Eight more speakers fill the list; each speaks later and longer, so the moved bubble (its one
    // short line spoken first) ends before every other.
    Clock->Milliseconds += 10;
    Storage.addSpeechBubble(QStringLiteral("Ann"), ESpeechVolume::Say, QStringLiteral("a longer line"), Qt::yellow,
                            Here);
    for (int I = 0; I < 7; ++I)
    {
        Storage.addSpeechBubble(QStringLiteral("Speaker %1").arg(I), ESpeechVolume::Say, QStringLiteral("words"),
                                Qt::yellow, TWorldMapCoordinate(90 + I, 90, 7));
    }
    ASSERT_EQ(Storage.getSpeechBubbleCount(), 10);
    Storage.addSpeechBubble(QStringLiteral("Eleventh"), ESpeechVolume::Whisper, QStringLiteral("psst"), Qt::yellow,
                            Here);
    ASSERT_EQ(Storage.getSpeechBubbleCount(), 10);
    for (int I = 0; I < Storage.getSpeechBubbleCount(); ++I)
    {
        EXPECT_NE(Storage.getSpeechBubble(I)->getPosition().getX(), 101) << "the bubble ending first stays";
    }
    EXPECT_EQ(Storage.getSpeechBubble(9)->getSpeaker(), QStringLiteral("Eleventh"));

    // Lines expire one by one; a bubble without lines goes.
    frameAt(4300);
    ASSERT_EQ(Storage.getSpeechBubble(0)->getLines().size(), 1u) << "\"hi\" and \"there\" expired";
    EXPECT_EQ(Storage.getSpeechBubble(0)->getLines().front().text, QStringLiteral("a longer line"));
    frameAt(Clock->Milliseconds + 100000);
    EXPECT_FALSE(Storage.hasSpeechBubbles());
}

TEST_F(TextStorage, NpcBubblesShowColouredKeywordsAndGoWhenThePlayerWalksAway)
{
    for (int I = 0; I < 11; ++I)
    {
        Storage.setNpcBubble(QStringLiteral("Npc %1").arg(I), Qt::cyan, TWorldMapCoordinate(100, 100, 7));
    }
    ASSERT_EQ(Storage.getNpcBubbleCount(), 10);
    EXPECT_EQ(Storage.getNpcBubble(0).getNpcName(), QStringLiteral("Npc 10"));
    EXPECT_EQ(Storage.getNpcBubble(9).getNpcName(), QStringLiteral("Npc 1"));
    Storage.addNpcBubbleText(QStringLiteral("Npc 0"), QStringLiteral("nobody listens"));
    EXPECT_FALSE(Storage.hasVisibleNpcBubble());

    Storage.setNpcBubble(QStringLiteral("Npc 5"), Qt::cyan, TWorldMapCoordinate(100, 100, 7));
    EXPECT_EQ(Storage.getNpcBubble(0).getNpcName(), QStringLiteral("Npc 5"));
    EXPECT_EQ(Storage.getNpcBubble(1).getNpcName(), QStringLiteral("Npc 10"));
    Storage.addNpcBubbleText(QStringLiteral("Npc 5"), QStringLiteral("Ask for a {trade} if 1 < 2"));
    ASSERT_TRUE(Storage.getNpcBubble(0).isVisible());
    EXPECT_EQ(Storage.getNpcBubble(0).getCurrentText(),
              QStringLiteral("Ask for a <font color=\"#20a0ff\">trade</font> if 1 &lt; 2"));
    EXPECT_EQ(Storage.getNpcBubble(0).getDisplayText(),
              qtTrId("speech_npc_header").arg(QStringLiteral("Npc 5")) + QStringLiteral("\n") +
                  Storage.getNpcBubble(0).getCurrentText());
    // 4000 + 26 x 4000 / 256, rounded down.
    EXPECT_EQ(Storage.getNpcBubble(0).getEndTime() - Storage.getNpcBubble(0).getStartTime(), 4406);

    auto pPlayer = std::make_shared<norva::creatures::TCreature>();
    pPlayer->setPosition(TWorldMapCoordinate(103, 97, 6));
    Storage.onPlayerCreatureAddedToGameSession(pPlayer);
    frameAt(Clock->Milliseconds + 1);
    ASSERT_EQ(Storage.getNpcBubbleCount(), 10) << "three fields away and another floor keeps the bubble";
    pPlayer->setPosition(TWorldMapCoordinate(104, 100, 7));
    frameAt(Clock->Milliseconds + 1);
    ASSERT_EQ(Storage.getNpcBubbleCount(), 9);
    EXPECT_EQ(Storage.getNpcBubble(0).getNpcName(), QStringLiteral("Npc 10")) << "idle bubbles stay";
}

TEST_F(TextStorage, ClearingTheOldestMessageHidesTheTextThatStartedFirst)
{
    Storage.clearOldestMessage();
    Storage.setStatusText(QStringLiteral("status"), Qt::white, false);
    Storage.addSpeechBubble(QStringLiteral("Ann"), ESpeechVolume::Say, QStringLiteral("first"), Qt::yellow,
                            TWorldMapCoordinate(1, 1, 7));
    Clock->Milliseconds += 5;
    Storage.setCentreText(QStringLiteral("centre"), Qt::white, false);
    Clock->Milliseconds += 5;
    Storage.addMessage(QStringLiteral("message"), Qt::white);

    Storage.clearOldestMessage();
    EXPECT_TRUE(Storage.isStatusTextVisible());
    EXPECT_TRUE(Storage.isCentreTextVisible());
    frameAt(Clock->Milliseconds);
    EXPECT_FALSE(Storage.hasSpeechBubbles());
    Storage.clearOldestMessage();
    EXPECT_FALSE(Storage.isCentreTextVisible());
    EXPECT_TRUE(Storage.isMessageVisible());
    Storage.clearOldestMessage();
    EXPECT_FALSE(Storage.isMessageVisible());
    EXPECT_TRUE(Storage.isStatusTextVisible());
}

} // namespace
