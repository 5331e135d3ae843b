#pragma once

#include "config/optionpageqmlwrapperbase.h"

#include <vector>

namespace norva::config
{

template <typename TPage>
struct TBoolOptionBinding;

// The screenshots page: what a screenshot shows and which events take one by themselves. Each property is a working
// copy of one bool client option.
class TScreenshotsQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(bool onlyGameWindow MEMBER m_OnlyGameWindow NOTIFY changed FINAL)
    Q_PROPERTY(bool useBacklog MEMBER m_UseBacklog NOTIFY changed FINAL)
    Q_PROPERTY(bool autoScreenshotsEnabled MEMBER m_AutoScreenshotsEnabled NOTIFY changed FINAL)
    Q_PROPERTY(bool achievementEnabled MEMBER m_AchievementEnabled NOTIFY changed FINAL)
    Q_PROPERTY(bool bestiaryFullEnabled MEMBER m_BestiaryFullEnabled NOTIFY changed FINAL)
    Q_PROPERTY(bool bestiaryPartlyEnabled MEMBER m_BestiaryPartlyEnabled NOTIFY changed FINAL)
    Q_PROPERTY(bool bossKillEnabled MEMBER m_BossKillEnabled NOTIFY changed FINAL)
    Q_PROPERTY(bool deathPvEEnabled MEMBER m_DeathPvEEnabled NOTIFY changed FINAL)
    Q_PROPERTY(bool deathPvPEnabled MEMBER m_DeathPvPEnabled NOTIFY changed FINAL)
    Q_PROPERTY(bool levelUpEnabled MEMBER m_LevelUpEnabled NOTIFY changed FINAL)
    Q_PROPERTY(bool lowHitPointsEnabled MEMBER m_LowHitPointsEnabled NOTIFY changed FINAL)
    Q_PROPERTY(bool newMaxDamageEnabled MEMBER m_NewMaxDamageEnabled NOTIFY changed FINAL)
    Q_PROPERTY(bool newMaxHealingEnabled MEMBER m_NewMaxHealingEnabled NOTIFY changed FINAL)
    Q_PROPERTY(bool playerKillAssistEnabled MEMBER m_PlayerKillAssistEnabled NOTIFY changed FINAL)
    Q_PROPERTY(bool playerKillFullEnabled MEMBER m_PlayerKillFullEnabled NOTIFY changed FINAL)
    Q_PROPERTY(bool pvPAttackEnabled MEMBER m_PvPAttackEnabled NOTIFY changed FINAL)
    Q_PROPERTY(bool rewardChestEnabled MEMBER m_RewardChestEnabled NOTIFY changed FINAL)
    Q_PROPERTY(bool skillUpEnabled MEMBER m_SkillUpEnabled NOTIFY changed FINAL)
    Q_PROPERTY(bool trackedLootEnabled MEMBER m_TrackedLootEnabled NOTIFY changed FINAL)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

    void loadFromClientOptions(const TClientOptions& ClientOptions) override;
    void applyToClientOptions(TClientOptions& ClientOptions) override;

signals:
    void changed();

private:
    static const std::vector<TBoolOptionBinding<TScreenshotsQMLOptionsPage>>& bindings();

    bool m_OnlyGameWindow = true;
    bool m_UseBacklog = true;
    bool m_AutoScreenshotsEnabled = true;
    bool m_AchievementEnabled = true;
    bool m_BestiaryFullEnabled = false;
    bool m_BestiaryPartlyEnabled = false;
    bool m_BossKillEnabled = false;
    bool m_DeathPvEEnabled = true;
    bool m_DeathPvPEnabled = true;
    bool m_LevelUpEnabled = true;
    bool m_LowHitPointsEnabled = false;
    bool m_NewMaxDamageEnabled = false;
    bool m_NewMaxHealingEnabled = false;
    bool m_PlayerKillAssistEnabled = false;
    bool m_PlayerKillFullEnabled = false;
    bool m_PvPAttackEnabled = false;
    bool m_RewardChestEnabled = false;
    bool m_SkillUpEnabled = true;
    bool m_TrackedLootEnabled = false;
};

} // namespace norva::config
