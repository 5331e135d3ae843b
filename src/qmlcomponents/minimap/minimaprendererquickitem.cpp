#include "qmlcomponents/minimap/minimaprendererquickitem.h"

#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "cyclopedia/cyclopediamapcharacterconfigurationstorage.h"
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "cyclopedia/cyclopediamapstorage.h"
#include "game/sessioninterface/igamesession.h"
#include "minimap/minimapmanager.h"
#include "sprites/resourcespritesmanager.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlIncubator>

#include <algorithm>
#include <stdexcept>

namespace norva::qmlcomponents
{

namespace
{

constexpr float FieldsPerMapPixel = 0.03125f;
constexpr int VisibleDepth = 7;

} // namespace

TMinimapRendererQuickItem::TMinimapRendererQuickItem(QQuickItem* pParent)
    : TMinimapRendererQuickItem(std::make_shared<minimap::TMinimapRenderInfoStorage>(), pParent)
{
}

TMinimapRendererQuickItem::TMinimapRendererQuickItem(
    std::shared_ptr<minimap::TMinimapRenderInfoStorage> pRenderInfoStorage, QQuickItem* pParent)
    : TScenegraphDrawCommandsRendererQuickItem(pParent)
    , m_pRenderInfoStorage(std::move(pRenderInfoStorage))
{
    qRegisterMetaType<cyclopedia::TAreaData>();
    setFlag(ItemHasContents, true);
    setTransformOrigin(TopLeft);
    m_pCamera = new TWorldMapCameraQmlType(m_pRenderInfoStorage->getCamera());
    m_pProvider = std::make_shared<minimap::TMinimapRendererScenegraphDrawCommandProvider>(
        m_pRenderInfoStorage, m_pRenderInfoStorage->getCamera());
    connect(m_pRenderInfoStorage->getCamera().get(), &renderer::TWorldMapCamera::cameraViewportChanged, this,
            &TMinimapRendererQuickItem::onCameraViewportChanged);
    connect(m_pRenderInfoStorage.get(), &minimap::TMinimapRenderInfoStorage::renderInfosChanged, this,
            &TMinimapRendererQuickItem::onRenderInfosChanged);
    applyCharacterConfiguration();
}

TMinimapRendererQuickItem::~TMinimapRendererQuickItem()
{
    m_AreaCaptions.clear();
    delete m_pCamera;
}

std::unique_ptr<renderer::IScenegraphDrawCommand>& TMinimapRendererQuickItem::getDrawCommand()
{
    static std::unique_ptr<renderer::IScenegraphDrawCommand> NoDrawCommand;
    return m_pProvider ? m_pProvider->getDrawCommand() : NoDrawCommand;
}

cyclopedia::TCyclopediaMapCharacterConfigurationStorage* TMinimapRendererQuickItem::configuration() const
{
    if (!m_pGameSession)
    {
        return nullptr;
    }
    const auto pManager = m_pGameSession->getCharacterConfigurationManager();
    return pManager ? pManager->getCyclopediaMapCharacterConfigurationStorage().get() : nullptr;
}

void TMinimapRendererQuickItem::markDirty()
{
    m_Dirty = true;
    polish();
}

void TMinimapRendererQuickItem::announceRenderInfosChanged()
{
    m_pRenderInfoStorage->markRenderInfosDirty();
    emit m_pRenderInfoStorage->renderInfosChanged();
}

void TMinimapRendererQuickItem::onCameraViewportChanged()
{
    markDirty();
}

void TMinimapRendererQuickItem::onRenderInfosChanged()
{
    markDirty();
}

bool TMinimapRendererQuickItem::getShowExploreOverlay() const
{
    return m_pProvider->getShowExploreOverlay();
}

void TMinimapRendererQuickItem::setShowExploreOverlay(bool Show)
{
    if (Show != m_pProvider->getShowExploreOverlay())
    {
        m_pProvider->setShowExploreOverlay(Show);
        emit propertyChanged();
        markDirty();
    }
}

void TMinimapRendererQuickItem::setShowAreaCaptions(bool Show)
{
    if (Show != m_ShowAreaCaptions)
    {
        m_ShowAreaCaptions = Show;
        markDirty();
        emit propertyChanged();
    }
}

bool TMinimapRendererQuickItem::getShowZones() const
{
    return m_pProvider->getShowZones();
}

void TMinimapRendererQuickItem::setShowZones(bool Show)
{
    if (Show != m_pProvider->getShowZones())
    {
        m_pProvider->setShowZones(Show);
        emit propertyChanged();
        markDirty();
    }
}

int TMinimapRendererQuickItem::getLevelSeparator() const
{
    const auto* pConfiguration = configuration();
    return pConfiguration != nullptr ? static_cast<int>(pConfiguration->shadingValue * 100.0f) : 0;
}

void TMinimapRendererQuickItem::setLevelSeparator(int Value)
{
    auto* pConfiguration = configuration();
    if (pConfiguration == nullptr)
    {
        return;
    }
    const float Shading = static_cast<float>(Value) / 100.0f;
    if (Shading != pConfiguration->shadingValue)
    {
        pConfiguration->shadingValue = Shading;
        emit pConfiguration->configurationChangedFromUserInput();
        emit propertyChanged();
    }
}

bool TMinimapRendererQuickItem::getShowNPCMarkers() const
{
    const auto* pConfiguration = configuration();
    return pConfiguration != nullptr && pConfiguration->showNPCMarker;
}

void TMinimapRendererQuickItem::setShowNPCMarkers(bool Show)
{
    auto* pConfiguration = configuration();
    if (pConfiguration != nullptr && Show != pConfiguration->showNPCMarker)
    {
        pConfiguration->showNPCMarker = Show;
        emit pConfiguration->configurationChangedFromUserInput();
        emit propertyChanged();
    }
}

bool TMinimapRendererQuickItem::getShowPassages() const
{
    const auto* pConfiguration = configuration();
    return pConfiguration != nullptr && pConfiguration->showPassageMarker;
}

void TMinimapRendererQuickItem::setShowPassages(bool Show)
{
    auto* pConfiguration = configuration();
    if (pConfiguration != nullptr && Show != pConfiguration->showPassageMarker)
    {
        pConfiguration->showPassageMarker = Show;
        emit pConfiguration->configurationChangedFromUserInput();
        emit propertyChanged();
    }
}

bool TMinimapRendererQuickItem::getShowHouses() const
{
    const auto* pConfiguration = configuration();
    return pConfiguration != nullptr && pConfiguration->showHouseMarker;
}

void TMinimapRendererQuickItem::setShowHouses(bool Show)
{
    auto* pConfiguration = configuration();
    if (pConfiguration != nullptr && Show != pConfiguration->showHouseMarker)
    {
        pConfiguration->showHouseMarker = Show;
        emit pConfiguration->configurationChangedFromUserInput();
        emit propertyChanged();
    }
}

QList<bool> TMinimapRendererQuickItem::getMinimapMarkersFilter() const
{
    QList<bool> Filter;
    const auto* pConfiguration = configuration();
    for (int Index = 0; Index < MarkerFilterSize; ++Index)
    {
        Filter.append(pConfiguration != nullptr && pConfiguration->selectedMarkers.count(Index) != 0);
    }
    return Filter;
}

void TMinimapRendererQuickItem::setMinimapMarkersFilter(const QList<bool>& Filter)
{
    auto* pConfiguration = configuration();
    if (pConfiguration == nullptr)
    {
        return;
    }
    for (int Index = 0; Index < Filter.size(); ++Index)
    {
        if (Filter[Index])
        {
            pConfiguration->selectedMarkers.insert(Index);
            emit pConfiguration->configurationChangedFromUserInput();
        }
        else if (pConfiguration->selectedMarkers.erase(Index) != 0)
        {
            emit pConfiguration->configurationChangedFromUserInput();
        }
    }
    emit propertyChanged();
}

TMinimapRendererQuickItem::EMinimapTileType TMinimapRendererQuickItem::getTileType() const
{
    return static_cast<EMinimapTileType>(m_pRenderInfoStorage->getTileType());
}

void TMinimapRendererQuickItem::setTileType(EMinimapTileType TileType)
{
    if (TileType != getTileType())
    {
        m_pRenderInfoStorage->setTileType(TileType);
        announceRenderInfosChanged();
        emit propertyChanged();
    }
}

TMinimapRendererQuickItem::EMinimapTileType TMinimapRendererQuickItem::getUserSelectedTileType() const
{
    const auto* pConfiguration = configuration();
    return pConfiguration == nullptr || pConfiguration->surfaceView ? Satellite : Minimap;
}

void TMinimapRendererQuickItem::setUserSelectedTileType(EMinimapTileType TileType)
{
    auto* pConfiguration = configuration();
    if (pConfiguration == nullptr)
    {
        return;
    }
    if (TileType != getTileType())
    {
        pConfiguration->surfaceView = TileType == Satellite;
        emit pConfiguration->configurationChangedFromUserInput();
    }
    emit propertyChanged();
}

void TMinimapRendererQuickItem::setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
    m_SessionConnections.disconnectAll();
    // The session's live map state: passages, viewpoints, raids and the player's position; an
    // ended session's state is not drawn on.
    m_pRenderInfoStorage->setCyclopediaMapStorage(m_pGameSession ? m_pGameSession->getCyclopediaMapStorage() : nullptr);
    if (m_pGameSession)
    {
        const auto pManager = m_pGameSession->getCharacterConfigurationManager();
        if (pManager)
        {
            if (const auto pConfiguration = pManager->getCyclopediaMapCharacterConfigurationStorage())
            {
                m_SessionConnections.add(
                    connect(pConfiguration.get(),
                            &cyclopedia::TCyclopediaMapCharacterConfigurationStorage::configurationChangedFromUserInput,
                            this, &TMinimapRendererQuickItem::applyCharacterConfiguration));
            }
            // A loaded character's choices are new values of the properties QML shows.
            m_SessionConnections.add(
                connect(pManager.get(), &config::TCharacterConfigurationManager::configurationLoadedForCharacter, this,
                        [this]()
                        {
                            applyCharacterConfiguration();
                            emit propertyChanged();
                        }));
        }
    }
    applyCharacterConfiguration();
    markDirty();
    emit propertyChanged();
}

void TMinimapRendererQuickItem::applyCharacterConfiguration()
{
    const auto* pConfiguration = configuration();
    bool Changed = false;
    const auto copyToggle = [&Changed](bool Value, bool Current, auto&& store)
    {
        if (Value != Current)
        {
            store(Value);
            Changed = true;
        }
    };
    auto& Storage = *m_pRenderInfoStorage;
    copyToggle(pConfiguration != nullptr && pConfiguration->showNPCMarker, Storage.getShowNPCMarkers(),
               [&Storage](bool Value) { Storage.setShowNPCMarkers(Value); });
    copyToggle(pConfiguration != nullptr && pConfiguration->showPassageMarker, Storage.getShowPassages(),
               [&Storage](bool Value) { Storage.setShowPassages(Value); });
    copyToggle(pConfiguration != nullptr && pConfiguration->showHouseMarker, Storage.getShowHouses(),
               [&Storage](bool Value) { Storage.setShowHouses(Value); });

    const QList<bool> Filter = getMinimapMarkersFilter();
    if (Filter != Storage.getMinimapMarkersFilter())
    {
        Storage.setMinimapMarkersFilter(Filter);
        Changed = true;
    }
    if (Changed)
    {
        announceRenderInfosChanged();
    }

    const float Shading = pConfiguration != nullptr ? pConfiguration->shadingValue : 0.0f;
    if (Shading != m_pProvider->getShadingValue())
    {
        m_pProvider->setShadingValue(Shading);
        markDirty();
    }
}

void TMinimapRendererQuickItem::geometryChanged(const QRectF& NewGeometry, const QRectF& OldGeometry)
{
    TScenegraphDrawCommandsRendererQuickItem::geometryChanged(NewGeometry, OldGeometry);
    // The camera announces its first geometry itself.
    m_pRenderInfoStorage->getCamera()->setViewSize(static_cast<std::int32_t>(width()),
                                                   static_cast<std::int32_t>(height()));
    markDirty();
}

void TMinimapRendererQuickItem::ensureAreaCaptionComponent()
{
    if (m_pAreaCaptionComponent)
    {
        return;
    }
    QQmlEngine* pEngine = qmlEngine(this);
    if (pEngine == nullptr)
    {
        return;
    }
    auto pComponent = std::make_shared<QQmlComponent>(pEngine, QUrl(QString::fromLatin1(AreaCaptionTemplateUrl)));
    if (pComponent->isError())
    {
        throw std::runtime_error(pComponent->errorString().toStdString());
    }
    m_pAreaCaptionComponent = std::move(pComponent);
}

void TMinimapRendererQuickItem::updateAreaCaptions()
{
    std::vector<std::uint16_t> ToRemove;
    for (const auto& Entry : m_AreaCaptions)
    {
        ToRemove.push_back(Entry.first);
    }
    if (m_ShowAreaCaptions)
    {
        ensureAreaCaptionComponent();
        const float Scale = m_pRenderInfoStorage->getCamera()->getScaleFactor();
        // Sub-area names fade in between the two scales, area names fade out.
        float SubAreaOpacity = 0.0f;
        if (Scale >= 0.0625f)
        {
            SubAreaOpacity = 1.0f;
        }
        else if (Scale > 0.03125f)
        {
            SubAreaOpacity = (Scale - 0.03125f) / 0.0003125f / 100.0f;
        }
        for (const worldmap::TGenericWorldMapAreaData& Entry : m_pRenderInfoStorage->collectAreaCaptionEntries())
        {
            cyclopedia::TAreaData AreaData;
            if (const auto* pArea = std::get_if<worldmap::TAreaWorldMapAreaData>(&Entry.payload))
            {
                AreaData = {true,         pArea->areaId,      pArea->name, pArea->imminentRaidLevel,
                            pArea->color, pArea->donationFlag};
            }
            else if (const auto* pSubArea = std::get_if<worldmap::TSubAreaWorldMapAreaData>(&Entry.payload))
            {
                AreaData = {false,           pSubArea->subAreaId,   pSubArea->name, pSubArea->imminentRaidLevel,
                            pSubArea->color, pSubArea->donationFlag};
            }
            const float Opacity = AreaData.isArea ? 1.0f - SubAreaOpacity : SubAreaOpacity;
            if (!(Opacity > 0.0f))
            {
                continue;
            }
            std::shared_ptr<TAreaCaptionController> pController;
            const auto Found = m_AreaCaptions.find(AreaData.areaId);
            if (Found != m_AreaCaptions.end())
            {
                pController = Found->second;
                ToRemove.erase(std::remove(ToRemove.begin(), ToRemove.end(), AreaData.areaId), ToRemove.end());
            }
            else if (m_pAreaCaptionComponent)
            {
                auto pIncubator = std::make_shared<TQmlIncubatorWithCallbackOnReady>();
                m_pAreaCaptionComponent->create(*pIncubator);
                pController = std::make_shared<TAreaCaptionController>(pIncubator, this);
                TAreaCaptionController* pRaw = pController.get();
                if (pIncubator->isReady())
                {
                    pRaw->updateItem();
                }
                else
                {
                    pIncubator->m_CallbackOnReady = [this, pRaw]()
                    {
                        // updateItem drops this callback, so its captures are copied first.
                        TMinimapRendererQuickItem* pOwner = this;
                        pRaw->updateItem();
                        pOwner->layOutAreaCaptions();
                    };
                }
                connect(pRaw, &TAreaCaptionController::clicked, this, &TMinimapRendererQuickItem::areaClicked);
                m_AreaCaptions.emplace(AreaData.areaId, pController);
            }
            if (!pController)
            {
                continue;
            }
            pController->setViewRect(m_pRenderInfoStorage->getCamera()->mapAreaToViewRect(Entry.area));
            pController->setOpacity(Opacity);
            pController->setAreaData(AreaData);
            emit pController->propertyChanged();
            pController->updateItem();
        }
    }
    for (const std::uint16_t AreaId : ToRemove)
    {
        m_AreaCaptions.erase(AreaId);
    }
    layOutAreaCaptions();
}

bool TMinimapRendererQuickItem::namesThePlayersPlace(const cyclopedia::TAreaData& AreaData) const
{
    const auto& pMapStorage = m_pRenderInfoStorage->getCyclopediaMapStorage();
    if (!pMapStorage)
    {
        return false;
    }
    if (AreaData.isArea)
    {
        return AreaData.areaId != 0 && AreaData.areaId == pMapStorage->getPlayerArea();
    }
    const auto& pStaticData = m_pRenderInfoStorage->getCyclopediaMapStaticDataStorage();
    return pStaticData && pStaticData->isPositionInSubArea(
                              AreaData.areaId, pMapStorage->getPlayerPositionData().area.getHighestTopLeftCoordinate());
}

// Zoomed out, neighbouring areas are a few pixels apart while their names are far wider, so a
// name centred on its area would be written over its neighbour's, and over the marker icons
// around it, which would then be neither seen nor reached by the pointer. Names are placed in
// turn: each starts centred on its area, kept inside the view, and one that meets a marker icon
// or an already placed name moves below it, or above it when there is no room below, so that
// every name and every marker stays readable. The name of the player's own place goes first, so
// that where names have to move aside, it is the one that keeps the place nearest the player's
// mark; the others follow by area id, so the layout does not jump between frames.
void TMinimapRendererQuickItem::layOutAreaCaptions()
{
    const qreal ViewHeight = height();
    std::vector<QRectF> Placed;
    if (!m_AreaCaptions.empty())
    {
        for (const QRect& Icon : m_pRenderInfoStorage->getMarkerIconViewRects())
        {
            Placed.emplace_back(Icon);
        }
    }
    std::vector<const TAreaCaptionController*> Order;
    for (const auto& Entry : m_AreaCaptions)
    {
        Order.push_back(Entry.second.get());
    }
    std::stable_partition(Order.begin(), Order.end(),
                          [this](const TAreaCaptionController* pCaption)
                          { return namesThePlayersPlace(pCaption->getAreaData()); });
    for (const TAreaCaptionController* pCaption : Order)
    {
        QQuickItem* pCaptionItem = pCaption->getItem();
        if (!pCaptionItem)
        {
            continue;
        }
        const auto* pName = pCaptionItem->findChild<QQuickItem*>(QStringLiteral("areaCaptionText"));
        if (!pName)
        {
            continue;
        }
        qreal TextHeight = pName->height();
        const auto* pRaids = pCaptionItem->findChild<QQuickItem*>(QStringLiteral("areaCaptionRaids"));
        if (pRaids && pRaids->isVisible())
        {
            TextHeight += pRaids->height();
        }
        const qreal Centred = pCaptionItem->y() + (pCaptionItem->height() - pName->height()) / 2;
        const qreal Lowest = std::max<qreal>(0, ViewHeight - TextHeight);
        const qreal Start = std::clamp<qreal>(Centred, 0, Lowest);
        const qreal Left = pCaptionItem->x() + pName->x();
        const auto collision = [&Placed, Left, pName, TextHeight](qreal Top) -> const QRectF*
        {
            const QRectF Candidate(Left, Top, pName->width(), TextHeight);
            for (const QRectF& Other : Placed)
            {
                if (Candidate.intersects(Other))
                {
                    return &Other;
                }
            }
            return nullptr;
        };
        qreal Top = Start;
        for (const QRectF* pOther = collision(Top); pOther && Top <= Lowest; pOther = collision(Top))
        {
            Top = pOther->bottom();
        }
        if (Top > Lowest)
        {
            Top = Start;
            for (const QRectF* pOther = collision(Top); pOther && Top >= 0; pOther = collision(Top))
            {
                Top = pOther->top() - TextHeight;
            }
            if (Top < 0)
            {
                Top = Start;
            }
        }
        pCaptionItem->setProperty("captionShift", Top - Centred);
        Placed.emplace_back(Left, Top, pName->width(), TextHeight);
    }
}

QSGNode* TMinimapRendererQuickItem::updatePaintNode(QSGNode* pOldNode, UpdatePaintNodeData* pData)
{
    QSGNode* pNode = TScenegraphDrawCommandsRendererQuickItem::updatePaintNode(pOldNode, pData);
    // A pulsing tree takes its pulse value when it is built: rebuild it for the next frame. This
    // runs on the scene graph's thread, so the request goes to the item's thread.
    if (pNode != nullptr && m_pProvider && m_pProvider->isPulsing())
    {
        QMetaObject::invokeMethod(
            this, [this]() { markDirty(); }, Qt::QueuedConnection);
    }
    return pNode;
}

void TMinimapRendererQuickItem::componentComplete()
{
    TScenegraphDrawCommandsRendererQuickItem::componentComplete();
    ensureAreaCaptionComponent();
    if (const QQmlEngine* pEngine = qmlEngine(this))
    {
        const QVariant Manager = pEngine->rootContext()->contextProperty(QStringLiteral("MinimapManager"));
        if (auto* pManager = qobject_cast<minimap::TMinimapManager*>(Manager.value<QObject*>()))
        {
            auto pStaticData = pManager->getCyclopediaMapStaticDataStorage();
            if (pStaticData)
            {
                // The render info storage connects the static data's marker changes itself.
                m_pRenderInfoStorage->setCyclopediaMapStaticDataStorage(pStaticData);
            }
        }
        if (auto pResources = sprites::TResourceSpritesManager::fromQmlContext(pEngine->rootContext()))
        {
            m_pRenderInfoStorage->setResourceSpritesManager(std::move(pResources));
        }
    }
    markDirty();
}

void TMinimapRendererQuickItem::updatePolish()
{
    if (m_Dirty)
    {
        m_Dirty = false;
        if (m_pProvider)
        {
            const float Scale = m_pRenderInfoStorage->getCamera()->getScaleFactor();
            const auto fields = [Scale](qreal Pixels)
            { return static_cast<int>(static_cast<float>(Pixels / Scale) * FieldsPerMapPixel); };
            const worldmap::TWorldMapExtent Extent(fields(width()), fields(height()), VisibleDepth);
            if (Extent != m_pProvider->getVisibleExtent())
            {
                m_pProvider->setVisibleExtent(Extent);
            }
            m_pProvider->updateSpriteDrawCommands();
            updateAreaCaptions();
        }
    }
    // Hands the finished tree to the next synchronisation.
    TScenegraphDrawCommandsRendererQuickItem::updatePolish();
}

} // namespace norva::qmlcomponents

#include "moc_minimaprendererquickitem.cpp"
