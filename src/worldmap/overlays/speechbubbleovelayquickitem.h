#pragma once

#include "worldmap/overlays/textoverlaylayout.h"

#include <QPointer>
#include <QQuickItem>
#include <QVariantList>

#include <array>
#include <memory>
#include <vector>

class QQmlComponent;

namespace norva::game
{
class IGameSession;
}
namespace norva::renderer
{
class TWorldMapCamera;
}

namespace norva::worldmap
{

class TSpeechBubbleController;

// The texts over the game view: four screen messages at fixed places, the texts of non-player
// characters and the speech bubbles over their fields. One template item per text, each fed by a
// controller; every frame each text goes to its wished place, and then the texts are moved apart
// so that they overlap as little as possible, inside the overlay. A controller whose text is gone
// stays, idle and hidden, for the next text. The centre text (slot 1) and the message (slot 2) keep
// clear of the items of the avoided layers (the creatures' names and bars, the rising numbers):
// one over them moves up, the other down, until it meets none.
class TSpeechBubbleOvelayQuickItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QVariantList avoidedItems READ getAvoidedItems WRITE setAvoidedItems NOTIFY avoidedItemsChanged)

public:
    static constexpr int BottomMargin = 3;
    static constexpr int MaximumTextWidth = 288;
    // Pixels kept between two texts the layout moves apart, so that each reads on its own.
    static constexpr int TextGap = 4;
    // Map pixels between a spoken text's foot and its field's top edge: the speaker's name and
    // bars end at that edge (less the sprite's displacement of up to 8) and rise about 24 pixels
    // above it, so the text stands clear above them instead of over them.
    static constexpr int SpeakerHUDClearance = 32;
    static constexpr int ScreenMessageSlots = 4;

    explicit TSpeechBubbleOvelayQuickItem(QQuickItem* pParent = nullptr);
    ~TSpeechBubbleOvelayQuickItem() override;

    // Loads the template on the item's QML engine and makes the four screen-message controllers;
    // std::runtime_error with the component's errors when the template does not load.
    void initialize();
    // Takes the session's camera and the texts of its text storage, or drops both.
    void setGameSession(const std::shared_ptr<game::IGameSession>& pSession);
    void setCamera(std::shared_ptr<renderer::TWorldMapCamera> pCamera);
    // The texts shown so far were the earlier source's: they go, and the new source's follow.
    void setTextOverlayEntrySource(std::shared_ptr<ITextOverlayEntrySource> pSource);
    bool isReady() const { return m_Ready; }

    // The layers whose child items the centre texts keep clear of; they share the overlay's
    // coordinates or are mapped into them.
    QVariantList getAvoidedItems() const;
    void setAvoidedItems(const QVariantList& Items);

    // Every controller in creation order: the four screen messages first.
    const std::vector<TSpeechBubbleController*>& getControllers() const { return m_AllControllers; }
    TSpeechBubbleController* getScreenMessageController(int Slot) const;

public slots:
    void updateTextOverlays();
    void triggerUpdate();

signals:
    void avoidedItemsChanged();

protected:
    void geometryChanged(const QRectF& NewGeometry, const QRectF& OldGeometry) override;

private:
    TSpeechBubbleController* createController();
    void applyEntries(const std::vector<TTextOverlayEntry>& Entries,
                      std::vector<std::unique_ptr<TSpeechBubbleController>>& Controllers);
    void updateReady();
    void layout();
    // The rectangles, in the overlay's coordinates, of the visible child items of the avoided
    // layers, each with its own children.
    std::vector<QRectF> collectObstacles() const;

    std::shared_ptr<ITextOverlayEntrySource> m_pSource;
    std::shared_ptr<renderer::TWorldMapCamera> m_pCamera;
    bool m_Ready = false;
    bool m_Initialized = false;
    std::unique_ptr<QQmlComponent> m_pComponent;
    std::array<std::unique_ptr<TSpeechBubbleController>, ScreenMessageSlots> m_ScreenMessageControllers;
    std::vector<std::unique_ptr<TSpeechBubbleController>> m_NonPlayerCharacterControllers;
    std::vector<std::unique_ptr<TSpeechBubbleController>> m_SpeechBubbleControllers;
    std::vector<TSpeechBubbleController*> m_AllControllers;
    std::vector<QPointer<QQuickItem>> m_AvoidedItems;
};

// Shows an entry on a controller: an invisible entry leaves it idle; otherwise its text (escaped
// unless it is markup, with "<br>" line breaks) and colour, and the controller is busy.
void applyTextOverlayEntry(const TTextOverlayEntry& Entry, TSpeechBubbleController& Controller);

} // namespace norva::worldmap
