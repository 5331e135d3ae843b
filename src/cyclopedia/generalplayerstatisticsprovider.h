#pragma once

#include "cyclopedia/showncharacterstatisticsprovider.h"

#include <memory>

namespace norva::protobuf::protocol
{
class CharacterInfoGeneralStatistics;
}

namespace norva::cyclopedia
{

// The general statistics the server sent for a shown character, read through the skills rows'
// player data interface. Immutable: a new message makes a new provider.
class TGeneralPlayerStatisticsProvider : public TShownCharacterStatisticsProvider
{
public:
    explicit TGeneralPlayerStatisticsProvider(const norva::protobuf::protocol::CharacterInfoGeneralStatistics& Message);
    ~TGeneralPlayerStatisticsProvider() override;

    uint16_t getHitPoints() const override;
    uint16_t getMaxHitPoints() const override;
    uint16_t getMana() const override;
    uint16_t getMaxMana() const override;
    uint8_t getSoulPoints() const override;
    norva::game::TSkillValue getSpeed() const override;
    norva::game::TExperiencePoints getExperience() const override;
    uint16_t getLevel() const override;
    uint8_t getLevelPercent() const override;
    const norva::game::TExperienceGain& getExperienceGain() const override;
    uint32_t getFreeCapacity() const override;
    uint32_t getTotalCapacity() const override;
    uint32_t getBaseCapacity() const override;
    // The skills of the message by row kind; the combat kinds 23 to 28 and kinds without a
    // protocol skill give zeros.
    norva::game::TSkillValue getSkill(int Skill) const override;
    norva::game::TPercentageSkillValue getOnslaught() const override;
    norva::game::TPercentageSkillValue getRuse() const override;
    norva::game::TPercentageSkillValue getMomentum() const override;
    // For the magic level: the caption and one line per element boost. Throws
    // std::runtime_error "unhandled enum value" for a boost of an unknown element.
    QString getSkillBoostText(int Skill) const override;
    uint32_t getStamina() const override;
    int64_t getFoodTime() const override;
    uint32_t getOfflineTrainingTime() const override;
    int64_t getStoreXpBoostTime() const override;
    bool getCurrentDataFlag19() const override;

private:
    std::unique_ptr<const norva::protobuf::protocol::CharacterInfoGeneralStatistics> m_pStatistics;
    norva::game::TExperienceGain m_ExperienceGain;
};

} // namespace norva::cyclopedia
