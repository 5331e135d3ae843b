#pragma once

#include "effects/numericaleffect.h"
#include "effects/numericaleffectrenderprovider.h"
#include "qmlcomponents/qmllibraryqmltypes.h"
#include "support/buildpaths.h"
#include "support/display.h"
#include "support/qmlwarnings.h"
#include "worldmap/overlays/numericaleffectoverlayquickitem.h"
#include "worldmap/overlays/speechbubbleovelayquickitem.h"
#include "worldmap/overlays/textoverlaylayout.h"
#include "worldmap/overlays/worldmapoverlayqmltypes.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickView>
#include <QResource>

#include <functional>
#include <memory>
#include <vector>

namespace norva::test
{

// Texts handed to the speech-bubble overlay as a frame's entries; screen messages are handed
// once, as a text source reports only those that changed.
class TListedTextOverlayEntries : public worldmap::ITextOverlayEntrySource
{
public:
    std::vector<worldmap::TTextOverlayEntry> getChangedScreenMessages() override
    {
        return std::exchange(screenMessages, {});
    }
    std::vector<worldmap::TTextOverlayEntry> getNonPlayerCharacterTexts() override { return nonPlayerCharacterTexts; }
    std::vector<worldmap::TTextOverlayEntry> getSpeechBubbles() override { return speechBubbles; }

    std::vector<worldmap::TTextOverlayEntry> screenMessages;
    std::vector<worldmap::TTextOverlayEntry> nonPlayerCharacterTexts;
    std::vector<worldmap::TTextOverlayEntry> speechBubbles;
};

inline worldmap::TTextOverlayEntry speechBubble(const QString& Text, const worldmap::TWorldMapCoordinate& Field,
                                                const QColor& Color = QColor(255, 255, 0), bool Html = false)
{
    return {worldmap::TTextOverlayEntry::SpeechBubbleKind,
            true,
            Text,
            Color,
            worldmap::TWorldMapSubfieldCoordinate(32 * Field.getX() + 16, 32 * Field.getY(), Field.getZ()),
            Html};
}

inline void registerOverlayTestTypes()
{
    qmlcomponents::registerQmlLibraryQmlTypes();
    worldmap::registerWorldMapOverlayQmlTypes();
    static const bool GraphicsRegistered =
        QResource::registerResource(QStringLiteral(NORVA_INSTALL_BIN_DIR "/graphics_resources.rcc"));
    Q_UNUSED(GraphicsRegistered);
}

// Runs Step and the event loop until Done holds or five seconds have passed; answers Done.
inline bool runUntil(const std::function<void()>& Step, const std::function<bool()>& Done)
{
    QElapsedTimer Timer;
    Timer.start();
    while (Timer.elapsed() < 5000)
    {
        Step();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (Done())
        {
            return true;
        }
    }
    return false;
}

// An item of the view's engine, over the whole view.
template <typename TItem>
TItem* makeOverlay(QQuickView& View)
{
    auto* pItem = new TItem();
    QQmlEngine::setContextForObject(pItem, View.engine()->rootContext());
    pItem->setParentItem(View.contentItem());
    pItem->setSize(QSizeF(View.width(), View.height()));
    return pItem;
}

} // namespace norva::test
