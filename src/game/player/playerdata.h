#pragma once

#include "game/player/iplayerdataprovider.h"
#include "input/actions/igameaction.h"

#include <QObject>
#include <QTimer>

#include <map>
#include <memory>
#include <set>
#include <unordered_set>
#include <vector>

namespace norva::game
{

// The statistics and settings of the own character in one game session. The session's protocol
// handlers write it; widgets and dialogs read it and listen to playerDataChanged, which comes
// once per event-loop turn however many values changed in it. Between server updates it counts
// the remaining tournament playtime down once a second. When the hit points fall below 4 % it
// publishes the request for a low-health screenshot. GUI thread only.
class TPlayerData : public QObject, public IPlayerDataProvider
{
    Q_OBJECT

public:
    TPlayerData();
    ~TPlayerData() override;

    // IPlayerDataProvider
    uint16_t getHitPoints() const override;
    uint16_t getMaxHitPoints() const override;
    uint16_t getMana() const override;
    uint16_t getMaxMana() const override;
    uint8_t getSoulPoints() const override;
    TSkillValue getSpeed() const override;
    TExperiencePoints getExperience() const override;
    uint16_t getLevel() const override;
    uint8_t getLevelPercent() const override;
    const TExperienceGain& getExperienceGain() const override;
    uint32_t getFreeCapacity() const override;
    uint32_t getTotalCapacity() const override;
    uint32_t getBaseCapacity() const override;
    // Throws std::out_of_range "invalid map<K, T> key" for a skill number the map does not hold:
    // 10 to 16 and 23 to 28 are there from the start, the magic level (4) from the first skills
    // update on.
    TSkillValue getSkill(int Skill) const override;
    TPercentageSkillValue getOnslaught() const override;
    TPercentageSkillValue getRuse() const override;
    TPercentageSkillValue getMomentum() const override;
    // The own character shows no boost texts.
    QString getSkillBoostText(int Skill) const override;
    uint32_t getStamina() const override;
    int64_t getFoodTime() const override;
    uint32_t getOfflineTrainingTime() const override;
    ETournamentPlaytimeType getTournamentPlaytimeType() const override;
    int64_t getDailyRemainingTournamentPlaytime() const override;
    int64_t getEntireRemainingTournamentPlaytime() const override;
    // Notifies when any of the three differs, then starts or stops the countdown.
    void setRemainingTournamentPlaytime(ETournamentPlaytimeType Type, int64_t DailySeconds,
                                        int64_t EntireSeconds) override;
    int64_t getStoreXpBoostTime() const override;
    bool getCurrentDataFlag19() const override;

    // The setters below store a differing value and coalesce the change notification, unless
    // they say otherwise.

    // Remembers the hit-point percentage before the update, on every call.
    virtual void setHitPoints(uint16_t HitPoints);
    virtual void setMaxHitPoints(uint16_t MaxHitPoints);
    virtual void setFreeCapacity(uint32_t FreeCapacity);
    virtual void setTotalCapacity(uint32_t TotalCapacity);
    virtual void setBaseCapacity(uint32_t BaseCapacity);
    virtual void setExperience(TExperiencePoints Experience);
    virtual void setLevel(uint16_t Level);
    virtual void setLevelPercent(uint8_t LevelPercent);
    virtual void setExperienceGain(double BaseGainRate, double LowLevelBonus, double StoreBoost, double StaminaFactor,
                                   double TournamentFactor);
    virtual void setMana(uint16_t Mana);
    virtual void setMaxMana(uint16_t MaxMana);
    virtual void setSoulPoints(uint8_t SoulPoints);
    virtual void setSpeed(uint16_t Speed);
    virtual void setBaseSpeed(uint16_t BaseSpeed);
    // Stores {Speed, BaseSpeed, BaseSpeed, 0}.
    virtual void setSpeeds(uint16_t Speed, uint16_t BaseSpeed);
    virtual void setStamina(uint32_t StaminaMinutes);
    virtual void setFoodTime(int64_t FoodSeconds);
    virtual void setOfflineTrainingTime(uint32_t OfflineTrainingMinutes);
    virtual std::vector<int> getPlayerStates() const;
    // Starts or stops the countdown afterwards, whether the states changed or not.
    virtual void setPlayerStates(std::vector<int> PlayerStates);
    virtual bool isFighting() const;
    virtual int getCombatMode() const;
    virtual void setCombatMode(int CombatMode);
    virtual bool getChaseMode() const;
    virtual void setChaseMode(bool ChaseMode);
    virtual bool getSecureMode() const;
    virtual void setSecureMode(bool SecureMode);
    virtual bool getExportModeButtonEnabled() const;
    virtual void setExportModeButtonEnabled(bool Enabled);
    virtual void setPvpMode(int PvpMode);
    virtual int getPvpMode() const;
    virtual uint8_t getVocation() const;
    // Without notification.
    virtual void setVocation(uint8_t Vocation);
    virtual bool isPromoted() const;
    // Without notification.
    virtual void setPromoted(bool Promoted);
    virtual std::set<int> getBlessings() const;
    virtual void setBlessings(std::set<int> Blessings);
    virtual bool hasAdventurersBlessing() const;
    virtual int getBlessingCompletion() const;
    virtual void setBlessingCompletion(int BlessingCompletion);
    virtual void setStoreXpBoostTime(int64_t StoreXpBoostSeconds);
    virtual void setCurrentDataFlag19(bool Flag);
    virtual void setBankGoldBalance(int64_t Balance);
    virtual int64_t getBankGoldBalance() const;
    virtual void setInventoryGoldBalance(int64_t Balance);
    virtual int64_t getInventoryGoldBalance() const;
    // Bank and inventory; the guild bank is not the player's.
    virtual int64_t getTotalGoldBalance() const;
    // Marks the guild bank balance as known on every call.
    virtual void setGuildBankGoldBalance(int64_t Balance);
    virtual int64_t getGuildBankGoldBalance() const;
    virtual bool isGuildBankGoldBalanceKnown() const;
    virtual bool getBasicDataFlag4() const;
    virtual void setBasicDataFlag4(bool Flag);
    virtual const std::unordered_set<int>& getKnownSpells() const;
    // Both notify even when the set stays the same.
    virtual void clearKnownSpells();
    virtual void addKnownSpell(int SpellId);
    // Percentages 0 to 100 in whole numbers; 0 while the maximum is 0.
    virtual uint8_t getHitPointsPercent() const;
    virtual uint8_t getManaPercent() const;
    virtual uint8_t getManaShieldPercent() const;
    // Adds a missing skill number first.
    virtual void setSkill(int Skill, const TSkillValue& Value);
    // Without notification; starts or stops the countdown afterwards.
    virtual void setTournamentPlaytimeOnlyWhileFighting(bool OnlyWhileFighting);
    virtual bool isTournamentPlaytimeOnlyWhileFighting() const;
    virtual void setManaShield(uint16_t ManaShield);
    virtual uint16_t getManaShield() const;
    virtual void setMaxManaShield(uint16_t MaxManaShield);
    virtual uint16_t getMaxManaShield() const;
    virtual void setBasicDataFlag7(bool Flag);
    virtual bool getBasicDataFlag7() const;

    void setOnslaught(const TPercentageSkillValue& Value);
    void setRuse(const TPercentageSkillValue& Value);
    void setMomentum(const TPercentageSkillValue& Value);

    // The hit-point percentage before the last setHitPoints.
    uint8_t getPreviousHitPointsPercent() const { return m_PreviousHitPointsPercent; }
    // Whether the tournament playtime is being counted down.
    bool isTournamentPlaytimeCountdownRunning() const { return m_TournamentPlaytimeTimer.isActive(); }

signals:
    void playerDataChanged();
    void remainingTournamentPlaytimeChanged();
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    // One second of playtime has passed.
    void onAutomaticRemainingTournamentPlaytimeReductionTimerBeat();

private:
    // Stores Value into Member when it differs and arms the change timer; true when it changed.
    template <typename T>
    bool storeAndNotify(T& Member, const T& Value);
    void notifyChange();
    // Emits playerDataChanged, then asks for the low-health screenshot after a fall below 4 %.
    void onChangeTimerTimeout();
    void updateTournamentPlaytimeTimer();
    static uint8_t percentOf(uint32_t Current, uint32_t Maximum);

    uint16_t m_HitPoints = 0;
    uint16_t m_MaxHitPoints = 0;
    uint32_t m_FreeCapacity = 0;
    uint32_t m_TotalCapacity = 0;
    uint32_t m_BaseCapacity = 0;
    TExperiencePoints m_Experience = 0;
    uint16_t m_Level = 0;
    uint8_t m_LevelPercent = 0;
    TExperienceGain m_ExperienceGain;
    uint16_t m_Mana = 0;
    uint16_t m_MaxMana = 0;
    uint8_t m_SoulPoints = 0;
    TSkillValue m_Speed;
    uint32_t m_StaminaMinutes = 0;
    int64_t m_FoodSeconds = 0;
    uint32_t m_OfflineTrainingMinutes = 0;
    ETournamentPlaytimeType m_TournamentPlaytimeType = TournamentPlaytimeTypeDailyOnly;
    int64_t m_DailyRemainingTournamentPlaytime = 0;
    int64_t m_EntireRemainingTournamentPlaytime = 0;
    std::vector<int> m_PlayerStates;
    int m_CombatMode = 2;
    bool m_ChaseMode = true;
    bool m_SecureMode = true;
    bool m_ExportModeButtonEnabled = false;
    int m_PvpMode = 0;
    uint8_t m_Vocation = 0;
    bool m_Promoted = false;
    std::set<int> m_Blessings;
    int m_BlessingCompletion = 0;
    int64_t m_StoreXpBoostSeconds = 0;
    bool m_CurrentDataFlag19 = false;
    int64_t m_BankGoldBalance = 0;
    int64_t m_InventoryGoldBalance = 0;
    int64_t m_GuildBankGoldBalance = 0;
    bool m_GuildBankGoldBalanceKnown = false;
    bool m_BasicDataFlag4 = false;
    uint8_t m_PreviousHitPointsPercent = 0;
    uint16_t m_ManaShield = 0;
    uint16_t m_MaxManaShield = 0;
    bool m_BasicDataFlag7 = false;
    std::unordered_set<int> m_KnownSpells;
    std::map<int, TSkillValue> m_Skills;
    TPercentageSkillValue m_Onslaught;
    TPercentageSkillValue m_Ruse;
    TPercentageSkillValue m_Momentum;
    // Single shot, 0 ms: the changes of one event-loop turn give one playerDataChanged.
    QTimer m_ChangeTimer;
    // Repeating, 1000 ms.
    QTimer m_TournamentPlaytimeTimer;
    bool m_TournamentPlaytimeOnlyWhileFighting = false;
};

} // namespace norva::game
