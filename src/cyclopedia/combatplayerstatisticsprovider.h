#pragma once

#include "cyclopedia/showncharacterstatisticsprovider.h"

#include <memory>
#include <utility>
#include <vector>

namespace norva::protobuf::protocol
{
class CharacterInfoCombatStatistics;
}

namespace norva::cyclopedia
{

// The combat statistics the server sent for a character, read through the skills rows' player
// data interface: the critical hit and leech rows, onslaught, ruse and momentum, and the combat
// bonuses of the row kinds 32 to 40. Every other value is zero. Immutable: a new message makes a
// new provider.
class TCombatPlayerStatisticsProvider : public TShownCharacterStatisticsProvider
{
public:
    // Appearance type id and seconds remaining of one running concoction.
    using TConcoction = std::pair<uint16_t, int64_t>;
    static constexpr int FirstCombatBonusKind = 32;
    static constexpr int LastCombatBonusKind = 40;

    explicit TCombatPlayerStatisticsProvider(const norva::protobuf::protocol::CharacterInfoCombatStatistics& Message);
    ~TCombatPlayerStatisticsProvider() override;

    uint16_t getHitPoints() const override;
    uint16_t getMaxHitPoints() const override;
    uint16_t getMana() const override;
    uint16_t getMaxMana() const override;
    uint8_t getSoulPoints() const override;
    norva::game::TSkillValue getSpeed() const override;
    norva::game::TExperiencePoints getExperience() const override;
    uint16_t getLevel() const override;
    uint8_t getLevelPercent() const override;
    // The neutral factors: base 1, stamina 1, no bonus.
    const norva::game::TExperienceGain& getExperienceGain() const override;
    uint32_t getFreeCapacity() const override;
    uint32_t getTotalCapacity() const override;
    uint32_t getBaseCapacity() const override;
    // Kinds 23 to 28 from the critical hit and leech values; kinds 32 to 40 carry the combat
    // bonus (saturated at 65535) as value and base value; zeros for every other kind.
    norva::game::TSkillValue getSkill(int Skill) const override;
    norva::game::TPercentageSkillValue getOnslaught() const override;
    norva::game::TPercentageSkillValue getRuse() const override;
    norva::game::TPercentageSkillValue getMomentum() const override;
    QString getSkillBoostText(int Skill) const override;
    uint32_t getStamina() const override;
    int64_t getFoodTime() const override;
    uint32_t getOfflineTrainingTime() const override;
    int64_t getStoreXpBoostTime() const override;
    bool getCurrentDataFlag19() const override;

    // The combat bonus of a row kind 32 to 40 in full (cleave, magic shield flat and percent
    // bonus, perfect shot extra damage at ranges 1 to 5, damage reflection); 0 for another kind
    // or a value the server left out.
    uint32_t getCombatBonus(int Kind) const;
    // In message order.
    std::vector<TConcoction> getConcoctions() const;
    // The message as received.
    const norva::protobuf::protocol::CharacterInfoCombatStatistics& getMessage() const { return *m_pStatistics; }

private:
    std::unique_ptr<const norva::protobuf::protocol::CharacterInfoCombatStatistics> m_pStatistics;
};

} // namespace norva::cyclopedia
