#pragma once

#include "worldmap/worldmapcoordinate.h"

#include <QQuickItem>

#include <map>
#include <memory>

class QQmlComponent;

namespace norva::effects
{
class TNumericalEffectRenderProvider;
}
namespace norva::game
{
class IGameSession;
}
namespace norva::renderer
{
class TRenderVolumeProvider;
class TWorldMapCamera;
} // namespace norva::renderer

namespace norva::worldmap
{

class TNumericEffecstItemController;
class TWorldMapStorage;

// The numbers that rise above fields of the map (damage, healing, experience): one template item
// per field that has numbers, anchored above the field's top and moved with the camera each
// frame. A field's item goes as soon as its last number has finished.
class TNumericalEffectOverlayQuickItem : public QQuickItem
{
    Q_OBJECT

public:
    explicit TNumericalEffectOverlayQuickItem(QQuickItem* pParent = nullptr);
    ~TNumericalEffectOverlayQuickItem() override;

    // Takes the session's render volume, camera, world-map storage and numerical-effect render
    // provider, or drops them without a session.
    void setGameSession(const std::shared_ptr<game::IGameSession>& pSession);
    // The same with the four services given one by one. With any service the template is loaded
    // on the item's QML engine once; std::runtime_error with its errors when it does not load.
    void setSources(std::shared_ptr<renderer::TRenderVolumeProvider> pRenderVolume,
                    std::shared_ptr<renderer::TWorldMapCamera> pCamera, std::shared_ptr<TWorldMapStorage> pWorldMap,
                    std::shared_ptr<effects::TNumericalEffectRenderProvider> pRenderProvider);
    bool isReady() const { return m_Ready; }

    // The per-frame step: one controller per field with numbers on the visible floors.
    void updateNumericalEffects();

    const std::map<TWorldMapCoordinate, std::shared_ptr<TNumericEffecstItemController>>& getControllers() const
    {
        return m_Controllers;
    }

protected:
    void geometryChanged(const QRectF& NewGeometry, const QRectF& OldGeometry) override;

private:
    std::map<TWorldMapCoordinate, std::shared_ptr<TNumericEffecstItemController>> m_Controllers;
    std::unique_ptr<QQmlComponent> m_pComponent;
    bool m_Ready = false;
    std::shared_ptr<effects::TNumericalEffectRenderProvider> m_pRenderProvider;
    std::shared_ptr<renderer::TRenderVolumeProvider> m_pRenderVolume;
    std::shared_ptr<renderer::TWorldMapCamera> m_pCamera;
    std::shared_ptr<TWorldMapStorage> m_pWorldMap;
};

} // namespace norva::worldmap
