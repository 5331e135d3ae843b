#pragma once

#include "minimap/renderer/minimaprendererscenegraphdrawcommandprovider.h"
#include "minimap/renderer/minimaprenderinfostorage.h"
#include "qmlcomponents/minimap/areacaptioncontroller.h"
#include "qmlcomponents/scenegraphdrawcommandsrendererquickitem.h"
#include "qmlcomponents/worldmapcameraqmltypes.h"
#include "shared/qtconnectionmanager.h"

#include <QList>
#include <QQmlComponent>

#include <cstdint>
#include <map>
#include <memory>

namespace norva::game
{
class IGameSession;
}

namespace norva::cyclopedia
{
class TCyclopediaMapCharacterConfigurationStorage;
}

namespace norva::qmlcomponents
{

// A minimap-style map (the sidebar minimap, the cyclopedia's map): each frame it draws the tree of
// its draw-command provider, built in the polish step from its own render info storage. QML pans
// and zooms it through the camera; the player's map choices live in the per-character
// configuration once a game session is set.
class TMinimapRendererQuickItem : public TScenegraphDrawCommandsRendererQuickItem
{
    Q_OBJECT
    Q_PROPERTY(norva::qmlcomponents::TWorldMapCameraQmlType* camera READ getCamera CONSTANT)
    Q_PROPERTY(bool showExploreOverlay READ getShowExploreOverlay WRITE setShowExploreOverlay NOTIFY propertyChanged)
    Q_PROPERTY(bool showAreaCaptions READ getShowAreaCaptions WRITE setShowAreaCaptions NOTIFY propertyChanged)
    Q_PROPERTY(bool showZones READ getShowZones WRITE setShowZones NOTIFY propertyChanged)
    Q_PROPERTY(int levelSeparator READ getLevelSeparator WRITE setLevelSeparator NOTIFY propertyChanged)
    Q_PROPERTY(bool showNPCMarkers READ getShowNPCMarkers WRITE setShowNPCMarkers NOTIFY propertyChanged)
    Q_PROPERTY(bool showPassages READ getShowPassages WRITE setShowPassages NOTIFY propertyChanged)
    Q_PROPERTY(bool showHouses READ getShowHouses WRITE setShowHouses NOTIFY propertyChanged)
    Q_PROPERTY(
        QList<bool> minimapMarkersFilter READ getMinimapMarkersFilter WRITE setMinimapMarkersFilter NOTIFY propertyChanged)
    Q_PROPERTY(norva::qmlcomponents::TMinimapRendererQuickItem::EMinimapTileType tileType READ getTileType WRITE setTileType NOTIFY propertyChanged)
    Q_PROPERTY(norva::qmlcomponents::TMinimapRendererQuickItem::EMinimapTileType userSelectedTileType READ
                   getUserSelectedTileType WRITE setUserSelectedTileType NOTIFY
                   propertyChanged)

public:
    enum EMinimapTileType
    {
        Satellite = 0,
        Minimap = 1,
        LocalMinimap = 2,
        _EMinimapTileType_AfterLast = 3,
    };
    Q_ENUM(EMinimapTileType)

    static constexpr int MarkerFilterSize = 20;

    explicit TMinimapRendererQuickItem(QQuickItem* pParent = nullptr);
    ~TMinimapRendererQuickItem() override;

    std::unique_ptr<renderer::IScenegraphDrawCommand>& getDrawCommand() override;

    TWorldMapCameraQmlType* getCamera() const { return m_pCamera; }
    const std::shared_ptr<minimap::TMinimapRenderInfoStorage>& getRenderInfoStorage() const
    {
        return m_pRenderInfoStorage;
    }
    const std::shared_ptr<minimap::TMinimapRendererScenegraphDrawCommandProvider>& getProvider() const
    {
        return m_pProvider;
    }

    bool getShowExploreOverlay() const;
    void setShowExploreOverlay(bool Show);
    bool getShowAreaCaptions() const { return m_ShowAreaCaptions; }
    void setShowAreaCaptions(bool Show);
    bool getShowZones() const;
    void setShowZones(bool Show);
    // The configuration's shading 0..1 as 0..100; 0 and no writes without a session.
    int getLevelSeparator() const;
    void setLevelSeparator(int Value);
    bool getShowNPCMarkers() const;
    void setShowNPCMarkers(bool Show);
    bool getShowPassages() const;
    void setShowPassages(bool Show);
    bool getShowHouses() const;
    void setShowHouses(bool Show);
    // Always 20 entries: entry i tells whether marker symbol i is shown.
    QList<bool> getMinimapMarkersFilter() const;
    // Touches only the entries the list has.
    void setMinimapMarkersFilter(const QList<bool>& Filter);
    EMinimapTileType getTileType() const;
    void setTileType(EMinimapTileType TileType);
    // Satellite for the surface view, else Minimap; Satellite without a session.
    EMinimapTileType getUserSelectedTileType() const;
    void setUserSelectedTileType(EMinimapTileType TileType);

    // The session whose per-character configuration backs the map choices; may be empty.
    virtual void setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession);

    using TAreaCaptions = std::map<std::uint16_t, std::shared_ptr<TAreaCaptionController>>;
    // The captions shown, by area id.
    const TAreaCaptions& getAreaCaptions() const { return m_AreaCaptions; }

    static constexpr const char* AreaCaptionTemplateUrl = "qrc:/qmlcomponents/AreaCaptionTemplate.qml";

signals:
    void propertyChanged();
    void areaClicked(norva::cyclopedia::TAreaData AreaData);

protected:
    // An item drawing from the given render info storage.
    TMinimapRendererQuickItem(std::shared_ptr<minimap::TMinimapRenderInfoStorage> pRenderInfoStorage,
                              QQuickItem* pParent);

    void geometryChanged(const QRectF& NewGeometry, const QRectF& OldGeometry) override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* pOldNode, UpdatePaintNodeData* pData) override;
    void componentComplete() override;

private slots:
    void onCameraViewportChanged();
    void onRenderInfosChanged();

private:
    cyclopedia::TCyclopediaMapCharacterConfigurationStorage* configuration() const;
    void applyCharacterConfiguration();
    void markDirty();
    void announceRenderInfosChanged();
    // Throws std::runtime_error with the component's errors when the template does not load.
    void ensureAreaCaptionComponent();
    void updateAreaCaptions();
    void layOutAreaCaptions();
    // Whether the caption names the area the player stands in (the one the session's map state
    // reports) or a sub-area whose shape holds the player's field.
    bool namesThePlayersPlace(const cyclopedia::TAreaData& AreaData) const;

    TWorldMapCameraQmlType* m_pCamera = nullptr;
    std::shared_ptr<minimap::TMinimapRendererScenegraphDrawCommandProvider> m_pProvider;
    bool m_Dirty = true;
    bool m_ShowAreaCaptions = true;
    std::shared_ptr<minimap::TMinimapRenderInfoStorage> m_pRenderInfoStorage;
    std::shared_ptr<QQmlComponent> m_pAreaCaptionComponent;
    TAreaCaptions m_AreaCaptions;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_SessionConnections;
};

} // namespace norva::qmlcomponents
