#include "config/optionpages/screenshotsqmloptionspage.h"

#include "config/optionpages/optionpagerules.h"

namespace norva::config
{

const std::vector<TBoolOptionBinding<TScreenshotsQMLOptionsPage>>& TScreenshotsQMLOptionsPage::bindings()
{
    static const std::vector<TBoolOptionBinding<TScreenshotsQMLOptionsPage>> Bindings{
        {EClientOption::screnshotsOnlyGameWindow, &TScreenshotsQMLOptionsPage::m_OnlyGameWindow},
        {EClientOption::screenshotsUseBacklog, &TScreenshotsQMLOptionsPage::m_UseBacklog},
        {EClientOption::screenshotsAutoScreenshotsEnabled, &TScreenshotsQMLOptionsPage::m_AutoScreenshotsEnabled},
        {EClientOption::screenshotsAchievementEnabled, &TScreenshotsQMLOptionsPage::m_AchievementEnabled},
        {EClientOption::screenshotsBestiaryFullEnabled, &TScreenshotsQMLOptionsPage::m_BestiaryFullEnabled},
        {EClientOption::screenshotsBestiaryPartlyEnabled, &TScreenshotsQMLOptionsPage::m_BestiaryPartlyEnabled},
        {EClientOption::screenshotsBossKillEnabled, &TScreenshotsQMLOptionsPage::m_BossKillEnabled},
        {EClientOption::screenshotsDeathPvEEnabled, &TScreenshotsQMLOptionsPage::m_DeathPvEEnabled},
        {EClientOption::screenshotsDeathPvPEnabled, &TScreenshotsQMLOptionsPage::m_DeathPvPEnabled},
        {EClientOption::screenshotsLevelUpEnabled, &TScreenshotsQMLOptionsPage::m_LevelUpEnabled},
        {EClientOption::screenshotsLowHitPointsEnabled, &TScreenshotsQMLOptionsPage::m_LowHitPointsEnabled},
        {EClientOption::screenshotsNewMaxDamageEnabled, &TScreenshotsQMLOptionsPage::m_NewMaxDamageEnabled},
        {EClientOption::screenshotsNewMaxHealingEnabled, &TScreenshotsQMLOptionsPage::m_NewMaxHealingEnabled},
        {EClientOption::screenshotsPlayerKillAssistEnabled, &TScreenshotsQMLOptionsPage::m_PlayerKillAssistEnabled},
        {EClientOption::screenshotsPlayerKillFullEnabled, &TScreenshotsQMLOptionsPage::m_PlayerKillFullEnabled},
        {EClientOption::screenshotsPvPAttackEnabled, &TScreenshotsQMLOptionsPage::m_PvPAttackEnabled},
        {EClientOption::screenshotsRewardChestEnabled, &TScreenshotsQMLOptionsPage::m_RewardChestEnabled},
        {EClientOption::screenshotsSkillUpEnabled, &TScreenshotsQMLOptionsPage::m_SkillUpEnabled},
        {EClientOption::screenshotsTrackedLootEnabled, &TScreenshotsQMLOptionsPage::m_TrackedLootEnabled},
    };
    return Bindings;
}

void TScreenshotsQMLOptionsPage::loadFromClientOptions(const TClientOptions& ClientOptions)
{
    loadBoolOptions(*this, bindings(), ClientOptions);
    emit changed();
}

void TScreenshotsQMLOptionsPage::applyToClientOptions(TClientOptions& ClientOptions)
{
    applyBoolOptions(*this, bindings(), ClientOptions);
}

} // namespace norva::config

#include "moc_screenshotsqmloptionspage.cpp"
