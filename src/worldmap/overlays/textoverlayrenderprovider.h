#pragma once

#include "worldmap/overlays/textoverlayentries.h"
#include "worldmap/overlays/textoverlaylayout.h"

#include <memory>

namespace norva::chat
{
class TTextStorage;
}

namespace norva::worldmap
{

// The texts over the game view of one game session, read from its chat text storage each frame:
// slot 0 the status line, slot 1 the centre text (both may be markup), slot 2 the message queue,
// slot 3 the private messages; then the visible texts of non-player characters and the speech
// bubbles. Only the non-player characters' lines, which the storage made markup of, are passed on
// as markup; everything players wrote stays plain and is escaped by the overlay.
class TTextOverlayRenderProvider : public ITextOverlayEntrySource
{
public:
    explicit TTextOverlayRenderProvider(std::shared_ptr<chat::TTextStorage> pTextStorage);
    ~TTextOverlayRenderProvider() override;

    std::vector<TTextOverlayEntry> getChangedScreenMessages() override;
    std::vector<TTextOverlayEntry> getNonPlayerCharacterTexts() override;
    std::vector<TTextOverlayEntry> getSpeechBubbles() override;

private:
    std::shared_ptr<chat::TTextStorage> m_pTextStorage;
    TScreenMessageChanges m_ScreenMessages;
};

} // namespace norva::worldmap
