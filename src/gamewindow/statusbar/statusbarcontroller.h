#pragma once

#include "game/sessioninterface/sessionparts.h"
#include "shared/qtconnectionmanager.h"

#include <QList>
#include <QObject>
#include <QQmlContext> // declares QList<QObject*> a metatype, before moc's code for this class uses it
#include <QString>

#include <memory>

namespace norva::config
{
class TClientOptions;
}
namespace norva::game
{
class IGameSession;
class TSkillsWidgetEntryData;
class TStatusbarStorage;
} // namespace norva::game
namespace norva::cyclopedia
{
class IExperiencePerHourProvider;
class TProgressStorage;
}
namespace norva::input
{
class IGameAction;
}

namespace norva::gamewindow
{

class TPlayerInventoryAndStatusController;

// The strip along one edge of the game window with the player's hit points, mana and mana shield,
// the player-state icons and the skills the player chose. Where it stands, how it looks and which
// skills it shows are the character's status-bar settings; its context menu changes them. The
// game client hands it every new game session, or none. GUI thread only.
class TStatusBarController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(DialogAnchor dialogAnchor READ getDialogAnchor NOTIFY dialogAnchorChanged)
    Q_PROPERTY(DialogStyle dialogStyle READ getDialogStyle NOTIFY dialogStyleChanged)
    Q_PROPERTY(int maxHitpoints READ getMaxHitpoints NOTIFY hitpiontManaValuesChanged)
    Q_PROPERTY(int currentHitpoints READ getCurrentHitpoints NOTIFY hitpiontManaValuesChanged)
    Q_PROPERTY(float hitpointsPercent READ getHitpointsPercent NOTIFY hitpiontManaValuesChanged)
    Q_PROPERTY(int maxMana READ getMaxMana NOTIFY hitpiontManaValuesChanged)
    Q_PROPERTY(int currentMana READ getCurrentMana NOTIFY hitpiontManaValuesChanged)
    Q_PROPERTY(float manaPercent READ getManaPercent NOTIFY hitpiontManaValuesChanged)
    Q_PROPERTY(int manaShield READ getManaShield NOTIFY hitpiontManaValuesChanged)
    Q_PROPERTY(int maxManaShield READ getMaxManaShield NOTIFY hitpiontManaValuesChanged)
    Q_PROPERTY(float manaShieldPercent READ getManaShieldPercent NOTIFY hitpiontManaValuesChanged)
    Q_PROPERTY(bool showManaShield READ isShowManaShield NOTIFY showManaShieldChanged)
    Q_PROPERTY(QList<QObject*> playerStates READ getPlayerStates NOTIFY playerStatesChanged)
    Q_PROPERTY(QObject* xpSkill READ getXpSkill NOTIFY skillsChanged)
    Q_PROPERTY(QList<QObject*> skillList READ getSkillList NOTIFY skillsChanged)
    Q_PROPERTY(QObject* remainingSkill READ getRemainingSkill NOTIFY skillsChanged)

public:
    enum DialogAnchor
    {
        Invalid = 0,
        Top = 1,
        Bottom = 2,
        Left = 3,
        Right = 4,
    };
    Q_ENUM(DialogAnchor)
    enum DialogStyle
    {
        Default = 0,
        Compact = 1,
        Large = 2,
        Parallel = 3,
    };
    Q_ENUM(DialogStyle)

    explicit TStatusBarController(std::shared_ptr<norva::config::TClientOptions> pClientOptions);
    ~TStatusBarController() override;

    // Drops every connection to the previous session, then follows the new one (null for none).
    void setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession);

    DialogAnchor getDialogAnchor() const { return m_DialogAnchor; }
    DialogStyle getDialogStyle() const { return m_DialogStyle; }
    int getMaxHitpoints() const;
    int getCurrentHitpoints() const;
    float getHitpointsPercent() const;
    int getMaxMana() const;
    int getCurrentMana() const;
    float getManaPercent() const;
    int getManaShield() const;
    int getMaxManaShield() const;
    float getManaShieldPercent() const;
    bool isShowManaShield() const { return m_ShowManaShield; }
    QList<QObject*> getPlayerStates() const;
    QObject* getXpSkill() const;
    const QList<QObject*>& getSkillList() const { return m_SkillList; }
    QObject* getRemainingSkill() const;

    // While a session runs: the positions and styles other than the current ones, the nine skills
    // and the status bar's and status panel's switches, at the pointer.
    Q_INVOKABLE void requestContextMenu();
    // Opens the store on the experience boosts.
    Q_INVOKABLE void onClickedOpenStoreXPBoost();

signals:
    void dialogAnchorChanged();
    void dialogStyleChanged();
    void playerStatesChanged();
    void onRestingAreaChanged(bool InRestingArea, bool HasBonus, QString BonusText);
    void hitpiontManaValuesChanged();
    void showManaShieldChanged();
    void skillsChanged();
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

private slots:
    void onPlayerDataChanged();
    void onStatusbarConfigurationChanged();

private:
    std::shared_ptr<norva::game::TStatusbarStorage> statusbarStorage() const;
    // From the storage's position and style; a position that is off and the client option
    // "statusBarEnabled" move the bar to the top when MayEnable is set.
    void publishAnchorAndStyle(bool MayEnable);
    void rebuildSkills();
    void refreshSkillValues();
    void refreshExperienceEntry();
    void refreshSkillEntry(norva::game::TSkillsWidgetEntryData& Entry) const;
    // Writes one change of the status-bar settings and announces it, while a session runs.
    template <typename TChange>
    void changeStorage(TChange Change);

    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    using TSessionParts = norva::game::TSessionParts<norva::cyclopedia::TProgressStorage>;
    TSessionParts m_SessionParts;
    std::shared_ptr<norva::config::TClientOptions> m_pClientOptions;
    DialogAnchor m_DialogAnchor = Invalid;
    DialogStyle m_DialogStyle = Default;
    TPlayerInventoryAndStatusController* m_pInventoryAndStatus = nullptr;
    std::unique_ptr<norva::game::TSkillsWidgetEntryData> m_pExperienceEntry;
    norva::game::TSkillsWidgetEntryData* m_pRemainingSkill = nullptr;
    QList<QObject*> m_SkillList;
    ::shared::TQtConnectionManager m_SessionConnections;
    bool m_RemainingSkillShown = false;
    bool m_ShowManaShield = false;
    // The experience rate of the experience entry's tooltip.
    std::shared_ptr<const norva::cyclopedia::IExperiencePerHourProvider> m_pExperiencePerHour;
};

} // namespace norva::gamewindow
