#pragma once

#include "worldmap/overlays/textoverlaylayout.h"
#include "worldmap/worldmapcoordinate.h"

#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace norva::worldmap
{

// What the text storage holds for one screen-message slot in a frame.
struct TScreenMessageState
{
    bool visible = false;
    QString text;
    QColor color;
    // Only slots 0 and 1 carry markup; the flag is ignored for slots 2 and 3.
    bool html = false;
};

// Remembers the last entry shown in each of the four screen-message slots, so that a frame hands
// the overlay only the slots that changed.
class TScreenMessageChanges
{
public:
    TScreenMessageChanges();

    // The slots whose entry differs from the last one seen, in slot order; remembers them.
    std::vector<TTextOverlayEntry> takeChanged(const std::array<TScreenMessageState, 4>& Slots);

private:
    std::array<TTextOverlayEntry, 4> m_LastSeen;
};

// A speech bubble as one plain-text entry over the middle of its field's top edge: the heading
// (when there is one) and the lines, one per line; none for a bubble without lines.
std::optional<TTextOverlayEntry> makeSpeechBubbleEntry(const QString& Heading, const QStringList& Lines,
                                                       const QColor& Color, const TWorldMapCoordinate& Field);

// A non-player character's text, already markup made by the client, over the middle of its
// field's top edge.
TTextOverlayEntry makeNonPlayerCharacterEntry(const QString& Text, const QColor& Color,
                                              const TWorldMapCoordinate& Field);

} // namespace norva::worldmap
