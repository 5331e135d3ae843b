#include "game/player/playerdata.h"

#include "input/actions/gameactiontakeautomaticscreenshot.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace norva::game
{

namespace
{

constexpr int TournamentPlaytimeBeatMilliseconds = 1000;
constexpr int BlessingAdventurer = 1;
// The screenshot kind of a fall to low health, and the percentage it must fall below.
constexpr uint8_t LowHealthScreenshotEvent = 53;
constexpr uint8_t LowHealthPercent = 4;

// The skills every character has from the start; the magic level comes with the first update.
constexpr int InitialSkills[] = {
    SkillNumber::Shielding,       SkillNumber::DistanceFighting,  SkillNumber::ClubFighting,
    SkillNumber::SwordFighting,   SkillNumber::AxeFighting,       SkillNumber::FistFighting,
    SkillNumber::Fishing,         SkillNumber::CriticalHitChance, SkillNumber::CriticalExtraDamage,
    SkillNumber::LifeLeechChance, SkillNumber::LifeLeechAmount,   SkillNumber::ManaLeechChance,
    SkillNumber::ManaLeechAmount,
};

} // namespace

TPlayerData::TPlayerData()
{
    for (const int Skill : InitialSkills)
    {
        m_Skills.emplace(Skill, TSkillValue{});
    }
    m_ChangeTimer.setInterval(0);
    m_ChangeTimer.setSingleShot(true);
    connect(&m_ChangeTimer, &QTimer::timeout, this, &TPlayerData::onChangeTimerTimeout);
    m_TournamentPlaytimeTimer.setInterval(TournamentPlaytimeBeatMilliseconds);
    m_TournamentPlaytimeTimer.setSingleShot(false);
    connect(&m_TournamentPlaytimeTimer, &QTimer::timeout, this,
            &TPlayerData::onAutomaticRemainingTournamentPlaytimeReductionTimerBeat);
}

TPlayerData::~TPlayerData() = default;

template <typename T>
bool TPlayerData::storeAndNotify(T& Member, const T& Value)
{
    if (Member == Value)
    {
        return false;
    }
    Member = Value;
    notifyChange();
    return true;
}

void TPlayerData::notifyChange()
{
    if (!m_ChangeTimer.isActive())
    {
        m_ChangeTimer.start();
    }
}

void TPlayerData::onChangeTimerTimeout()
{
    emit playerDataChanged();
    // A fall below the low-health mark may be kept as a screenshot; the previous percentage is the
    // one before the last hit-point update, so one drop asks for at most one picture.
    const uint8_t Percent = getHitPointsPercent();
    if (Percent < m_PreviousHitPointsPercent && Percent < LowHealthPercent && m_HitPoints > 0)
    {
        emit publishGameAction(
            std::make_shared<norva::input::TGameActionTakeAutomaticScreenshot>(LowHealthScreenshotEvent));
    }
}

uint8_t TPlayerData::percentOf(uint32_t Current, uint32_t Maximum)
{
    if (Maximum == 0)
    {
        return 0;
    }
    return static_cast<uint8_t>(std::min<uint32_t>(Current * 100U / Maximum, 100U));
}

uint16_t TPlayerData::getHitPoints() const
{
    return m_HitPoints;
}

uint16_t TPlayerData::getMaxHitPoints() const
{
    return m_MaxHitPoints;
}

uint16_t TPlayerData::getMana() const
{
    return m_Mana;
}

uint16_t TPlayerData::getMaxMana() const
{
    return m_MaxMana;
}

uint8_t TPlayerData::getSoulPoints() const
{
    return m_SoulPoints;
}

TSkillValue TPlayerData::getSpeed() const
{
    return m_Speed;
}

TExperiencePoints TPlayerData::getExperience() const
{
    return m_Experience;
}

uint16_t TPlayerData::getLevel() const
{
    return m_Level;
}

uint8_t TPlayerData::getLevelPercent() const
{
    return m_LevelPercent;
}

const TExperienceGain& TPlayerData::getExperienceGain() const
{
    return m_ExperienceGain;
}

uint32_t TPlayerData::getFreeCapacity() const
{
    return m_FreeCapacity;
}

uint32_t TPlayerData::getTotalCapacity() const
{
    return m_TotalCapacity;
}

uint32_t TPlayerData::getBaseCapacity() const
{
    return m_BaseCapacity;
}

TSkillValue TPlayerData::getSkill(int Skill) const
{
    const auto Found = m_Skills.find(Skill);
    if (Found == m_Skills.end())
    {
        throw std::out_of_range("invalid map<K, T> key");
    }
    return Found->second;
}

TPercentageSkillValue TPlayerData::getOnslaught() const
{
    return m_Onslaught;
}

TPercentageSkillValue TPlayerData::getRuse() const
{
    return m_Ruse;
}

TPercentageSkillValue TPlayerData::getMomentum() const
{
    return m_Momentum;
}

QString TPlayerData::getSkillBoostText(int) const
{
    return QString();
}

uint32_t TPlayerData::getStamina() const
{
    return m_StaminaMinutes;
}

int64_t TPlayerData::getFoodTime() const
{
    return m_FoodSeconds;
}

uint32_t TPlayerData::getOfflineTrainingTime() const
{
    return m_OfflineTrainingMinutes;
}

ETournamentPlaytimeType TPlayerData::getTournamentPlaytimeType() const
{
    return m_TournamentPlaytimeType;
}

int64_t TPlayerData::getDailyRemainingTournamentPlaytime() const
{
    return m_DailyRemainingTournamentPlaytime;
}

int64_t TPlayerData::getEntireRemainingTournamentPlaytime() const
{
    return m_EntireRemainingTournamentPlaytime;
}

void TPlayerData::setRemainingTournamentPlaytime(ETournamentPlaytimeType Type, int64_t DailySeconds,
                                                 int64_t EntireSeconds)
{
    bool Changed = false;
    if (m_TournamentPlaytimeType != Type)
    {
        m_TournamentPlaytimeType = Type;
        Changed = true;
    }
    if (m_DailyRemainingTournamentPlaytime != DailySeconds)
    {
        m_DailyRemainingTournamentPlaytime = DailySeconds;
        Changed = true;
    }
    if (m_EntireRemainingTournamentPlaytime != EntireSeconds)
    {
        m_EntireRemainingTournamentPlaytime = EntireSeconds;
        Changed = true;
    }
    if (Changed)
    {
        notifyChange();
        updateTournamentPlaytimeTimer();
    }
}

int64_t TPlayerData::getStoreXpBoostTime() const
{
    return m_StoreXpBoostSeconds;
}

bool TPlayerData::getCurrentDataFlag19() const
{
    return m_CurrentDataFlag19;
}

void TPlayerData::setHitPoints(uint16_t HitPoints)
{
    m_PreviousHitPointsPercent = getHitPointsPercent();
    storeAndNotify(m_HitPoints, HitPoints);
}

void TPlayerData::setMaxHitPoints(uint16_t MaxHitPoints)
{
    storeAndNotify(m_MaxHitPoints, MaxHitPoints);
}

void TPlayerData::setFreeCapacity(uint32_t FreeCapacity)
{
    storeAndNotify(m_FreeCapacity, FreeCapacity);
}

void TPlayerData::setTotalCapacity(uint32_t TotalCapacity)
{
    storeAndNotify(m_TotalCapacity, TotalCapacity);
}

void TPlayerData::setBaseCapacity(uint32_t BaseCapacity)
{
    storeAndNotify(m_BaseCapacity, BaseCapacity);
}

void TPlayerData::setExperience(TExperiencePoints Experience)
{
    storeAndNotify(m_Experience, Experience);
}

void TPlayerData::setLevel(uint16_t Level)
{
    storeAndNotify(m_Level, Level);
}

void TPlayerData::setLevelPercent(uint8_t LevelPercent)
{
    storeAndNotify(m_LevelPercent, LevelPercent);
}

void TPlayerData::setExperienceGain(double BaseGainRate, double LowLevelBonus, double StoreBoost, double StaminaFactor,
                                    double TournamentFactor)
{
    storeAndNotify(m_ExperienceGain,
                   TExperienceGain{BaseGainRate, LowLevelBonus, StoreBoost, StaminaFactor, TournamentFactor});
}

void TPlayerData::setMana(uint16_t Mana)
{
    storeAndNotify(m_Mana, Mana);
}

void TPlayerData::setMaxMana(uint16_t MaxMana)
{
    storeAndNotify(m_MaxMana, MaxMana);
}

void TPlayerData::setSoulPoints(uint8_t SoulPoints)
{
    storeAndNotify(m_SoulPoints, SoulPoints);
}

void TPlayerData::setSpeed(uint16_t Speed)
{
    setSpeeds(Speed, m_Speed.baseValue);
}

void TPlayerData::setBaseSpeed(uint16_t BaseSpeed)
{
    setSpeeds(m_Speed.value, BaseSpeed);
}

void TPlayerData::setSpeeds(uint16_t Speed, uint16_t BaseSpeed)
{
    storeAndNotify(m_Speed, TSkillValue{Speed, BaseSpeed, BaseSpeed, 0.0});
}

void TPlayerData::setStamina(uint32_t StaminaMinutes)
{
    storeAndNotify(m_StaminaMinutes, StaminaMinutes);
}

void TPlayerData::setFoodTime(int64_t FoodSeconds)
{
    storeAndNotify(m_FoodSeconds, FoodSeconds);
}

void TPlayerData::setOfflineTrainingTime(uint32_t OfflineTrainingMinutes)
{
    storeAndNotify(m_OfflineTrainingMinutes, OfflineTrainingMinutes);
}

std::vector<int> TPlayerData::getPlayerStates() const
{
    return m_PlayerStates;
}

void TPlayerData::setPlayerStates(std::vector<int> PlayerStates)
{
    storeAndNotify(m_PlayerStates, PlayerStates);
    updateTournamentPlaytimeTimer();
}

bool TPlayerData::isFighting() const
{
    return std::find(m_PlayerStates.begin(), m_PlayerStates.end(), PlayerStateFighting) != m_PlayerStates.end();
}

int TPlayerData::getCombatMode() const
{
    return m_CombatMode;
}

void TPlayerData::setCombatMode(int CombatMode)
{
    storeAndNotify(m_CombatMode, CombatMode);
}

bool TPlayerData::getChaseMode() const
{
    return m_ChaseMode;
}

void TPlayerData::setChaseMode(bool ChaseMode)
{
    storeAndNotify(m_ChaseMode, ChaseMode);
}

bool TPlayerData::getSecureMode() const
{
    return m_SecureMode;
}

void TPlayerData::setSecureMode(bool SecureMode)
{
    storeAndNotify(m_SecureMode, SecureMode);
}

bool TPlayerData::getExportModeButtonEnabled() const
{
    return m_ExportModeButtonEnabled;
}

void TPlayerData::setExportModeButtonEnabled(bool Enabled)
{
    storeAndNotify(m_ExportModeButtonEnabled, Enabled);
}

void TPlayerData::setPvpMode(int PvpMode)
{
    storeAndNotify(m_PvpMode, PvpMode);
}

int TPlayerData::getPvpMode() const
{
    return m_PvpMode;
}

uint8_t TPlayerData::getVocation() const
{
    return m_Vocation;
}

void TPlayerData::setVocation(uint8_t Vocation)
{
    m_Vocation = Vocation;
}

bool TPlayerData::isPromoted() const
{
    return m_Promoted;
}

void TPlayerData::setPromoted(bool Promoted)
{
    m_Promoted = Promoted;
}

std::set<int> TPlayerData::getBlessings() const
{
    return m_Blessings;
}

void TPlayerData::setBlessings(std::set<int> Blessings)
{
    storeAndNotify(m_Blessings, Blessings);
}

bool TPlayerData::hasAdventurersBlessing() const
{
    return m_Blessings.count(BlessingAdventurer) != 0;
}

int TPlayerData::getBlessingCompletion() const
{
    return m_BlessingCompletion;
}

void TPlayerData::setBlessingCompletion(int BlessingCompletion)
{
    storeAndNotify(m_BlessingCompletion, BlessingCompletion);
}

void TPlayerData::setStoreXpBoostTime(int64_t StoreXpBoostSeconds)
{
    storeAndNotify(m_StoreXpBoostSeconds, StoreXpBoostSeconds);
}

void TPlayerData::setCurrentDataFlag19(bool Flag)
{
    storeAndNotify(m_CurrentDataFlag19, Flag);
}

void TPlayerData::setBankGoldBalance(int64_t Balance)
{
    storeAndNotify(m_BankGoldBalance, Balance);
}

int64_t TPlayerData::getBankGoldBalance() const
{
    return m_BankGoldBalance;
}

void TPlayerData::setInventoryGoldBalance(int64_t Balance)
{
    storeAndNotify(m_InventoryGoldBalance, Balance);
}

int64_t TPlayerData::getInventoryGoldBalance() const
{
    return m_InventoryGoldBalance;
}

int64_t TPlayerData::getTotalGoldBalance() const
{
    return m_BankGoldBalance + m_InventoryGoldBalance;
}

void TPlayerData::setGuildBankGoldBalance(int64_t Balance)
{
    storeAndNotify(m_GuildBankGoldBalance, Balance);
    m_GuildBankGoldBalanceKnown = true;
}

int64_t TPlayerData::getGuildBankGoldBalance() const
{
    return m_GuildBankGoldBalance;
}

bool TPlayerData::isGuildBankGoldBalanceKnown() const
{
    return m_GuildBankGoldBalanceKnown;
}

bool TPlayerData::getBasicDataFlag4() const
{
    return m_BasicDataFlag4;
}

void TPlayerData::setBasicDataFlag4(bool Flag)
{
    storeAndNotify(m_BasicDataFlag4, Flag);
}

const std::unordered_set<int>& TPlayerData::getKnownSpells() const
{
    return m_KnownSpells;
}

void TPlayerData::clearKnownSpells()
{
    m_KnownSpells.clear();
    notifyChange();
}

void TPlayerData::addKnownSpell(int SpellId)
{
    m_KnownSpells.insert(SpellId);
    notifyChange();
}

uint8_t TPlayerData::getHitPointsPercent() const
{
    return percentOf(m_HitPoints, m_MaxHitPoints);
}

uint8_t TPlayerData::getManaPercent() const
{
    return percentOf(m_Mana, m_MaxMana);
}

uint8_t TPlayerData::getManaShieldPercent() const
{
    return percentOf(m_ManaShield, m_MaxManaShield);
}

void TPlayerData::setSkill(int Skill, const TSkillValue& Value)
{
    storeAndNotify(m_Skills[Skill], Value);
}

void TPlayerData::setTournamentPlaytimeOnlyWhileFighting(bool OnlyWhileFighting)
{
    m_TournamentPlaytimeOnlyWhileFighting = OnlyWhileFighting;
    updateTournamentPlaytimeTimer();
}

bool TPlayerData::isTournamentPlaytimeOnlyWhileFighting() const
{
    return m_TournamentPlaytimeOnlyWhileFighting;
}

void TPlayerData::setManaShield(uint16_t ManaShield)
{
    storeAndNotify(m_ManaShield, ManaShield);
}

uint16_t TPlayerData::getManaShield() const
{
    return m_ManaShield;
}

void TPlayerData::setMaxManaShield(uint16_t MaxManaShield)
{
    storeAndNotify(m_MaxManaShield, MaxManaShield);
}

uint16_t TPlayerData::getMaxManaShield() const
{
    return m_MaxManaShield;
}

void TPlayerData::setBasicDataFlag7(bool Flag)
{
    storeAndNotify(m_BasicDataFlag7, Flag);
}

bool TPlayerData::getBasicDataFlag7() const
{
    return m_BasicDataFlag7;
}

void TPlayerData::setOnslaught(const TPercentageSkillValue& Value)
{
    storeAndNotify(m_Onslaught, Value);
}

void TPlayerData::setRuse(const TPercentageSkillValue& Value)
{
    storeAndNotify(m_Ruse, Value);
}

void TPlayerData::setMomentum(const TPercentageSkillValue& Value)
{
    storeAndNotify(m_Momentum, Value);
}

void TPlayerData::updateTournamentPlaytimeTimer()
{
    const bool PlaytimeLeft = m_DailyRemainingTournamentPlaytime > 0 || m_EntireRemainingTournamentPlaytime > 0;
    const bool Paused = m_TournamentPlaytimeOnlyWhileFighting && !isFighting();
    if (PlaytimeLeft && !Paused)
    {
        m_TournamentPlaytimeTimer.start();
    }
    else
    {
        m_TournamentPlaytimeTimer.stop();
    }
}

void TPlayerData::onAutomaticRemainingTournamentPlaytimeReductionTimerBeat()
{
    if (m_DailyRemainingTournamentPlaytime > 0)
    {
        storeAndNotify(m_DailyRemainingTournamentPlaytime, m_DailyRemainingTournamentPlaytime - 1);
    }
    switch (m_TournamentPlaytimeType)
    {
    case TournamentPlaytimeTypeDailyAndEntire:
        // The entire allowance only runs down together with a daily allowance left.
        if (m_EntireRemainingTournamentPlaytime > 0 && m_DailyRemainingTournamentPlaytime > 0)
        {
            storeAndNotify(m_EntireRemainingTournamentPlaytime, m_EntireRemainingTournamentPlaytime - 1);
        }
        break;
    case TournamentPlaytimeTypeEntireOnly:
        if (m_EntireRemainingTournamentPlaytime > 0)
        {
            storeAndNotify(m_EntireRemainingTournamentPlaytime, m_EntireRemainingTournamentPlaytime - 1);
        }
        break;
    case TournamentPlaytimeTypeDailyOnly:
        break;
    }
    if (m_DailyRemainingTournamentPlaytime == 0 && m_EntireRemainingTournamentPlaytime == 0)
    {
        m_TournamentPlaytimeTimer.stop();
    }
}

} // namespace norva::game

#include "moc_playerdata.cpp"
