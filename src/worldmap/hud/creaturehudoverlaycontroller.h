#pragma once

#include <QObject>

#include <cstdint>
#include <memory>
#include <unordered_map>

class QQmlComponent;
class QQuickItem;

namespace norva::creatures
{
class TCreatureStorage;
}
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

class TCreatureHUDController;
class TCreatureHUDRenderProvider;

// Keeps one HUD item per creature of the HUD provider's records over the map: created
// asynchronously from "qrc:/qmlcomponents/CreatureHUD.qml" into the container item, moved by the
// camera every refresh, and destroyed when its creature leaves the records. Without a session
// (or one of the services it needs) there are no HUDs. GUI thread only.
class TCreatureHUDOverlayController : public QObject
{
    Q_OBJECT

public:
    // The container's QML engine creates the items; the container is their parent item.
    explicit TCreatureHUDOverlayController(QQuickItem* pContainer, QObject* pParent = nullptr);
    ~TCreatureHUDOverlayController() override;

    // Takes the HUD provider, the creature storage and the camera of the session; none removes
    // every HUD. Throws std::runtime_error with the QML error when the template does not load.
    virtual void setGameSession(const std::shared_ptr<game::IGameSession>& pSession);
    // The same with the services given one by one.
    virtual void setServices(std::shared_ptr<TCreatureHUDRenderProvider> pProvider,
                             std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage,
                             std::shared_ptr<renderer::TWorldMapCamera> pCamera);

    // The creature's controller, or none.
    TCreatureHUDController* getController(std::uint32_t CreatureId) const;
    std::size_t getControllerCount() const { return m_Controllers.size(); }

public slots:
    void refreshCreatureHUDs();
    void update();

private:
    void createComponent();

    std::shared_ptr<TCreatureHUDRenderProvider> m_pProvider;
    std::shared_ptr<creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<renderer::TWorldMapCamera> m_pCamera;
    QQuickItem* m_pContainer;
    std::unordered_map<std::uint32_t, std::shared_ptr<TCreatureHUDController>> m_Controllers;
    std::shared_ptr<QQmlComponent> m_pComponent;
};

} // namespace norva::worldmap
