#pragma once

#include "prey/preytypes.h"

#include <QObject>

#include <memory>
#include <set>
#include <vector>

namespace shared
{
class IClockService;
}

namespace norva::prey
{

class TPreyData;

// The three prey slots of a game session, the prey prices and the player's prey wildcards. The
// slot objects are made once and never replaced, so their users stay connected for the session.
// A per-slot call with a slot id of 3 or more does nothing.
class TPreyStorage : public QObject
{
    Q_OBJECT

public:
    // The clock gives the current Unix time for the free reroll times (the system's when null).
    explicit TPreyStorage(std::shared_ptr<::shared::IClockService> pClock = nullptr, QObject* pParent = nullptr);
    ~TPreyStorage() override;

    virtual void setTimeUntilFreeListReroll(TPreyId PreyId, qint64 Seconds);
    virtual void setTimeLeft(TPreyId PreyId, qint64 Seconds);
    virtual void setAutomaticExtendType(TPreyId PreyId, const EPreyAutomaticExtendType& Type);
    virtual void setLocked(TPreyId PreyId, EPreyUnlockOption Option);
    virtual void setInactive(TPreyId PreyId);
    virtual void setActive(TPreyId PreyId, EPreyBonusType BonusType, quint16 BonusValue, quint8 BonusGrade,
                           const TPreyMonsterInfo& Monster);
    virtual void setGridSelection(TPreyId PreyId, const TPreyMonsterList& Monsters);
    virtual void setGridSelectionChangeMonster(TPreyId PreyId, EPreyBonusType BonusType, quint16 BonusValue,
                                               quint8 BonusGrade, const TPreyMonsterList& Monsters);
    virtual void setBestiarySelection(TPreyId PreyId, const TMonsterRaceList& Races);
    virtual void setBestiarySelectionChangeMonster(TPreyId PreyId, EPreyBonusType BonusType, quint16 BonusValue,
                                                   quint8 BonusGrade, const TMonsterRaceList& Races);
    virtual void markSlotReceived(TPreyId PreyId);
    // True once every slot has had a state update in this session.
    virtual bool allSlotsReceived() const;
    virtual std::vector<std::shared_ptr<TPreyData>> getPreyData() const;
    virtual void setListRerollPrice(int Price);
    virtual int getListRerollPrice() const;
    virtual void setBonusRerollPrice(int Price);
    virtual int getBonusRerollPrice() const;
    // The wildcards cover the bonus reroll's price (both taken as unsigned numbers).
    virtual bool isBonusRerollPossible() const;
    virtual void setChoosePreyPrice(int Price);
    virtual int getChoosePreyPrice() const;
    // The wildcards cover the price of choosing a prey from the bestiary.
    virtual bool isChoosePreyPossible() const;
    virtual void setPreyWildcardAmount(int Amount);
    virtual int getPreyWildcardAmount() const;
    // The races of the active prey monsters, found by name in the monster table (0 for a name
    // the table lacks).
    virtual TMonsterRaceSet getActivePreyRaces() const;
    // Hands every slot the races of the running hunting tasks.
    virtual void setHuntingTaskRaces(const TMonsterRaceSet& Races);

signals:
    void listRerollPriceChanged();
    void bonusRerollPriceChanged();
    void bonusRerollPossibleChanged();
    void choosePreyPriceChanged();
    void choosePreyPossibleChanged();
    void preyWildcardAmountChanged();

private:
    TPreyData* findSlot(TPreyId PreyId) const;
    // Clears what a state change replaces: unlock option, bonus, monster, lists and time left.
    void resetSlot(TPreyData& Data);
    void assignState(TPreyData& Data, EPreyState State);
    void assignUnlockOption(TPreyData& Data, EPreyUnlockOption Option);
    void assignBonus(TPreyData& Data, EPreyBonusType Type, quint16 Value, quint8 Grade);
    void assignMonsterInformation(TPreyData& Data, const TPreyMonsterInfo& Monster);
    void assignMonsterList(TPreyData& Data, const TPreyMonsterList& Monsters);
    void assignMonsterRaceList(TPreyData& Data, const TMonsterRaceList& Races);
    void assignTimeLeft(TPreyData& Data, qint64 Seconds);

    std::shared_ptr<::shared::IClockService> m_pClock;
    std::vector<std::shared_ptr<TPreyData>> m_PreyData;
    std::set<quint8> m_PendingSlots{0, 1, 2};
    qint32 m_ListRerollPrice = 0;
    qint32 m_BonusRerollPrice = 0;
    qint32 m_ChoosePreyPrice = 0;
    qint32 m_PreyWildcardAmount = 0;
};

} // namespace norva::prey
