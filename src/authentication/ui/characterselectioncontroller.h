#pragma once

#include "authentication/types/characterdata.h"
#include "authentication/types/characterlogindata.h"
#include "authentication/types/playsessiondata.h"
#include "authentication/types/worlddata.h"
#include "contracts/dialogs/dialogcontrollerbase.h"
#include "contracts/dialogs/windoweventfilters.h"
#include "qmlcomponents/norvaenumsqmltype.h"
#include "shared/qtconnectionmanager.h"

#include <QCollator>
#include <QColor>
#include <QList>
#include <QQmlContext> // declares QList<QObject*> a metatype, before moc's code for this class uses it
#include <QString>
#include <QTimer>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace norva::config
{
class TClientOptions;
}

namespace norva::game
{
class TPremiumMessage;
}

namespace norva::input
{
class IGameAction;
}

namespace norva::authentication
{

// A character's outfit for the character list's preview: the outfit type and its colours.
class TOutfitQMLInformation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ getId CONSTANT)
    Q_PROPERTY(QColor headColor READ getHeadColor CONSTANT)
    Q_PROPERTY(QColor torsoColor READ getTorsoColor CONSTANT)
    Q_PROPERTY(QColor legsColor READ getLegsColor CONSTANT)
    Q_PROPERTY(QColor detailColor READ getDetailColor CONSTANT)
    Q_PROPERTY(bool firstAddOn READ getFirstAddOn CONSTANT)
    Q_PROPERTY(bool secondAddOn READ getSecondAddOn CONSTANT)

public:
    explicit TOutfitQMLInformation(QObject* pParent = nullptr);
    TOutfitQMLInformation(uint16_t Id, uint8_t Head, uint8_t Torso, uint8_t Legs, uint8_t Detail, bool FirstAddOn,
                          bool SecondAddOn, QObject* pParent = nullptr);

    int getId() const { return m_Id; }
    QColor getHeadColor() const;
    QColor getTorsoColor() const;
    QColor getLegsColor() const;
    QColor getDetailColor() const;
    bool getFirstAddOn() const { return m_FirstAddOn; }
    bool getSecondAddOn() const { return m_SecondAddOn; }

private:
    uint16_t m_Id = 0;
    uint8_t m_Head = 0;
    uint8_t m_Torso = 0;
    uint8_t m_Legs = 0;
    uint8_t m_Detail = 0;
    bool m_FirstAddOn = false;
    bool m_SecondAddOn = false;
};

// One row of the character list as the view shows it.
class TCharacterInformationModelData : public QObject
{
    Q_OBJECT

public:
    enum ETournamentParticipantState
    {
        NoTournament = 0,
        NoTicketBought = 1,
        TicketBought = 2,
        TicketBoughtForOtherServertype = 3,
        TournamentActive = 4,
    };
    Q_ENUM(ETournamentParticipantState)

private:
    Q_PROPERTY(QString characterName MEMBER m_CharacterName CONSTANT)
    Q_PROPERTY(QString level MEMBER m_Level CONSTANT)
    Q_PROPERTY(QString vocation MEMBER m_Vocation CONSTANT)
    Q_PROPERTY(QString world MEMBER m_World CONSTANT)
    Q_PROPERTY(QString worldRules MEMBER m_WorldRules CONSTANT)
    Q_PROPERTY(QObject* outfit READ getOutfit CONSTANT)
    Q_PROPERTY(int remainingDailySeconds READ getRemainingDailySeconds CONSTANT)
    Q_PROPERTY(int remainingEntireSeconds READ getRemainingEntireSeconds CONSTANT)
    Q_PROPERTY(ETournamentParticipantState tournamentParticipantState MEMBER m_TournamentParticipantState CONSTANT)
    Q_PROPERTY(
        norva::qmlcomponents::TNorvaEnumsQmlType::EDailyRewardState dailyRewardState READ getDailyRewardState CONSTANT)
    Q_PROPERTY(bool isMainCharacter MEMBER m_IsMainCharacter CONSTANT)
    Q_PROPERTY(bool isPinned MEMBER m_IsPinned CONSTANT)
    Q_PROPERTY(bool isHidden MEMBER m_IsHidden CONSTANT)
    Q_PROPERTY(norva::qmlcomponents::TNorvaEnumsQmlType::ETournamentPlaytimeType tournamentPlaytimeType READ
                   getTournamentPlaytimeType CONSTANT)
    Q_PROPERTY(bool playtimeReductionOnActiveBattleSign MEMBER m_PlaytimeReductionOnActiveBattleSign CONSTANT)

public:
    struct TValues
    {
        QString characterName;
        QString level;
        QString vocation;
        QString world;
        QString worldRules;
        uint16_t outfitId = 0;
        uint8_t headColor = 0;
        uint8_t torsoColor = 0;
        uint8_t legsColor = 0;
        uint8_t detailColor = 0;
        bool firstAddon = false;
        bool secondAddon = false;
        int64_t remainingDailySeconds = 0;
        int64_t remainingEntireSeconds = 0;
        int32_t tournamentPlaytimeType = 0;
        bool playtimeReductionOnActiveBattleSign = false;
        ETournamentParticipantState tournamentParticipantState = NoTournament;
        bool isMainCharacter = false;
        int32_t dailyRewardState = 0;
        bool isPinned = false;
        bool isHidden = false;
    };

    explicit TCharacterInformationModelData(const TValues& Values);

    QString getCharacterName() const { return m_CharacterName; }
    QString getLevel() const { return m_Level; }
    QString getVocation() const { return m_Vocation; }
    QString getWorld() const { return m_World; }
    QString getWorldRules() const { return m_WorldRules; }
    QObject* getOutfit() const;
    const TOutfitQMLInformation& getOutfitInformation() const { return *m_pOutfit; }
    // The low 32 bits of the seconds.
    int getRemainingDailySeconds() const { return static_cast<int>(m_RemainingDailySeconds); }
    int getRemainingEntireSeconds() const { return static_cast<int>(m_RemainingEntireSeconds); }
    ETournamentParticipantState getTournamentParticipantState() const { return m_TournamentParticipantState; }
    norva::qmlcomponents::TNorvaEnumsQmlType::EDailyRewardState getDailyRewardState() const
    {
        return static_cast<norva::qmlcomponents::TNorvaEnumsQmlType::EDailyRewardState>(m_DailyRewardState);
    }
    bool getIsMainCharacter() const { return m_IsMainCharacter; }
    bool getIsPinned() const { return m_IsPinned; }
    bool getIsHidden() const { return m_IsHidden; }
    norva::qmlcomponents::TNorvaEnumsQmlType::ETournamentPlaytimeType getTournamentPlaytimeType() const
    {
        return static_cast<norva::qmlcomponents::TNorvaEnumsQmlType::ETournamentPlaytimeType>(m_TournamentPlaytimeType);
    }
    bool getPlaytimeReductionOnActiveBattleSign() const { return m_PlaytimeReductionOnActiveBattleSign; }

private:
    QString m_CharacterName;
    QString m_Level;
    QString m_Vocation;
    QString m_World;
    QString m_WorldRules;
    TOutfitQMLInformation* m_pOutfit;
    int64_t m_RemainingDailySeconds;
    int64_t m_RemainingEntireSeconds;
    ETournamentParticipantState m_TournamentParticipantState;
    int m_DailyRewardState;
    bool m_IsMainCharacter;
    bool m_IsPinned;
    bool m_IsHidden;
    int m_TournamentPlaytimeType;
    bool m_PlaytimeReductionOnActiveBattleSign;
};

// The list of the account's characters after a successful login: level, vocation, world, world
// rules, outfit, tournament and daily-reward state per character; sorting, searching, pinning and
// hiding; premium features advertised to free accounts. The confirmation of a character becomes
// the login data of the game-server login. The list closes, and the login ends as cancelled,
// after 30 seconds without input.
class TCharacterSelectionController : public norva::contracts::TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString accountPremiumStatus READ getAccountPremiumStatus NOTIFY accountPremiumStatusChanged)
    Q_PROPERTY(QList<QObject*> characterList READ getCharacterList NOTIFY characterListChanged)
    Q_PROPERTY(int lastSelectedIndex READ getLastSelectedIndex NOTIFY characterListChanged)
    Q_PROPERTY(uint sortColumn READ getSortColumn NOTIFY sortingChanged)
    Q_PROPERTY(Qt::SortOrder sortOrder READ getSortOrder NOTIFY sortingChanged)
    Q_PROPERTY(bool showGetPremiumButton READ getShowGetPremiumButton NOTIFY accountPremiumStatusChanged)
    Q_PROPERTY(bool isPremium READ getIsPremium NOTIFY accountPremiumStatusChanged)
    Q_PROPERTY(QList<QObject*> premiumFeaturesModel READ getPremiumFeaturesModel NOTIFY premiumFeaturesChanged)
    Q_PROPERTY(bool showHiddenCharacters READ getShowHiddenCharacters NOTIFY showHiddenCharactersChanged)
    Q_PROPERTY(bool showOutfits READ getShowOutfits NOTIFY showOutfitsChanged)
    Q_PROPERTY(bool clientSettingSmoothFiltering READ getClientSettingSmoothFiltering CONSTANT)

public:
    static constexpr int AutoCloseIntervalMs = 30000;
    static constexpr int ServerSaveCheckIntervalMs = 1000;

    TCharacterSelectionController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent,
                                  std::shared_ptr<config::TClientOptions> pClientOptions);
    ~TCharacterSelectionController() override;

    void createQml() override;

    // Chooses the premium features to advertise, shows the list and starts the 30-second
    // auto-close and the daily reset check.
    virtual void showCharacterList();
    virtual void hideCharacterList();
    virtual QString getAccountPremiumStatus() const;
    virtual QList<QObject*> getCharacterList() const;
    virtual uint getSortColumn() const;
    virtual Qt::SortOrder getSortOrder() const;
    virtual bool getShowGetPremiumButton() const;
    virtual bool getIsPremium() const;
    virtual QList<QObject*> getPremiumFeaturesModel() const;
    virtual bool getShowHiddenCharacters() const;
    virtual bool getShowOutfits() const;
    virtual bool getClientSettingSmoothFiltering() const;
    virtual void setLastSelectedCharacterName(const QString& Name);
    // Confirms the character at once, as if the player had chosen it.
    virtual void selectCharacterDirectly(const authentication::TCharacterData& Character);
    virtual int getLastSelectedIndex() const;
    virtual void clearTutorialFlag(const QString& CharacterName);
    // Status: 0 free, 1 premium with an end date, 2 premium without end date.
    virtual void setAccountPremiumStatus(int Status, uint16_t Days);
    virtual void setLoginData(const authentication::TCharacterList& Characters,
                              const authentication::TWorldList& Worlds,
                              const authentication::TPlaySessionData& PlaySessionData);
    // 0 normal, 1 frozen, 2 suspended.
    virtual void setAccountStatus(int Status);

    const std::vector<authentication::TCharacterLoginData>& getConfirmedCharacters() const
    {
        return m_ConfirmedCharacters;
    }
    const authentication::TCharacterList& getCharacters() const { return m_Characters; }
    bool isAutoCloseTimerActive() const { return m_AutoCloseTimer.isActive(); }
    int getAutoCloseRemainingMs() const { return m_AutoCloseTimer.remainingTime(); }
    bool isServerSaveTimerActive() const { return m_ServerSaveTimer.isActive(); }
    int32_t getLastServerSaveCheck() const { return m_LastServerSaveCheck; }
    // The daily reset check compares against this moment (seconds since 1970).
    void setLastServerSaveCheck(int32_t Seconds) { m_LastServerSaveCheck = Seconds; }

signals:
    void requestCharacterLogin(norva::authentication::TCharacterLoginData LoginData);
    void accountPremiumStatusChanged();
    void characterListChanged();
    void sortingChanged();
    void selectedCharactersChanged();
    void premiumFeaturesChanged();
    void showHiddenCharactersChanged();
    void showOutfitsChanged();
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    void onCancelClicked();
    void onCharacterSelectionConfirmed(QList<int> SelectedCharacters);
    void onGetPremiumClicked();
    void onMorePremiumFeaturesClicked();
    virtual void onControllerFinished();
    void setShowHiddenCharacters(bool Show);
    void setShowOutfits(bool Show);
    void onOptionsChanged();
    void setSortOrder(uint Column, Qt::SortOrder SordOrder);
    void onPinnedChanged(QString CharName, bool IsPinned);
    int getCharacterIndexForSearchString(QString SearchString);

private slots:
    void onAutocloseTimer();
    void onPreventAutoclose();
    void checkServerSave();

private:
    void rebuildCharacterList();
    void rebuildPremiumFeatures();
    void sortCharacterList();
    authentication::TCharacterLoginData makeLoginData(const authentication::TCharacterData& Character);

    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    uint16_t m_RemainingPremiumDays = 0;
    int32_t m_PremiumStatus = 0;
    int32_t m_AccountStatus = 0;
    int32_t m_TournamentTicketPurchaseState = 0;
    int32_t m_TournamentCyclePhase = -1;
    norva::contracts::TPreventAutoCloseEventFilter* m_pAutoCloseFilter;
    std::map<uint8_t, std::shared_ptr<game::TPremiumMessage>> m_PremiumMessages;
    authentication::TCharacterList m_Characters;
    QString m_LastSelectedCharacterName;
    authentication::TWorldList m_Worlds;
    QList<QObject*> m_CharacterList;
    QList<QObject*> m_PremiumFeatures;
    QCollator m_Collator;
    QTimer m_AutoCloseTimer;
    std::vector<authentication::TCharacterLoginData> m_ConfirmedCharacters;
    ::shared::TQtConnectionManager m_Connections;
    QTimer m_ServerSaveTimer;
    int32_t m_LastServerSaveCheck;
};

} // namespace norva::authentication
