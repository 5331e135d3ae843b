#pragma once

#include "cyclopedia/monsterbonuseffect.h"
#include "cyclopedia/monsterrace.h"
#include "cyclopedia/ui/tab/icyclopediadialogtab.h"
#include "game/premiumtimefollower.h"
#include "game/sessioninterface/sessionparts.h"
#include "shared/qtconnectionmanager.h"

#include <QColor>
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

namespace norva::cyclopedia
{
class TMonsterBonusEffectStorage;
class TMonsterRaceStorage;
class TCyclopediaProtocolMessageHandler;
} // namespace norva::cyclopedia
namespace norva::appearances
{
class TAppearanceInstance;
}

namespace norva::game
{
class TPremiumTimeStorage;
}

namespace norva::cyclopedia
{


// A number with comma group separators, whatever the user's locale.
QString formatUInt16WithThousandsSeparators(std::uint16_t Value);

// The bonus effects tab of the cyclopedia: every known bonus effect with its cost and state, sorted
// unlocked first, then by unlock cost and name; unlocking for bonus points, assigning to a fully
// unlocked race picked from a name-filtered list and clearing for gold, each after a confirmation;
// and a store button whose tooltip says how many assignments remain.
class TMonsterBonusEffectsDialogController : public ICyclopediaDialogTab
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> monsterBonusEffects READ getMonsterBonusEffects NOTIFY qmlMonsterBonusEffectsChanged)
    Q_PROPERTY(QList<QObject*> monsterInfos READ getMonsterInfos NOTIFY qmlMonsterInfosChanged)
    Q_PROPERTY(int temporarySelectedMonsterRaceID READ temporarySelectedMonsterRaceID WRITE
                   setTemporarySelectedMonsterRaceID NOTIFY qmlTemporarySelectedMonsterOutfitChanged)
    Q_PROPERTY(bool hasTemporarySelectedMonsterAppearanceInstance READ hasTemporarySelectedMonsterAppearanceInstance
                   NOTIFY qmlTemporarySelectedMonsterOutfitChanged)
    Q_PROPERTY(int temporarySelectedMonsterIndex READ temporarySelectedMonsterIndex WRITE
                   setTemporarySelectedMonsterIndex NOTIFY qmlTemporarySelectedMonsterIndexChanged)
    Q_PROPERTY(bool canAssignMoreBonusEffects READ canAssignMoreBonusEffects NOTIFY qmlMonsterBonusEffectsChanged)
    Q_PROPERTY(QString unassignedMonstersNameFilter READ unassignedMonstersNameFilter WRITE
                   setUnassignedMonstersNameFilter NOTIFY qmlUnassignedMonstersNameFilterChanged)
    Q_PROPERTY(QString storeButtonTooltip READ storeButtonTooltip NOTIFY qmlStoreButtonTooltipChanged)
    Q_PROPERTY(bool showStoreButtonTooltip READ showStoreButtonTooltip NOTIFY qmlStoreButtonTooltipChanged)
    Q_PROPERTY(int selectedBonusEffectId READ selectedBonusEffectId WRITE setSelectedBonusEffectId NOTIFY
                   qmlSelectedBonusEffectIdChanged)
    Q_PROPERTY(uint temporarySelectedMonsterOutfitId READ getTemporarySelectedMonsterOutfitId NOTIFY
                   qmlTemporarySelectedMonsterOutfitChanged)
    Q_PROPERTY(QColor temporarySelectedMonsterHeadColor READ getTemporarySelectedMonsterHeadColor NOTIFY
                   qmlTemporarySelectedMonsterOutfitChanged)
    Q_PROPERTY(QColor temporarySelectedMonsterTorsoColor READ getTemporarySelectedMonsterTorsoColor NOTIFY
                   qmlTemporarySelectedMonsterOutfitChanged)
    Q_PROPERTY(QColor temporarySelectedMonsterLegsColor READ getTemporarySelectedMonsterLegsColor NOTIFY
                   qmlTemporarySelectedMonsterOutfitChanged)
    Q_PROPERTY(QColor temporarySelectedMonsterDetailColor READ getTemporarySelectedMonsterDetailColor NOTIFY
                   qmlTemporarySelectedMonsterOutfitChanged)
    Q_PROPERTY(bool temporarySelectedMonsterFirstAddOn READ getTemporarySelectedMonsterFirstAddOn NOTIFY
                   qmlTemporarySelectedMonsterOutfitChanged)
    Q_PROPERTY(bool temporarySelectedMonsterSecondAddOn READ getTemporarySelectedMonsterSecondAddOn NOTIFY
                   qmlTemporarySelectedMonsterOutfitChanged)

public:
    // The pending confirmation.
    static constexpr int ConfirmUnlock = 0;
    static constexpr int ConfirmAssign = 1;
    static constexpr int ConfirmClear = 2;
    static constexpr norva::cyclopedia::TMonsterBonusEffectID NoSelection = 255;
    // The remaining count that stands for no limit.
    static constexpr std::uint8_t UnlimitedAssignments = 255;

    TMonsterBonusEffectsDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem);
    ~TMonsterBonusEffectsDialogController() override;

    void setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession) override;
    void setPremiumTimeStorage(std::shared_ptr<norva::game::TPremiumTimeStorage> pStorage);
    TCyclopediaDialogContext captureContext() const override;

    const QList<QObject*>& getMonsterBonusEffects() const { return m_BonusEffectObjects; }
    const QList<QObject*>& getMonsterInfos() const { return m_MonsterInfoObjects; }
    // 0 without a session; 2 without a limit; 1 for a premium account, else 0.
    int storeButtonMode() const;
    norva::cyclopedia::TMonsterBonusEffectID getSelectedBonusEffectIdValue() const { return m_SelectedBonusEffectId; }
    norva::contracts::TMessageDialogController& getConfirmationDialog() const { return *m_pConfirmationDialog; }
    uint getTemporarySelectedMonsterOutfitId() const;
    QColor getTemporarySelectedMonsterHeadColor() const;
    QColor getTemporarySelectedMonsterTorsoColor() const;
    QColor getTemporarySelectedMonsterLegsColor() const;
    QColor getTemporarySelectedMonsterDetailColor() const;
    bool getTemporarySelectedMonsterFirstAddOn() const;
    bool getTemporarySelectedMonsterSecondAddOn() const;

signals:
    void qmlMonsterBonusEffectsChanged();
    void qmlUnassignedMonstersNameFilterChanged();
    void qmlMonsterInfosChanged();
    void qmlTemporarySelectedMonsterOutfitChanged();
    void qmlTemporarySelectedMonsterIndexChanged();
    void qmlStoreButtonTooltipChanged();
    void qmlSelectedBonusEffectIdChanged();

public slots:
    void showDialogTab() override;
    void hideDialogTab() override;
    void restoreContext(norva::cyclopedia::TCyclopediaDialogContext CyclopediaContext) override;
    void unlockBonusEffect(int BonusEffectID);
    void clearBonusEffect(int BonusEffectID);
    void assignBonusEffectToMonster(int BonusEffectID, int monsterRaceID);
    QString findMonsterNameByRaceID(int RaceID);
    void onStoreButtonClicked();
    int temporarySelectedMonsterRaceID() const { return m_TemporarySelectedMonsterRaceId; }
    void setTemporarySelectedMonsterRaceID(int RaceID);
    bool hasTemporarySelectedMonsterAppearanceInstance() const
    {
        return m_pTemporarySelectedMonsterAppearance != nullptr;
    }
    int temporarySelectedMonsterIndex() const { return m_TemporarySelectedMonsterIndex; }
    void setTemporarySelectedMonsterIndex(int Index);
    bool canAssignMoreBonusEffects() const;
    QString unassignedMonstersNameFilter() const { return m_UnassignedMonstersNameFilter; }
    void setUnassignedMonstersNameFilter(const QString& Filter);
    QString storeButtonTooltip() const;
    bool showStoreButtonTooltip() const;
    int selectedBonusEffectId() const;
    void setSelectedBonusEffectId(int Position);

private slots:
    void onMonsterBonusEffectsChanged();
    void onFullyUnlockedMonsterRaceInformationChanged();
    void onConfirmDialogAccepted();
    void onPlayerDataChanged();
    void onPlayerBonusPointsChanged();
    void onRemainingNumberOfAssignableBonusEffectsChanged();

private:
    std::uint64_t currentGoldBalance() const;
    std::shared_ptr<norva::appearances::TAppearanceInstance>
    raceAppearance(norva::cyclopedia::TMonsterRaceID RaceId) const;

    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    using TSessionParts = norva::game::TSessionParts<norva::cyclopedia::TMonsterBonusEffectStorage,
                                                     norva::cyclopedia::TMonsterRaceStorage,
                                                     norva::cyclopedia::TCyclopediaProtocolMessageHandler>;
    TSessionParts m_SessionParts;
    game::TPremiumTimeFollower m_PremiumTime;
    ::shared::TQtConnectionManager m_SessionConnections;
    QList<QObject*> m_BonusEffectObjects;
    QList<QObject*> m_MonsterInfoObjects;
    norva::cyclopedia::TMonsterRaceID m_TemporarySelectedMonsterRaceId = 0;
    std::shared_ptr<norva::appearances::TAppearanceInstance> m_pTemporarySelectedMonsterAppearance;
    int m_TemporarySelectedMonsterIndex = 0;
    std::unique_ptr<norva::contracts::TMessageDialogController> m_pConfirmationDialog;
    int m_PendingConfirmation = -1;
    norva::cyclopedia::TMonsterRaceID m_PendingAssignRaceId = 0;
    norva::cyclopedia::TMonsterBonusEffectID m_SelectedBonusEffectId = NoSelection;
    QString m_UnassignedMonstersNameFilter;
    std::int32_t m_BonusPoints = 0;
    std::uint64_t m_GoldBalance = 0;
};

} // namespace norva::cyclopedia
