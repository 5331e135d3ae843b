#include "worldmap/overlays/textoverlayrenderprovider.h"

#include "chat/text/textstorage.h"

#include <QStringList>

namespace norva::worldmap
{

TTextOverlayRenderProvider::TTextOverlayRenderProvider(std::shared_ptr<chat::TTextStorage> pTextStorage)
    : m_pTextStorage(std::move(pTextStorage))
{
}

TTextOverlayRenderProvider::~TTextOverlayRenderProvider() = default;

std::vector<TTextOverlayEntry> TTextOverlayRenderProvider::getChangedScreenMessages()
{
    const chat::TTextStorage& Storage = *m_pTextStorage;
    const std::array<TScreenMessageState, 4> Slots = {{
        {Storage.isStatusTextVisible(), Storage.getStatusText(), Storage.getStatusColour(),
         Storage.isStatusTextRich()},
        {Storage.isCentreTextVisible(), Storage.getCentreText(), Storage.getCentreColour(),
         Storage.isCentreTextRich()},
        {Storage.isMessageVisible(), Storage.getMessageText(), Storage.getMessageColour(), false},
        {Storage.isPrivateMessageVisible(), Storage.getPrivateMessageText(), Storage.getPrivateMessageColour(),
         false},
    }};
    return m_ScreenMessages.takeChanged(Slots);
}

std::vector<TTextOverlayEntry> TTextOverlayRenderProvider::getNonPlayerCharacterTexts()
{
    std::vector<TTextOverlayEntry> Entries;
    if (!m_pTextStorage->hasVisibleNpcBubble())
    {
        return Entries;
    }
    for (int Index = 0; Index < m_pTextStorage->getNpcBubbleCount(); ++Index)
    {
        const chat::TNpcSpeechBubble& Bubble = m_pTextStorage->getNpcBubble(Index);
        if (Bubble.isVisible())
        {
            // The header names the character as the server sent it: escaped, unlike the line.
            const QString Text = Bubble.getHeader().toHtmlEscaped() + QStringLiteral("\n") + Bubble.getCurrentText();
            Entries.push_back(makeNonPlayerCharacterEntry(Text, Bubble.getColour(), Bubble.getPosition()));
        }
    }
    return Entries;
}

std::vector<TTextOverlayEntry> TTextOverlayRenderProvider::getSpeechBubbles()
{
    std::vector<TTextOverlayEntry> Entries;
    for (int Index = 0; Index < m_pTextStorage->getSpeechBubbleCount(); ++Index)
    {
        const std::shared_ptr<chat::TPersonalizedSpeechBubble> pBubble = m_pTextStorage->getSpeechBubble(Index);
        QStringList Lines;
        for (const auto& Line : pBubble->getLines())
        {
            Lines << Line.text;
        }
        if (auto Entry = makeSpeechBubbleEntry(pBubble->getHeader(), Lines, pBubble->getColour(), pBubble->getPosition()))
        {
            Entries.push_back(*Entry);
        }
    }
    return Entries;
}

} // namespace norva::worldmap
