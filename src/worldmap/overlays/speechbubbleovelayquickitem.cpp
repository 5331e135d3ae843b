#include "worldmap/overlays/speechbubbleovelayquickitem.h"

#include "game/sessioninterface/igamesession.h"
#include "renderer/worldmapcamera.h"
#include "worldmap/overlays/speechbubblecontroller.h"
#include "worldmap/overlays/textoverlayrenderprovider.h"

#include <QDebug>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubator>

#include <cmath>
#include <stdexcept>

namespace norva::worldmap
{

namespace
{

const QUrl SpeechBubbleTemplateUrl(QStringLiteral("qrc:/qmlcomponents/SpeechBubbleTemplate.qml"));

} // namespace

void applyTextOverlayEntry(const TTextOverlayEntry& Entry, TSpeechBubbleController& Controller)
{
    if (!Entry.visible)
    {
        Controller.setIdle(true);
        return;
    }
    Controller.setTextColor(Entry.color);
    Controller.setText(formatTextOverlayText(Entry.text, Entry.html));
    Controller.setIdle(false);
}

TSpeechBubbleOvelayQuickItem::TSpeechBubbleOvelayQuickItem(QQuickItem* pParent)
    : QQuickItem(pParent)
{
}

TSpeechBubbleOvelayQuickItem::~TSpeechBubbleOvelayQuickItem()
{
    m_AllControllers.clear();
    m_SpeechBubbleControllers.clear();
    m_NonPlayerCharacterControllers.clear();
    for (auto& pController : m_ScreenMessageControllers)
    {
        pController.reset();
    }
}

void TSpeechBubbleOvelayQuickItem::initialize()
{
    QQmlEngine* pEngine = qmlEngine(this);
    if (pEngine == nullptr)
    {
        throw std::runtime_error("The speech-bubble overlay has no QML engine");
    }
    m_pComponent = std::make_unique<QQmlComponent>(pEngine, SpeechBubbleTemplateUrl);
    if (m_pComponent->isError())
    {
        const QString Errors = m_pComponent->errorString();
        qCritical().noquote() << Errors;
        m_pComponent.reset();
        throw std::runtime_error(Errors.toStdString());
    }
    for (auto& pController : m_ScreenMessageControllers)
    {
        pController.reset(createController());
    }
    m_Initialized = true;
}

void TSpeechBubbleOvelayQuickItem::setGameSession(const std::shared_ptr<game::IGameSession>& pSession)
{
    setCamera(pSession != nullptr ? pSession->getWorldMapCamera() : nullptr);
    const std::shared_ptr<chat::TTextStorage> pTextStorage = pSession != nullptr ? pSession->getTextStorage() : nullptr;
    setTextOverlayEntrySource(pTextStorage != nullptr ? std::make_shared<TTextOverlayRenderProvider>(pTextStorage)
                                                      : nullptr);
}

void TSpeechBubbleOvelayQuickItem::setCamera(std::shared_ptr<renderer::TWorldMapCamera> pCamera)
{
    m_pCamera = std::move(pCamera);
    updateReady();
}

void TSpeechBubbleOvelayQuickItem::setTextOverlayEntrySource(std::shared_ptr<ITextOverlayEntrySource> pSource)
{
    m_pSource = std::move(pSource);
    updateReady();
    // A new source reports only what changes from nothing shown: a text of the earlier one (an
    // ended session's status line) would otherwise stay until its slot got another text.
    for (auto* pController : m_AllControllers)
    {
        pController->setIdle(true);
    }
    if (m_Initialized)
    {
        layout();
    }
}

void TSpeechBubbleOvelayQuickItem::updateReady()
{
    m_Ready = m_pCamera != nullptr && m_pSource != nullptr;
}

TSpeechBubbleController* TSpeechBubbleOvelayQuickItem::getScreenMessageController(int Slot) const
{
    return Slot >= 0 && Slot < ScreenMessageSlots ? m_ScreenMessageControllers[Slot].get() : nullptr;
}

TSpeechBubbleController* TSpeechBubbleOvelayQuickItem::createController()
{
    auto* pIncubator = new QQmlIncubator(QQmlIncubator::Asynchronous);
    m_pComponent->create(*pIncubator);
    auto* pController = new TSpeechBubbleController(pIncubator, this);
    pController->setTextColor(Qt::white);
    pController->setStyleColor(Qt::black);
    pController->setHtmlText(true);
    pController->setMaximumWidth(MaximumTextWidth);
    m_AllControllers.push_back(pController);
    return pController;
}

void TSpeechBubbleOvelayQuickItem::triggerUpdate()
{
    updateTextOverlays();
}

void TSpeechBubbleOvelayQuickItem::applyEntries(const std::vector<TTextOverlayEntry>& Entries,
                                                std::vector<std::unique_ptr<TSpeechBubbleController>>& Controllers)
{
    for (const auto& pController : Controllers)
    {
        pController->setIdle(true);
    }
    while (Controllers.size() < Entries.size())
    {
        Controllers.emplace_back(createController());
    }
    const QMatrix4x4& ViewMatrix = m_pCamera->getScaledViewMatrix();
    for (std::size_t I = 0; I < Entries.size(); ++I)
    {
        TSpeechBubbleController& Controller = *Controllers[I];
        applyTextOverlayEntry(Entries[I], Controller);
        const TWorldMapSubfieldCoordinate& Field = Entries[I].position;
        const TWorldMapSubfieldCoordinate Foot(Field.getX(), Field.getY() - SpeakerHUDClearance, Field.getZ());
        Controller.setWishedTopLeft(getWishedTextPlace(ViewMatrix, Foot, Controller.getCalculatedSize()));
    }
}

void TSpeechBubbleOvelayQuickItem::updateTextOverlays()
{
    if (!m_Ready || !m_Initialized)
    {
        return;
    }
    for (const auto& Entry : m_pSource->getChangedScreenMessages())
    {
        if (auto* pController = getScreenMessageController(Entry.kind))
        {
            applyTextOverlayEntry(Entry, *pController);
        }
    }
    applyEntries(m_pSource->getNonPlayerCharacterTexts(), m_NonPlayerCharacterControllers);
    applyEntries(m_pSource->getSpeechBubbles(), m_SpeechBubbleControllers);
    layout();
}

QVariantList TSpeechBubbleOvelayQuickItem::getAvoidedItems() const
{
    QVariantList Items;
    for (const QPointer<QQuickItem>& pItem : m_AvoidedItems)
    {
        if (pItem)
        {
            Items << QVariant::fromValue(static_cast<QObject*>(pItem.data()));
        }
    }
    return Items;
}

void TSpeechBubbleOvelayQuickItem::setAvoidedItems(const QVariantList& Items)
{
    m_AvoidedItems.clear();
    for (const QVariant& Item : Items)
    {
        if (auto* pItem = qobject_cast<QQuickItem*>(Item.value<QObject*>()))
        {
            m_AvoidedItems.emplace_back(pItem);
        }
    }
    emit avoidedItemsChanged();
}

std::vector<QRectF> TSpeechBubbleOvelayQuickItem::collectObstacles() const
{
    std::vector<QRectF> Obstacles;
    for (const QPointer<QQuickItem>& pLayer : m_AvoidedItems)
    {
        if (!pLayer || !pLayer->isVisible())
        {
            continue;
        }
        for (QQuickItem* pChild : pLayer->childItems())
        {
            if (!pChild->isVisible() || pChild->opacity() <= 0)
            {
                continue;
            }
            QRectF Own = pChild->childrenRect();
            if (pChild->width() > 0 && pChild->height() > 0)
            {
                Own |= QRectF(0, 0, pChild->width(), pChild->height());
            }
            if (!Own.isEmpty())
            {
                Obstacles.push_back(pChild->mapRectToItem(this, Own));
            }
        }
    }
    return Obstacles;
}

void TSpeechBubbleOvelayQuickItem::layout()
{
    const QSize OverlaySize(static_cast<int>(width()), static_cast<int>(height()));
    const std::vector<QRectF> Obstacles = collectObstacles();
    for (int Slot = 0; Slot < ScreenMessageSlots; ++Slot)
    {
        TSpeechBubbleController& Controller = *m_ScreenMessageControllers[Slot];
        const QSize Size = Controller.getCalculatedSize();
        QPoint Place = getWishedScreenMessagePlace(Slot, OverlaySize, Size, BottomMargin);
        // The centre text ends at the middle and the message starts there, where the player's
        // creature stands: each keeps clear of the names, bars and numbers on its side. The private
        // message, a quarter down, keeps clear of those of the creatures there, such as its
        // sender's standing a few fields north of the player.
        if (Slot == 1 || Slot == 2)
        {
            Place = moveClearOfObstacles(Place, Size, Obstacles, Slot == 1 ? -1 : 1, OverlaySize);
        }
        else if (Slot == 3)
        {
            Place = moveClearOfObstaclesUpOrDown(Place, Size, Obstacles, OverlaySize);
        }
        Controller.setWishedTopLeft(Place);
    }

    std::vector<QRectF> Rectangles;
    std::vector<TSpeechBubbleController*> Placed;
    for (auto* pController : m_AllControllers)
    {
        pController->adoptIncubatedItem();
        if (pController->isIdle())
        {
            pController->setVisible(false);
            continue;
        }
        Rectangles.emplace_back(QPointF(pController->getWishedTopLeft()), QSizeF(pController->getCalculatedSize()));
        Placed.push_back(pController);
    }
    const auto Arranged = arrangeTextRectangles(std::move(Rectangles), QSizeF(width(), height()), TextGap);
    for (std::size_t I = 0; I < Arranged.size(); ++I)
    {
        Placed[I]->setPosition(QPoint(static_cast<int>(std::floor(Arranged[I].x())),
                                      static_cast<int>(std::floor(Arranged[I].y()))));
        Placed[I]->setVisible(true);
    }
}

void TSpeechBubbleOvelayQuickItem::geometryChanged(const QRectF& NewGeometry, const QRectF& OldGeometry)
{
    QQuickItem::geometryChanged(NewGeometry, OldGeometry);
    if (m_Initialized)
    {
        updateTextOverlays();
    }
}

} // namespace norva::worldmap

#include "moc_speechbubbleovelayquickitem.cpp"
