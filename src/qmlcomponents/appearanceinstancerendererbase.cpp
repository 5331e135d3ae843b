#include "qmlcomponents/appearanceinstancerendererbase.h"

#include "appearances/appearanceinstance.h"
#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearanceinstancegenericstorage.h"
#include "appearances/appearanceinstancegenericstoragesmanager.h"
#include "appearances/appearancekind.h"
#include "appearances/appearancetype.h"
#include "appearances/hangableobjectappearanceinstance.h"
#include "appearances/outfitappearanceinstance.h"
#include "appearances/outfitconfiguration.h"
#include "qmlcomponents/appearanceinstanceinfoqmltypes.h"
#include "renderer/softwarescenegraph.h"
#include "shared/clockservice.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QSGRendererInterface>

namespace norva::qmlcomponents
{

namespace
{

const ::shared::IClockService* g_pRendererClock = nullptr;

} // namespace

void setAppearanceRendererClock(const ::shared::IClockService* pClock)
{
    g_pRendererClock = pClock;
}

std::int64_t appearanceRendererClockTime()
{
    return g_pRendererClock != nullptr ? g_pRendererClock->elapsedMilliseconds() : 0;
}

TAppearanceInstanceRendererBase::TAppearanceInstanceRendererBase(QQuickItem* pParent)
    : TScenegraphDrawCommandsRendererQuickItem(pParent)
{
    setFlag(ItemHasContents, true);
    setTransformOrigin(TopLeft);
}

TAppearanceInstanceRendererBase::~TAppearanceInstanceRendererBase()
{
    m_Connections.disconnectAll();
    m_pStorage.reset();
    m_pRootCommand.reset();
}

void TAppearanceInstanceRendererBase::setSmoothTextureFiltering(bool Smooth)
{
    if (m_SmoothTextureFiltering == Smooth)
    {
        return;
    }
    m_SmoothTextureFiltering = Smooth;
    update();
    emit rendererChanged();
}

void TAppearanceInstanceRendererBase::setAnimated(bool Animated)
{
    if (m_Animated == Animated)
    {
        return;
    }
    m_Animated = Animated;
    m_PassAnimated = true;
    requestAppearanceInstancesRefresh();
    emit rendererChanged();
}

void TAppearanceInstanceRendererBase::setScaleFactor(float ScaleFactor)
{
    if (m_ScaleFactor == ScaleFactor)
    {
        return;
    }
    m_ScaleFactor = ScaleFactor;
    requestDrawCommandsUpdate();
    emit rendererChanged();
}

bool TAppearanceInstanceRendererBase::getRendererSupportsGraphicEffects() const
{
    return !norva::renderer::isSoftwareSceneGraph();
}

void TAppearanceInstanceRendererBase::requestDrawCommandsUpdate()
{
    m_UpdateDrawCommands = true;
    polish();
}

void TAppearanceInstanceRendererBase::requestAppearanceInstancesRefresh()
{
    m_RefreshInstances = true;
    polish();
}

void TAppearanceInstanceRendererBase::requestAppearanceInstanceMovementsUpdate()
{
    m_UpdateMovements = true;
    polish();
}

void TAppearanceInstanceRendererBase::componentComplete()
{
    QQmlEngine* pEngine = qmlEngine(this);
    if (pEngine != nullptr)
    {
        auto* pManager = qobject_cast<appearances::TAppearanceInstanceGenericStoragesManager*>(
            pEngine->rootContext()
                ->contextProperty(
                    QLatin1String(appearances::TAppearanceInstanceGenericStoragesManager::ContextPropertyName))
                .value<QObject*>());
        if (pManager != nullptr)
        {
            m_pStorage = std::make_shared<appearances::TAppearanceInstanceGenericStorage>(pManager->getFactory());
            pManager->registerStorage(m_pStorage);
            m_Connections.add(connect(m_pStorage.get(),
                                      &appearances::TAppearanceInstanceGenericStorage::appearancesUpdated, this,
                                      &TAppearanceInstanceRendererBase::requestDrawCommandsUpdate));
            emit rendererChanged();
        }
    }
    m_RefreshInstances = true;
    m_UpdateDrawCommands = true;
    m_PassAnimated = true;
    QQuickItem::componentComplete();
    polish();
}

void TAppearanceInstanceRendererBase::geometryChanged(const QRectF& NewGeometry, const QRectF& OldGeometry)
{
    QQuickItem::geometryChanged(NewGeometry, OldGeometry);
    requestDrawCommandsUpdate();
}

void TAppearanceInstanceRendererBase::updatePolish()
{
    bool Worked = false;
    if (m_RefreshInstances)
    {
        m_RefreshInstances = false;
        refreshAppearanceInstances();
        m_UpdateDrawCommands = true;
        Worked = true;
    }
    if (m_UpdateMovements)
    {
        m_UpdateMovements = false;
        updateAppearanceInstanceMovements();
        m_UpdateDrawCommands = false;
        updateDrawCommands();
        Worked = true;
    }
    else if (m_UpdateDrawCommands)
    {
        m_UpdateDrawCommands = false;
        updateDrawCommands();
        Worked = true;
    }
    if (m_PassAnimated && m_pStorage)
    {
        m_PassAnimated = false;
        m_pStorage->setAnimated(m_Animated);
        update();
    }
    else if (Worked)
    {
        update();
    }
    // Hands the finished tree to the next synchronisation.
    TScenegraphDrawCommandsRendererQuickItem::updatePolish();
}

std::shared_ptr<appearances::TAppearanceInstance>
TAppearanceInstanceRendererBase::findInstance(const TAppearanceInstanceInfoQmlType& Info) const
{
    if (!m_pStorage)
    {
        return nullptr;
    }
    const auto& Instances = m_pStorage->getInstances();
    const auto Found = Instances.find(Info.getInstanceKey());
    return Found != Instances.end() ? Found->second : nullptr;
}

std::shared_ptr<appearances::IAppearanceInstanceSpriteInfo>
TAppearanceInstanceRendererBase::outfitSpriteInfo(const appearances::TOutfitAppearanceInstance& Outfit,
                                                  const TOutfitAppearanceInstanceQmlType& Info) const
{
    if (!m_Animated)
    {
        return Outfit.getFirstSpriteInfo();
    }
    return Info.getMoving() ? Outfit.getMovingSpriteInfo() : Outfit.getIdleSpriteInfo();
}

std::shared_ptr<appearances::TAppearanceInstance>
TAppearanceInstanceRendererBase::createInstance(TAppearanceInstanceInfoQmlType& Info) const
{
    const auto& pFactory = m_pStorage->getFactory();
    const auto TypeId = static_cast<std::uint16_t>(Info.getTypeID() & 0xFFFF);
    const appearances::TAppearanceInstanceCreation Now{appearanceRendererClockTime(), 0};

    const auto createObject =
        [&](const TObjectAppearanceInstanceInfoQmlType* pObject) -> std::shared_ptr<appearances::TAppearanceInstance>
    {
        if (!pFactory->hasAppearanceType(appearances::APPEARANCE_KIND_OBJECT, TypeId))
        {
            return nullptr;
        }
        const appearances::TAppearanceType& Type =
            pFactory->getAppearanceType(appearances::APPEARANCE_KIND_OBJECT, TypeId);
        // Pattern objects take their look from the field they lie on; an outfit description drawn
        // as an object lies on field (0, 0, 0).
        const QPoint& Position = Info.getPosition();
        const worldmap::TWorldMapCoordinate Field =
            pObject != nullptr ? worldmap::TWorldMapCoordinate(Position.x() / 32, Position.y() / 32, 0)
                               : worldmap::TWorldMapCoordinate(0, 0, 0);
        if (pObject != nullptr && Type.isCumulative())
        {
            return pFactory->createCumulativeObject(
                TypeId, static_cast<std::uint8_t>(pObject->getCumulativeCount() & 0xFF), Now);
        }
        if (pObject != nullptr && (Type.isLiquidPool() || Type.isLiquidContainer()))
        {
            return pFactory->createLiquidObject(TypeId, static_cast<std::uint8_t>(pObject->getLiquidType()), Now);
        }
        auto pInstance = pFactory->createObject(TypeId, Field, Now);
        auto* pHangable = dynamic_cast<appearances::THangableObjectAppearanceInstance*>(pInstance.get());
        if (pHangable != nullptr && pObject != nullptr)
        {
            pHangable->setHookDirection(pObject->getHookDirection());
        }
        return pInstance;
    };

    if (auto* pObject = qobject_cast<TObjectAppearanceInstanceInfoQmlType*>(&Info))
    {
        auto pInstance = createObject(pObject);
        if (pInstance)
        {
            if (const auto& pSprite = pInstance->getCurrentSpriteInfo())
            {
                const auto Displacement = pInstance->getDisplacement();
                Info.updateShift(QPoint(Displacement.getX(), Displacement.getY()));
                Info.updateElevation(pInstance->getAppearanceType().getElevation() & 0xFF);
                Info.updateSpriteSize(pSprite->getSize());
                Info.updateBoundingRect(pSprite->getBoundingBox());
            }
        }
        return pInstance;
    }
    auto* pOutfitInfo = qobject_cast<TOutfitAppearanceInstanceQmlType*>(&Info);
    if (pOutfitInfo == nullptr)
    {
        return nullptr;
    }
    if (pFactory->hasAppearanceType(appearances::APPEARANCE_KIND_OUTFIT, TypeId))
    {
        appearances::TOutfitConfiguration Configuration;
        Configuration.headColor = pOutfitInfo->getHeadColorIndex();
        Configuration.torsoColor = pOutfitInfo->getTorsoColorIndex();
        Configuration.legsColor = pOutfitInfo->getLegsColorIndex();
        Configuration.detailColor = pOutfitInfo->getDetailColorIndex();
        Configuration.firstAddon = pOutfitInfo->getFirstAddOn();
        Configuration.secondAddon = pOutfitInfo->getSecondAddOn();
        const auto Direction = static_cast<std::uint8_t>(pOutfitInfo->getLookDirection());
        auto pOutfit =
            pFactory->createOutfit(TypeId, Direction, Configuration, appearances::TAppearanceInstanceCreation{});
        if (!pOutfit)
        {
            return nullptr;
        }
        pOutfit->setMovementTiming(pOutfitInfo->getMovementSpeedInMillisecondsPerField(),
                                   appearanceRendererClockTime());
        pOutfit->setDirections(Direction, Direction, pOutfitInfo->getMounted() ? 1 : 0, true);
        if (const auto pSprite = outfitSpriteInfo(*pOutfit, *pOutfitInfo))
        {
            const auto Displacement = pOutfit->getDisplacement();
            Info.updateShift(QPoint(Displacement.getX(), Displacement.getY()));
            Info.updateElevation(pOutfit->getAppearanceType().getElevation() & 0xFF);
            Info.updateSpriteSize(pSprite->getSize());
            Info.updateBoundingRect(pSprite->getBoundingBox());
        }
        return pOutfit;
    }
    auto pInstance = createObject(nullptr);
    if (pInstance)
    {
        if (const auto& pSprite = pInstance->getCurrentSpriteInfo())
        {
            const auto Displacement = pInstance->getDisplacement();
            Info.updateShift(QPoint(Displacement.getX(), Displacement.getY()));
            Info.updateElevation(pInstance->getAppearanceType().getElevation() & 0xFF);
            Info.updateSpriteSize(pSprite->getSize());
            Info.updateBoundingRect(pSprite->getBoundingBox());
        }
    }
    return pInstance;
}

void TAppearanceInstanceRendererBase::refreshAppearanceInstances()
{
    if (!m_pStorage)
    {
        return;
    }
    m_pStorage->clear();
    for (TAppearanceInstanceInfoQmlType* pInfo : getAppearanceInstanceInfos())
    {
        if (pInfo == nullptr)
        {
            continue;
        }
        auto pInstance = createInstance(*pInfo);
        if (!pInstance)
        {
            continue;
        }
        pInfo->setInstanceKey(pInstance->getSerialNumber());
        emit pInfo->spriteSizeChanged();
        m_pStorage->insertInstance(pInstance);
    }
    requestDrawCommandsUpdate();
}

void TAppearanceInstanceRendererBase::updateAppearanceInstanceMovements()
{
    if (!m_pStorage)
    {
        return;
    }
    const auto& pFactory = m_pStorage->getFactory();
    for (TAppearanceInstanceInfoQmlType* pInfo : getAppearanceInstanceInfos())
    {
        auto* pOutfitInfo = qobject_cast<TOutfitAppearanceInstanceQmlType*>(pInfo);
        if (pOutfitInfo == nullptr ||
            !pFactory->hasAppearanceType(appearances::APPEARANCE_KIND_OUTFIT,
                                         static_cast<std::uint16_t>(pOutfitInfo->getTypeID() & 0xFFFF)))
        {
            continue;
        }
        auto pOutfit = std::dynamic_pointer_cast<appearances::TOutfitAppearanceInstance>(findInstance(*pOutfitInfo));
        if (pOutfit)
        {
            pOutfit->setMovementTiming(pOutfitInfo->getMovementSpeedInMillisecondsPerField(),
                                       appearanceRendererClockTime());
        }
    }
    requestDrawCommandsUpdate();
}

void TAppearanceInstanceRendererBase::setCompleteBoundingRect(const QRect& Rect)
{
    if (m_CompleteBoundingRect != Rect)
    {
        m_CompleteBoundingRect = Rect;
        emit completeBoundingRectChanged();
    }
}

void TAppearanceInstanceRendererBase::installRoot(std::unique_ptr<renderer::IScenegraphDrawCommand> pRoot)
{
    m_pRootCommand = std::move(pRoot);
}

} // namespace norva::qmlcomponents

#include "moc_appearanceinstancerendererbase.cpp"
