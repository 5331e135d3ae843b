#pragma once

#include "cyclopedia/monsterbonuseffect.h"

#include <QObject>

#include <map>
#include <vector>

namespace norva::cyclopedia
{

// The monster bonus effects of one game session with the player's bonus points and how many
// more effects the player may assign. Effects accumulate: a message updates those it names.
// GUI thread only.
class TMonsterBonusEffectStorage : public QObject
{
    Q_OBJECT

public:
    // The remaining count when the server sent none: no limit.
    static constexpr std::uint8_t UnlimitedAssignableBonusEffects = 255;

    TMonsterBonusEffectStorage();
    ~TMonsterBonusEffectStorage() override;

    // Creates or overwrites the entry of each record's id; others stay. Emits once, always.
    void setBonusEffects(const std::vector<TMonsterBonusEffect>& BonusEffects);
    // Each emits only on a change.
    void setBonusPoints(std::int32_t BonusPoints);
    void setRemainingNumberOfAssignableBonusEffects(std::uint8_t Remaining);

    // A default record for an unknown id.
    TMonsterBonusEffect getBonusEffect(TMonsterBonusEffectID Id) const;
    // The unlocked effects that are not assigned, ascending by id.
    std::vector<TMonsterBonusEffect> getAvailableBonusEffects() const;
    const std::map<TMonsterBonusEffectID, TMonsterBonusEffect>& getBonusEffects() const { return m_BonusEffects; }
    std::int32_t getBonusPoints() const { return m_BonusPoints; }
    std::uint8_t getRemainingNumberOfAssignableBonusEffects() const { return m_RemainingAssignable; }

    // Empties the effects and zeroes both numbers, without a signal.
    void reset();

signals:
    void bonusEffectsChanged();
    void bonusPointsChanged();
    void remainingNumberOfAssignableBonusEffectsChanged();

private:
    std::map<TMonsterBonusEffectID, TMonsterBonusEffect> m_BonusEffects;
    std::int32_t m_BonusPoints = 0;
    std::uint8_t m_RemainingAssignable = 0;
};

} // namespace norva::cyclopedia
