#include "qmlcomponents/appearanceinstancerenderer.h"

#include "appearances/appearanceinstance.h"
#include "appearances/outfitappearanceinstance.h"
#include "appearances/worldmapappearanceinstance.h"
#include "qmlcomponents/appearancespritecommands.h"
#include "renderer/worldmapcamera.h"

#include <algorithm>

namespace norva::qmlcomponents
{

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
        if (const auto* pWorldMapInstance = dynamic_cast<const appearances::TWorldMapAppearanceInstance*>(pInstance.get()))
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
        DrawInfo.offset = worldmap::TWorldMapSubfieldExtent(static_cast<std::int32_t>(X % 32),
                                                            static_cast<std::int32_t>(Y % 32), 0);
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

    const float ScaleFactor = getScaleFactor();
    if (m_Center)
    {
        float Scale = ScaleFactor;
        if (m_ShrinkToFit && !WorkingRect.isNull())
        {
            const float RectWidth = static_cast<float>(WorkingRect.right() - WorkingRect.left() + 1);
            const float RectHeight = static_cast<float>(WorkingRect.bottom() - WorkingRect.top() + 1);
            Scale = std::min({ScaleFactor, static_cast<float>(width()) / RectWidth,
                              static_cast<float>(height()) / RectHeight});
        }
        const QPoint Position = centredCameraPosition(WorkingRect, width(), height(), Scale);
        m_pCamera->setPosition(worldmap::TWorldMapSubfieldCoordinate(Position.x(), Position.y(), 0));
        m_pCamera->setScaleFactor(Scale);
    }
    else
    {
        m_pCamera->setPosition(worldmap::TWorldMapSubfieldCoordinate(m_CameraPosition.x(), m_CameraPosition.y(), 0));
        m_pCamera->setScaleFactor(ScaleFactor);
    }

    installRoot(makeCameraRoot(*m_pCamera, m_SpriteCommands, getSmoothTextureFiltering()));
    update();
    setCompleteBoundingRect(WorkingRect);
}

} // namespace norva::qmlcomponents
