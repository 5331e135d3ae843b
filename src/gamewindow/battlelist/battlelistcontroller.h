#pragma once

#include "config/battlelistid.h"
#include "config/battlelistwidgetoptions.h"
#include "contracts/sidebar/sidebarwidgetcontrollerbase.h"
#include "creatures/battlelist/battlelistrules.h"
#include "gamewindow/battlelist/battlelistdatamodelsortfilterproxy.h"
#include "input/actions/igameaction.h"
#include "shared/qtconnectionmanager.h"

#include <QString>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <vector>

namespace norva::contracts
{
class TGenericEnterTextDialogController;
} // namespace norva::contracts

namespace norva::game
{
class TPremiumTimeStorage;
}

namespace norva::input
{
class TMouseInputToGameActionMapper;
}

namespace norva::gamewindow
{

class TBattleListDataModel;

// One battle-list sidebar widget: its name, filter keys, sort keys, filter-button row and height
// (a copy of its entry in the character's sidebar options), its configuration menu and the mouse
// actions on its rows. It shows the shared entry model through a proxy of its own. A list is the
// primary list, the party view or a secondary list, as its options say.
class TBattleListController : public contracts::TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool filterButtonsVisible READ isFilterButtonsVisible NOTIFY optionsChanged)
    Q_PROPERTY(bool isPartyView READ isPartyView NOTIFY optionsChanged)
    Q_PROPERTY(QString name READ getName NOTIFY optionsChanged)
    Q_PROPERTY(bool isPrimary READ isPrimary NOTIFY optionsChanged)
    Q_PROPERTY(bool hasPremiumStatus READ hasPremiumStatus NOTIFY premiumTimeChanged)
    Q_PROPERTY(QVariant battleListModel READ getBattleListModel CONSTANT)

public:
    enum EBattleListWidgetFilterKey
    {
        HIDE_PLAYERS = norva::creatures::BattleListFilterKey::HidePlayers,
        HIDE_KNIGHTS = norva::creatures::BattleListFilterKey::HideKnights,
        HIDE_PALADINS = norva::creatures::BattleListFilterKey::HidePaladins,
        HIDE_DRUIDS = norva::creatures::BattleListFilterKey::HideDruids,
        HIDE_SORCERERS = norva::creatures::BattleListFilterKey::HideSorcerers,
        HIDE_NPCS = norva::creatures::BattleListFilterKey::HideNPCs,
        HIDE_MONSTERS = norva::creatures::BattleListFilterKey::HideMonsters,
        HIDE_NON_SKULLED_PLAYERS = norva::creatures::BattleListFilterKey::HideNonSkulledPlayers,
        HIDE_PARTY_MEMBERS = norva::creatures::BattleListFilterKey::HidePartyMembers,
        HIDE_PLAYER_SUMMONS = norva::creatures::BattleListFilterKey::HidePlayerSummons,
        HIDE_MEMBERS_OF_OWN_GUILD = norva::creatures::BattleListFilterKey::HideMembersOfOwnGuild,
        _EBattleListWidgetFilterKey_AfterLast = norva::creatures::BattleListFilterKey::AfterLast,
    };
    Q_ENUM(EBattleListWidgetFilterKey)

    static constexpr const char* QmlUrl = "qrc:/qml/battlelist.qml";
    static constexpr std::uint32_t MaxNameLength = 30;
    // The mouse-input contexts of a party view and of the other lists.
    static constexpr int InputContextBattleList = 1;
    static constexpr int InputContextPartyList = 2;

    // Creates the widget's item, sets its "widgetController" and shows Model through the proxy.
    TBattleListController(TBattleListID BattleListID,
                          std::shared_ptr<norva::input::TMouseInputToGameActionMapper> pMouseInputMapper,
                          TBattleListDataModel* pModel, QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TBattleListController() override;

    TBattleListID getBattleListID() const { return m_BattleListID; }
    const norva::config::TBattleListWidgetOptions& getOptions() const { return m_Options; }
    TBattleListDataModelSortFilterProxy& getProxy() { return m_Proxy; }
    norva::contracts::TGenericEnterTextDialogController& getRenameDialog() { return *m_pRenameDialog; }
    int getContextMenuCreatureId() const { return m_ContextMenuCreatureId; }

    void connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession) override;
    // Drops the previous session's connections, follows the character's battle-list options and
    // hands the session to the proxy.
    void setGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession);
    void setPremiumTimeStorage(const std::shared_ptr<norva::game::TPremiumTimeStorage>& pPremiumTimeStorage);

    bool isFilterButtonsVisible() const { return m_Options.showFilters; }
    bool isPartyView() const { return m_Options.isPartyView; }
    // The stored name, escaped once more for the rich-text caption.
    QString getName() const { return m_Options.name.toHtmlEscaped(); }
    bool isPrimary() const { return m_Options.isPrimary; }
    bool hasPremiumStatus() const;
    QVariant getBattleListModel() { return QVariant::fromValue<QObject*>(&m_Proxy); }

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void optionsChanged();
    void premiumTimeChanged();
    void battleListClosed(norva::gamewindow::TBattleListID BattleListID);

public slots:
    void onShowConfigurationMenu();
    void onRequestClose() override;
    void onFilterButtonsVisibleClicked();
    void saveWidgetOptions() override;
    bool isFilterActive(norva::gamewindow::TBattleListController::EBattleListWidgetFilterKey FilterKey) const;
    void toggleFilter(norva::gamewindow::TBattleListController::EBattleListWidgetFilterKey FilterKey);
    void requestOpenSecondaryBattleList();
    void requestEditName();
    void onNewNameEntered(QString EnteredName);
    void requestMakePrimary();
    // Removes this list's options; a primary list's or party view's are kept under 254 or 253.
    void removeThisBattleListOptionsIfNotSpecialBattleList();
    void onThisWidgetOptionsChanged(norva::gamewindow::TBattleListID BattleListID);
    void onContextMenuControllerMenuClosed();
    void onCurrentlyHoveredCreatureChanged(int CreatureID);
    void onCreatureClicked(int CreatureID, int MouseButtonRaw, int KeyboardModifiersRaw);
    void onCreatureTargetSelected(int CreatureIDRaw);
    // Sets the sort keys to [Key, byAgeAscending] and saves; the configuration menu's sort entries.
    void chooseSortKey(int Key);

protected slots:
    void onWidgetOptionsChanged() override;

private:
    int inputContext() const { return m_Options.isPartyView ? InputContextPartyList : InputContextBattleList; }
    std::vector<std::shared_ptr<norva::input::IGameAction>> creatureActions(int CreatureID) const;

    ::shared::TQtConnectionManager m_ItemConnections;
    std::unique_ptr<norva::contracts::TGenericEnterTextDialogController> m_pRenameDialog;
    TBattleListID m_BattleListID;
    std::shared_ptr<norva::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    QMetaObject::Connection m_PremiumConnection;
    QMetaObject::Connection m_MenuClosedConnection;
    TBattleListDataModelSortFilterProxy m_Proxy;
    int m_ContextMenuCreatureId = 0;
    int m_HoveredCreatureId = 0;
    std::shared_ptr<norva::input::TMouseInputToGameActionMapper> m_pMouseInputMapper;
    norva::config::TBattleListWidgetOptions m_Options;
};

} // namespace norva::gamewindow
