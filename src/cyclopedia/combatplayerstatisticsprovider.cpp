#include "cyclopedia/combatplayerstatisticsprovider.h"

#include "protobuf/protocol/characterinforecords.pb.h"

#include <algorithm>

namespace norva::cyclopedia
{

namespace
{

norva::game::TSkillValue combatSkillValue(const norva::protobuf::protocol::SkillInfo& Info)
{
    norva::game::TSkillValue Value;
    Value.value = static_cast<uint16_t>(Info.value());
    Value.baseValue = static_cast<uint16_t>(Info.base_value());
    Value.loyaltyBaseValue = static_cast<uint16_t>(Info.loyalty_value());
    Value.progressPercent = Info.progress_percent();
    return Value;
}

norva::game::TPercentageSkillValue percentValue(const norva::protobuf::protocol::PercentSkillInfo& Info)
{
    norva::game::TPercentageSkillValue Value;
    Value.value = Info.value();
    Value.baseValue = Info.base_value();
    Value.loyaltyBaseValue = Info.base_value();
    return Value;
}

const norva::game::TExperienceGain& neutralExperienceGain()
{
    static const norva::game::TExperienceGain Gain{1.0, 0.0, 0.0, 1.0, 0.0};
    return Gain;
}

} // namespace

TCombatPlayerStatisticsProvider::TCombatPlayerStatisticsProvider(
    const norva::protobuf::protocol::CharacterInfoCombatStatistics& Message)
    : m_pStatistics(std::make_unique<norva::protobuf::protocol::CharacterInfoCombatStatistics>(Message))
{
}

TCombatPlayerStatisticsProvider::~TCombatPlayerStatisticsProvider() = default;

uint16_t TCombatPlayerStatisticsProvider::getHitPoints() const
{
    return 0;
}

uint16_t TCombatPlayerStatisticsProvider::getMaxHitPoints() const
{
    return 0;
}

uint16_t TCombatPlayerStatisticsProvider::getMana() const
{
    return 0;
}

uint16_t TCombatPlayerStatisticsProvider::getMaxMana() const
{
    return 0;
}

uint8_t TCombatPlayerStatisticsProvider::getSoulPoints() const
{
    return 0;
}

norva::game::TSkillValue TCombatPlayerStatisticsProvider::getSpeed() const
{
    return {};
}

norva::game::TExperiencePoints TCombatPlayerStatisticsProvider::getExperience() const
{
    return 0;
}

uint16_t TCombatPlayerStatisticsProvider::getLevel() const
{
    return 0;
}

uint8_t TCombatPlayerStatisticsProvider::getLevelPercent() const
{
    return 0;
}

const norva::game::TExperienceGain& TCombatPlayerStatisticsProvider::getExperienceGain() const
{
    return neutralExperienceGain();
}

uint32_t TCombatPlayerStatisticsProvider::getFreeCapacity() const
{
    return 0;
}

uint32_t TCombatPlayerStatisticsProvider::getTotalCapacity() const
{
    return 0;
}

uint32_t TCombatPlayerStatisticsProvider::getBaseCapacity() const
{
    return 0;
}

norva::game::TSkillValue TCombatPlayerStatisticsProvider::getSkill(int Skill) const
{
    const auto& Statistics = *m_pStatistics;
    switch (Skill)
    {
    case 23:
        return combatSkillValue(Statistics.critical_hit_chance());
    case 24:
        return combatSkillValue(Statistics.critical_extra_damage());
    case 25:
        return combatSkillValue(Statistics.life_leech_chance());
    case 26:
        return combatSkillValue(Statistics.life_leech_amount());
    case 27:
        return combatSkillValue(Statistics.mana_leech_chance());
    case 28:
        return combatSkillValue(Statistics.mana_leech_amount());
    default:
        break;
    }
    norva::game::TSkillValue Value;
    const auto Bonus = static_cast<uint16_t>(std::min<uint32_t>(getCombatBonus(Skill), 0xFFFF));
    Value.value = Bonus;
    Value.baseValue = Bonus;
    Value.loyaltyBaseValue = Bonus;
    return Value;
}

norva::game::TPercentageSkillValue TCombatPlayerStatisticsProvider::getOnslaught() const
{
    return percentValue(m_pStatistics->onslaught());
}

norva::game::TPercentageSkillValue TCombatPlayerStatisticsProvider::getRuse() const
{
    return percentValue(m_pStatistics->ruse());
}

norva::game::TPercentageSkillValue TCombatPlayerStatisticsProvider::getMomentum() const
{
    return percentValue(m_pStatistics->momentum());
}

QString TCombatPlayerStatisticsProvider::getSkillBoostText(int) const
{
    return QString();
}

uint32_t TCombatPlayerStatisticsProvider::getStamina() const
{
    return 0;
}

int64_t TCombatPlayerStatisticsProvider::getFoodTime() const
{
    return 0;
}

uint32_t TCombatPlayerStatisticsProvider::getOfflineTrainingTime() const
{
    return 0;
}

int64_t TCombatPlayerStatisticsProvider::getStoreXpBoostTime() const
{
    return 0;
}

bool TCombatPlayerStatisticsProvider::getCurrentDataFlag19() const
{
    return false;
}

uint32_t TCombatPlayerStatisticsProvider::getCombatBonus(int Kind) const
{
    const auto& Statistics = *m_pStatistics;
    switch (Kind)
    {
    case 32:
        return Statistics.cleave_percent();
    case 33:
        return Statistics.magic_shield_capacity_flat();
    case 34:
        return Statistics.magic_shield_capacity_percent();
    case 35:
        return Statistics.perfect_shot_damage_range_1();
    case 36:
        return Statistics.perfect_shot_damage_range_2();
    case 37:
        return Statistics.perfect_shot_damage_range_3();
    case 38:
        return Statistics.perfect_shot_damage_range_4();
    case 39:
        return Statistics.perfect_shot_damage_range_5();
    case 40:
        return Statistics.damage_reflection();
    default:
        return 0;
    }
}

std::vector<TCombatPlayerStatisticsProvider::TConcoction> TCombatPlayerStatisticsProvider::getConcoctions() const
{
    std::vector<TConcoction> Concoctions;
    Concoctions.reserve(static_cast<std::size_t>(m_pStatistics->concoctions_size()));
    for (const auto& Concoction : m_pStatistics->concoctions())
    {
        Concoctions.emplace_back(static_cast<uint16_t>(Concoction.type_id()),
                                 static_cast<int64_t>(Concoction.seconds_remaining()));
    }
    return Concoctions;
}

} // namespace norva::cyclopedia
