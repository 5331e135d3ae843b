#include "game/player/skillswidgetentrydata.h"
#include "support/englishtexts.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace norva::test
{
namespace
{

using norva::game::TSkillsWidgetEntryData;

TEST(SkillsWidgetEntryData, CaptionsAndProgressBarsByKind)
{
    TEnglishTexts Texts;
    ASSERT_TRUE(Texts.isInstalled());
    struct TCase
    {
        int Kind;
        QString Caption;
        bool HasProgressBar;
    };
    const TCase Cases[] = {
        {0, "Unknown", false},
        {1, QStringLiteral("Experience") + QChar(0x009C) + QStringLiteral("XP"), false},
        {2, "Level", true},
        {4, "Magic Level", true},
        {10, "Shielding", true},
        {16, "Fishing", true},
        {17, "Food", false},
        {19, "Stamina", true},
        {22, "Offline Training", true},
        {23, "Chance", false},
        {26, "Amount", false},
        {35, "Range 1", false},
        {39, "Range 5", false},
        {40, "Damage Reflection", false},
        {41, "Unknown", false},
    };
    for (const TCase& Case : Cases)
    {
        EXPECT_EQ(norva::game::getSkillsWidgetEntryCaption(Case.Kind), Case.Caption) << "kind " << Case.Kind;
        TSkillsWidgetEntryData Entry(Case.Kind, TSkillsWidgetEntryData::NONE);
        EXPECT_EQ(Entry.getCaption(), Case.Caption) << "kind " << Case.Kind;
        Entry.setProgressBarEnabled(true);
        EXPECT_EQ(Entry.isProgressBarVisible(), Case.HasProgressBar) << "kind " << Case.Kind;
    }
}

TEST(SkillsWidgetEntryData, LinesUnderASeparatorShowTheirSectionsCaption)
{
    TEnglishTexts Texts;
    ASSERT_TRUE(Texts.isInstalled());
    struct TCase
    {
        int Kind;
        QString Caption;
    };
    const TCase Cases[] = {
        {23, "Critical Hit"},          {25, "Life Leech"},          {27, "Mana Leech"},
        {33, "Magic Shield Capacity"}, {37, "Perfect Shot Damage"}, {24, "Unknown"},
    };
    for (const TCase& Case : Cases)
    {
        const TSkillsWidgetEntryData Entry(Case.Kind, TSkillsWidgetEntryData::SEPARATOR);
        EXPECT_EQ(Entry.getCaption(), Case.Caption) << "kind " << Case.Kind;
        EXPECT_EQ(Entry.getSeparatorType(), TSkillsWidgetEntryData::SEPARATOR);
    }
}

TEST(SkillsWidgetEntryData, DefaultEntry)
{
    const TSkillsWidgetEntryData Entry;
    EXPECT_EQ(Entry.getEntryKind(), 1);
    EXPECT_TRUE(Entry.getCaption().isEmpty());
    EXPECT_FALSE(Entry.getProgressBarColor().isValid());
    EXPECT_FALSE(Entry.isProgressBarVisible());
    EXPECT_TRUE(Entry.isEntryVisible());
    EXPECT_EQ(Entry.getValueStringColor(), TSkillsWidgetEntryData::DEFAULT);
}

TEST(SkillsWidgetEntryData, ProgressBarShowsOnceEnabled)
{
    TSkillsWidgetEntryData Entry(2, TSkillsWidgetEntryData::NONE);
    QSignalSpy Changed(&Entry, &TSkillsWidgetEntryData::changed);
    EXPECT_FALSE(Entry.property("progressBarVisible").toBool());
    Entry.setProgressBarEnabled(true);
    EXPECT_TRUE(Entry.property("progressBarVisible").toBool());
    EXPECT_EQ(Changed.count(), 1);
}

TEST(SkillsWidgetEntryData, EqualValuesDoNotAnnounce)
{
    TSkillsWidgetEntryData Entry(6, TSkillsWidgetEntryData::NONE);
    QSignalSpy Changed(&Entry, &TSkillsWidgetEntryData::changed);
    Entry.setTooltip("150 of 200");
    Entry.setTooltip("150 of 200");
    EXPECT_EQ(Changed.count(), 1);
    Entry.setProgressBarColor(QColor(Qt::red));
    Entry.setProgressBarColor(QColor(Qt::red));
    Entry.setChangeHighlight(true);
    Entry.setChangeHighlight(true);
    EXPECT_EQ(Changed.count(), 3);
    EXPECT_EQ(Entry.property("tooltip").toString(), "150 of 200");
    EXPECT_EQ(Entry.property("progressBarColor").value<QColor>(), QColor(Qt::red));
    EXPECT_TRUE(Entry.property("changeHighlight").toBool());
}

} // namespace
} // namespace norva::test
