#include "protocol/enumconverters.h"

#include "protocol/enumpairtable.h"

#include <google/protobuf/message_lite.h>
#include <google/protobuf/repeated_field.h>

#include <map>
#include <stdexcept>
#include <utility>

namespace norva::protocol
{

namespace
{

const char* const UnhandledEnumValue = "unhandled enum value";

[[noreturn]] void throwCouldNotConvert(const char* EnumName, int Value)
{
    throw std::runtime_error(
        QStringLiteral("%1 %2 couldn't be converted").arg(QLatin1String(EnumName)).arg(Value).toStdString());
}

int checkedRange(int Value, int Minimum, int Maximum)
{
    if (Value < Minimum || Value > Maximum)
    {
        throw std::runtime_error(UnhandledEnumValue);
    }
    return Value;
}

const TEnumPairTable& storeSortOrderTable()
{
    static const TEnumPairTable table({{0, 0}, {1, 1}, {2, 2}, {3, 3}});
    return table;
}
const TEnumPairTable& storeDeeplinkSourceTable()
{
    static const TEnumPairTable table({{0, 0}, {1, 1}, {2, 2}, {3, 3}});
    return table;
}
const TEnumPairTable& friendSystemGroupTable()
{
    static const TEnumPairTable table({{0, 0}, {1, 1}, {2, 2}, {3, 3}});
    return table;
}
const TEnumPairTable& outfitAvailabilityTable()
{
    static const TEnumPairTable table({{0, 0}, {1, 1}, {2, 2}, {3, 3}});
    return table;
}
const TEnumPairTable& outfitDialogModeTable()
{
    static const TEnumPairTable table({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 6}});
    return table;
}
const TEnumPairTable& monsterUnlockStateTable()
{
    static const TEnumPairTable table({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}});
    return table;
}
const TEnumPairTable& monsterDifficultyTable()
{
    static const TEnumPairTable table({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}});
    return table;
}
const TEnumPairTable& fusionBonusTable()
{
    static const TEnumPairTable table({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}});
    return table;
}
const TEnumPairTable& monsterRarityTable()
{
    static const TEnumPairTable table({{0, 0}, {1, 1}, {2, 2}, {3, 3}});
    return table;
}
const TEnumPairTable& monsterAttackTypeTable()
{
    static const TEnumPairTable table({{0, 1}, {1, 2}, {2, 0}});
    return table;
}
const TEnumPairTable& monsterLootDropCountTable()
{
    static const TEnumPairTable table({{0, 1}, {1, 2}});
    return table;
}
const TEnumPairTable& monsterLootRarityTable()
{
    static const TEnumPairTable table({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}});
    return table;
}
const TEnumPairTable& monsterBonusTypeTable()
{
    static const TEnumPairTable table({{0, 0}, {1, 1}, {2, 2}});
    return table;
}
const TEnumPairTable& combatTypeTable()
{
    static const TEnumPairTable table(
        {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}});
    return table;
}
const TEnumPairTable& connectionTypeTable()
{
    static const TEnumPairTable table(
        {{0, norva::network::ConnectionTypeProtected}, {1, norva::network::ConnectionTypeUnprotected}});
    return table;
}
const TEnumPairTable& vocationFilterTable()
{
    static const TEnumPairTable table({{-1, -1}, {0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}});
    return table;
}
const TEnumPairTable& tournamentPlaytimeTypeTable()
{
    static const TEnumPairTable table({{0, 0}, {1, 1}, {2, 2}});
    return table;
}
const TEnumPairTable& characterInfoDataTypeTable()
{
    static const TEnumPairTable table(
        {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}, {11, 11}});
    return table;
}

} // namespace

int convertInventorySlot(int Value)
{
    // 0 (any slot) names no slot the client shows.
    return checkedRange(Value, 1, 13);
}

int convertVocation(int Value)
{
    return checkedRange(Value, 0, 4);
}

int convertVocationToProtobuf(uint8_t Value)
{
    return checkedRange(Value, 0, 4);
}

int convertPlayerIcon(int Value)
{
    return checkedRange(Value, 0, 21);
}

int convertCreatureIcon(int Value)
{
    return checkedRange(Value, 0, 5);
}

int convertChatMessageMode(int Value)
{
    if (Value < 0 || Value > 53)
    {
        throwCouldNotConvert("EChatmessageMode", Value);
    }
    return Value;
}

int convertChatMessageModeToProtobuf(uint8_t Value)
{
    return convertChatMessageMode(Value);
}

int convertBuddyStatus(int Value)
{
    if (Value < 0 || Value > 3)
    {
        throwCouldNotConvert("EBuddyStatus", Value);
    }
    return Value;
}

int convertPreyBonusType(int Value)
{
    if (Value < 0 || Value > 3)
    {
        throw std::invalid_argument("Invalid enum value");
    }
    return Value;
}

bool convertPreyUnlockOption(int Value)
{
    switch (Value)
    {
    case 0:
        return false;
    case 1:
        return true;
    default:
        throw std::invalid_argument("Invalid enum value");
    }
}

int convertBlessing(int Value)
{
    // Exactly one of the nine blessing bits.
    if (Value <= 0 || Value > 256 || (Value & (Value - 1)) != 0)
    {
        throw std::invalid_argument("Invalid enum value");
    }
    return Value;
}

int convertWorldType(int Value)
{
    if (Value < 0 || Value > 4)
    {
        throw std::invalid_argument("invalid protocol world type enum value");
    }
    return Value;
}

int convertObjectCategory(int Value)
{
    if (Value < 1 || Value > 31 || Value == 26)
    {
        throwCouldNotConvert("EObjectCategory", Value);
    }
    return Value;
}

int convertStoreCurrency(int Value)
{
    if (Value < 0 || Value > 2)
    {
        throwCouldNotConvert("Protobuf EStoreCurrency", Value);
    }
    return Value;
}

int convertStoreSortOrder(int Value)
{
    return storeSortOrderTable().toClient(Value);
}

int convertStoreSortOrderToProtobuf(int Value)
{
    return storeSortOrderTable().toProtocol(Value);
}

int convertStoreDeeplinkSource(int Value)
{
    return storeDeeplinkSourceTable().toClient(Value);
}

int convertStoreDeeplinkSourceToProtobuf(int Value)
{
    return storeDeeplinkSourceTable().toProtocol(Value);
}

int convertFriendSystemGroup(int Value)
{
    return friendSystemGroupTable().toClient(Value);
}

int convertFriendSystemGroupToProtobuf(int Value)
{
    return friendSystemGroupTable().toProtocol(Value);
}

int convertOutfitAvailability(int Value)
{
    return outfitAvailabilityTable().toClient(Value);
}

int convertOutfitDialogMode(int Value)
{
    return outfitDialogModeTable().toClient(Value);
}

int convertMonsterUnlockState(int Value)
{
    return monsterUnlockStateTable().toClient(Value);
}

int convertMonsterDifficulty(int Value)
{
    return monsterDifficultyTable().toClient(Value);
}

int convertFusionBonus(int Value)
{
    return fusionBonusTable().toClient(Value);
}

int convertMonsterRarity(int Value)
{
    return monsterRarityTable().toClient(Value);
}

int convertMonsterAttackType(int Value)
{
    return monsterAttackTypeTable().toClient(Value);
}

int convertMonsterLootDropCount(int Value)
{
    return monsterLootDropCountTable().toClient(Value);
}

int convertMonsterLootRarity(int Value)
{
    return monsterLootRarityTable().toClient(Value);
}

int convertMonsterBonusType(int Value)
{
    return monsterBonusTypeTable().toClient(Value);
}

int convertCombatType(int Value)
{
    return combatTypeTable().toClient(Value);
}

norva::network::EConnectionType convertConnectionType(int Value)
{
    return static_cast<norva::network::EConnectionType>(connectionTypeTable().toClient(Value));
}

int convertVocationFilter(int Value)
{
    return vocationFilterTable().toClient(Value);
}

int convertTournamentPlaytimeType(int Value)
{
    return tournamentPlaytimeTypeTable().toClient(Value);
}

int convertCharacterInfoDataType(int Value)
{
    return characterInfoDataTypeTable().toClient(Value);
}

int convertCharacterInfoDataTypeToProtobuf(int Value)
{
    return characterInfoDataTypeTable().toProtocol(Value);
}

int convertChatMessageModeToSpeechVolume(int ChatMessageMode)
{
    switch (ChatMessageMode)
    {
    case 1: // say
        return 1;
    case 2: // whisper
        return 0;
    case 3: // yell
        return 2;
    case 9: // spell
        return 4;
    case 36: // the bark and potion modes
    case 37:
    case 52:
    case 53:
        return 3;
    default:
        throw std::runtime_error(
            QStringLiteral("EChatmessageMode %1 has no speech volume!").arg(ChatMessageMode).toStdString());
    }
}

QString getVocationName(bool Promoted, int Vocation)
{
    static const char* const Names[] = {QT_TRID_NOOP("knight"), QT_TRID_NOOP("paladin"), QT_TRID_NOOP("sorcerer"),
                                        QT_TRID_NOOP("druid")};
    static const char* const PromotedNames[] = {QT_TRID_NOOP("knight_promoted"), QT_TRID_NOOP("paladin_promoted"),
                                                QT_TRID_NOOP("sorcerer_promoted"), QT_TRID_NOOP("druid_promoted")};
    if (Vocation < 1 || Vocation > 4)
    {
        return qtTrId("none");
    }
    return qtTrId((Promoted ? PromotedNames : Names)[Vocation - 1]);
}

QString getSpellGroupName(int SpellGroup)
{
    static const char* const Names[] = {
        QT_TRID_NOOP("spellcooldown_spell_attack"),  QT_TRID_NOOP("spellcooldown_spell_healing"),
        QT_TRID_NOOP("spellcooldown_spell_support"), QT_TRID_NOOP("spellcooldown_spell_special"),
        QT_TRID_NOOP("spellcooldown_spell_conjure"), QT_TRID_NOOP("spellcooldown_spell_crippling"),
        QT_TRID_NOOP("spellcooldown_spell_focus"),   QT_TRID_NOOP("spellcooldown_spell_ultimate_strikes")};
    if (SpellGroup < 1 || SpellGroup > 8)
    {
        return QString();
    }
    return qtTrId(Names[SpellGroup - 1]);
}

QString getWorldPvpTypeName(int WorldPvpType)
{
    static const char* const Names[] = {QT_TRID_NOOP("world_pvp_open"), QT_TRID_NOOP("world_pvp_optional"),
                                        QT_TRID_NOOP("world_pvp_hardcore"), QT_TRID_NOOP("world_pvp_retro_open"),
                                        QT_TRID_NOOP("world_pvp_retro_hardcore")};
    if (WorldPvpType < 0 || WorldPvpType > 4)
    {
        return qtTrId("dummy_unknown");
    }
    return qtTrId(Names[WorldPvpType]);
}

QString newsCategoryText(int Category)
{
    switch (Category)
    {
    case 0:
        return QStringLiteral("CLIENT FEATURES");
    case 1:
        return QStringLiteral("USEFUL INFO");
    case 2:
        return QStringLiteral("GAME CONTENTS");
    case 3:
        return QStringLiteral("MAJOR UPDATES");
    case 4:
        return QStringLiteral("SUPPORT");
    default:
        throw std::invalid_argument("Implement me: missing case statement!");
    }
}

std::vector<QString> convertStringList(const google::protobuf::RepeatedPtrField<std::string>& Texts)
{
    std::vector<QString> result;
    result.reserve(static_cast<size_t>(Texts.size()));
    for (const std::string& text : Texts)
    {
        result.push_back(QString::fromStdString(text));
    }
    return result;
}

bool areMessagesEqual(const google::protobuf::MessageLite& First, const google::protobuf::MessageLite& Second)
{
    return First.SerializePartialAsString() == Second.SerializePartialAsString();
}

} // namespace norva::protocol
