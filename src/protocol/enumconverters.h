#pragma once

#include "network/connectiontype.h"

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace google::protobuf
{
class MessageLite;
template <typename Element>
class RepeatedPtrField;
} // namespace google::protobuf

// Conversions between the protocol's enumerations and the client's own. The client's numbers
// equal the protocol's unless a function says otherwise; a value outside the accepted set throws
// (the exception passes to the caller). Results are plain numbers until the client-side
// enumerations exist as types.
namespace norva::protocol
{

int convertInventorySlot(int Value);
int convertVocation(int Value);
int convertVocationToProtobuf(uint8_t Value);
// The icons over a creature: player icons 0 to 21, creature icons 0 to 5.
int convertPlayerIcon(int Value);
int convertCreatureIcon(int Value);
int convertChatMessageMode(int Value);
int convertChatMessageModeToProtobuf(uint8_t Value);
int convertBuddyStatus(int Value);
int convertPreyBonusType(int Value);
bool convertPreyUnlockOption(int Value);
int convertBlessing(int Value);
int convertWorldType(int Value);
int convertObjectCategory(int Value);
int convertStoreCurrency(int Value);

// Table-driven conversions.
int convertStoreSortOrder(int Value);
int convertStoreSortOrderToProtobuf(int Value);
int convertStoreDeeplinkSource(int Value);
int convertStoreDeeplinkSourceToProtobuf(int Value);
int convertFriendSystemGroup(int Value);
int convertFriendSystemGroupToProtobuf(int Value);
int convertOutfitAvailability(int Value);
// The client's outfit dialog mode: protocol 5 (configure show-off socket) is the client's 6; the
// client's 5 is a mode it uses only for itself.
int convertOutfitDialogMode(int Value);
int convertMonsterUnlockState(int Value);
int convertMonsterDifficulty(int Value);
int convertMonsterRarity(int Value);
// The client's attack kinds: protocol 0 (melee) is 1, 1 (ranged) is 2, 2 (none) is 0.
int convertMonsterAttackType(int Value);
// The client's drop counts: protocol 0 (one) is 1, 1 (several) is 2; the client's 0 is unknown.
int convertMonsterLootDropCount(int Value);
int convertMonsterLootRarity(int Value);
int convertMonsterBonusType(int Value);
int convertCombatType(int Value);
norva::network::EConnectionType convertConnectionType(int Value);
int convertVocationFilter(int Value);
int convertTournamentPlaytimeType(int Value);
int convertCharacterInfoDataType(int Value);
int convertCharacterInfoDataTypeToProtobuf(int Value);
// The forge's fusion bonuses 0 to 8, numbered alike on both sides.
int convertFusionBonus(int Value);

// The speech volume of a chat mode: 0 whisper, 1 say, 2 yell, 3 bark, 4 spell.
int convertChatMessageModeToSpeechVolume(int ChatMessageMode);

// Translated names. A vocation of 1 to 4 has a name of its own, in its promoted form when
// Promoted is set; any other is "none".
QString getVocationName(bool Promoted, int Vocation);
// The spell groups 1 to 8; the empty text for any other group.
QString getSpellGroupName(int SpellGroup);
// The world PvP types 0 to 4; "unknown" for any other type.
QString getWorldPvpTypeName(int WorldPvpType);
// The news categories' own texts, not translated.
QString newsCategoryText(int Category);

std::vector<QString> convertStringList(const google::protobuf::RepeatedPtrField<std::string>& Texts);
// Byte-for-byte comparison of the two messages' serialized forms.
bool areMessagesEqual(const google::protobuf::MessageLite& First, const google::protobuf::MessageLite& Second);

} // namespace norva::protocol
