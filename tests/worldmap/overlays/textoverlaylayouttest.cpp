// The pure parts of the texts over the game view: the entries made of bubbles and screen
// messages, the markup a text becomes, the wished places of texts over fields and of the screen
// messages, and the arrangement that moves overlapping texts apart.
#include "worldmap/overlays/textoverlayentries.h"
#include "worldmap/overlays/textoverlaylayout.h"

#include <gtest/gtest.h>

#include <QMatrix4x4>

#include <vector>

namespace
{

using namespace norva::worldmap;

struct TFormatCase
{
    const char* name;
    QString text;
    bool html;
    QString expected;
};

TEST(TextOverlayLayout, PlainTextsAreEscapedAndLineBreaksBecomeMarkupWhileMarkupPassesUnchanged)
{
    const std::vector<TFormatCase> Cases = {
        {"tags typed by a player", "Hi <b>there</b>", false, "Hi &lt;b&gt;there&lt;/b&gt;"},
        {"ampersand and quotes", "a & \"b\"", false, "a &amp; &quot;b&quot;"},
        {"heading and lines", "Someone says:\nfirst\n<second", false, "Someone says:<br>\nfirst<br>\n&lt;second"},
        {"markup from the client itself", "<i>Welcome</i>\nhere", true, "<i>Welcome</i><br>\nhere"},
        {"nothing to change", "plain", false, "plain"},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(formatTextOverlayText(Case.text, Case.html), Case.expected) << Case.name;
    }
}

TEST(TextOverlayLayout, ATextStandsCentredAboveItsMapPointThroughTheViewMatrix)
{
    QMatrix4x4 Shifted;
    Shifted.translate(-100, -50);
    QMatrix4x4 Zoomed;
    Zoomed.translate(10, 0);
    Zoomed.scale(2);
    // (336, 160) on floor 7 lies at map pixel (560, 384).
    const TWorldMapSubfieldCoordinate Point(336, 160, 7);
    EXPECT_EQ(getWishedTextPlace(Shifted, Point, QSize(60, 15)), QPoint(430, 319));
    EXPECT_EQ(getWishedTextPlace(Zoomed, Point, QSize(61, 15)), QPoint(1099, 753));
    // A text not measured yet (-1, -1) stands on the point.
    EXPECT_EQ(getWishedTextPlace(Shifted, Point, QSize(-1, -1)), QPoint(460, 335));
}

TEST(TextOverlayLayout, ScreenMessagesHaveTheirSlotsPlaces)
{
    struct TCase
    {
        int slot;
        QSize text;
        QPoint expected;
    };
    const QSize Overlay(480, 352);
    const std::vector<TCase> Cases = {
        {0, {100, 20}, {190, 329}}, {1, {100, 20}, {190, 156}}, {2, {100, 20}, {190, 176}},
        {3, {100, 20}, {190, 68}},  {0, {101, 21}, {189, 328}}, {3, {101, 21}, {189, 67}},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(getWishedScreenMessagePlace(Case.slot, Overlay, Case.text, 3), Case.expected)
            << "slot " << Case.slot << " text " << Case.text.width() << "x" << Case.text.height();
    }
}

TEST(TextOverlayLayout, ACentreTextMovesOffNamesBarsAndNumbersOnItsSide)
{
    struct TCase
    {
        const char* name;
        QPoint wished;
        std::vector<QRectF> obstacles;
        int direction;
        QPoint expected;
    };
    const QSize Overlay(480, 352);
    const QSize Text(100, 20);
    // The player's name and bars above its field (224 to 256, 160 to 192), a number over them.
    const QRectF Name(220, 136, 40, 12);
    const QRectF Bars(226, 150, 28, 8);
    const QRectF Number(232, 120, 16, 10);
    const std::vector<TCase> Cases = {
        {"nothing in the way", {190, 156}, {}, -1, {190, 156}},
        {"beside the text", {190, 156}, {QRectF(20, 150, 30, 10)}, -1, {190, 156}},
        {"touching is no overlap", {190, 156}, {QRectF(190, 176, 100, 10)}, -1, {190, 156}},
        {"up over the bars", {190, 156}, {Bars}, -1, {190, 130}},
        {"up over the bars and the name", {190, 156}, {Bars, Name}, -1, {190, 116}},
        {"and over the number the move brought it to", {190, 156}, {Bars, Name, Number}, -1, {190, 100}},
        {"down below a creature south of the middle", {190, 176}, {QRectF(224, 180, 32, 40)}, 1, {190, 220}},
        {"no further than the box", {190, 20}, {QRectF(0, 10, 480, 30)}, -1, {190, 0}},
        {"a text not yet measured stays", {190, 156}, {Bars}, -1, {190, 156}},
    };
    for (const auto& Case : Cases)
    {
        const QSize Size = QString(Case.name) == "a text not yet measured stays" ? QSize(-1, -1) : Text;
        EXPECT_EQ(moveClearOfObstacles(Case.wished, Size, Case.obstacles, Case.direction, Overlay), Case.expected)
            << Case.name;
    }
}

struct TArrangeCase
{
    const char* name;
    std::vector<QRectF> rectangles;
    std::vector<QRectF> expected;
};

void expectArranged(const std::vector<TArrangeCase>& Cases, const QSizeF& Box, double Gap)
{
    for (const auto& Case : Cases)
    {
        const auto Arranged = arrangeTextRectangles(Case.rectangles, Box, Gap);
        ASSERT_EQ(Arranged.size(), Case.expected.size()) << Case.name;
        for (std::size_t I = 0; I < Arranged.size(); ++I)
        {
            EXPECT_EQ(Arranged[I], Case.expected[I]) << Case.name << ", text " << I << " at " << Arranged[I].x() << ","
                                                     << Arranged[I].y();
        }
    }
}

TEST(TextOverlayLayout, OverlappingTextsMoveApartInsideTheBox)
{
    const QSizeF Box(480, 352);
    const std::vector<TArrangeCase> Cases = {
        {"apart already: nothing moves",
         {{10, 10, 40, 20}, {100, 10, 40, 20}},
         {{10, 10, 40, 20}, {100, 10, 40, 20}}},
        // One pixel per axis and iteration until the rows no longer meet: the earlier text goes
        // right and down, the later left and up.
        {"same place", {{100, 100, 40, 20}, {100, 100, 40, 20}}, {{110, 110, 40, 20}, {90, 90, 40, 20}}},
        {"side by side overlapping by 10",
         {{100, 100, 40, 20}, {130, 100, 40, 20}},
         {{95, 100, 40, 20}, {135, 100, 40, 20}}},
        {"past the right edge", {{460, 100, 60, 20}}, {{420, 100, 60, 20}}},
        {"past the top left corner", {{-10, -5, 60, 20}}, {{0, 0, 60, 20}}},
        {"not measured yet overlaps nothing",
         {{100, 100, -1, -1}, {100, 100, -1, -1}},
         {{100, 100, -1, -1}, {100, 100, -1, -1}}},
        // The allowed region reaches half a text's size around its wished place, past the box's
        // edge too: the later text leaves the box by half its height and width.
        {"same place in the top left corner", {{0, 0, 40, 20}, {0, 0, 40, 20}}, {{10, 10, 40, 20}, {-10, -10, 40, 20}}},
    };
    expectArranged(Cases, Box, 0);
}

// With a gap, overlapping texts part until the gap lies between them, also on one spot, where
// each may go half the gap further; texts that only touch stay, and a text not measured yet still
// meets none.
TEST(TextOverlayLayout, TextsMovedApartKeepTheGap)
{
    const QSizeF Box(480, 352);
    const std::vector<TArrangeCase> Cases = {
        {"side by side overlapping by 10",
         {{100, 100, 40, 20}, {130, 100, 40, 20}},
         {{93, 100, 40, 20}, {137, 100, 40, 20}}},
        {"one above the other overlapping by 2",
         {{100, 100, 40, 20}, {100, 118, 40, 20}},
         {{100, 97, 40, 20}, {100, 121, 40, 20}}},
        {"same place", {{100, 100, 40, 20}, {100, 100, 40, 20}}, {{112, 112, 40, 20}, {88, 88, 40, 20}}},
        {"touching: nothing moves", {{100, 100, 40, 20}, {140, 100, 40, 20}}, {{100, 100, 40, 20}, {140, 100, 40, 20}}},
        {"not measured yet beside a text",
         {{100, 100, -1, -1}, {100, 100, 40, 20}},
         {{100, 100, -1, -1}, {100, 100, 40, 20}}},
    };
    expectArranged(Cases, Box, 4);
}

TEST(TextOverlayLayout, ThreeTextsOnOneSpotStayWithinHalfTheirSizeOfTheirPlace)
{
    std::vector<QRectF> Rectangles(3, QRectF(200, 150, 30, 10));
    const auto Arranged = arrangeTextRectangles(Rectangles, QSizeF(480, 352));
    for (std::size_t I = 0; I < Arranged.size(); ++I)
    {
        EXPECT_LE(std::abs(Arranged[I].x() - 200), 15) << I;
        EXPECT_LE(std::abs(Arranged[I].y() - 150), 5) << I;
    }
    // The first goes right and down, the last left and up.
    EXPECT_GT(Arranged[0].y(), Arranged[2].y());
    EXPECT_GT(Arranged[0].x(), Arranged[2].x());
}

TEST(TextOverlayEntries, ABubbleIsItsHeadingAndLinesOverItsFieldAndWithoutLinesNothing)
{
    struct TCase
    {
        const char* name;
        QString heading;
        QStringList lines;
        std::optional<QString> expected;
    };
    const std::vector<TCase> Cases = {
        {"heading and two lines", "Someone says:", {"first", "<second>"}, QString("Someone says:\nfirst\n<second>")},
        {"lines without heading", "", {"only"}, QString("only")},
        {"heading without lines", "Someone says:", {}, std::nullopt},
        {"nothing", "", {}, std::nullopt},
    };
    const TWorldMapCoordinate Field(100, 50, 7);
    for (const auto& Case : Cases)
    {
        const auto Entry = makeSpeechBubbleEntry(Case.heading, Case.lines, Qt::yellow, Field);
        ASSERT_EQ(Entry.has_value(), Case.expected.has_value()) << Case.name;
        if (Entry)
        {
            EXPECT_EQ(Entry->text, *Case.expected) << Case.name;
            EXPECT_FALSE(Entry->html) << Case.name << ": a player's words are escaped when shown";
            EXPECT_EQ(Entry->kind, TTextOverlayEntry::SpeechBubbleKind);
            EXPECT_TRUE(Entry->visible);
            EXPECT_EQ(Entry->color, QColor(Qt::yellow));
            EXPECT_EQ(Entry->position, TWorldMapSubfieldCoordinate(3216, 1600, 7)) << "the top edge's middle";
        }
    }
    const auto Npc = makeNonPlayerCharacterEntry("<i>Hi</i>", Qt::cyan, Field);
    EXPECT_TRUE(Npc.html);
    EXPECT_EQ(Npc.position, TWorldMapSubfieldCoordinate(3216, 1600, 7));
}

TEST(TextOverlayEntries, AScreenMessageIsHandedOnOnlyWhenItChanged)
{
    TScreenMessageChanges Changes;
    std::array<TScreenMessageState, 4> Slots;
    EXPECT_TRUE(Changes.takeChanged(Slots).empty()) << "all start hidden and empty";

    Slots[0] = {true, "You see a stone.", Qt::white, false};
    Slots[2] = {true, "<b>Welcome</b>", Qt::green, true};
    auto Changed = Changes.takeChanged(Slots);
    ASSERT_EQ(Changed.size(), 2u);
    EXPECT_EQ(Changed[0].kind, 0);
    EXPECT_EQ(Changed[0].text, "You see a stone.");
    EXPECT_EQ(Changed[1].kind, 2);
    EXPECT_FALSE(Changed[1].html) << "slots 2 and 3 never carry markup";
    EXPECT_TRUE(Changes.takeChanged(Slots).empty()) << "the same texts again";

    // Each part of a slot counts: colour, visibility, markup flag.
    Slots[2].color = Qt::red;
    Slots[0].visible = false;
    Changed = Changes.takeChanged(Slots);
    ASSERT_EQ(Changed.size(), 2u);
    EXPECT_EQ(Changed[0].kind, 0);
    EXPECT_FALSE(Changed[0].visible);
    EXPECT_EQ(Changed[1].color, QColor(Qt::red));
    Slots[1] = {false, "", QColor(), true};
    ASSERT_EQ(Changes.takeChanged(Slots).size(), 1u) << "slot 1 keeps its markup flag";
    Slots[3] = {false, "", QColor(), true};
    EXPECT_TRUE(Changes.takeChanged(Slots).empty()) << "slot 3 ignores it";
}

} // namespace
