#include "qmlcomponents/singleobjectappearanceinstancerenderer.h"

#include "appearances/appearanceinstance.h"
#include "appearances/worldmapappearanceinstance.h"
#include "qmlcomponents/appearancespritecommands.h"
#include "renderer/worldmapcamera.h"

#include <algorithm>

namespace norva::qmlcomponents
{

TSingleObjectAppearanceInstanceRenderer::TSingleObjectAppearanceInstanceRenderer(QQuickItem* pParent)
    : TAppearanceInstanceRendererBase(pParent)
    , m_pDescription(std::make_unique<TObjectAppearanceInstanceInfoQmlType>())
{
    auto* pDescription = m_pDescription.get();
    m_DescriptionConnections.add(connect(pDescription, &TAppearanceInstanceInfoQmlType::typeIDChanged, this,
                                         &TSingleObjectAppearanceInstanceRenderer::requestAppearanceInstancesRefresh));
    m_DescriptionConnections.add(connect(pDescription, &TAppearanceInstanceInfoQmlType::typeIDChanged, this,
                                         &TSingleObjectAppearanceInstanceRenderer::propertyChanged));
    m_DescriptionConnections.add(connect(pDescription,
                                         &TAppearanceInstanceInfoQmlType::appearanceInstancePropertyChanged, this,
                                         [this]()
                                         {
                                             requestAppearanceInstancesRefresh();
                                             emit propertyChanged();
                                         }));
    requestAppearanceInstancesRefresh();
    emit propertyChanged();
}

TSingleObjectAppearanceInstanceRenderer::~TSingleObjectAppearanceInstanceRenderer()
{
    m_DescriptionConnections.disconnectAll();
    m_pCamera.reset();
    m_SpriteCommands.clear();
    m_pDescription.reset();
}

std::vector<TAppearanceInstanceInfoQmlType*> TSingleObjectAppearanceInstanceRenderer::getAppearanceInstanceInfos() const
{
    return {m_pDescription.get()};
}

void TSingleObjectAppearanceInstanceRenderer::componentComplete()
{
    m_pCamera = std::make_unique<renderer::TWorldMapCamera>();
    TAppearanceInstanceRendererBase::componentComplete();
}

void TSingleObjectAppearanceInstanceRenderer::updateDrawCommands()
{
    m_SpriteCommands.clear();
    installRoot(nullptr);

    const auto pInstance = findInstance(*m_pDescription);
    const auto* pWorldMapInstance = dynamic_cast<const appearances::TWorldMapAppearanceInstance*>(pInstance.get());
    if (pWorldMapInstance == nullptr || !m_pCamera)
    {
        return;
    }
    const QPoint& Position = m_pDescription->getPosition();
    std::vector<appearances::TAppearanceInstanceSpriteDrawInfo> DrawInfos;
    pWorldMapInstance->appendSpriteDrawInfos(worldmap::TWorldMapCoordinate(Position.x() / 32, Position.y() / 32, 0),
                                             DrawInfos);
    if (DrawInfos.empty() || !DrawInfos.front().spriteInfo)
    {
        return;
    }
    // Only the first sprite, without the type's shift and elevation.
    appearances::TAppearanceInstanceSpriteDrawInfo DrawInfo = DrawInfos.front();
    DrawInfo.displacement = worldmap::TWorldMapSubfieldExtent(0, 0, 0);
    QRect WorkingRect;
    appendAppearanceSpriteCommand(DrawInfo, m_SpriteCommands, WorkingRect);

    const auto ItemWidth = static_cast<float>(width());
    const auto ItemHeight = static_cast<float>(height());
    const bool SpriteIs32 = m_pDescription->getSpriteSize() == QSize(32, 32);
    // A field-sized sprite fills its whole cell when the item has room for what it draws.
    if (SpriteIs32 && ItemWidth >= static_cast<float>(WorkingRect.width()) &&
        ItemHeight >= static_cast<float>(WorkingRect.height()))
    {
        WorkingRect = QRect(0, 0, 32, 32);
    }
    const float ScaleFactor = getScaleFactor();
    const auto RectWidth = static_cast<float>(WorkingRect.right() - WorkingRect.left() + 1);
    const auto RectHeight = static_cast<float>(WorkingRect.bottom() - WorkingRect.top() + 1);
    float Scale = ScaleFactor;
    // An item without area shows nothing and keeps its scale: shrinking into it would make it zero.
    const bool HasArea = ItemWidth > 0 && ItemHeight > 0;
    if (HasArea && (RectWidth * ScaleFactor > ItemWidth || RectHeight * ScaleFactor > ItemHeight))
    {
        Scale = std::min({ScaleFactor, ItemWidth / RectWidth, ItemHeight / RectHeight});
    }
    QPoint CameraPosition(0, 0);
    if (Scale != ScaleFactor)
    {
        CameraPosition = centredCameraPosition(WorkingRect, width(), height(), Scale);
    }
    else if (!SpriteIs32 && ItemWidth >= RectWidth && ItemHeight >= RectHeight)
    {
        CameraPosition = centredCameraPosition(WorkingRect, width(), height(), Scale);
    }
    m_pCamera->setPosition(worldmap::TWorldMapSubfieldCoordinate(CameraPosition.x(), CameraPosition.y(), 0));
    m_pCamera->setScaleFactor(Scale);

    installRoot(makeCameraRoot(*m_pCamera, m_SpriteCommands, getSmoothTextureFiltering()));
    update();
    setCompleteBoundingRect(WorkingRect);
}

} // namespace norva::qmlcomponents

#include "moc_singleobjectappearanceinstancerenderer.cpp"
