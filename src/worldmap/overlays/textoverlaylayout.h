#pragma once

#include "worldmap/worldmapsubfieldcoordinate.h"

#include <QColor>
#include <QMatrix4x4>
#include <QPoint>
#include <QRectF>
#include <QSize>
#include <QString>

#include <cstdint>
#include <vector>

namespace norva::worldmap
{

// One text over the game view in one frame.
struct TTextOverlayEntry
{
    // 0 to 3: the screen-message slots; SpeechBubbleKind: a text over a field.
    int32_t kind = 0;
    bool visible = false;
    QString text;
    QColor color;
    // Map pixels and floor of the point the text stands above; zero for screen messages.
    TWorldMapSubfieldCoordinate position{0, 0, 0};
    // The text is already markup; otherwise it is escaped before it is shown.
    bool html = false;

    static constexpr int32_t SpeechBubbleKind = 4;

    bool operator==(const TTextOverlayEntry& Other) const;
    bool operator!=(const TTextOverlayEntry& Other) const { return !(*this == Other); }
};

// Where the texts of a frame come from: the screen messages that changed since the last call,
// the visible texts of non-player characters and the speech bubbles, each in the order to show.
class ITextOverlayEntrySource
{
public:
    virtual ~ITextOverlayEntrySource();
    virtual std::vector<TTextOverlayEntry> getChangedScreenMessages() = 0;
    virtual std::vector<TTextOverlayEntry> getNonPlayerCharacterTexts() = 0;
    virtual std::vector<TTextOverlayEntry> getSpeechBubbles() = 0;
};

// The rich text a rich-text item shows for an entry's text: a plain text (anything a player or
// the server wrote) is escaped, so markup in it shows as typed; line breaks become "<br>".
QString formatTextOverlayText(const QString& Text, bool IsHtml);

// The top-left that centres a text of this size above the map point, in view pixels.
QPoint getWishedTextPlace(const QMatrix4x4& ViewMatrix, const TWorldMapSubfieldCoordinate& Position,
                          const QSize& TextSize);

// The top-left of a screen message of slot 0 to 3, centred horizontally in the overlay: slot 0
// above the bottom margin, slot 1 ending at the middle, slot 2 starting at the middle, slot 3
// ending at a quarter of the height.
QPoint getWishedScreenMessagePlace(int Slot, const QSize& OverlaySize, const QSize& TextSize, int BottomMargin);

// The top-left of a text moved along Direction (-1 up, 1 down) until the text meets none of the
// obstacles (the names, bars and numbers over the map), or as far as the box lets it go.
QPoint moveClearOfObstacles(QPoint TopLeft, const QSize& TextSize, const std::vector<QRectF>& Obstacles, int Direction,
                            const QSize& Box);

// The top-left of a text moved up clear of the obstacles, or down where the box's top leaves no
// room above them; where neither way clears them, the place moved up.
QPoint moveClearOfObstaclesUpOrDown(QPoint TopLeft, const QSize& TextSize, const std::vector<QRectF>& Obstacles,
                                    const QSize& Box);

// Moves the rectangles (top-left and size) apart inside the box until their weighted overlap
// stops shrinking, one pixel per axis and iteration, each within half its size and half the gap
// of its wished place. Two rectangles on the same spot part with the earlier one going right and
// down. Rectangles that overlapped part until Gap pixels lie between them, so that each text reads
// on its own; rectangles that only touch stay, and one not measured yet (empty) meets none.
std::vector<QRectF> arrangeTextRectangles(std::vector<QRectF> Rectangles, const QSizeF& Box, double Gap = 0);

} // namespace norva::worldmap
