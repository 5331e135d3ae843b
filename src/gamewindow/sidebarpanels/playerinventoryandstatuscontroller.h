#pragma once

#include "contracts/sidebar/sidebarpanelcontrollerbase.h"
#include "shared/qtconnectionmanager.h"

#include <QList>
#include <QQmlContext> // declares QList<QObject*> a metatype, before moc's code for this class uses it
#include <QString>

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace norva::config
{
class TClientOptions;
class TSidebarOptions;
} // namespace norva::config
namespace norva::creatures
{
class TCreature;
}
namespace norva::game
{
class IGameSession;
}
namespace norva::input
{
class IGameAction;
class TMouseInputToGameActionMapper;
} // namespace norva::input

namespace norva::container
{
class TContainerSlotQmlInformation;
}

namespace norva::gamewindow
{

// The sidebar panel with the player's equipment slots, soul points, capacity, blessings and the
// tactics buttons (combat, chase, secure and PvP mode). Clicks, drags and drops on a slot become
// game actions through the slot's offered actions and the mouse bindings; the tactics are kept in
// the character's sidebar panels options and sent to the server.
class TPlayerInventoryAndStatusController : public contracts::TSidebarPanelControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool inventoryMinimized READ isInventoryMinimized WRITE setInventoryMinimized NOTIFY
                   inventoryMinimizedChanged FINAL)
    Q_PROPERTY(int soulpoints READ getSoulpoints NOTIFY soulpointsChanged FINAL)
    Q_PROPERTY(int capacity READ getCapacity NOTIFY capacityChanged FINAL)
    Q_PROPERTY(bool hasZeroCapacity READ hasZeroCapacity NOTIFY capacityChanged FINAL)
    Q_PROPERTY(bool hasCapacityBoost READ hasCapacityBoost NOTIFY capacityChanged FINAL)
    Q_PROPERTY(QList<QObject*> playerStates READ getPlayerStates NOTIFY playerStatesChanged FINAL)
    Q_PROPERTY(bool combatOffensive READ isCombatOffensive NOTIFY combatModeChanged FINAL)
    Q_PROPERTY(bool combatBalanced READ isCombatBalanced NOTIFY combatModeChanged FINAL)
    Q_PROPERTY(bool combatDefensive READ isCombatDefensive NOTIFY combatModeChanged FINAL)
    Q_PROPERTY(bool chaseEnabled READ isChaseEnabled NOTIFY chaseModeChanged FINAL)
    Q_PROPERTY(bool secureModeEnabled READ isSecureModeEnabled NOTIFY secureModeEnabledChanged FINAL)
    Q_PROPERTY(bool pvpModeDove READ isPvpModeDove NOTIFY pvpModeChanged FINAL)
    Q_PROPERTY(bool pvpModeWhiteHand READ isPvpModeWhiteHand NOTIFY pvpModeChanged FINAL)
    Q_PROPERTY(bool pvpModeYellowHand READ isPvpModeYellowHand NOTIFY pvpModeChanged FINAL)
    Q_PROPERTY(bool pvpModeRedFist READ isPvpModeRedFist NOTIFY pvpModeChanged FINAL)
    Q_PROPERTY(bool exportModeButtonEnable READ isExportModeButtonEnable NOTIFY exportModeButtonEnableChanged FINAL)
    Q_PROPERTY(bool adventurersBlessing READ hasAdventurersBlessing NOTIFY blessingChanged FINAL)
    Q_PROPERTY(QString blessingButtonColor READ getBlessingButtonColor NOTIFY blessingChanged FINAL)
    Q_PROPERTY(QString blessings READ getBlessingsTooltip NOTIFY blessingChanged FINAL)

public:
    // The input context of container and inventory slots in the mouse bindings.
    static constexpr int InputContextSlots = 3;

    // Without options or mouse bindings (QML may create one itself), the options read as off and
    // slots offer no mouse actions.
    explicit TPlayerInventoryAndStatusController(
        std::shared_ptr<norva::config::TClientOptions> pClientOptions = nullptr,
        std::shared_ptr<norva::input::TMouseInputToGameActionMapper> pMouseMapper = nullptr,
        QObject* pParent = nullptr);
    ~TPlayerInventoryAndStatusController() override;

    // Creates the twelve slot models (slot ids 0 to 11) and connects the item's slot signals.
    void setPanelItem(QQuickItem* pItem) override;
    void connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession);

    const QList<QObject*>& getSlotModels() const { return m_SlotModels; }
    norva::container::TContainerSlotQmlInformation* getSlotModel(int SlotId) const;
    // The slot under the pointer; -1 for none.
    int getHoveredSlot() const { return m_HoveredSlot; }

    bool isInventoryMinimized() const;
    void setInventoryMinimized(bool Minimized);
    int getSoulpoints() const { return m_Soulpoints; }
    int getCapacity() const { return static_cast<int>(m_Capacity / 100); }
    bool hasZeroCapacity() const { return m_Capacity == 0; }
    bool hasCapacityBoost() const { return m_HasCapacityBoost; }
    // The player-state icons (TStateQMLInfo, owned) in display order.
    const QList<QObject*>& getPlayerStates() const { return m_PlayerStates; }
    int getCombatMode() const { return m_CombatMode; }
    bool isCombatOffensive() const { return m_CombatMode == CombatOffensive; }
    bool isCombatBalanced() const { return m_CombatMode == CombatBalanced; }
    bool isCombatDefensive() const { return m_CombatMode == CombatDefensive; }
    bool isChaseEnabled() const { return m_ChaseMode; }
    bool isSecureModeEnabled() const { return m_SecureMode; }
    int getPvpMode() const { return m_PvpMode; }
    bool isPvpModeDove() const { return m_PvpMode == 0; }
    bool isPvpModeWhiteHand() const { return m_PvpMode == 1; }
    bool isPvpModeYellowHand() const { return m_PvpMode == 2; }
    bool isPvpModeRedFist() const { return m_PvpMode == 3; }
    bool isExportModeButtonEnable() const { return m_ExportModeButtonEnable; }
    bool hasAdventurersBlessing() const;
    const QString& getBlessingButtonColor() const { return m_BlessingButtonColor; }
    QString getBlessingsTooltip() const;

    Q_INVOKABLE void onCombatModeOffensiveRequested();
    Q_INVOKABLE void onCombatModeBalancedRequested();
    Q_INVOKABLE void onCombatModeDefensiveRequested();
    Q_INVOKABLE void onChaseModeChangeRequested(bool Enabled);
    Q_INVOKABLE void onToggleChaseMode();
    Q_INVOKABLE void onSecureModeEnabledRequested(bool Enabled);
    Q_INVOKABLE void onPvPModeDoveRequested();
    Q_INVOKABLE void onPvPModeWhiteHandRequested();
    Q_INVOKABLE void onPvPModeYellowHandRequested();
    Q_INVOKABLE void onPvPModeRedFistRequested();
    Q_INVOKABLE void onBlessingsButtonClicked();
    Q_INVOKABLE void onStoreInboxButtonClicked();

signals:
    void inventoryMinimizedChanged();
    void soulpointsChanged();
    void capacityChanged();
    void playerStatesChanged();
    void blessingChanged();
    void combatModeChanged();
    void chaseModeChanged();
    void secureModeEnabledChanged();
    void pvpModeChanged();
    void exportModeButtonEnableChanged();
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    // Sets the slot region's cursor to what a left click on the hovered slot would do.
    void updateMouseCursorForCurrentSlot();
    void applyPlayerTacticsAndInventorySizeFromOptions();

private slots:
    void onPlayerCreatureAdded(std::weak_ptr<norva::creatures::TCreature> pPlayer);
    void onPlayerDataChanged();
    void onInventoryChanged();
    void onSlotClicked(int SlotId, int MouseButton, int KeyboardModifiers);
    void onSlotEntered(int SlotId);
    void onSlotExited(int SlotId);
    void onSlotStartDrag(int SlotId, QObject* pSourceItem);
    void onSlotDragDropped(int SlotId);
    void onSlotTargetSelected(int SlotId);
    void onStopButtonClicked();
    // Rebuilds the icons when any of the three differs from what is shown.
    void onRestingAreaStateChanged(bool InRestingArea, bool HasBonus, QString BonusText);

private:
    enum ECombatMode
    {
        CombatOffensive = 1,
        CombatBalanced = 2,
        CombatDefensive = 3,
    };

    // Store a changed value, keep both tactics in the options, always announce; true on a change.
    bool setCombatMode(int CombatMode);
    bool setChaseMode(bool ChaseMode);
    void writeTacticsToOptions();
    void requestCombatMode(int CombatMode);
    void requestPvpMode(int PvpMode);
    void sendPlayerTactics();
    std::vector<std::shared_ptr<norva::input::IGameAction>> slotActions(int SlotId) const;
    // A new icon list replaces the shown one, whose objects go after the announcement.
    void rebuildPlayerStates();

    std::shared_ptr<norva::config::TSidebarOptions> m_pSidebarOptions;
    int m_Soulpoints = 0;
    std::uint32_t m_Capacity = 0;
    bool m_HasCapacityBoost = false;
    std::weak_ptr<norva::creatures::TCreature> m_pPlayerCreature;
    std::vector<int> m_Conditions;
    int m_PlayerKillerFlag = 0;
    bool m_GuildWar = false;
    bool m_Hungry = false;
    bool m_InRestingArea = false;
    bool m_RestingAreaHasBonus = false;
    QString m_RestingAreaBonusText;
    QList<QObject*> m_PlayerStates;
    std::set<int> m_Blessings;
    QString m_BlessingButtonColor = QStringLiteral("grey");
    int m_CombatMode = CombatBalanced;
    bool m_ChaseMode = false;
    bool m_SecureMode = true;
    bool m_ExportModeButtonEnable = false;
    int m_PvpMode = 0;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_SessionConnections;
    std::shared_ptr<norva::config::TClientOptions> m_pClientOptions;
    QList<QObject*> m_SlotModels;
    std::shared_ptr<norva::input::TMouseInputToGameActionMapper> m_pMouseMapper;
    int m_HoveredSlot = -1;
};

} // namespace norva::gamewindow
