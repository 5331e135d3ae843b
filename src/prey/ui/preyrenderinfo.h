#pragma once

#include "input/actions/igameaction.h"
#include "prey/preydata.h"
#include "shared/qtconnectionmanager.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QQmlContext> // declares QList<QObject*> a metatype, before moc's code for this class uses it
#include <QString>

#include <memory>

namespace norva::prey
{

class TPreyBestiarySelectionSortProxyModel;

// The QML face of one prey slot: ready-to-show properties computed from the slot's data when QML
// reads them, the slot's change signals passed on, the proposed monsters as objects and the races
// offered from the bestiary as a sorted, filterable model. The player's clicks become request
// signals (reroll the bonus or the list, choose from the bestiary, change the automatic extension)
// for the owner to confirm, or game actions for the choices that need no confirmation.
class TPreyRenderInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint preyId READ getPreyId CONSTANT)
    Q_PROPERTY(bool isLocked READ isLocked NOTIFY stateChanged)
    Q_PROPERTY(bool isInactive READ isInactive NOTIFY stateChanged)
    Q_PROPERTY(bool isActive READ isActive NOTIFY stateChanged)
    Q_PROPERTY(bool isSelecting READ isSelecting NOTIFY stateChanged)
    Q_PROPERTY(bool isGridSelecting READ isGridSelecting NOTIFY stateChanged)
    Q_PROPERTY(bool isBestiarySelecting READ isBestiarySelecting NOTIFY stateChanged)
    Q_PROPERTY(EQmlPreyUnlockOption unlockOption READ getUnlockOption NOTIFY stateChanged)
    Q_PROPERTY(QString timeLeft READ getTimeLeft NOTIFY timeLeftChanged)
    Q_PROPERTY(double timeLeftProgress READ getTimeLeftProgress NOTIFY timeLeftChanged)
    Q_PROPERTY(QString bonusIcon READ getBonusIcon NOTIFY bonusChanged)
    Q_PROPERTY(QString bonusIconSmall READ getBonusIconSmall NOTIFY bonusChanged)
    Q_PROPERTY(QString bonusValueText READ getBonusValueText NOTIFY bonusChanged)
    Q_PROPERTY(uint bonusGrade READ getBonusGrade NOTIFY bonusChanged)
    Q_PROPERTY(uint maximumBonusGrade READ getMaximumBonusGrade NOTIFY bonusChanged)
    Q_PROPERTY(QString bonusGradeText READ getBonusGradeText NOTIFY bonusChanged)
    Q_PROPERTY(QString bonusTypeText READ getBonusTypeText NOTIFY bonusChanged)
    Q_PROPERTY(QString preyDescription READ getPreyDescription NOTIFY bonusChanged)
    Q_PROPERTY(QString monsterName READ getMonsterName NOTIFY monsterChanged)
    Q_PROPERTY(uint monsterOutfitId READ getMonsterOutfitId NOTIFY monsterChanged)
    Q_PROPERTY(QColor monsterHeadColor READ getMonsterHeadColor NOTIFY monsterChanged)
    Q_PROPERTY(QColor monsterTorsoColor READ getMonsterTorsoColor NOTIFY monsterChanged)
    Q_PROPERTY(QColor monsterLegsColor READ getMonsterLegsColor NOTIFY monsterChanged)
    Q_PROPERTY(QColor monsterDetailColor READ getMonsterDetailColor NOTIFY monsterChanged)
    Q_PROPERTY(bool monsterFirstAddOn READ getMonsterFirstAddOn NOTIFY monsterChanged)
    Q_PROPERTY(bool monsterSecondAddOn READ getMonsterSecondAddOn NOTIFY monsterChanged)
    Q_PROPERTY(bool hasFreeListReroll READ hasFreeListReroll NOTIFY timeUntilFreeListRerollChanged)
    Q_PROPERTY(QString timeToFreeListReroll READ getTimeToFreeListReroll NOTIFY timeUntilFreeListRerollChanged)
    Q_PROPERTY(
        double timeToFreeListRerollProgress READ getTimeToFreeListRerollProgress NOTIFY timeUntilFreeListRerollChanged)
    Q_PROPERTY(QList<QObject*> listRerollData READ getListRerollData NOTIFY listRerollDataChanged)
    Q_PROPERTY(EQMLPreyAutomaticExtendType automaticPreyExtendType READ getAutomaticPreyExtendType NOTIFY
                   automaticExtendTypeChanged)
    Q_PROPERTY(QString automaticExtendTypeText READ getAutomaticExtendTypeText NOTIFY automaticExtendTypeChanged)
    Q_PROPERTY(QObject* bestiarySelectionModel READ getBestiarySelectionModel NOTIFY bestiarySelectionDataChanged)

public:
    enum EQmlPreyUnlockOption
    {
        UNLOCK_OPTION_PREMIUM_OR_STORE = 0,
        UNLOCK_OPTION_STORE = 1,
        UNLOCK_OPTION_NONE = 2
    };
    Q_ENUM(EQmlPreyUnlockOption)

    enum EQMLPreyAutomaticExtendType
    {
        NOT_EXTENDING = 0,
        BONUS_REROLL = 1,
        LOCK_PREY = 2
    };
    Q_ENUM(EQMLPreyAutomaticExtendType)

    // The highest bonus grade; the grade text has one star per grade up to it.
    static constexpr unsigned MaximumBonusGrade = 10;
    // The longest an active prey runs, and the longest wait for a free list reroll, in seconds.
    static constexpr double FullPreyDurationSeconds = 7200.0;
    static constexpr double FullListRerollWaitSeconds = 72000.0;

    // Over an empty, inactive slot 0 of its own, for QML that creates one itself.
    TPreyRenderInfo();
    // Throws std::invalid_argument "PreyRenderInfo created without PreyData" for an empty pointer.
    explicit TPreyRenderInfo(std::shared_ptr<norva::prey::TPreyData> pPreyData, QObject* pParent = nullptr);
    ~TPreyRenderInfo() override;

    uint getPreyId() const;
    bool isLocked() const;
    bool isInactive() const;
    bool isActive() const;
    bool isSelecting() const;
    bool isGridSelecting() const;
    bool isBestiarySelecting() const;
    EQmlPreyUnlockOption getUnlockOption() const;
    QString getTimeLeft() const;
    double getTimeLeftProgress() const;
    QString getBonusIcon() const;
    QString getBonusIconSmall() const;
    QString getBonusValueText() const;
    uint getBonusGrade() const;
    uint getMaximumBonusGrade() const { return MaximumBonusGrade; }
    QString getBonusGradeText() const;
    QString getBonusTypeText() const;
    QString getPreyDescription() const;
    QString getMonsterName() const;
    uint getMonsterOutfitId() const;
    QColor getMonsterHeadColor() const;
    QColor getMonsterTorsoColor() const;
    QColor getMonsterLegsColor() const;
    QColor getMonsterDetailColor() const;
    bool getMonsterFirstAddOn() const;
    bool getMonsterSecondAddOn() const;
    bool hasFreeListReroll() const;
    QString getTimeToFreeListReroll() const;
    double getTimeToFreeListRerollProgress() const;
    const QList<QObject*>& getListRerollData() const { return m_ListRerollData; }
    EQMLPreyAutomaticExtendType getAutomaticPreyExtendType() const;
    QString getAutomaticExtendTypeText() const;
    QObject* getBestiarySelectionModel() const;
    TPreyBestiarySelectionSortProxyModel& getBestiarySelectionProxy() const { return *m_pBestiarySelection; }
    const std::shared_ptr<norva::prey::TPreyData>& getPreyData() const { return m_pPreyData; }

signals:
    void stateChanged();
    void unlockOptionChanged();
    void timeLeftChanged();
    void timeUntilFreeListRerollChanged();
    void automaticExtendTypeChanged();
    void bonusChanged();
    void monsterChanged();
    void listRerollDataChanged();
    void bestiarySelectionDataChanged();
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void requestBonusReroll(norva::prey::TPreyId PreyId);
    void requestListReroll(norva::prey::TPreyId PreyId);
    void requestChoosePrey(norva::prey::TPreyId PreyId);
    void requestChangeAutoExtendType(norva::prey::TPreyId PreyId, norva::prey::EPreyAutomaticExtendType AutoExtendType);

public slots:
    void rerollPreyBonusClicked();
    void listRerollClicked();
    void choosePreyClicked();
    void confirmGridPreyCreatureClicked(int Index);
    void confirmBestiaryPreyCreatureClicked(int MonsterRaceID);
    void unlockPermanentlyClicked();
    void unlockWithPermiumClicked();
    void autoExtendPreydClicked(norva::prey::TPreyRenderInfo::EQMLPreyAutomaticExtendType QMLAutoExtendType);
    void setMonsterRacesFilter(QString NameFilter);

private slots:
    void onMonsterListChanged();
    void onMonsterRaceListChanged();

private:
    // Remaining seconds until the next free list reroll; 0 when it is free now.
    quint32 remainingListRerollSeconds() const;
    // Empties listRerollData before its objects go, so that QML never reads a deleted entry.
    void clearListRerollData();

    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<norva::prey::TPreyData> m_pPreyData;
    QList<QObject*> m_ListRerollData;
    TPreyBestiarySelectionSortProxyModel* m_pBestiarySelection = nullptr;
    QString m_MonsterRacesFilter;
};

} // namespace norva::prey
