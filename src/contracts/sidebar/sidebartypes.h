#pragma once

#include <QMetaType>
#include <QtGlobal>

namespace norva::contracts
{

// Names a sidebar column: right columns 0, 1, ... from the outer edge towards the map, left
// columns 100, 101, ... likewise. 255 names no column in particular.
using TSidebarID = quint8;

inline constexpr TSidebarID NoSidebarId = 255;
inline constexpr TSidebarID FirstLeftSidebarId = 100;

enum class ESidebarSide
{
    RIGHT_SIDE = 0,
    LEFT_SIDE = 1,
};

// The movable sidebar widgets. The character's sidebar options store the open ones under the
// names of config::WidgetTypeNames; 7 and 9 are not used.
enum EWidgetType : int
{
    SKILLS_WIDGET = 0,
    BATTLE_LIST_WIDGET = 1,
    PARTY_LIST_WIDGET = 2,
    VIP_WIDGET = 3,
    UNJUSTIFIED_POINTS_WIDGET = 4,
    PREY_WIDGET = 5,
    SPELL_LIST_WIDGET = 6,
    CONTAINER_WIDGET = 8,
    QUEST_TRACKER_WIDGET = 10,
    BESTIARY_TRACKER_WIDGET = 11,
    LOOT_TRACKER_WIDGET = 12,
    PROGRESS_ANALYSER_WIDGET = 13,
    LOOT_ANALYSER_WIDGET = 14,
    WASTE_ANALYSER_WIDGET = 15,
    IMPACT_ANALYSER_WIDGET = 16,
    DAMAGE_INPUT_ANALYSER_WIDGET = 17,
    HUNTING_SESSION_ANALYSER_WIDGET = 18,
    ANALYTICS_SELECTOR_WIDGET = 19,
    TOURNAMENT_LEADERBOARD_WIDGET = 20,
    PARTY_HUNT_ANALYSER_WIDGET = 21,
};

// Registers the sidebar's value types for queued connections and signal spies. Idempotent.
void registerSidebarMetaTypes();

} // namespace norva::contracts

Q_DECLARE_METATYPE(norva::contracts::EWidgetType)
