#include "worldmap/overlays/textoverlayentries.h"

namespace norva::worldmap
{

namespace
{

TWorldMapSubfieldCoordinate topEdgeMiddle(const TWorldMapCoordinate& Field)
{
    constexpr int32_t Size = TWorldMapSubfieldCoordinate::PixelsPerField;
    return TWorldMapSubfieldCoordinate(Size * Field.getX() + Size / 2, Size * Field.getY(), Field.getZ());
}

} // namespace

TScreenMessageChanges::TScreenMessageChanges()
{
    for (int Slot = 0; Slot < static_cast<int>(m_LastSeen.size()); ++Slot)
    {
        m_LastSeen[Slot].kind = Slot;
    }
}

std::vector<TTextOverlayEntry> TScreenMessageChanges::takeChanged(const std::array<TScreenMessageState, 4>& Slots)
{
    std::vector<TTextOverlayEntry> Changed;
    for (int Slot = 0; Slot < static_cast<int>(Slots.size()); ++Slot)
    {
        const TScreenMessageState& State = Slots[Slot];
        const TTextOverlayEntry Entry{Slot,        State.visible, State.text, State.color, {0, 0, 0},
                                      Slot < 2 && State.html};
        if (Entry != m_LastSeen[Slot])
        {
            m_LastSeen[Slot] = Entry;
            Changed.push_back(Entry);
        }
    }
    return Changed;
}

std::optional<TTextOverlayEntry> makeSpeechBubbleEntry(const QString& Heading, const QStringList& Lines,
                                                       const QColor& Color, const TWorldMapCoordinate& Field)
{
    if (Lines.isEmpty())
    {
        return std::nullopt;
    }
    QString Text = Heading.isEmpty() ? QString() : Heading + QStringLiteral("\n");
    Text += Lines.join(QStringLiteral("\n"));
    return TTextOverlayEntry{TTextOverlayEntry::SpeechBubbleKind, true, Text, Color, topEdgeMiddle(Field), false};
}

TTextOverlayEntry makeNonPlayerCharacterEntry(const QString& Text, const QColor& Color,
                                              const TWorldMapCoordinate& Field)
{
    return {TTextOverlayEntry::SpeechBubbleKind, true, Text, Color, topEdgeMiddle(Field), true};
}

} // namespace norva::worldmap
