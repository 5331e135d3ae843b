#include "cyclopedia/generalplayerstatisticsprovider.h"

#include "protobuf/protocol/characterinforecords.pb.h"
#include "protocol/enumconverters.h"
#include "shared/textformatting.h"

namespace norva::cyclopedia
{

namespace
{

norva::game::TSkillValue skillValue(const norva::protobuf::protocol::SkillInfo& Info)
{
    norva::game::TSkillValue Value;
    Value.value = static_cast<uint16_t>(Info.value());
    Value.baseValue = static_cast<uint16_t>(Info.base_value());
    Value.loyaltyBaseValue = static_cast<uint16_t>(Info.loyalty_value());
    Value.progressPercent = Info.progress_percent();
    return Value;
}

// The protocol's skill id of a skills-row kind; -1, which no skill carries, for other kinds.
int protocolSkillId(int Kind)
{
    switch (Kind)
    {
    case 4:
        return 1;
    case 10:
        return 6;
    case 11:
        return 7;
    case 12:
        return 9;
    case 13:
        return 8;
    case 14:
        return 10;
    case 15:
        return 11;
    case 16:
        return 13;
    default:
        return -1;
    }
}

} // namespace

TGeneralPlayerStatisticsProvider::TGeneralPlayerStatisticsProvider(
    const norva::protobuf::protocol::CharacterInfoGeneralStatistics& Message)
    : m_pStatistics(std::make_unique<norva::protobuf::protocol::CharacterInfoGeneralStatistics>(Message))
{
    m_ExperienceGain.baseGainRate = Message.base_xp_gain_rate() / 100.0;
    m_ExperienceGain.lowLevelBonus = Message.low_level_xp_bonus() / 100.0;
    m_ExperienceGain.storeBoost = Message.store_xp_boost() / 100.0;
    m_ExperienceGain.staminaFactor = Message.stamina_xp_multiplier() / 100.0;
    m_ExperienceGain.tournamentFactor = Message.tournament_xp_factor() / 100.0;
}

TGeneralPlayerStatisticsProvider::~TGeneralPlayerStatisticsProvider() = default;

uint16_t TGeneralPlayerStatisticsProvider::getHitPoints() const
{
    return static_cast<uint16_t>(m_pStatistics->hit_points());
}

uint16_t TGeneralPlayerStatisticsProvider::getMaxHitPoints() const
{
    return static_cast<uint16_t>(m_pStatistics->max_hit_points());
}

uint16_t TGeneralPlayerStatisticsProvider::getMana() const
{
    return static_cast<uint16_t>(m_pStatistics->mana());
}

uint16_t TGeneralPlayerStatisticsProvider::getMaxMana() const
{
    return static_cast<uint16_t>(m_pStatistics->max_mana());
}

uint8_t TGeneralPlayerStatisticsProvider::getSoulPoints() const
{
    return static_cast<uint8_t>(m_pStatistics->soul_points());
}

norva::game::TSkillValue TGeneralPlayerStatisticsProvider::getSpeed() const
{
    const auto& Speed = m_pStatistics->speed();
    norva::game::TSkillValue Value;
    Value.value = static_cast<uint16_t>(Speed.value());
    Value.baseValue = static_cast<uint16_t>(Speed.base_value());
    Value.loyaltyBaseValue = Value.baseValue;
    Value.progressPercent = Speed.progress_percent();
    return Value;
}

norva::game::TExperiencePoints TGeneralPlayerStatisticsProvider::getExperience() const
{
    return static_cast<norva::game::TExperiencePoints>(m_pStatistics->experience());
}

uint16_t TGeneralPlayerStatisticsProvider::getLevel() const
{
    return static_cast<uint16_t>(m_pStatistics->level());
}

uint8_t TGeneralPlayerStatisticsProvider::getLevelPercent() const
{
    return static_cast<uint8_t>(m_pStatistics->level_percent());
}

const norva::game::TExperienceGain& TGeneralPlayerStatisticsProvider::getExperienceGain() const
{
    return m_ExperienceGain;
}

uint32_t TGeneralPlayerStatisticsProvider::getFreeCapacity() const
{
    return m_pStatistics->free_capacity();
}

uint32_t TGeneralPlayerStatisticsProvider::getTotalCapacity() const
{
    return m_pStatistics->capacity().value();
}

uint32_t TGeneralPlayerStatisticsProvider::getBaseCapacity() const
{
    return m_pStatistics->capacity().base_value();
}

norva::game::TSkillValue TGeneralPlayerStatisticsProvider::getSkill(int Skill) const
{
    // An entry without a skill type reads as -1 too, so a kind without a skill returns at once.
    const int Id = protocolSkillId(Skill);
    if (Id < 0)
    {
        return {};
    }
    for (const auto& Entry : m_pStatistics->skills())
    {
        if (Entry.skill_type() == Id)
        {
            return skillValue(Entry.skill());
        }
    }
    return {};
}

norva::game::TPercentageSkillValue TGeneralPlayerStatisticsProvider::getOnslaught() const
{
    return {};
}

norva::game::TPercentageSkillValue TGeneralPlayerStatisticsProvider::getRuse() const
{
    return {};
}

norva::game::TPercentageSkillValue TGeneralPlayerStatisticsProvider::getMomentum() const
{
    return {};
}

QString TGeneralPlayerStatisticsProvider::getSkillBoostText(int Skill) const
{
    if (Skill != 4 || m_pStatistics->magic_skill_boosts_size() == 0)
    {
        return QString();
    }
    QString Text = qtTrId("special_magic_skillboost_caption");
    for (const auto& Boost : m_pStatistics->magic_skill_boosts())
    {
        const int DamageType = norva::protocol::convertCombatType(Boost.damage_type());
        Text += QLatin1Char('\n') + qtTrId("special_magic_skillboost_element")
                                        .arg(::shared::damageTypeText(static_cast<unsigned>(DamageType)))
                                        .arg(Boost.boost() >= 1 ? QStringLiteral("+") : QString())
                                        .arg(Boost.boost());
    }
    return Text;
}

uint32_t TGeneralPlayerStatisticsProvider::getStamina() const
{
    return m_pStatistics->stamina_minutes();
}

int64_t TGeneralPlayerStatisticsProvider::getFoodTime() const
{
    return static_cast<int64_t>(m_pStatistics->food_seconds());
}

uint32_t TGeneralPlayerStatisticsProvider::getOfflineTrainingTime() const
{
    return m_pStatistics->offline_training_minutes();
}

int64_t TGeneralPlayerStatisticsProvider::getStoreXpBoostTime() const
{
    return static_cast<int64_t>(m_pStatistics->store_xp_boost_seconds());
}

bool TGeneralPlayerStatisticsProvider::getCurrentDataFlag19() const
{
    return m_pStatistics->can_buy_xp_boost();
}

} // namespace norva::cyclopedia
