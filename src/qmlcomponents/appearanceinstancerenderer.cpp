#include "qmlcomponents/appearanceinstancerenderer.h"

#include "appearances/appearanceinstance.h"
#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearanceinstancegenericstorage.h"
#include "appearances/appearancetype.h"
#include "appearances/customizableoutfitappearanceinstance.h"
#include "appearances/objectoutfitappearanceinstance.h"
#include "appearances/outfitappearanceinstance.h"
#include "appearances/worldmapappearanceinstance.h"
#include "cyclopedia/staticdata.h"
#include "qmlcomponents/appearancespritecommands.h"
#include "renderer/worldmapcamera.h"
#include "shared/textformatting.h"

#include <algorithm>

namespace norva::qmlcomponents
{

namespace
{

const cyclopedia::TStaticMonster* findMonster(int RaceID)
{
    const auto Race = static_cast<std::uint16_t>(RaceID & 0xFFFF);
    const auto& Monsters = cyclopedia::getStaticMonsters();
    const auto Found = std::lower_bound(Monsters.begin(), Monsters.end(), Race,
                                        [](const cyclopedia::TStaticMonster& Monster, std::uint16_t Id)
                                        { return Monster.RaceId < Id; });
    return Found != Monsters.end() && Found->RaceId == Race ? &*Found : nullptr;
}

} // namespace

TAppearanceInstanceRenderer::TAppearanceInstanceRenderer(QQuickItem* pParent)
    : TAppearanceInstanceRendererBase(pParent)
{
}

TAppearanceInstanceRenderer::~TAppearanceInstanceRenderer()
{
    m_pCamera.reset();
    m_SpriteCommands.clear();
    m_AppearanceInstances.clear();
    m_ListConnections.disconnectAll();
}

void TAppearanceInstanceRenderer::componentComplete()
{
    m_pCamera = std::make_unique<renderer::TWorldMapCamera>();
    TAppearanceInstanceRendererBase::componentComplete();
}

QQmlListProperty<TAppearanceInstanceInfoQmlType> TAppearanceInstanceRenderer::getAppearanceInstancesProperty()
{
    return QQmlListProperty<TAppearanceInstanceInfoQmlType>(this, this, &appendElement, &countElements, &elementAt,
                                                            &clearElements);
}

void TAppearanceInstanceRenderer::appendAppearanceInstance(TAppearanceInstanceInfoQmlType* pInfo)
{
    if (pInfo == nullptr)
    {
        return;
    }
    m_ListConnections.add(connect(pInfo, &TAppearanceInstanceInfoQmlType::appearanceInstancePropertyChanged, this,
                                  &TAppearanceInstanceRenderer::requestAppearanceInstancesRefresh));
    m_AppearanceInstances.push_back(pInfo);
    emit appearancesChanged(this);
    requestAppearanceInstancesRefresh();
}

void TAppearanceInstanceRenderer::clearAppearanceInstances()
{
    m_ListConnections.disconnectAll();
    m_AppearanceInstances.clear();
    emit appearancesChanged(this);
    requestAppearanceInstancesRefresh();
}

void TAppearanceInstanceRenderer::appendElement(QQmlListProperty<TAppearanceInstanceInfoQmlType>* pList,
                                                TAppearanceInstanceInfoQmlType* pInfo)
{
    static_cast<TAppearanceInstanceRenderer*>(pList->data)->appendAppearanceInstance(pInfo);
}

int TAppearanceInstanceRenderer::countElements(QQmlListProperty<TAppearanceInstanceInfoQmlType>* pList)
{
    return static_cast<int>(static_cast<TAppearanceInstanceRenderer*>(pList->data)->m_AppearanceInstances.size());
}

TAppearanceInstanceInfoQmlType*
TAppearanceInstanceRenderer::elementAt(QQmlListProperty<TAppearanceInstanceInfoQmlType>* pList, int Index)
{
    return static_cast<TAppearanceInstanceRenderer*>(pList->data)->m_AppearanceInstances.at(static_cast<size_t>(Index));
}

void TAppearanceInstanceRenderer::clearElements(QQmlListProperty<TAppearanceInstanceInfoQmlType>* pList)
{
    static_cast<TAppearanceInstanceRenderer*>(pList->data)->clearAppearanceInstances();
}

void TAppearanceInstanceRenderer::setCameraPosition(const QPoint& Position)
{
    if (m_CameraPosition != Position)
    {
        m_CameraPosition = Position;
        requestDrawCommandsUpdate();
        emit rendererChanged();
    }
}

void TAppearanceInstanceRenderer::setCenter(bool Center)
{
    if (m_Center != Center)
    {
        m_Center = Center;
        requestDrawCommandsUpdate();
        emit rendererChanged();
    }
}

void TAppearanceInstanceRenderer::setShrinkToFit(bool ShrinkToFit)
{
    if (m_ShrinkToFit != ShrinkToFit)
    {
        m_ShrinkToFit = ShrinkToFit;
        requestDrawCommandsUpdate();
        emit rendererChanged();
    }
}

void TAppearanceInstanceRenderer::updateDrawCommands()
{
    m_SpriteCommands.clear();
    if (m_AppearanceInstances.empty() || !getStorage() || !m_pCamera)
    {
        installRoot(nullptr);
        return;
    }

    std::vector<appearances::TAppearanceInstanceSpriteDrawInfo> DrawInfos;
    for (TAppearanceInstanceInfoQmlType* pInfo : m_AppearanceInstances)
    {
        const auto pInstance = findInstance(*pInfo);
        if (!pInstance)
        {
            continue;
        }
        // Positions count as unsigned pixels: field (x / 32, y / 32), offset (x mod 32, y mod 32).
        const auto X = static_cast<std::uint32_t>(pInfo->getPosition().x());
        const auto Y = static_cast<std::uint32_t>(pInfo->getPosition().y());
        const worldmap::TWorldMapCoordinate Field(static_cast<std::int32_t>(X / 32), static_cast<std::int32_t>(Y / 32),
                                                  0);
        if (const auto* pWorldMapInstance =
                dynamic_cast<const appearances::TWorldMapAppearanceInstance*>(pInstance.get()))
        {
            // Objects and effects snap to their field.
            pWorldMapInstance->appendSpriteDrawInfos(Field, DrawInfos);
            continue;
        }
        const auto* pOutfit = dynamic_cast<const appearances::TOutfitAppearanceInstance*>(pInstance.get());
        const auto* pOutfitInfo = qobject_cast<const TOutfitAppearanceInstanceQmlType*>(pInfo);
        if (pOutfit == nullptr || pOutfitInfo == nullptr)
        {
            continue;
        }
        auto pSprite = outfitSpriteInfo(*pOutfit, *pOutfitInfo);
        if (!pSprite)
        {
            continue;
        }
        appearances::TAppearanceInstanceSpriteDrawInfo DrawInfo;
        DrawInfo.appearanceType = &pOutfit->getAppearanceType();
        DrawInfo.spriteInfo = std::move(pSprite);
        DrawInfo.coordinate = Field;
        DrawInfo.displacement = worldmap::TWorldMapSubfieldExtent(0, 0, 0);
        DrawInfo.offset =
            worldmap::TWorldMapSubfieldExtent(static_cast<std::int32_t>(X % 32), static_cast<std::int32_t>(Y % 32), 0);
        DrawInfo.layer = 2;
        DrawInfo.isOutfit = true;
        DrawInfos.push_back(std::move(DrawInfo));
    }

    QRect WorkingRect;
    for (const auto& DrawInfo : DrawInfos)
    {
        if (DrawInfo.spriteInfo)
        {
            appendAppearanceSpriteCommand(DrawInfo, m_SpriteCommands, WorkingRect);
        }
    }

    // The scale goes to the camera before the position: a change of scale keeps the camera's
    // reference point in place and so moves the position, which must be final.
    const float ScaleFactor = getScaleFactor();
    if (m_Center)
    {
        float Scale = ScaleFactor;
        // An item without area (not laid out yet, or squeezed away by its layout) keeps its scale:
        // shrinking into it would make the scale zero. It centres again once it has a size.
        if (m_ShrinkToFit && !WorkingRect.isNull() && width() > 0 && height() > 0)
        {
            const float RectWidth = static_cast<float>(WorkingRect.right() - WorkingRect.left() + 1);
            const float RectHeight = static_cast<float>(WorkingRect.bottom() - WorkingRect.top() + 1);
            Scale = std::min(
                {ScaleFactor, static_cast<float>(width()) / RectWidth, static_cast<float>(height()) / RectHeight});
        }
        const QPoint Position = centredCameraPosition(WorkingRect, width(), height(), Scale);
        m_pCamera->setScaleFactor(Scale);
        m_pCamera->setPosition(worldmap::TWorldMapSubfieldCoordinate(Position.x(), Position.y(), 0));
    }
    else
    {
        m_pCamera->setScaleFactor(ScaleFactor);
        m_pCamera->setPosition(worldmap::TWorldMapSubfieldCoordinate(m_CameraPosition.x(), m_CameraPosition.y(), 0));
    }

    installRoot(makeCameraRoot(*m_pCamera, m_SpriteCommands, getSmoothTextureFiltering()));
    update();
    setCompleteBoundingRect(WorkingRect);
}

} // namespace norva::qmlcomponents

namespace norva::qmlcomponents
{

QString TAppearanceInstanceRenderer::getRaceName(int RaceID) const
{
    const cyclopedia::TStaticMonster* pMonster = findMonster(RaceID);
    return pMonster != nullptr ? ::shared::capitalizeWords(pMonster->Name) : qtTrId("monsters_unknown_name");
}

TAppearanceInstanceInfoQmlType* TAppearanceInstanceRenderer::createAppearanceInstanceByRaceID(int RaceID)
{
    const cyclopedia::TStaticMonster* pMonster = findMonster(RaceID);
    if (!getStorage() || pMonster == nullptr)
    {
        return nullptr;
    }
    const auto& pFactory = getStorage()->getFactory();
    std::shared_ptr<appearances::TOutfitAppearanceInstance> pInstance;
    if (pMonster->LookType == 0 && pMonster->OutfitValue != 0)
    {
        pInstance = pFactory->createObjectOutfit(pMonster->OutfitValue, appearances::TAppearanceInstanceCreation{});
    }
    else
    {
        appearances::TOutfitConfiguration Configuration;
        Configuration.headColor = pMonster->Colors[0];
        Configuration.torsoColor = pMonster->Colors[1];
        Configuration.legsColor = pMonster->Colors[2];
        Configuration.detailColor = pMonster->Colors[3];
        Configuration.firstAddon = pMonster->FirstAddon;
        Configuration.secondAddon = pMonster->SecondAddon;
        // Races look south.
        pInstance =
            pFactory->createOutfit(pMonster->LookType, 2, Configuration, appearances::TAppearanceInstanceCreation{});
    }
    if (!pInstance)
    {
        return nullptr;
    }
    TAppearanceInstanceInfoQmlType* pInfo = nullptr;
    if (dynamic_cast<const appearances::TObjectOutfitAppearanceInstance*>(pInstance.get()) != nullptr)
    {
        pInfo = new TObjectAppearanceInstanceInfoQmlType();
    }
    else
    {
        auto* pOutfitInfo = new TOutfitAppearanceInstanceQmlType();
        if (const auto* pCustomizable =
                dynamic_cast<const appearances::TCustomizableOutfitAppearanceInstance*>(pInstance.get()))
        {
            const appearances::TOutfitConfiguration Configuration = pCustomizable->getOutfitConfiguration();
            pOutfitInfo->setConfiguration(Configuration.headColor, Configuration.torsoColor, Configuration.legsColor,
                                          Configuration.detailColor, Configuration.firstAddon,
                                          Configuration.secondAddon);
        }
        pInfo = pOutfitInfo;
    }
    pInfo->setTypeID(pInstance->getAppearanceType().getId());
    pInfo->setParent(this);
    return pInfo;
}

} // namespace norva::qmlcomponents

#include "moc_appearanceinstancerenderer.cpp"
