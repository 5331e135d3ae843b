#include "cyclopedia/skillswidgetentryrefresher.h"

#include "config/sharedconstants.h"
#include "contracts/formatting/amountformatters.h"
#include "cyclopedia/combatplayerstatisticsprovider.h"
#include "game/player/iplayerdataprovider.h"
#include "game/player/skillswidgetentrydata.h"
#include "shared/imageproviders.h"
#include "shared/timeformatting.h"

#include <QColor>
#include <QLocale>

#include <cmath>
#include <map>
#include <stdexcept>

using norva::contracts::formatNumberWithThousandSeparators;

namespace norva::cyclopedia
{

namespace
{

using Entry = norva::game::TSkillsWidgetEntryData;

QString number(int64_t Value)
{
    return QLocale(QLocale::English, QLocale::AnyCountry).toString(static_cast<qlonglong>(Value));
}

QString twoDecimals(double Value)
{
    return QLocale(QLocale::English, QLocale::AnyCountry).toString(Value, 'f', 2);
}

int64_t halfUp(double Value)
{
    return static_cast<int64_t>(Value + 0.5);
}

template <typename T>
Entry::EValueColorType valueColor(T Current, T Base)
{
    if (Current > Base)
    {
        return Entry::MODIFIER_POSITIVE;
    }
    if (Current < Base)
    {
        return Current == 0 ? Entry::MODIFIER_ZERO : Entry::MODIFIER_NEGATIVE;
    }
    return Entry::DEFAULT;
}

// "c u = b u", the part above the loyalty-adjusted base and the loyalty bonus; empty when the
// current value is the base value.
QString valueBreakdown(int64_t Current, int64_t Base, int64_t LoyaltyBase, const QString& Unit)
{
    if (Current == Base)
    {
        return QString();
    }
    QString Text = number(Current) + Unit + QStringLiteral(" = ") + number(Base) + Unit;
    if (Current != LoyaltyBase)
    {
        Text +=
            (Current > LoyaltyBase ? QStringLiteral(" +") : QStringLiteral(" ")) + number(Current - LoyaltyBase) + Unit;
    }
    if (LoyaltyBase != Base)
    {
        Text += qtTrId("loyalty_bonus")
                    .arg(LoyaltyBase > Base ? QStringLiteral("+") : QString())
                    .arg(number(LoyaltyBase - Base))
                    .arg(Unit);
    }
    return Text;
}

QString experienceGainTooltip(const TSkillsWidgetEntryRefreshContext& Context, int64_t Rate)
{
    const auto& Player = *Context.pPlayerData;
    const norva::game::TExperienceGain& Gain = Player.getExperienceGain();
    QString Tooltip = qtTrId("xp_gain_default_tooltip").arg(number(Rate)).arg(number(halfUp(Gain.baseGainRate * 100)));
    const double Tournament = Gain.tournamentFactor;
    if (Tournament != 0)
    {
        const auto Percent = static_cast<int64_t>(Tournament * 100 + (Tournament < 0 ? -0.5 : 0.5));
        Tooltip += qtTrId("xp_gain_tournament_tooltip")
                       .arg(Tournament > 0 ? QStringLiteral("+") : QString())
                       .arg(number(Percent));
    }
    if (Gain.lowLevelBonus > 0)
    {
        Tooltip += qtTrId("xp_gain_lowlevel_tooltip").arg(number(halfUp(Gain.lowLevelBonus * 100)));
    }
    const int64_t BoostSeconds = Player.getStoreXpBoostTime();
    if (BoostSeconds > 0)
    {
        if (Gain.storeBoost == 0)
        {
            Tooltip += qtTrId("xp_gain_storeboost_paused_tooltip").arg(number(halfUp(Gain.storeBoost * 100)));
        }
        else
        {
            Tooltip += qtTrId("xp_gain_storeboost_running_tooltip")
                           .arg(number(halfUp(Gain.storeBoost * 100)))
                           .arg(::shared::formatMinutesAsClock(static_cast<qint32>((BoostSeconds + 59) / 60)));
        }
    }
    if (Gain.staminaFactor > 1)
    {
        const bool Premium = Context.hasPremium && Context.hasPremium();
        const int64_t Stamina = Premium ? static_cast<int64_t>(Player.getStamina()) : 0;
        Tooltip += qtTrId("xp_gain_hunting_bonus_tooltip")
                       .arg(QString::number(Gain.staminaFactor, 'g', 2))
                       .arg(::shared::formatMinutesAsClock(static_cast<qint32>(Stamina - 2340)));
    }
    else if (Gain.staminaFactor < 1)
    {
        Tooltip += qtTrId("xp_gain_hunting_malus_tooltip").arg(QString::number(Gain.staminaFactor, 'g', 2));
    }
    return Tooltip;
}

void refreshSkill(const TSkillsWidgetEntryRefreshContext& Context, Entry& Row, int Kind)
{
    const auto Found = findSkill(*Context.pPlayerData, Kind);
    if (!Found)
    {
        return;
    }
    const norva::game::TSkillValue& Skill = *Found;
    Row.setValueString(number(static_cast<int64_t>(Skill.value)));
    Row.setProgressBarValue(Skill.progressPercent / 100.0);
    Row.setProgressBarColor(norva::config::ProgressBarGreenColor);
    Row.setValueStringColor(valueColor(Skill.value, Skill.loyaltyBaseValue));
    Row.setIconSource(skillsIconSource(Kind));
    QString Tooltip;
    if (Context.twoDecimalSkillPercentages)
    {
        Tooltip = qtTrId("skill_progress_tooltip").arg(twoDecimals(100.0 - Skill.progressPercent));
    }
    else if (Skill.progressPercent <= 99)
    {
        Tooltip = qtTrId("skill_progress_tooltip").arg(number(100 - halfUp(Skill.progressPercent)));
    }
    else
    {
        Tooltip = qtTrId("skill_progress_tooltip_almost_there");
    }
    const QString Breakdown = valueBreakdown(Skill.value, Skill.baseValue, Skill.loyaltyBaseValue, QString());
    if (!Breakdown.isEmpty())
    {
        Tooltip = QStringLiteral("%1\n%2").arg(Breakdown, Tooltip);
    }
    const QString Description = Context.pPlayerData->getSkillBoostText(Kind);
    if (!Description.isEmpty())
    {
        Tooltip = QStringLiteral("%1\n\n%2").arg(Tooltip, Description);
    }
    Row.setTooltip(Tooltip);
}

void refreshCombatStat(const TSkillsWidgetEntryRefreshContext& Context, Entry& Row, int Kind)
{
    const auto& Player = *Context.pPlayerData;
    // The chance and the amount of a pair share one tooltip.
    const int First = Kind % 2 == 1 ? Kind : Kind - 1;
    const auto Stat = findSkill(Player, Kind);
    const auto Chance = findSkill(Player, First);
    const auto Amount = findSkill(Player, First + 1);
    if (!Stat || !Chance || !Amount)
    {
        return;
    }
    Row.setValueString(number(static_cast<int64_t>(Stat->value)) + QStringLiteral("%"));
    Row.setValueStringColor(valueColor(Stat->value, Stat->loyaltyBaseValue));
    const char* TooltipId = First == 23   ? "crit_damage_tooltip"
                            : First == 25 ? "life_leech_tooltip"
                                          : "mana_leech_tooltip";
    Row.setTooltip(qtTrId(TooltipId)
                       .arg(number(static_cast<int64_t>(Chance->value)))
                       .arg(number(static_cast<int64_t>(Amount->value))));
}

void refreshPercentageStat(Entry& Row, const norva::game::TPercentageSkillValue& Stat, const char* TooltipId)
{
    Row.setValueString(twoDecimals(Stat.value) + QStringLiteral("%"));
    Row.setValueStringColor(valueColor(Stat.value, Stat.baseValue));
    Row.setTooltip(qtTrId(TooltipId).arg(twoDecimals(Stat.value)));
    Row.setEntryVisible(Stat.value != 0);
}

// Cleave, magic shield bonuses, perfect shot extra damage per range and damage reflection: only a
// character's combat statistics carry them; the own player data leaves these rows as they are.
void refreshCombatBonus(const TSkillsWidgetEntryRefreshContext& Context, Entry& Row, int Kind)
{
    const auto* pCombat = dynamic_cast<const TCombatPlayerStatisticsProvider*>(Context.pPlayerData.get());
    if (pCombat == nullptr)
    {
        return;
    }
    const uint32_t Value = pCombat->getCombatBonus(Kind);
    const QString Number = number(static_cast<int64_t>(Value));
    switch (Kind)
    {
    case 32:
        Row.setValueString(Number + QStringLiteral("%"));
        Row.setTooltip(qtTrId("cleave_percent_tooltip"));
        break;
    case 33:
    case 34:
        Row.setValueString(Kind == 34 ? Number + QStringLiteral("%") : Number);
        Row.setTooltip(qtTrId("magic_shield_capacity_tooltip")
                           .arg(number(static_cast<int64_t>(pCombat->getCombatBonus(33))))
                           .arg(number(static_cast<int64_t>(pCombat->getCombatBonus(34)))));
        break;
    case 40:
        Row.setValueString(Number);
        Row.setTooltip(qtTrId("damage_reflection_tooltip"));
        break;
    default:
        // Perfect shot at ranges 1 to 5.
        Row.setValueString(QStringLiteral("+") + Number);
        Row.setTooltip(qtTrId("perfect_shot_extra_damage_tooltip").arg(Number).arg(Kind - 34));
        break;
    }
    Row.setEntryVisible(Value != 0);
}

} // namespace

std::optional<norva::game::TSkillValue> findSkill(const norva::game::IPlayerDataProvider& Player, int Kind)
{
    try
    {
        return Player.getSkill(Kind);
    }
    catch (const std::out_of_range&)
    {
        // Not received from the server yet.
        return std::nullopt;
    }
}

int64_t experienceForLevel(int64_t Level)
{
    return 100 * ((((Level - 6) * Level + 17) * Level - 12) / 6);
}

TExperienceEntryTexts experienceEntryTexts(const norva::game::IPlayerDataProvider& Player,
                                           const IExperiencePerHourProvider& ExperiencePerHour)
{
    TExperienceEntryTexts Texts;
    const int64_t Experience = Player.getExperience();
    Texts.valueString = formatNumberWithThousandSeparators(static_cast<std::int64_t>(Experience));
    Texts.progressBarValue = Player.getLevelPercent() / 100.0;
    const int64_t Remaining = std::max<int64_t>(0, experienceForLevel(Player.getLevel() + 1) - Experience);
    const auto PerHour = static_cast<int64_t>(ExperiencePerHour.experiencePerHour());
    if (PerHour > 0)
    {
        const auto PerMinute = static_cast<int64_t>(ExperiencePerHour.experiencePerMinute());
        const int64_t Minutes = PerMinute > 0 ? Remaining / PerMinute : 0;
        Texts.tooltip = qtTrId("exp_to_levelup_progress_tooltip")
                            .arg(number(Remaining))
                            .arg(number(PerHour))
                            .arg(::shared::formatHoursAndMinutes(static_cast<qint32>(Minutes)));
    }
    else
    {
        Texts.tooltip = qtTrId("exp_to_levelup_tooltip").arg(number(Remaining));
    }
    return Texts;
}

QString skillValueBreakdown(int64_t Current, int64_t Base, int64_t LoyaltyBase, const QString& Unit)
{
    return valueBreakdown(Current, Base, LoyaltyBase, Unit);
}

QString skillsIconSource(int Kind)
{
    static const std::map<int, int> Cells = {{1, 1},  {4, 3},  {10, 7}, {11, 2}, {12, 5},
                                             {13, 4}, {14, 6}, {15, 0}, {16, 8}};
    const auto Found = Cells.find(Kind);
    if (Found == Cells.end())
    {
        return QString();
    }
    return ::shared::IMAGE_PROVIDER_URL_FORMAT.arg(QStringLiteral("skills-icons")).arg(Found->second);
}

void refreshSkillsWidgetEntry(const TSkillsWidgetEntryRefreshContext& Context, Entry& Row)
{
    if (!Context.pPlayerData || !Context.pExperiencePerHour || !Context.pExperienceGainChangeTracker)
    {
        return;
    }
    Row.setChangeHighlight(false);
    const auto& Player = *Context.pPlayerData;
    const int Kind = Row.getEntryKind();
    switch (Kind)
    {
    case 1:
    {
        const TExperienceEntryTexts Texts = experienceEntryTexts(Player, *Context.pExperiencePerHour);
        Row.setValueString(Texts.valueString);
        Row.setProgressBarValue(Texts.progressBarValue);
        Row.setProgressBarColor(norva::config::ProgressBarRedColor);
        Row.setTooltip(Texts.tooltip);
        break;
    }
    case 2:
        Row.setValueString(number(static_cast<int64_t>(Player.getLevel())));
        Row.setProgressBarValue(Player.getLevelPercent() / 100.0);
        Row.setProgressBarColor(norva::config::ProgressBarRedColor);
        Row.setTooltip(
            qtTrId("skill_progress_tooltip").arg(number(static_cast<int64_t>(100 - Player.getLevelPercent()))));
        break;
    case 3:
    {
        const norva::game::TExperienceGain& Gain = Player.getExperienceGain();
        const auto Rate = static_cast<uint16_t>(
            halfUp((Gain.baseGainRate + Gain.lowLevelBonus + Gain.storeBoost + Gain.tournamentFactor) *
                   Gain.staminaFactor * 100));
        Row.setValueString(QStringLiteral("%1%").arg(number(static_cast<int64_t>(Rate))));
        Row.setValueStringColor(valueColor<int>(Rate, 100));
        Row.setTooltip(experienceGainTooltip(Context, Rate));
        if (Context.pExperienceGainChangeTracker->updateExperienceGain(Rate) != 0)
        {
            Row.setChangeHighlight(true);
        }
        break;
    }
    case 4:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
        refreshSkill(Context, Row, Kind);
        break;
    case 6:
    case 7:
    {
        const bool HitPoints = Kind == 6;
        const int64_t Current = HitPoints ? Player.getHitPoints() : Player.getMana();
        const int64_t Maximum = HitPoints ? Player.getMaxHitPoints() : Player.getMaxMana();
        Row.setValueString(number(Current));
        Row.setTooltip(qtTrId("x_of_y_foos_left_tooltips")
                           .arg(number(Current))
                           .arg(number(Maximum))
                           .arg(qtTrId(HitPoints ? "hit_points" : "mana")));
        break;
    }
    case 8:
    {
        const norva::game::TSkillValue Speed = Player.getSpeed();
        Row.setValueString(number(static_cast<int64_t>(Speed.value)));
        Row.setValueStringColor(valueColor(Speed.value, Speed.loyaltyBaseValue));
        Row.setTooltip(valueBreakdown(Speed.value, Speed.baseValue, Speed.loyaltyBaseValue, QString()));
        break;
    }
    case 9:
    {
        const uint32_t Free = Player.getFreeCapacity();
        const uint32_t Maximum = Player.getTotalCapacity();
        const uint32_t Base = Player.getBaseCapacity();
        Row.setValueString(number(static_cast<int64_t>(Free / 100)));
        QString Tooltip = qtTrId("x_of_y_foos_left_tooltips")
                              .arg(number(static_cast<int64_t>(Free / 100)))
                              .arg(number(static_cast<int64_t>(Maximum / 100)))
                              .arg(qtTrId("capacity"));
        const QString Breakdown = valueBreakdown(Maximum / 100, Base / 100, Base / 100, QString());
        if (!Breakdown.isEmpty())
        {
            Tooltip = QStringLiteral("%1\n%2").arg(Breakdown, Tooltip);
        }
        Row.setTooltip(Tooltip);
        Row.setValueStringColor(Free == 0        ? Entry::MODIFIER_ZERO
                                : Maximum > Base ? Entry::MODIFIER_POSITIVE
                                : Maximum < Base ? Entry::MODIFIER_NEGATIVE
                                                 : Entry::DEFAULT);
        break;
    }
    case 17:
    {
        const int64_t Seconds = Player.getFoodTime();
        Row.setValueString(::shared::formatSecondsAsClock(Seconds));
        Row.setTooltip(
            Seconds <= 0
                ? qtTrId("food_hungry_tooltip")
                : qtTrId("food_tooltip")
                      .arg(qtTrId("time_minutes_and_seconds").arg(number(Seconds / 60)).arg(number(Seconds % 60))));
        break;
    }
    case 18:
        Row.setValueString(number(static_cast<int64_t>(Player.getSoulPoints())));
        break;
    case 19:
    {
        const uint32_t Minutes = Player.getStamina();
        const QString Duration = ::shared::formatHoursAndMinutes(static_cast<qint32>(Minutes));
        Row.setValueString(::shared::formatMinutesAsClock(static_cast<qint32>(Minutes)));
        Row.setProgressBarValue(Minutes / 2520.0);
        if (Minutes < 1)
        {
            Row.setTooltip(qtTrId("no_stamina_left_tooltip").arg(Duration));
            Row.setProgressBarColor(norva::config::StaminaEmptyColor);
        }
        else if (Minutes <= 840)
        {
            // The malus range shows the empty colour: the bar warns as long as the malus lasts.
            Row.setTooltip(qtTrId("stamina_left_malus_tooltip").arg(Duration));
            Row.setProgressBarColor(norva::config::StaminaEmptyColor);
        }
        else if (Minutes <= 2340)
        {
            Row.setTooltip(qtTrId("stamina_left_tooltip").arg(Duration));
            Row.setProgressBarColor(norva::config::StaminaRegularColor);
        }
        else
        {
            Row.setTooltip(qtTrId("stamina_left_premium_tooltip").arg(Duration));
            Row.setProgressBarColor(norva::config::StaminaPremiumColor);
        }
        break;
    }
    case 20:
    case 21:
    {
        const int64_t Seconds =
            Kind == 20 ? Player.getDailyRemainingTournamentPlaytime() : Player.getEntireRemainingTournamentPlaytime();
        Row.setValueString(::shared::formatMinutesAsClock(static_cast<qint32>((Seconds + 30) / 60)));
        Row.setTooltip(qtTrId(Kind == 20 ? "tournament_playtime_tooltip_daily_playtime_part"
                                         : "tournament_playtime_tooltip_entire_playtime_part")
                           .arg(::shared::formatDurationShort(Seconds)));
        break;
    }
    case 22:
    {
        const uint32_t Minutes = Player.getOfflineTrainingTime();
        Row.setValueString(::shared::formatMinutesAsClock(static_cast<qint32>(Minutes)));
        Row.setProgressBarValue(Minutes / 720.0);
        Row.setProgressBarColor(norva::config::ProgressBarRedColor);
        Row.setTooltip(
            qtTrId("offline_training_left_tooltip").arg(::shared::formatHoursAndMinutes(static_cast<qint32>(Minutes))));
        break;
    }
    case 23:
    case 24:
    case 25:
    case 26:
    case 27:
    case 28:
        refreshCombatStat(Context, Row, Kind);
        break;
    case 29:
        refreshPercentageStat(Row, Player.getOnslaught(), "onslaught_tooltip");
        break;
    case 30:
        refreshPercentageStat(Row, Player.getRuse(), "ruse_tooltip");
        break;
    case 31:
        refreshPercentageStat(Row, Player.getMomentum(), "momentum_tooltip");
        break;
    case 32:
    case 33:
    case 34:
    case 35:
    case 36:
    case 37:
    case 38:
    case 39:
    case 40:
        refreshCombatBonus(Context, Row, Kind);
        break;
    default:
        // Separators and kinds past the table.
        break;
    }
}

} // namespace norva::cyclopedia
