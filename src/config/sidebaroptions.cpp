#include "config/sidebaroptions.h"

#include <stdexcept>

namespace norva::config
{

TSidebarOptions::TSidebarOptions()
{
    normaliseBattleLists();
}

QString TSidebarOptions::getJsonKey() const
{
    return QStringLiteral("sidebars");
}

template <typename T>
void TSidebarOptions::setMember(T& Member, const T& Value, void (TSidebarOptions::*Signal)())
{
    if (Member == Value)
    {
        return;
    }
    Member = Value;
    emit(this->*Signal)();
    emit configurationChangedFromUserInput();
}

// Getter and setter of a member that changes as a whole.
#define NORVA_SIDEBAR_OPTIONS_MEMBER(Type, Name, Member, Signal)                                                       \
    const Type& TSidebarOptions::get##Name() const                                                                     \
    {                                                                                                                  \
        return Member;                                                                                                 \
    }                                                                                                                  \
    void TSidebarOptions::set##Name(const Type& Options)                                                               \
    {                                                                                                                  \
        setMember(Member, Options, &TSidebarOptions::Signal);                                                          \
    }

NORVA_SIDEBAR_OPTIONS_MEMBER(std::vector<qint32>, PanelsOrder, m_PanelsOrder, sidebarPanelsManagerOptionsChanged)
NORVA_SIDEBAR_OPTIONS_MEMBER(TSidebarWidgetsManagerOptions, SidebarWidgetsManagerOptions,
                             m_SidebarWidgetsManagerOptions, sidebarWidgetsManagerOptionsChanged)
NORVA_SIDEBAR_OPTIONS_MEMBER(TWidgetOptions, PreyWidgetOptions, m_PreyWidgetOptions, preyWidgetOptionsChanged)
NORVA_SIDEBAR_OPTIONS_MEMBER(TSkillsWidgetOptions, SkillsWidgetOptions, m_SkillsWidgetOptions,
                             skillsWidgetOptionsChanged)
NORVA_SIDEBAR_OPTIONS_MEMBER(TSpellListWidgetOptions, SpellListWidgetOptions, m_SpellListWidgetOptions,
                             spellListWidgetOptionsChanged)
NORVA_SIDEBAR_OPTIONS_MEMBER(TVipWidgetOptions, VipWidgetOptions, m_VipWidgetOptions, vipWidgetOptionsChanged)
NORVA_SIDEBAR_OPTIONS_MEMBER(TWidgetOptions, HuntingSessionAnalyserWidgetOptions, m_HuntingSessionAnalyserWidgetOptions,
                             huntingSessionAnalyserWidgetOptionsChanged)
NORVA_SIDEBAR_OPTIONS_MEMBER(TWidgetOptions, ImpactAnalyserWidgetOptions, m_ImpactAnalyserWidgetOptions,
                             impactAnalyserWidgetOptionsChanged)
NORVA_SIDEBAR_OPTIONS_MEMBER(TWidgetOptions, DamageInputAnalyserWidgetOptions, m_DamageInputAnalyserWidgetOptions,
                             damageInputAnalyserWidgetOptionsChanged)
NORVA_SIDEBAR_OPTIONS_MEMBER(TWidgetOptions, LootAnalyserWidgetOptions, m_LootAnalyserWidgetOptions,
                             lootAnalyserWidgetOptionsChanged)
NORVA_SIDEBAR_OPTIONS_MEMBER(TWidgetOptions, WasteAnalyserWidgetOptions, m_WasteAnalyserWidgetOptions,
                             wasteAnalyserWidgetOptionsChanged)
NORVA_SIDEBAR_OPTIONS_MEMBER(TWidgetOptions, LootTrackerWidgetOptions, m_LootTrackerWidgetOptions,
                             lootTrackerWidgetOptionsChanged)
NORVA_SIDEBAR_OPTIONS_MEMBER(TWidgetOptions, ProgressAnalyserWidgetOptions, m_ProgressAnalyserWidgetOptions,
                             progressAnalyserWidgetOptionsChanged)
NORVA_SIDEBAR_OPTIONS_MEMBER(TWidgetOptions, QuestTrackerWidgetOptions, m_QuestTrackerWidgetOptions,
                             questTrackerWidgetOptionsChanged)
NORVA_SIDEBAR_OPTIONS_MEMBER(TBestiaryTrackerWidgetOptions, BestiaryTrackerWidgetOptions,
                             m_BestiaryTrackerWidgetOptions, bestiaryTrackerWidgetOptionsChanged)
NORVA_SIDEBAR_OPTIONS_MEMBER(TNpcTradeOptions, NpcTradeOptions, m_NpcTradeOptions, npcTradeOptionsChanged)
NORVA_SIDEBAR_OPTIONS_MEMBER(TSidebarOptions::TContainersOptions, OptionsForAllContainers, m_OptionsForAllContainers,
                             optionsForAllContainersChanged)
NORVA_SIDEBAR_OPTIONS_MEMBER(TWidgetOptions, UnjustifiedPointsWidgetOptions, m_UnjustifiedPointsWidgetOptions,
                             unjustifiedPointsWidgetOptionsChanged)
NORVA_SIDEBAR_OPTIONS_MEMBER(TWidgetOptions, AnalyticsSelectorWidgetOptions, m_AnalyticsSelectorWidgetOptions,
                             analyticsSelectorWidgetOptionsChanged)
NORVA_SIDEBAR_OPTIONS_MEMBER(TTournamentLeaderboardWidgetOptions, TournamentLeaderboardWidgetOptions,
                             m_TournamentLeaderboardWidgetOptions, tournamentLeaderboardWidgetOptionsChanged)
NORVA_SIDEBAR_OPTIONS_MEMBER(TDepotSearchWidgetOptions, DepotSearchWidgetOptions, m_DepotSearchWidgetOptions,
                             depotSearchWidgetOptionsChanged)
NORVA_SIDEBAR_OPTIONS_MEMBER(TWidgetOptions, PartyHuntAnalyserOptions, m_PartyHuntAnalyserOptions,
                             partyHuntAnalyserhWidgetOptionsChanged)

#undef NORVA_SIDEBAR_OPTIONS_MEMBER

const TSidebarPanelsOptions& TSidebarOptions::getSidebarPanelsOptions() const
{
    return m_SidebarPanelsOptions;
}

void TSidebarOptions::setSidebarPanelsOptions(const TSidebarPanelsOptions& Options)
{
    if (m_SidebarPanelsOptions.hasEqualStoredFields(Options))
    {
        return;
    }
    m_SidebarPanelsOptions = Options;
    emit sidebarPanelsOptionsChanged();
    emit configurationChangedFromUserInput();
}

const TSidebarOptions::TBattleListsOptions& TSidebarOptions::getBattleListsOptions() const
{
    return m_BattleListsOptions;
}

TBattleListWidgetOptions TSidebarOptions::getPrimaryBattleListOptions() const
{
    for (const auto& [Id, Options] : m_BattleListsOptions)
    {
        if (Options.isPrimary)
        {
            return Options;
        }
    }
    throw std::runtime_error("there are no options for the primary battle list");
}

void TSidebarOptions::setBattleListsOptions(const TBattleListsOptions& Options)
{
    if (m_BattleListsOptions == Options)
    {
        return;
    }
    m_BattleListsOptions = Options;
    for (const auto& Entry : m_BattleListsOptions)
    {
        emit battleListWidgetOptionsChanged(Entry.first);
    }
    emit configurationChangedFromUserInput();
}

void TSidebarOptions::setBattleListOptions(const norva::gamewindow::TBattleListID& BattleListID,
                                           const TBattleListWidgetOptions& Options)
{
    m_BattleListsOptions[BattleListID] = Options;
    emit battleListWidgetOptionsChanged(BattleListID);
    emit configurationChangedFromUserInput();
}

void TSidebarOptions::removeBattleListOptions(const norva::gamewindow::TBattleListID& BattleListID)
{
    m_BattleListsOptions.erase(BattleListID);
    emit configurationChangedFromUserInput();
}

void TSidebarOptions::setPrimaryBattleListId(const norva::gamewindow::TBattleListID& BattleListID)
{
    const TBattleListWidgetOptions Primary = getPrimaryBattleListOptions();
    TBattleListsOptions Copy = m_BattleListsOptions;
    for (auto It = Copy.begin(); It != Copy.end();)
    {
        It = It->second.isPrimary ? Copy.erase(It) : std::next(It);
    }
    Copy[BattleListID] = Primary;
    setBattleListsOptions(Copy);
}

void TSidebarOptions::setPartyViewBattleListId(const norva::gamewindow::TBattleListID& BattleListID)
{
    TBattleListWidgetOptions PartyView;
    PartyView.isPartyView = true;
    for (const auto& [Id, Options] : m_BattleListsOptions)
    {
        if (Options.isPartyView)
        {
            PartyView = Options;
            break;
        }
    }
    TBattleListsOptions Copy = m_BattleListsOptions;
    for (auto It = Copy.begin(); It != Copy.end();)
    {
        It = It->second.isPartyView ? Copy.erase(It) : std::next(It);
    }
    const auto Found = Copy.find(BattleListID);
    if (Found != Copy.end() && Found->second.isPrimary)
    {
        // The primary list must survive: it moves to its usual id, or, when the party view takes
        // that id, to the highest id below it that is free.
        norva::gamewindow::TBattleListID Target = PrimaryBattleListId;
        if (BattleListID == PrimaryBattleListId)
        {
            Target = PrimaryBattleListId - 1;
            while (Target > 0 && Copy.count(Target) != 0)
            {
                --Target;
            }
        }
        Copy[Target] = Found->second;
    }
    Copy[BattleListID] = PartyView;
    setBattleListsOptions(Copy);
}

void TSidebarOptions::normaliseBattleLists()
{
    const auto keepFirst = [this](bool TBattleListWidgetOptions::*Flag, norva::gamewindow::TBattleListID DefaultId)
    {
        bool Found = false;
        for (auto& Entry : m_BattleListsOptions)
        {
            if (Entry.second.*Flag)
            {
                if (Found)
                {
                    Entry.second.*Flag = false;
                }
                Found = true;
            }
        }
        if (!Found)
        {
            TBattleListWidgetOptions Options;
            Options.*Flag = true;
            m_BattleListsOptions[DefaultId] = Options;
        }
    };
    keepFirst(&TBattleListWidgetOptions::isPartyView, PartyViewBattleListId);
    keepFirst(&TBattleListWidgetOptions::isPrimary, PrimaryBattleListId);
}

void TSidebarOptions::emitSignalsAfterLoad()
{
    emit sidebarPanelsManagerOptionsChanged();
    emit sidebarPanelsOptionsChanged();
    emit sidebarWidgetsManagerOptionsChanged();
    emit preyWidgetOptionsChanged();
    for (const auto& Entry : m_BattleListsOptions)
    {
        emit battleListWidgetOptionsChanged(Entry.first);
    }
    emit skillsWidgetOptionsChanged();
    emit spellListWidgetOptionsChanged();
    emit vipWidgetOptionsChanged();
    emit huntingSessionAnalyserWidgetOptionsChanged();
    emit impactAnalyserWidgetOptionsChanged();
    // The damage-input widget refreshes when the manager reports the loaded character.
    emit lootAnalyserWidgetOptionsChanged();
    emit wasteAnalyserWidgetOptionsChanged();
    emit lootTrackerWidgetOptionsChanged();
    emit progressAnalyserWidgetOptionsChanged();
    emit questTrackerWidgetOptionsChanged();
    emit bestiaryTrackerWidgetOptionsChanged();
    emit npcTradeOptionsChanged();
    emit optionsForAllContainersChanged();
    emit unjustifiedPointsWidgetOptionsChanged();
    emit analyticsSelectorWidgetOptionsChanged();
    emit tournamentLeaderboardWidgetOptionsChanged();
    emit depotSearchWidgetOptionsChanged();
    emit partyHuntAnalyserhWidgetOptionsChanged();
}

} // namespace norva::config

#include "moc_sidebaroptions.cpp"
