// The experience trackers: the change tracker reports a gain percentage once per change, the null
// tracker never does, and the experience texts fall back to the plain tooltip without a rate.
#include "support/englishtexts.h"

#include "cyclopedia/experienceperhourprovider.h"
#include "cyclopedia/skillswidgetentryrefresher.h"
#include "game/player/playerdata.h"
#include "shared/experiencetrackers.h"

#include <gtest/gtest.h>

namespace
{

// A steady rate of experience.
class TSteadyExperienceRate : public norva::cyclopedia::IExperiencePerHourProvider
{
public:
    double experiencePerHour() const override { return 6000.0; }
    double experiencePerMinute() const override { return 100.0; }
};

TEST(ExperienceTrackers, TheChangeTrackerReportsEachNewPercentageOnceAndTheNullTrackerNone)
{
    norva::shared::TExperienceGainChangeTracker Tracker;
    EXPECT_EQ(Tracker.updateExperienceGain(0), 0) << "it starts at 0";
    EXPECT_EQ(Tracker.updateExperienceGain(100), 1);
    EXPECT_EQ(Tracker.updateExperienceGain(100), 0);
    EXPECT_EQ(Tracker.updateExperienceGain(150), 1);

    std::unique_ptr<norva::shared::IExperienceGainChangeTracker> pNull =
        std::make_unique<norva::shared::TNullExperienceGainChangeTracker>();
    for (const uint16_t Percentage : {100, 150, 0, 65535})
    {
        EXPECT_EQ(pNull->updateExperienceGain(Percentage), 0) << Percentage;
    }
}

TEST(ExperienceTrackers, ExperienceTextsUseTheRateOnlyWhenThereIsOne)
{
    norva::test::TEnglishTexts English;
    ASSERT_TRUE(English.isInstalled());
    norva::game::TPlayerData Player;
    Player.setLevel(1);
    Player.setExperience(0);
    Player.setLevelPercent(25);

    const norva::cyclopedia::TNullExperiencePerHourProvider NoRate;
    const auto Plain = norva::cyclopedia::experienceEntryTexts(Player, NoRate);
    EXPECT_EQ(Plain.valueString, "0");
    EXPECT_DOUBLE_EQ(Plain.progressBarValue, 0.25);
    // Level 2 needs 100.
    EXPECT_EQ(Plain.tooltip, "You need 100 experience points to reach the next level.");

    const auto WithRate = norva::cyclopedia::experienceEntryTexts(Player, TSteadyExperienceRate());
    EXPECT_NE(WithRate.tooltip, Plain.tooltip);
    EXPECT_TRUE(WithRate.tooltip.contains(QStringLiteral("6,000"))) << WithRate.tooltip.toStdString();
}

} // namespace
