#pragma once

#include "contracts/dialogs/idialogtabpage.h"
#include "game/sessioninterface/sessionparts.h"

#include "shared/qtconnectionmanager.h"

#include <QObject>
#include <QString>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace norva::contracts
{
class TMessageDialogController;
} // namespace norva::contracts

namespace norva::teamfinder
{
class TTeamFinderProtocolMessageHandler;
}
namespace norva::cyclopedia
{
class TCyclopediaMapStaticDataStorage;
}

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
class TTeamSettings;
struct TTeamParameters;
} // namespace norva::teamfinder

namespace norva::teamfinder
{

class TActivitiesModel;
class TActivitiesSortProxyModel;
class TTeamMembersModel;
class TTeamMembersSortProxyModel;

// The assemble-team tab of the social dialog: the player as a leader picks an activity, sets the
// team's parameters, lists, updates or unlists the team and answers applicants. GUI thread only.
class TTeamAssemblePageController : public norva::contracts::IDialogTabPage
{
    Q_OBJECT
    Q_PROPERTY(bool hasPremium READ hasPremium NOTIFY premiumTimeChanged)
    Q_PROPERTY(bool assemblyStarted READ isAssemblyStarted NOTIFY assemblyStartedChanged)
    Q_PROPERTY(QString activityName READ getActivityName NOTIFY assemblyStartedChanged)
    Q_PROPERTY(bool isInParty READ isInParty CONSTANT)
    Q_PROPERTY(QObject* teamSettings READ getTeamSettingsObject CONSTANT)
    Q_PROPERTY(QObject* activityList READ getActivityListObject CONSTANT)
    Q_PROPERTY(QObject* teamMembers READ getTeamMembersObject CONSTANT)

public:
    // The message box of validation errors is made on the engine under the parent item; without
    // an engine the errors are only logged.
    TTeamAssemblePageController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TTeamAssemblePageController() override;

    void setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession) override;
    // The social dialog hands its premium-time storage through the meta-object.
    Q_INVOKABLE void setPremiumTimeStorage(std::shared_ptr<norva::game::TPremiumTimeStorage> pPremiumTimeStorage);
    // Without one the page uses the session's cyclopedia map static data.
    void setMapStaticData(std::shared_ptr<const norva::cyclopedia::TCyclopediaMapStaticDataStorage> pMapStaticData);

    bool hasPremium() const;
    bool isAssemblyStarted() const;
    QString getActivityName() const;
    bool isInParty() const;
    norva::teamfinder::TTeamSettings* getTeamSettings() const { return m_pTeamSettings; }
    QObject* getTeamSettingsObject() const;
    TActivitiesSortProxyModel* getActivityList() const { return m_pActivitiesProxy; }
    QObject* getActivityListObject() const;
    TTeamMembersSortProxyModel* getTeamMembers() const { return m_pMembersProxy; }
    QObject* getTeamMembersObject() const;
    norva::contracts::TMessageDialogController* getMessageDialog() const { return m_pMessageDialog.get(); }

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void premiumTimeChanged();
    void assemblyStartedChanged();

public slots:
    void showDialogTab() override;
    void hideDialogTab() override;

    // The row is one of the activities proxy's rows.
    void onStartAssembleTeamClicked(int ActivityRowIndex);
    void onUpdateTeamSettingsClicked();
    void onUnlistTeamClicked();
    void onEditMemberStatusClicked(uint CharacterIDRaw, uint CurrentStatusRaw);
    void getPremiumClicked();
    uint getLeaderlevel();
    void onTeamParametersChanged();
    void onTeamMembersChanged();
    void onOwnTeamUpdateAvailable();

private:
    std::shared_ptr<const norva::cyclopedia::TCyclopediaMapStaticDataStorage> mapStaticData() const;
    void buildActivityList();
    // Shows the errors and answers false when there are any.
    bool validateSettings();
    void sendCreateOrEdit(const norva::teamfinder::TTeamParameters& Parameters);

    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    using TSessionParts = norva::game::TSessionParts<norva::teamfinder::TTeamFinderStorage,
                                                     norva::teamfinder::TTeamFinderProtocolMessageHandler>;
    TSessionParts m_SessionParts;
    std::shared_ptr<norva::teamfinder::TTeamFinderStorage> m_pStorage;
    std::shared_ptr<norva::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    std::shared_ptr<const norva::cyclopedia::TCyclopediaMapStaticDataStorage> m_pMapStaticData;
    norva::teamfinder::TTeamSettings* m_pTeamSettings;
    TActivitiesModel* m_pActivities;
    TActivitiesSortProxyModel* m_pActivitiesProxy;
    TTeamMembersModel* m_pMembers;
    TTeamMembersSortProxyModel* m_pMembersProxy;
    std::shared_ptr<norva::contracts::TMessageDialogController> m_pMessageDialog;
    QString m_OwnName;
    ::shared::TQtConnectionManager m_Connections;
    QMetaObject::Connection m_PremiumConnection;
};

} // namespace norva::teamfinder
