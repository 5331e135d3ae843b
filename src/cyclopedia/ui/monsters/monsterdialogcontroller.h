#pragma once

#include "cyclopedia/monsterbonuseffect.h"
#include "cyclopedia/monsterrace.h"
#include "cyclopedia/ui/tab/icyclopediadialogtab.h"
#include "game/sessioninterface/sessionparts.h"
#include "shared/qtconnectionmanager.h"

#include <QList>
#include <QObject>
#include <QQmlContext> // declares QList<QObject*> a metatype, before moc's code for this class uses it
#include <QString>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace norva::contracts
{
class TMessageDialogController;
} // namespace norva::contracts

namespace norva::quickloot
{
class TQuickLootBlackWhitelistStorage;
}
namespace norva::cyclopedia
{
class TMonsterRaceStorage;
class TBestiaryTrackerStorage;
class TCyclopediaProtocolMessageHandler;
class TMonsterBonusEffectStorage;
class TBestiaryTrackerProtocolMessageHandler;
} // namespace norva::cyclopedia
namespace norva::config
{
class TClientOptions;
}

namespace norva::cyclopedia
{

class TQmlMonsterRace;

// The bestiary tab of the cyclopedia: a paged grid of classifications, a paged grid of the races of
// one classification or of a name search, and the page of a single race with its bonus effect and
// tracking. Each view is asked of the server and built from the race storage when the answer
// arrives. Owns the QML objects it hands out and a confirmation box for the bonus effect
// assignment and removal.
class TMonsterDialogController : public ICyclopediaDialogTab
{
    Q_OBJECT
    Q_PROPERTY(DialogState dialogState READ getDialogState NOTIFY qmlDialogStateChanged)
    Q_PROPERTY(int monsterClassificationCurrentPage READ getClassificationCurrentPage NOTIFY
                   qmlMonsterClassificationPageChanged)
    Q_PROPERTY(
        int monsterClassificationTotalPages READ getClassificationTotalPages NOTIFY qmlMonsterClassificationPageChanged)
    Q_PROPERTY(QList<QObject*> monsterClassificationSummary READ getClassificationSummary NOTIFY
                   qmlMonsterClassificationSummaryChanged)
    Q_PROPERTY(int monsterRacesCurrentPage READ getRacesCurrentPage NOTIFY qmlMonsterRacesPageChanged)
    Q_PROPERTY(int monsterRacesTotalPages READ getRacesTotalPages NOTIFY qmlMonsterRacesPageChanged)
    Q_PROPERTY(QList<QObject*> monsterRaceSummary READ getRaceSummary NOTIFY qmlMonsterRaceSummaryChanged)
    Q_PROPERTY(QObject* singleMonster READ getSingleMonster NOTIFY qmlSingleMonsterChanged)
    Q_PROPERTY(bool clientSettingSmoothFiltering READ isSmoothFiltering CONSTANT)
    Q_PROPERTY(bool isMonsterTracked READ isMonsterTracked NOTIFY qmlIsMonsterTrackedChanged)
    Q_PROPERTY(bool canTrackMoreMonsters READ canTrackMoreMonsters NOTIFY qmlCanTrackMoreMonstersChanged)

public:
    enum DialogState
    {
        MonsterClassification = 0,
        MonsterRaces = 1,
        SingleMonster = 2,
    };
    Q_ENUM(DialogState)

    static constexpr int PageSize = 15;
    // The pending confirmation.
    static constexpr int ConfirmAssign = 0;
    static constexpr int ConfirmUnassign = 1;

    TMonsterDialogController(std::shared_ptr<norva::config::TClientOptions> pClientOptions, QQmlEngine* pQmlEngine,
                             QQuickItem* pParentItem);
    ~TMonsterDialogController() override;

    void setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession) override;
    TCyclopediaDialogContext captureContext() const override;

    DialogState getDialogState() const { return m_DialogState; }
    int getClassificationCurrentPage() const { return m_ClassificationCurrentPage; }
    int getClassificationTotalPages() const { return m_ClassificationTotalPages; }
    const QList<QObject*>& getClassificationSummary() const { return m_ClassificationSummary; }
    int getRacesCurrentPage() const { return m_RacesCurrentPage; }
    int getRacesTotalPages() const { return m_RacesTotalPages; }
    const QList<QObject*>& getRaceSummary() const { return m_RaceSummary; }
    QObject* getSingleMonster() const;
    TQmlMonsterRace* getSingleMonsterRace() const { return m_pSingleMonster; }
    bool isSmoothFiltering() const;
    bool isMonsterTracked() const;
    bool canTrackMoreMonsters() const;
    norva::cyclopedia::TMonsterBonusEffectID getSelectedBonusEffectId() const { return m_SelectedBonusEffectId; }
    const QString& getCurrentClassificationId() const { return m_CurrentClassificationId; }
    norva::contracts::TMessageDialogController& getConfirmationDialog() const { return *m_pConfirmationDialog; }

signals:
    // The object type id the market trades the object as.
    void itemInfoDialogRequested(quint16 AppearanceTypeID);
    void qmlDialogStateChanged();
    void qmlMonsterClassificationSummaryChanged();
    void qmlMonsterClassificationPageChanged();
    void qmlMonsterRacesPageChanged();
    void qmlMonsterRaceSummaryChanged();
    void qmlSingleMonsterChanged();
    void qmlIsMonsterTrackedChanged();
    void qmlCanTrackMoreMonstersChanged();

public slots:
    void showDialogTab() override;
    void hideDialogTab() override;
    void restoreContext(norva::cyclopedia::TCyclopediaDialogContext CyclopediaContext) override;
    void requestClassificationSelection(QString ClassificationID);
    void requestMonsterSearch(QString SearchString);
    void requestClassificationPageSwitch(int NewPage);
    void requestMonsterPageSwitch(int NewPage);
    void onMonsterRaceClicked(uint MonsterRaceID);
    void requestSwitchBackToClassificationSummary();
    void requestSwitchBackToRaceSummary();
    void requestSwitchToItemInfo(int AppearanceTypeID);
    void requestContextMenuForItem(int AppearanceTypeID);
    void requestBonusEffectSwitch(int BonusEffectIndex);
    void requestAssignBonusEffect();
    void requestUnassignBonusEffect();
    void requestOpenBestiaryTrackerWidget();
    void requestToggleBestiaryTracking();

private slots:
    void onMonsterClassificationSummaryChanged();
    void onMonsterRacesChanged(norva::cyclopedia::TMonsterClassificationID ClassificationID);
    void onMonsterRaceDetailsChanged(norva::cyclopedia::TMonsterRace Race);
    void onConfirmDialogAccepted();

private:
    void setDialogState(DialogState State);
    // The page that holds the first entry for which Matches is true, or 1.
    template <typename TEntries, typename TMatches>
    static int pageOf(const TEntries& Entries, TMatches Matches);
    void setLootValueMarks(TQmlMonsterRace& Race) const;
    std::uint64_t totalGoldBalance() const;

    std::shared_ptr<norva::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    using TSessionParts = norva::game::TSessionParts<
        norva::cyclopedia::TMonsterRaceStorage, norva::cyclopedia::TBestiaryTrackerStorage,
        norva::cyclopedia::TCyclopediaProtocolMessageHandler, norva::cyclopedia::TMonsterBonusEffectStorage,
        norva::quickloot::TQuickLootBlackWhitelistStorage, norva::cyclopedia::TBestiaryTrackerProtocolMessageHandler>;
    TSessionParts m_SessionParts;
    ::shared::TQtConnectionManager m_SessionConnections;
    std::unique_ptr<norva::contracts::TMessageDialogController> m_pConfirmationDialog;
    int m_PendingConfirmation = -1;
    norva::cyclopedia::TMonsterClassificationID m_CurrentClassificationId;
    norva::cyclopedia::TMonsterRaceID m_SelectedRaceId = 0;
    norva::cyclopedia::TMonsterBonusEffectID m_SelectedBonusEffectId = 0;
    QString m_SearchText;
    int m_PendingClassificationPage = 0;
    int m_PendingRacesPage = 0;
    DialogState m_DialogState = MonsterClassification;
    int m_ClassificationCurrentPage = 0;
    int m_ClassificationTotalPages = 0;
    int m_RacesCurrentPage = 0;
    int m_RacesTotalPages = 0;
    QList<QObject*> m_ClassificationSummary;
    QList<QObject*> m_RaceSummary;
    TQmlMonsterRace* m_pSingleMonster = nullptr;
};

} // namespace norva::cyclopedia
