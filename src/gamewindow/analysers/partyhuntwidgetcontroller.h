#pragma once

#include "contracts/sidebar/sidebarwidgetcontrollerbase.h"
#include "game/premiumtimefollower.h"
#include "game/sessioninterface/sessionparts.h"
#include "gamewindow/analysers/partyhuntmemberslistmodel.h"
#include "input/actions/igameaction.h"

#include <QTimer>
#include <QVariant>

#include <memory>

namespace norva::cyclopedia
{
class TPartyHuntStorage;
class TCyclopediaProtocolMessageHandler;
}

namespace norva::game
{
class TPremiumTimeStorage;
}

namespace norva::gamewindow
{

// The party hunt analyser: how long the party hunt lasts, which prices value the loot, the
// party's totals and one row per member as the server reports them. The leader asks the server to
// reset the hunt or (with premium) to switch the valuation; outside a party the player clears the
// local figures; everyone can copy a summary.
class TPartyHuntWidgetController : public contracts::TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString sessionLengthString READ getSessionLengthString NOTIFY sessionLengthChanged)
    Q_PROPERTY(QString lootTypeString READ getLootTypeString NOTIFY lootTypeChanged)
    Q_PROPERTY(qulonglong totalGain READ getTotalGain NOTIFY partyHuntDataChanged)
    Q_PROPERTY(qulonglong totalWaste READ getTotalWaste NOTIFY partyHuntDataChanged)
    Q_PROPERTY(qlonglong totalBalance READ getTotalBalance NOTIFY partyHuntDataChanged)
    Q_PROPERTY(QVariant partyMemberModel READ getPartyMemberModel CONSTANT)

public:
    static constexpr const char* QmlUrl = "qrc:/qml/PartyHuntWidget.qml";
    static constexpr int SessionLengthRefreshMilliseconds = 7000;

    TPartyHuntWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TPartyHuntWidgetController() override;

    void connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession) override;
    void setPremiumTimeStorage(const std::shared_ptr<norva::game::TPremiumTimeStorage>& pPremiumTimeStorage);

    QString getSessionLengthString() const;
    QString getLootTypeString() const;
    qulonglong getTotalGain() const;
    qulonglong getTotalWaste() const;
    qlonglong getTotalBalance() const;
    QVariant getPartyMemberModel() const;
    TPartyHuntMembersListModel& getMembersModel() { return m_Proxy.getMembersModel(); }
    const QTimer& getSessionLengthTimer() const { return m_SessionLengthTimer; }

    // The summary the copy entry puts on the clipboard; empty without a storage.
    QString buildCopyText() const;
    // Clears the local figures: the storage's members, loot type, start and leader, and the
    // local time base.
    void resetLocally();

    Q_INVOKABLE void requestConfigurationContextMenu();

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void sessionLengthChanged();
    void partyHuntDataChanged();
    void lootTypeChanged();

public slots:
    void saveWidgetOptions() override;
    void onPartyHuntDataChanged();
    void onPartyLeaderIDChanged();

protected slots:
    void onWidgetOptionsChanged() override;

private slots:
    void tryConnectToPlayerPartyStateSignal();
    void onPlayerPartyFlagChagned();

private:
    // Seconds since the epoch on the session clock.
    qint64 currentSeconds() const;
    // The party hunt's now: the clock while the player is in a party, else the local time base.
    qint64 partyHuntNow() const;
    bool isPlayerInParty() const;
    bool isPlayerLeader() const;
    bool hasPremium() const;

    std::shared_ptr<norva::cyclopedia::TPartyHuntStorage> m_pStorage;
    game::TPremiumTimeFollower m_PremiumTime;
    TPartyHuntMembersListModelSortFilterProxy m_Proxy;
    QTimer m_SessionLengthTimer;
    qint64 m_LocalTimeBase = 0;
    using TSessionParts = norva::game::TSessionParts<norva::cyclopedia::TPartyHuntStorage,
                                                     norva::cyclopedia::TCyclopediaProtocolMessageHandler>;
    TSessionParts m_SessionParts;
};

} // namespace norva::gamewindow
