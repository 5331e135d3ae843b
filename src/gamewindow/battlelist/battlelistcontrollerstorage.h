#pragma once

#include "config/battlelistid.h"
#include "contracts/sidebar/sidebarwidgetstorage.h"
#include "gamewindow/battlelist/battlelistdatamodel.h"
#include "shared/qtconnectionmanager.h"

#include <map>
#include <memory>

class QQmlEngine;
class QQuickItem;

namespace norva::config
{
class TSidebarOptions;
}

namespace norva::input
{
class TMouseInputToGameActionMapper;
}

namespace norva::gamewindow
{

class TBattleListController;
class TBattleListGameActionHandler;
class TSidebarManager;

// Every open battle list of the game window, numbered 0 to 19: it opens lists on the toggle and
// open requests, keeps at most one primary list and one party view, refuses lists other than the
// primary one without premium status, closes lists, makes a list primary, tidies the stored
// options after login and refreshes the one entry model all lists show once per frame. It also
// makes the session's target-cycling handler and passes it every game action.
class TBattleListControllerStorage : public contracts::ISidebarWidgetStorage
{
    Q_OBJECT

public:
    static constexpr std::size_t MaxOpenBattleLists = 20;
    static constexpr TBattleListID AnyBattleListId = 255;

    TBattleListControllerStorage(std::shared_ptr<TSidebarManager> pSidebarManager,
                                 std::shared_ptr<norva::input::TMouseInputToGameActionMapper> pMouseInputMapper,
                                 QQuickItem* pGameWindowItem, QQmlEngine* pQmlEngine);
    ~TBattleListControllerStorage() override;

    // Closes every list (saving their options first), then follows the session's character.
    void setGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession) override;
    void setPremiumTimeStorage(const std::shared_ptr<norva::game::TPremiumTimeStorage>& pStorage) override;
    void removeAllWidgets(bool SaveFirst) override { removeAllBattleLists(SaveFirst); }
    std::vector<TOpenWidget> getOpenWidgets() const override;

    void removeAllBattleLists(bool SaveFirst);
    void openBattleList(contracts::TSidebarID SidebarId, TBattleListID RequestedId, bool IsPrimary, bool IsPartyView);
    void makeBattleListPrimary(TBattleListID BattleListID);

    const std::map<TBattleListID, std::shared_ptr<TBattleListController>>& getBattleLists() const
    {
        return m_BattleLists;
    }
    const std::shared_ptr<TBattleListController>& getPrimaryBattleList() const { return m_pPrimaryBattleList; }
    const std::shared_ptr<TBattleListController>& getPartyView() const { return m_pPartyView; }
    TBattleListDataModel& getDataModel() { return m_DataModel; }
    const std::shared_ptr<TBattleListGameActionHandler>& getGameActionHandler() const { return m_pGameActionHandler; }

signals:
    void battleListRemovedFromStorage();

public slots:
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction) override;
    void triggerUpdate() override;
    void onLoginRampUpFinished();
    void onBattleListClosed(norva::gamewindow::TBattleListID BattleListID);

private:
    void publishStatusLine(const char* TextId, const QColor& Color);

    ::shared::TQtConnectionManager m_Connections;
    TBattleListDataModel m_DataModel;
    std::shared_ptr<TSidebarManager> m_pSidebarManager;
    std::shared_ptr<norva::input::TMouseInputToGameActionMapper> m_pMouseInputMapper;
    QQuickItem* m_pGameWindowItem = nullptr;
    QQmlEngine* m_pQmlEngine = nullptr;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    std::shared_ptr<norva::config::TSidebarOptions> m_pSidebarOptions;
    std::shared_ptr<norva::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    std::shared_ptr<TBattleListController> m_pPrimaryBattleList;
    std::shared_ptr<TBattleListController> m_pPartyView;
    std::map<TBattleListID, std::shared_ptr<TBattleListController>> m_BattleLists;
    std::shared_ptr<TBattleListGameActionHandler> m_pGameActionHandler;
};

} // namespace norva::gamewindow
