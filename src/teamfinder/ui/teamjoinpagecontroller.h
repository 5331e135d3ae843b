#pragma once

#include "contracts/dialogs/idialogtabpage.h"
#include "game/sessioninterface/sessionparts.h"

#include "shared/qtconnectionmanager.h"

#include <QObject>

#include <memory>

namespace norva::cyclopedia
{
class TCyclopediaMapStaticDataStorage;
}

namespace norva::shared
{
class ISingleShotTimer;
class ITimerService;
} // namespace norva::shared

namespace norva::game
{
class TPremiumTimeStorage;
}

namespace norva::input
{
class IGameAction;
}

namespace norva::teamfinder
{
class TTeamFinderStorage;
class TTeamFinderProtocolMessageHandler;
}

namespace norva::teamfinder
{

class TTeamsListModel;
class TTeamsListSortProxyModel;

// The join-team tab of the social dialog: the teams the server lists, filtered and sorted, with
// applying to a team and leaving it. The level and vocation filters start from the player once
// per game session. GUI thread only.
class TTeamJoinPageController : public norva::contracts::IDialogTabPage
{
    Q_OBJECT
    Q_PROPERTY(bool hasPremium READ hasPremium NOTIFY premiumTimeChanged)
    Q_PROPERTY(QObject* teamsList READ getTeamsListObject CONSTANT)

public:
    explicit TTeamJoinPageController(QObject* pParent = nullptr);
    ~TTeamJoinPageController() override;

    // Keeps the session and resets the filters.
    void setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession) override;
    // The social dialog hands its premium-time storage through the meta-object.
    Q_INVOKABLE void setPremiumTimeStorage(std::shared_ptr<norva::game::TPremiumTimeStorage> pPremiumTimeStorage);
    // Without one the page uses the session's cyclopedia map static data.
    void setMapStaticData(std::shared_ptr<const norva::cyclopedia::TCyclopediaMapStaticDataStorage> pMapStaticData);
    // The timers that keep the rows' start tags current while the tab shows; the program's own
    // without one.
    void setTimerService(std::shared_ptr<norva::shared::ITimerService> pTimerService);

    bool hasPremium() const;
    TTeamsListSortProxyModel* getTeamsList() const { return m_pProxy; }
    QObject* getTeamsListObject() const;
    TTeamsListModel* getTeamsModel() const { return m_pModel; }

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void premiumTimeChanged();

public slots:
    void showDialogTab() override;
    void hideDialogTab() override;

    void onJoinLeaveTeamClicked(uint TeamIDRaw, uint CurrentStatusRaw);
    void getPremiumClicked();
    void onTeamLisUpdateAvailable();
    void onTeamsChanged();

private:
    std::shared_ptr<const norva::cyclopedia::TCyclopediaMapStaticDataStorage> mapStaticData() const;
    // The list's current time from the session's clock (0 without a session), and the next
    // reading armed while the tab shows.
    void updateCurrentTime();
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    using TSessionParts = norva::game::TSessionParts<norva::teamfinder::TTeamFinderStorage,
                                                     norva::teamfinder::TTeamFinderProtocolMessageHandler>;
    TSessionParts m_SessionParts;
    std::shared_ptr<norva::teamfinder::TTeamFinderStorage> m_pStorage;
    std::shared_ptr<norva::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    std::shared_ptr<const norva::cyclopedia::TCyclopediaMapStaticDataStorage> m_pMapStaticData;
    TTeamsListModel* m_pModel;
    TTeamsListSortProxyModel* m_pProxy;
    ::shared::TQtConnectionManager m_Connections;
    QMetaObject::Connection m_PremiumConnection;
    std::shared_ptr<norva::shared::ITimerService> m_pTimerService;
    std::unique_ptr<norva::shared::ISingleShotTimer> m_pCurrentTimeTimer;
};

} // namespace norva::teamfinder
