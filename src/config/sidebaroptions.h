#pragma once

#include "config/battlelistid.h"
#include "config/battlelistwidgetoptions.h"
#include "config/bestiarytrackerwidgetoptions.h"
#include "config/depotsearchwidgetoptions.h"
#include "config/icharacterconfigurationbase.h"
#include "config/npctradeoptions.h"
#include "config/sidebarpanelsoptions.h"
#include "config/sidebarwidgetsmanageroptions.h"
#include "config/skillswidgetoptions.h"
#include "config/spelllistwidgetoptions.h"
#include "config/tournamentleaderboardwidgetoptions.h"
#include "config/vipwidgetoptions.h"
#include "config/widgetoptions.h"

#include <map>
#include <memory>
#include <vector>

namespace norva::input
{
class IGameAction;
}

namespace norva::config
{

// How the player arranged the sidebars and set up each sidebar widget. The sidebar managers and
// widget controllers read their options here, follow the change signals and write back through
// the setters. A setter that gets an equal value does nothing; a real change emits the member's
// signal and then configurationChangedFromUserInput.
class TSidebarOptions : public ICharacterConfigurationBase
{
    Q_OBJECT

public:
    using TBattleListsOptions = std::map<norva::gamewindow::TBattleListID, TBattleListWidgetOptions>;
    using TContainersOptions = std::map<quint8, TWidgetOptions>;

    // The defaults, with the party view under 253 and the primary battle list under 254.
    TSidebarOptions();

    QString getJsonKey() const override;
    QJsonObject toJson() const override;
    // Reads each present section over its reading defaults, then completes the load: battle-list
    // normalisation, the loaded tactics published as a game action, and every change signal but the
    // damage-input analyser's.
    void fromJson(const QJsonObject& Object) override;

    virtual const std::vector<qint32>& getPanelsOrder() const;
    virtual void setPanelsOrder(const std::vector<qint32>& PanelsOrder);
    virtual const TSidebarPanelsOptions& getSidebarPanelsOptions() const;
    // Stores nothing when only the secure mode or the PvP mode differ, as the file keeps neither.
    virtual void setSidebarPanelsOptions(const TSidebarPanelsOptions& Options);
    virtual const TSidebarWidgetsManagerOptions& getSidebarWidgetsManagerOptions() const;
    virtual void setSidebarWidgetsManagerOptions(const TSidebarWidgetsManagerOptions& Options);
    virtual const TWidgetOptions& getPreyWidgetOptions() const;
    virtual void setPreyWidgetOptions(const TWidgetOptions& Options);
    virtual const TBattleListsOptions& getBattleListsOptions() const;
    // The first list in id order marked primary; std::runtime_error "there are no options for the
    // primary battle list" when a caller removed it.
    virtual TBattleListWidgetOptions getPrimaryBattleListOptions() const;
    virtual void setBattleListsOptions(const TBattleListsOptions& Options);
    // Creates or overwrites the entry without comparing.
    virtual void setBattleListOptions(const norva::gamewindow::TBattleListID& BattleListID,
                                      const TBattleListWidgetOptions& Options);
    virtual void removeBattleListOptions(const norva::gamewindow::TBattleListID& BattleListID);
    // Moves the primary list's options to another id.
    virtual void setPrimaryBattleListId(const norva::gamewindow::TBattleListID& BattleListID);
    // Moves the party view's options (or new ones) to another id; a primary list found there moves
    // to 254, or to the highest free id below it when the party view goes to 254 itself.
    virtual void setPartyViewBattleListId(const norva::gamewindow::TBattleListID& BattleListID);
    virtual const TSkillsWidgetOptions& getSkillsWidgetOptions() const;
    virtual void setSkillsWidgetOptions(const TSkillsWidgetOptions& Options);
    virtual const TSpellListWidgetOptions& getSpellListWidgetOptions() const;
    virtual void setSpellListWidgetOptions(const TSpellListWidgetOptions& Options);
    virtual const TVipWidgetOptions& getVipWidgetOptions() const;
    virtual void setVipWidgetOptions(const TVipWidgetOptions& Options);
    virtual const TWidgetOptions& getHuntingSessionAnalyserWidgetOptions() const;
    virtual void setHuntingSessionAnalyserWidgetOptions(const TWidgetOptions& Options);
    virtual const TWidgetOptions& getImpactAnalyserWidgetOptions() const;
    virtual void setImpactAnalyserWidgetOptions(const TWidgetOptions& Options);
    virtual const TWidgetOptions& getDamageInputAnalyserWidgetOptions() const;
    virtual void setDamageInputAnalyserWidgetOptions(const TWidgetOptions& Options);
    virtual const TWidgetOptions& getLootAnalyserWidgetOptions() const;
    virtual void setLootAnalyserWidgetOptions(const TWidgetOptions& Options);
    virtual const TWidgetOptions& getWasteAnalyserWidgetOptions() const;
    virtual void setWasteAnalyserWidgetOptions(const TWidgetOptions& Options);
    virtual const TWidgetOptions& getLootTrackerWidgetOptions() const;
    virtual void setLootTrackerWidgetOptions(const TWidgetOptions& Options);
    virtual const TWidgetOptions& getProgressAnalyserWidgetOptions() const;
    virtual void setProgressAnalyserWidgetOptions(const TWidgetOptions& Options);
    virtual const TWidgetOptions& getQuestTrackerWidgetOptions() const;
    virtual void setQuestTrackerWidgetOptions(const TWidgetOptions& Options);
    virtual const TBestiaryTrackerWidgetOptions& getBestiaryTrackerWidgetOptions() const;
    virtual void setBestiaryTrackerWidgetOptions(const TBestiaryTrackerWidgetOptions& Options);
    virtual const TNpcTradeOptions& getNpcTradeOptions() const;
    virtual void setNpcTradeOptions(const TNpcTradeOptions& Options);
    virtual const TContainersOptions& getOptionsForAllContainers() const;
    virtual void setOptionsForAllContainers(const TContainersOptions& Options);
    virtual const TWidgetOptions& getUnjustifiedPointsWidgetOptions() const;
    virtual void setUnjustifiedPointsWidgetOptions(const TWidgetOptions& Options);
    virtual const TWidgetOptions& getAnalyticsSelectorWidgetOptions() const;
    virtual void setAnalyticsSelectorWidgetOptions(const TWidgetOptions& Options);
    virtual const TTournamentLeaderboardWidgetOptions& getTournamentLeaderboardWidgetOptions() const;
    virtual void setTournamentLeaderboardWidgetOptions(const TTournamentLeaderboardWidgetOptions& Options);
    virtual const TDepotSearchWidgetOptions& getDepotSearchWidgetOptions() const;
    virtual void setDepotSearchWidgetOptions(const TDepotSearchWidgetOptions& Options);
    virtual const TWidgetOptions& getPartyHuntAnalyserOptions() const;
    virtual void setPartyHuntAnalyserOptions(const TWidgetOptions& Options);

signals:
    void sidebarPanelsManagerOptionsChanged();
    void sidebarPanelsOptionsChanged();
    void sidebarWidgetsManagerOptionsChanged();
    void preyWidgetOptionsChanged();
    void battleListWidgetOptionsChanged(norva::gamewindow::TBattleListID BattleListID);
    void skillsWidgetOptionsChanged();
    void spellListWidgetOptionsChanged();
    void vipWidgetOptionsChanged();
    void huntingSessionAnalyserWidgetOptionsChanged();
    void impactAnalyserWidgetOptionsChanged();
    void damageInputAnalyserWidgetOptionsChanged();
    void lootAnalyserWidgetOptionsChanged();
    void wasteAnalyserWidgetOptionsChanged();
    void lootTrackerWidgetOptionsChanged();
    void progressAnalyserWidgetOptionsChanged();
    void questTrackerWidgetOptionsChanged();
    void bestiaryTrackerWidgetOptionsChanged();
    void npcTradeOptionsChanged();
    void optionsForAllContainersChanged();
    void unjustifiedPointsWidgetOptionsChanged();
    void analyticsSelectorWidgetOptionsChanged();
    void tournamentLeaderboardWidgetOptionsChanged();
    void depotSearchWidgetOptionsChanged();
    void partyHuntAnalyserhWidgetOptionsChanged();
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

private:
    template <typename T>
    void setMember(T& Member, const T& Value, void (TSidebarOptions::*Signal)());
    // Exactly one party view and one primary list, without signals.
    void normaliseBattleLists();
    void emitSignalsAfterLoad();

    std::vector<qint32> m_PanelsOrder;
    TSidebarPanelsOptions m_SidebarPanelsOptions;
    TSidebarWidgetsManagerOptions m_SidebarWidgetsManagerOptions;
    TWidgetOptions m_PreyWidgetOptions;
    TBattleListsOptions m_BattleListsOptions;
    TSkillsWidgetOptions m_SkillsWidgetOptions;
    TSpellListWidgetOptions m_SpellListWidgetOptions;
    TVipWidgetOptions m_VipWidgetOptions;
    TWidgetOptions m_HuntingSessionAnalyserWidgetOptions;
    TWidgetOptions m_ImpactAnalyserWidgetOptions;
    TWidgetOptions m_DamageInputAnalyserWidgetOptions;
    TWidgetOptions m_LootAnalyserWidgetOptions;
    TWidgetOptions m_WasteAnalyserWidgetOptions;
    TWidgetOptions m_LootTrackerWidgetOptions;
    TWidgetOptions m_ProgressAnalyserWidgetOptions;
    TWidgetOptions m_QuestTrackerWidgetOptions;
    TBestiaryTrackerWidgetOptions m_BestiaryTrackerWidgetOptions;
    TNpcTradeOptions m_NpcTradeOptions;
    TContainersOptions m_OptionsForAllContainers;
    TWidgetOptions m_UnjustifiedPointsWidgetOptions;
    TWidgetOptions m_AnalyticsSelectorWidgetOptions;
    TTournamentLeaderboardWidgetOptions m_TournamentLeaderboardWidgetOptions;
    TDepotSearchWidgetOptions m_DepotSearchWidgetOptions;
    TWidgetOptions m_PartyHuntAnalyserOptions;
};

} // namespace norva::config
