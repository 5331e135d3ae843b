#pragma once

#include "game/player/playerdatarecords.h"

#include <QString>

#include <cstdint>

namespace norva::game
{

// Read access to the statistics of a character: the own character's player data, or another
// character's statistics shown through the same widgets.
class IPlayerDataProvider
{
public:
    virtual ~IPlayerDataProvider() = default;

    virtual uint16_t getHitPoints() const = 0;
    virtual uint16_t getMaxHitPoints() const = 0;
    virtual uint16_t getMana() const = 0;
    virtual uint16_t getMaxMana() const = 0;
    virtual uint8_t getSoulPoints() const = 0;
    virtual TSkillValue getSpeed() const = 0;
    virtual TExperiencePoints getExperience() const = 0;
    virtual uint16_t getLevel() const = 0;
    virtual uint8_t getLevelPercent() const = 0;
    virtual const TExperienceGain& getExperienceGain() const = 0;
    virtual uint32_t getFreeCapacity() const = 0;
    virtual uint32_t getTotalCapacity() const = 0;
    virtual uint32_t getBaseCapacity() const = 0;
    virtual TSkillValue getSkill(int Skill) const = 0;
    virtual TPercentageSkillValue getOnslaught() const = 0;
    virtual TPercentageSkillValue getRuse() const = 0;
    virtual TPercentageSkillValue getMomentum() const = 0;
    virtual QString getSkillBoostText(int Skill) const = 0;
    // Minutes.
    virtual uint32_t getStamina() const = 0;
    // Seconds.
    virtual int64_t getFoodTime() const = 0;
    // Minutes.
    virtual uint32_t getOfflineTrainingTime() const = 0;
    virtual ETournamentPlaytimeType getTournamentPlaytimeType() const = 0;
    // Seconds.
    virtual int64_t getDailyRemainingTournamentPlaytime() const = 0;
    virtual int64_t getEntireRemainingTournamentPlaytime() const = 0;
    virtual void setRemainingTournamentPlaytime(ETournamentPlaytimeType Type, int64_t DailySeconds,
                                                int64_t EntireSeconds) = 0;
    // Seconds.
    virtual int64_t getStoreXpBoostTime() const = 0;
    virtual bool getCurrentDataFlag19() const = 0;
};

} // namespace norva::game
