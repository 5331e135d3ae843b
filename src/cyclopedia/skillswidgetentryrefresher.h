#pragma once

#include "cyclopedia/experienceperhourprovider.h"
#include "game/player/playerdatarecords.h"
#include "shared/experiencetrackers.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace norva::game
{
class IPlayerDataProvider;
class TSkillsWidgetEntryData;
} // namespace norva::game

namespace norva::cyclopedia
{

// What a row refresh reads, owned by the rows' owner.
struct TSkillsWidgetEntryRefreshContext
{
    std::shared_ptr<const norva::game::IPlayerDataProvider> pPlayerData;
    std::shared_ptr<const IExperiencePerHourProvider> pExperiencePerHour;
    // Whether the player has premium; absent counts as no premium.
    std::function<bool()> hasPremium;
    std::shared_ptr<norva::shared::IExperienceGainChangeTracker> pExperienceGainChangeTracker;
    // Skill tooltips with the remaining percentage to two decimals.
    bool twoDecimalSkillPercentages = false;
};

// Fills one row of the skills lists (value text and colour, progress bar, tooltip, icon and
// visibility) from the player's data by the row's kind. Does nothing without player data, an
// experience-per-hour provider or a change tracker, and for kinds it does not know.
void refreshSkillsWidgetEntry(const TSkillsWidgetEntryRefreshContext& Context,
                              norva::game::TSkillsWidgetEntryData& Entry);

// The experience row's value text, progress (0 to 1) and tooltip.
struct TExperienceEntryTexts
{
    QString valueString;
    double progressBarValue = 0.0;
    QString tooltip;
};
TExperienceEntryTexts experienceEntryTexts(const norva::game::IPlayerDataProvider& Player,
                                           const IExperiencePerHourProvider& ExperiencePerHour);

// "c = b", the part above the loyalty-adjusted base and the loyalty bonus of a value with the
// unit after each number; empty when Current equals Base.
QString skillValueBreakdown(int64_t Current, int64_t Base, int64_t LoyaltyBase, const QString& Unit);

// The icon of a skill kind in the "skills-icons" strip; empty for other kinds.
QString skillsIconSource(int Kind);

// The player's skill of the kind, empty while the server has not sent it.
std::optional<norva::game::TSkillValue> findSkill(const norva::game::IPlayerDataProvider& Player, int Kind);

// The experience a character has at Level.
int64_t experienceForLevel(int64_t Level);

} // namespace norva::cyclopedia
