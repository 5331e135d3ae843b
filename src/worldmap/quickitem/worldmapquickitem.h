#pragma once

#include "qmlcomponents/scenegraphdrawcommandsrendererquickitem.h"
#include "renderer/commands/iscenegraphdrawcommand.h"

#include <QMetaObject>
#include <QtQml/qqml.h>

#include <memory>

namespace norva::renderer
{
class TWorldMapCamera;
class TWorldMapCameraViewport;
} // namespace norva::renderer

namespace norva::worldmap
{

class TWorldMapRenderProvider;
class TWorldMapViewport;

// Shows the world map: each polish turns the render provider's sorted entries into one sprite
// command per entry under a root group, or under a camera command that applies the zoom when the
// scale is not 1. The translation is rounded to whole view pixels, so sprites never straddle
// pixels. While it has a complete set of sources the item rebuilds on every frame of its window,
// since the render provider's entries change from frame to frame.
class TWorldMapQuickItem : public qmlcomponents::TScenegraphDrawCommandsRendererQuickItem
{
    Q_OBJECT
    Q_PROPERTY(float renderScaleFactor READ getRenderScaleFactor WRITE setRenderScaleFactor NOTIFY scaleFactorChanged)
    Q_PROPERTY(bool smoothTextureFiltering READ isSmoothTextureFiltering WRITE setSmoothTextureFiltering)

public:
    explicit TWorldMapQuickItem(QQuickItem* pParent = nullptr);
    ~TWorldMapQuickItem() override;

    // A fixed view of a map outside a session: the camera viewport places and scales it.
    void setRenderSources(std::shared_ptr<TWorldMapRenderProvider> pRenderProvider,
                          std::shared_ptr<renderer::TWorldMapCameraViewport> pCameraViewport);
    // The session's view: the viewport's top-left corner moves the session's camera and the
    // item's own, which carries the zoom.
    void setRenderSources(std::shared_ptr<TWorldMapRenderProvider> pRenderProvider,
                          std::shared_ptr<TWorldMapViewport> pWorldMapViewport,
                          std::shared_ptr<renderer::TWorldMapCamera> pSessionCamera);
    // Releases every source; the item draws nothing from its next frame on.
    void clearRenderSources();
    bool isReady() const { return m_Ready; }

    float getRenderScaleFactor() const { return m_RenderScaleFactor; }
    void setRenderScaleFactor(float ScaleFactor);
    bool isSmoothTextureFiltering() const { return m_SmoothTextureFiltering; }
    void setSmoothTextureFiltering(bool Smooth);
    const std::shared_ptr<renderer::TWorldMapCamera>& getOwnCamera() const { return m_pOwnCamera; }

    // Rebuilds the tree from the current entries and returns it.
    std::unique_ptr<renderer::IScenegraphDrawCommand>& getDrawCommand() override;

signals:
    void scaleFactorChanged();
    // Declared for QML bindings; changing the filtering does not emit it.
    void smoothTextureFilteringChanged();

protected:
    void itemChange(ItemChange Change, const ItemChangeData& Value) override;

private:
    void sourcesChanged();
    void followWindow(QQuickWindow* pWindow);

    std::shared_ptr<TWorldMapRenderProvider> m_pRenderProvider;
    std::shared_ptr<TWorldMapViewport> m_pWorldMapViewport;
    std::shared_ptr<renderer::TWorldMapCamera> m_pSessionCamera;
    std::shared_ptr<renderer::TWorldMapCameraViewport> m_pCameraViewport;
    bool m_Ready = false;
    std::unique_ptr<renderer::IScenegraphDrawCommand> m_pRootCommand;
    float m_RenderScaleFactor = 1.0f;
    bool m_SmoothTextureFiltering = false;
    std::shared_ptr<renderer::TWorldMapCamera> m_pOwnCamera;
    QMetaObject::Connection m_FrameConnection;
};

} // namespace norva::worldmap

QML_DECLARE_TYPE(norva::worldmap::TWorldMapQuickItem)
