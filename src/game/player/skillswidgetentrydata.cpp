#include "game/player/skillswidgetentrydata.h"

#include <QtGlobal>

#include <iterator>

namespace norva::game
{

namespace
{

// The separator that joins the long and the short form of a caption; a text element shows the
// short form when the long one does not fit.
constexpr QChar CaptionVariantSeparator(0x009C);

constexpr int FirstPerfectShotKind = 35;
constexpr int LastPerfectShotKind = 39;

// Caption ids of the kinds 1 to 40; kind 1 and the perfect-shot kinds are composed.
const char* const CaptionIds[] = {
    nullptr,                                                    // 0
    nullptr,                                                    // 1: experience
    QT_TRID_NOOP("level"),                                      // 2
    QT_TRID_NOOP("experience_gain"),                            // 3
    QT_TRID_NOOP("magic_level"),                                // 4
    QT_TRID_NOOP("dummy_unknown"),                              // 5
    QT_TRID_NOOP("hit_points"),                                 // 6
    QT_TRID_NOOP("mana"),                                       // 7
    QT_TRID_NOOP("speed"),                                      // 8
    QT_TRID_NOOP("capacity"),                                   // 9
    QT_TRID_NOOP("shielding"),                                  // 10
    QT_TRID_NOOP("distance_fighting"),                          // 11
    QT_TRID_NOOP("club_fighting"),                              // 12
    QT_TRID_NOOP("sword_fighting"),                             // 13
    QT_TRID_NOOP("axe_fighting"),                               // 14
    QT_TRID_NOOP("fist_fighting"),                              // 15
    QT_TRID_NOOP("fishing"),                                    // 16
    QT_TRID_NOOP("food"),                                       // 17
    QT_TRID_NOOP("soul_points"),                                // 18
    QT_TRID_NOOP("stamina"),                                    // 19
    QT_TRID_NOOP("daily_remaining_tournament_playtime_short"),  // 20
    QT_TRID_NOOP("entire_remaining_tournament_playtime_short"), // 21
    QT_TRID_NOOP("offline_training"),                           // 22
    QT_TRID_NOOP("skill_chance"),                               // 23: critical hit chance
    QT_TRID_NOOP("critical_extra_damage"),                      // 24
    QT_TRID_NOOP("skill_chance"),                               // 25: life leech chance
    QT_TRID_NOOP("skill_amount"),                               // 26: life leech amount
    QT_TRID_NOOP("skill_chance"),                               // 27: mana leech chance
    QT_TRID_NOOP("skill_amount"),                               // 28: mana leech amount
    QT_TRID_NOOP("onslaught_caption"),                          // 29
    QT_TRID_NOOP("ruse_caption"),                               // 30
    QT_TRID_NOOP("momentum_caption"),                           // 31
    QT_TRID_NOOP("cleave_percent"),                             // 32
    QT_TRID_NOOP("magic_shield_capacity_flat_bonus"),           // 33
    QT_TRID_NOOP("magic_shield_capacity_percent_bonus"),        // 34
    nullptr,                                                    // 35 to 39: perfect shot
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    QT_TRID_NOOP("damage_reflection_amount"), // 40
};
constexpr int LastKind = static_cast<int>(std::size(CaptionIds)) - 1;

// The caption of the section that a line of the kind opens.
QString sectionCaption(int EntryKind)
{
    switch (EntryKind)
    {
    case 23:
        return qtTrId("critical_hit_caption");
    case 25:
        return qtTrId("life_leech_caption");
    case 27:
        return qtTrId("mana_leech_caption");
    case 33:
        return qtTrId("magic_shield_capacity_bonus_caption");
    default:
        if (EntryKind >= FirstPerfectShotKind && EntryKind <= LastPerfectShotKind)
        {
            return qtTrId("perfect_shot_extra_damage_caption");
        }
        return qtTrId("dummy_unknown");
    }
}

} // namespace

TSkillsWidgetEntryData::TSkillsWidgetEntryData() = default;

TSkillsWidgetEntryData::TSkillsWidgetEntryData(int EntryKind, ESeparatorType SeparatorType)
    : m_EntryKind(EntryKind)
    , m_Caption(SeparatorType == NONE ? getSkillsWidgetEntryCaption(EntryKind) : sectionCaption(EntryKind))
    , m_HasProgressBar(kindHasProgressBar(EntryKind))
    , m_SeparatorType(SeparatorType)
{
}

TSkillsWidgetEntryData::~TSkillsWidgetEntryData() = default;

QString getSkillsWidgetEntryCaption(int EntryKind)
{
    if (EntryKind == 1)
    {
        return qtTrId("experience") + CaptionVariantSeparator + qtTrId("experience_short");
    }
    if (EntryKind >= FirstPerfectShotKind && EntryKind <= LastPerfectShotKind)
    {
        return qtTrId("perfect_shot_range_extra_damage").arg(EntryKind - FirstPerfectShotKind + 1);
    }
    if (EntryKind < 0 || EntryKind > LastKind || CaptionIds[EntryKind] == nullptr)
    {
        return qtTrId("dummy_unknown");
    }
    return qtTrId(CaptionIds[EntryKind]);
}

bool TSkillsWidgetEntryData::kindHasProgressBar(int EntryKind)
{
    return EntryKind == 2 || EntryKind == 4 || (EntryKind >= 10 && EntryKind <= 16) || EntryKind == 19 ||
           EntryKind == 22;
}

template <typename T>
void TSkillsWidgetEntryData::store(T& Member, const T& Value)
{
    if (Member == Value)
    {
        return;
    }
    Member = Value;
    emit changed();
}

void TSkillsWidgetEntryData::setCaption(const QString& Caption)
{
    store(m_Caption, Caption);
}

void TSkillsWidgetEntryData::setValueString(const QString& ValueString)
{
    store(m_ValueString, ValueString);
}

void TSkillsWidgetEntryData::setAdditionalValueString(const QString& AdditionalValueString)
{
    store(m_AdditionalValueString, AdditionalValueString);
}

void TSkillsWidgetEntryData::setValueStringColor(EValueColorType ValueStringColor)
{
    store(m_ValueStringColor, ValueStringColor);
}

void TSkillsWidgetEntryData::setProgressBarColor(const QColor& ProgressBarColor)
{
    store(m_ProgressBarColor, ProgressBarColor);
}

void TSkillsWidgetEntryData::setProgressBarValue(double ProgressBarValue)
{
    store(m_ProgressBarValue, ProgressBarValue);
}

void TSkillsWidgetEntryData::setProgressBarEnabled(bool Enabled)
{
    store(m_ProgressBarEnabled, Enabled);
}

void TSkillsWidgetEntryData::setSeparatorType(ESeparatorType SeparatorType)
{
    store(m_SeparatorType, SeparatorType);
}

void TSkillsWidgetEntryData::setTooltip(const QString& Tooltip)
{
    store(m_Tooltip, Tooltip);
}

void TSkillsWidgetEntryData::setIconSource(const QString& IconSource)
{
    store(m_IconSource, IconSource);
}

void TSkillsWidgetEntryData::setIconTooltip(const QString& IconTooltip)
{
    store(m_IconTooltip, IconTooltip);
}

void TSkillsWidgetEntryData::setChangeHighlight(bool ChangeHighlight)
{
    store(m_ChangeHighlight, ChangeHighlight);
}

void TSkillsWidgetEntryData::setShowButton(bool ShowButton)
{
    store(m_ShowButton, ShowButton);
}

void TSkillsWidgetEntryData::setEntryVisible(bool EntryVisible)
{
    store(m_EntryVisible, EntryVisible);
}

} // namespace norva::game

#include "moc_skillswidgetentrydata.cpp"
