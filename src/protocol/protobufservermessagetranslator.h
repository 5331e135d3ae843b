#pragma once

#include "appearances/specialappearancesforprotocolparsing.h"
#include "protocol/gameserverreadertable.h"
#include "protocol/opcodetable.h"
#include "shared/bytecursor.h"
#include "worldmap/worldmapcoordinate.h"

#include <QByteArray>

#include <memory>

namespace google::protobuf
{
class Arena;
} // namespace google::protobuf

namespace norva::shared
{
class TIODeviceReader;
} // namespace norva::shared

namespace norva::worldmap
{
class TWorldMapCuboid;
} // namespace norva::worldmap

namespace norva::protobuf::protocol
{
class GameserverMessage;
class GameclientMessage;
class MapArea;
class MapField;
class AppearanceInstance;
class ObjectIdentifier;
class CreatureData;
class CreatureOtherIcons;
class AvailableOutfitData;
class Outfit;
class OutfitColor;
class ChatChannelParticipants;
class UnjustifiedPointsInfo;
class SkillInfo;
class PercentSkillInfo;
class AppearanceTypeUpgradeable;
class HistoryEntry;
class StoreOpenParameters;
class StoreVisualisation;
class StoreOffer;
class InspectObjectInformation;
// Market, character information, prey, imbuing and daily rewards.
class MarketTransactionStatisticsForOneDay;
class MarketOffer;
class NameAndOutfit;
class ImbuementData;
class DailyRewardObjectInfo;
class DailyReward;
class DailyRewardHistoryEntry;
class CharacterInfoBaseInformation;
class CharacterInfoGeneralStatistics;
class CharacterInfoCombatStatistics;
class CharacterInfoAchievements;
class CharacterInfoItemDetail;
class CharacterInfoOutfitsMountsSummonSkins;
class CharacterInfoStorePurchases;
class CharacterInfoAccountInfos;
class CharacterInfoTitles;
// Tournaments, houses, tracking and the monster cyclopedia.
class TournamentCharacterData;
class HouseData;
// Friends, VIP buddies, party hunt and team finder.
class TeamFinderSettings;
#define NORVA_TRANSLATOR_DECLARE_PAYLOAD(opcode, messageType, Name, metaType) class GameserverMessage##Name;
NORVA_GAMESERVER_MESSAGES(NORVA_TRANSLATOR_DECLARE_PAYLOAD)
#undef NORVA_TRANSLATOR_DECLARE_PAYLOAD
} // namespace norva::protobuf::protocol

namespace norva::protocol
{

class TProtocolReader;
struct TGameserverReaderDispatch;
class TGameserverFieldReader;

// Reads the game server's binary messages, one at a time, into envelopes: the opcode, then the
// fields of the payload that the opcode names. The map messages describe fields relative to a
// current position that only they move; the special appearance sets decide which extra bytes
// follow an object's type id. Recorded, already serialized envelopes are read back as well.
class TProtobufServerMessageTranslator
{
public:
    TProtobufServerMessageTranslator(
        const norva::appearances::TSpecialAppearancesForProtocolParsing& SpecialAppearances,
        std::shared_ptr<TProtocolReader> ProtocolReader);
    virtual ~TProtobufServerMessageTranslator();
    TProtobufServerMessageTranslator(const TProtobufServerMessageTranslator&) = delete;
    TProtobufServerMessageTranslator& operator=(const TProtobufServerMessageTranslator&) = delete;

    // One binary message. The envelope's message type is set before any field is read; a
    // message cut off by the end of the data fails with the stream reader's error.
    virtual std::shared_ptr<norva::protobuf::protocol::GameserverMessage> readServerMessage();
    // An envelope read by readServerMessage, with the extension number of the one payload that
    // reading put into it, so a receiver can pick the payload without testing each kind.
    struct TReadServerMessage
    {
        std::shared_ptr<norva::protobuf::protocol::GameserverMessage> pEnvelope;
        int payloadExtension = 0;
    };
    TReadServerMessage readServerMessageWithPayloadExtension();
    // Length bytes of a serialized envelope; what does not parse is left out, unreported.
    virtual std::shared_ptr<norva::protobuf::protocol::GameserverMessage> readSerializedServerMessage(int Length);
    // One byte: a client envelope carrying only its opcode.
    virtual std::shared_ptr<norva::protobuf::protocol::GameclientMessage> readClientMessageOpcode();
    virtual std::shared_ptr<norva::protobuf::protocol::GameclientMessage> readSerializedClientMessage(int Length);
    virtual norva::worldmap::TWorldMapCoordinate getCurrentPosition() const;

    // The arena that readServerMessage builds its envelopes on; null builds each on the heap.
    // Every envelope holds a share of its arena, so the arena goes when the last of them goes.
    void setMessageArena(std::shared_ptr<google::protobuf::Arena> Arena);

    // Values on the wire that the readers of several messages share.
    // Where an object's type id would be: a creature the client does not know yet follows.
    static constexpr uint16_t UnknownCreatureMarker = 0x61;
    // The creature type of a summon of a player, which is followed by its master's id.
    static constexpr uint32_t CreatureTypePlayerSummon = 3;
    // A vocation byte at or above this is the promoted form of the vocation byte modulo this.
    static constexpr uint8_t PromotedVocationOffset = 10;

private:
    friend struct TGameserverReaderDispatch;
    // The readers of the messages that features add read through it.
    friend class TGameserverFieldReader;

    // Structures that many messages share.
    void readMapField(norva::protobuf::protocol::MapField& Field);
    void readMapArea(norva::protobuf::protocol::MapArea& Area, const norva::worldmap::TWorldMapCuboid& Cuboid);
    void readAppearanceInstance(norva::protobuf::protocol::AppearanceInstance& Instance, uint16_t TypeId = 0);
    void readObjectIdentifier(norva::protobuf::protocol::ObjectIdentifier& Identifier);
    void readObjectExtraData(norva::protobuf::protocol::AppearanceInstance& Instance);
    void readCreature(norva::protobuf::protocol::CreatureData& Creature, uint16_t Marker);
    void readCreatureIcons(norva::protobuf::protocol::CreatureData& Creature);
    // A creature id into both id fields of the creature, which is returned.
    norva::protobuf::protocol::CreatureData& readCreatureId(norva::protobuf::protocol::CreatureData& Creature);
    void readAvailableOutfitData(norva::protobuf::protocol::AvailableOutfitData& Outfit, bool WithAddons);
    void readOutfit(norva::protobuf::protocol::Outfit& Outfit, bool WithColors, bool WithAddons, bool WithObjectLook);
    bool readOutfitColor(norva::protobuf::protocol::OutfitColor& Color);
    void readStoreOpenParameters(norva::protobuf::protocol::StoreOpenParameters& Parameters);
    void readStoreVisualisation(norva::protobuf::protocol::StoreVisualisation& Visualisation);
    void readStoreOffer(norva::protobuf::protocol::StoreOffer& Offer);
    void readInspectionDetails(norva::protobuf::protocol::InspectObjectInformation& Entry);
    void readChatChannelParticipants(norva::protobuf::protocol::ChatChannelParticipants& Participants);
    void readUnjustifiedPointsInfo(norva::protobuf::protocol::UnjustifiedPointsInfo& Info);
    void readSkillValue(norva::protobuf::protocol::SkillInfo& Skill);
    void readSkillPair(norva::protobuf::protocol::SkillInfo& Skill);
    void readPercentPair(norva::protobuf::protocol::PercentSkillInfo& Skill);
    void readAppearanceTypeUpgradeable(norva::protobuf::protocol::AppearanceTypeUpgradeable& Type);
    void readExaltationHistoryEntry(norva::protobuf::protocol::HistoryEntry& Entry);
    // The text of a Latin-1 string with a UInt16 length, as UTF-8.
    std::string readString();
    // x, y as UInt16 and z as UInt8, as the protocol reader reads them; PreReadX likewise.
    norva::worldmap::TWorldMapCoordinate readCoordinate(int PreReadX = 65535);

    // A message is read from the device reader's unread bytes through the cursor, which moves
    // the device on by what was read when reading ends, however it ends: one device call per
    // message instead of one per field.
    void bindCursor();
    void releaseCursor();
    TReadServerMessage readMessageAtCursor();

    // Market, character information, prey, imbuing and daily rewards.
    void readMarketTransactionStatisticsForOneDay(norva::protobuf::protocol::MarketTransactionStatisticsForOneDay& Day);
    // BrowseKind decides the offer's layout; the type of a single-object browse is not on the wire
    // per offer but given as BrowsedType.
    void readMarketOffer(norva::protobuf::protocol::MarketOffer& Offer, uint8_t BrowseKind,
                         const norva::protobuf::protocol::AppearanceTypeUpgradeable& BrowsedType);
    void readNameAndOutfit(norva::protobuf::protocol::NameAndOutfit& Creature);
    void readImbuementData(norva::protobuf::protocol::ImbuementData& Imbuement);
    void readDailyRewardObjectInfo(norva::protobuf::protocol::DailyRewardObjectInfo& Object);
    void readDailyRewardBundleObjectInfo(norva::protobuf::protocol::DailyRewardObjectInfo& Object);
    void readDailyReward(norva::protobuf::protocol::DailyReward& Reward);
    void readDailyRewardHistoryEntry(norva::protobuf::protocol::DailyRewardHistoryEntry& Entry);
    void readCharacterInfoBaseInformation(norva::protobuf::protocol::CharacterInfoBaseInformation& Info);
    void readCharacterInfoGeneralStatistics(norva::protobuf::protocol::CharacterInfoGeneralStatistics& Statistics);
    void readCharacterInfoCombatStatistics(norva::protobuf::protocol::CharacterInfoCombatStatistics& Statistics);
    void readCharacterInfoAchievements(norva::protobuf::protocol::CharacterInfoAchievements& Achievements);
    void readCharacterInfoItemDetail(norva::protobuf::protocol::CharacterInfoItemDetail& Item);
    void
    readCharacterInfoOutfitsMountsSummonSkins(norva::protobuf::protocol::CharacterInfoOutfitsMountsSummonSkins& Looks);
    void readCharacterInfoStorePurchases(norva::protobuf::protocol::CharacterInfoStorePurchases& Purchases);
    void readCharacterInfoAccountInfos(norva::protobuf::protocol::CharacterInfoAccountInfos& Account);
    void readCharacterInfoTitles(norva::protobuf::protocol::CharacterInfoTitles& Titles);

    // Tournaments, houses, tracking and the monster cyclopedia.
    void readTournamentCharacterData(norva::protobuf::protocol::TournamentCharacterData& Character);
    void readHouseData(norva::protobuf::protocol::HouseData& House);

    // Friends, VIP buddies, party hunt and team finder: the team settings that both team finder
    // messages carry.
    void readTeamFinderSettings(norva::protobuf::protocol::TeamFinderSettings& Settings);

    // One operation per payload that has fields.
#define NORVA_TRANSLATOR_DECLARE_READER(Name, reader)                                                                  \
    void reader(norva::protobuf::protocol::GameserverMessage##Name& Message);
    NORVA_GAMESERVER_READERS(NORVA_TRANSLATOR_DECLARE_READER)
#undef NORVA_TRANSLATOR_DECLARE_READER

    // Holds the device reader; the readers read fields through the cursor alone, so that the
    // device moves once per message.
    std::shared_ptr<TProtocolReader> m_pDeviceOwner;
    std::shared_ptr<norva::shared::TIODeviceReader> m_pDeviceReader;
    norva::shared::TByteCursor m_Cursor;
    // The readers' field reads, which go to the cursor.
    norva::shared::TByteCursor* const m_pStreamReader = &m_Cursor;
    // The bytes of a device that is not an in-memory buffer, copied for the cursor.
    QByteArray m_CopiedBytes;
    bool m_CursorOverCopy = false;
    norva::worldmap::TWorldMapCoordinate m_CurrentPosition;
    norva::appearances::TSpecialAppearancesForProtocolParsing m_SpecialAppearances;
    std::shared_ptr<google::protobuf::Arena> m_pMessageArena;
};

} // namespace norva::protocol
