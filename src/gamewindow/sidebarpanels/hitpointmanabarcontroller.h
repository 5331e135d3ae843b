#pragma once

#include "contracts/sidebar/sidebarpanelcontrollerbase.h"
#include "shared/qtconnectionmanager.h"

#include <memory>

namespace norva::config
{
class TClientOptions;
}
namespace norva::game
{
class IGameSession;
}

namespace norva::gamewindow
{

// The sidebar panel with the player's hit point and mana bars. It follows the session's player
// data; the client option "statusPanelEnabled" switches it off.
class THitpointManabarController : public contracts::TSidebarPanelControllerBase
{
    Q_OBJECT
    Q_PROPERTY(int currentHitpoints READ getCurrentHitpoints NOTIFY currentHitpointsChanged FINAL)
    Q_PROPERTY(int maxHitpoints READ getMaxHitpoints NOTIFY maxHitpointsChanged FINAL)
    Q_PROPERTY(int currentMana READ getCurrentMana NOTIFY currentManaChanged FINAL)
    Q_PROPERTY(int maxMana READ getMaxMana NOTIFY maxManaChanged FINAL)
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibilityChanged)

public:
    explicit THitpointManabarController(std::shared_ptr<norva::config::TClientOptions> pClientOptions);
    ~THitpointManabarController() override;

    // Replaces the session (null allowed) and its player-data connection; the bars keep their
    // values while no session is set.
    void connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession);

    int getCurrentHitpoints() const { return m_CurrentHitpoints; }
    int getMaxHitpoints() const { return m_MaxHitpoints; }
    int getCurrentMana() const { return m_CurrentMana; }
    int getMaxMana() const { return m_MaxMana; }
    bool isVisible() const { return m_Visible; }

    // While a session runs: the application's context menu with the switches of the status bar
    // ("statusBarEnabled") and of this panel ("statusPanelEnabled").
    Q_INVOKABLE void requestContextMenu();

signals:
    void currentHitpointsChanged();
    void maxHitpointsChanged();
    void currentManaChanged();
    void maxManaChanged();
    void visibilityChanged();

protected slots:
    void onPlayerDataChanged();

private:
    void readVisibility();

    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    std::shared_ptr<norva::config::TClientOptions> m_pClientOptions;
    ::shared::TQtConnectionManager m_SessionConnections;
    int m_CurrentHitpoints = 0;
    int m_MaxHitpoints = 0;
    int m_CurrentMana = 0;
    int m_MaxMana = 0;
    bool m_Visible = true;
};

} // namespace norva::gamewindow
