#include "chat/text/textstorage.h"
#include "shared/clockservice.h"
#include "worldmap/overlays/textoverlayrenderprovider.h"

#include <gtest/gtest.h>

namespace
{

using norva::worldmap::formatTextOverlayText;
using norva::worldmap::TTextOverlayEntry;
using norva::worldmap::TTextOverlayRenderProvider;
using norva::worldmap::TWorldMapCoordinate;

class TStoppedClock : public ::shared::IClockService
{
public:
    int64_t elapsedNanoseconds() const override { return 5000LL * 1000000; }
    QDateTime currentDateTime() const override { return QDateTime::fromMSecsSinceEpoch(5000); }
};

TEST(TextOverlayRenderProvider, HandsTheOverlayTheStoragesTextsWithPlayersTextsLeftPlain)
{
    const auto pStorage = std::make_shared<norva::chat::TTextStorage>(std::make_shared<TStoppedClock>());
    TTextOverlayRenderProvider Provider(pStorage);

    pStorage->setStatusText(QStringLiteral("status"), Qt::white, false);
    pStorage->setCentreText(QStringLiteral("<font color=\"#ff0000\">loot</font>"), Qt::white, true);
    pStorage->addSpeakerMessage(QStringLiteral("Gm"), QStringLiteral("<b>all</b>"), Qt::red);
    const std::vector<TTextOverlayEntry> Changed = Provider.getChangedScreenMessages();
    ASSERT_EQ(Changed.size(), 3u) << "the private slot shows nothing and did not change";
    EXPECT_EQ(Changed[0].kind, 0);
    EXPECT_EQ(Changed[0].text, QStringLiteral("status"));
    EXPECT_EQ(Changed[1].kind, 1);
    EXPECT_TRUE(Changed[1].html);
    EXPECT_EQ(Changed[2].kind, 2);
    EXPECT_FALSE(Changed[2].html);
    EXPECT_TRUE(formatTextOverlayText(Changed[2].text, Changed[2].html).contains(QStringLiteral("&lt;b&gt;all")));
    EXPECT_TRUE(Provider.getChangedScreenMessages().empty());
    pStorage->addPrivateMessage(QStringLiteral("Ann"), QStringLiteral("psst"), Qt::cyan);
    const std::vector<TTextOverlayEntry> Private = Provider.getChangedScreenMessages();
    ASSERT_EQ(Private.size(), 1u);
    EXPECT_EQ(Private[0].kind, 3);

    pStorage->addSpeechBubble(QStringLiteral("<Ann>"), norva::chat::ESpeechVolume::Say, QStringLiteral("<i>hi</i>"),
                              Qt::yellow, TWorldMapCoordinate(10, 20, 7));
    const std::vector<TTextOverlayEntry> Bubbles = Provider.getSpeechBubbles();
    ASSERT_EQ(Bubbles.size(), 1u);
    EXPECT_FALSE(Bubbles[0].html);
    EXPECT_EQ(Bubbles[0].position.getX(), 32 * 10 + 16);
    EXPECT_EQ(Bubbles[0].position.getY(), 32 * 20);
    const QString Shown = formatTextOverlayText(Bubbles[0].text, Bubbles[0].html);
    EXPECT_FALSE(Shown.contains(QStringLiteral("<i>")));
    EXPECT_TRUE(Shown.contains(QStringLiteral("&lt;i&gt;hi&lt;/i&gt;")));

    EXPECT_TRUE(Provider.getNonPlayerCharacterTexts().empty());
    pStorage->setNpcBubble(QStringLiteral("A<b>"), Qt::cyan, TWorldMapCoordinate(11, 20, 7));
    pStorage->addNpcBubbleText(QStringLiteral("A<b>"), QStringLiteral("Ask about my {job}."));
    const std::vector<TTextOverlayEntry> Npc = Provider.getNonPlayerCharacterTexts();
    ASSERT_EQ(Npc.size(), 1u);
    EXPECT_TRUE(Npc[0].html);
    EXPECT_FALSE(Npc[0].text.contains(QStringLiteral("A<b>")));
    EXPECT_TRUE(Npc[0].text.endsWith(QStringLiteral("\nAsk about my <font color=\"#20a0ff\">job</font>.")));
}

} // namespace
