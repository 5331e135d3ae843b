#pragma once

namespace norva::protobuf::protocol
{
class GameserverMessageMonsterCyclopedia;
class GameserverMessageMonsterCyclopediaMonsters;
class GameserverMessageMonsterCyclopediaRace;
class GameserverMessageMonsterCyclopediaBonusEffects;
class GameserverMessageResourceBalance;
} // namespace norva::protobuf::protocol

namespace norva::appearances
{
class TAppearanceInstanceFactory;
}

// The cyclopedia protocol handler's conversions of the monster cyclopedia messages into the
// monster race and bonus effect storages. An enumeration value outside the protocol's tables
// throws std::runtime_error "unhandled enum value" before any storage is called.
namespace norva::cyclopedia
{

class TMonsterRaceStorage;
class TMonsterBonusEffectStorage;

// The classification summary, in message order.
void applyMonsterCyclopediaMessage(const norva::protobuf::protocol::GameserverMessageMonsterCyclopedia& Message,
                                   TMonsterRaceStorage& RaceStorage);
// The races of one classification; from unlock state 1 an entry has a loot part of difficulty
// Trivial with the listed occurrence and no loot.
void applyMonsterCyclopediaMonstersMessage(
    const norva::protobuf::protocol::GameserverMessageMonsterCyclopediaMonsters& Message,
    TMonsterRaceStorage& RaceStorage, norva::appearances::TAppearanceInstanceFactory& Factory);
// The details of one race, with the parts its unlock state opens.
void applyMonsterCyclopediaRaceMessage(const norva::protobuf::protocol::GameserverMessageMonsterCyclopediaRace& Message,
                                       TMonsterRaceStorage& RaceStorage,
                                       const TMonsterBonusEffectStorage& BonusEffectStorage,
                                       norva::appearances::TAppearanceInstanceFactory& Factory);
// The fully unlocked races (first those with an assigned effect, then the listed ones), the
// effects, the points and the remaining count (255 when the message has none), in this order.
void applyMonsterCyclopediaBonusEffectsMessage(
    const norva::protobuf::protocol::GameserverMessageMonsterCyclopediaBonusEffects& Message,
    TMonsterRaceStorage& RaceStorage, TMonsterBonusEffectStorage& BonusEffectStorage,
    norva::appearances::TAppearanceInstanceFactory& Factory);
// The bonus points of a balance of resource type 30 (its signed value); other types are not ours.
void applyResourceBalanceMessage(const norva::protobuf::protocol::GameserverMessageResourceBalance& Message,
                                 TMonsterBonusEffectStorage& BonusEffectStorage);

} // namespace norva::cyclopedia
