// The messages of the login and of the session around the game.
#include "protocol/protobufservermessagetranslator.h"

#include "protocol/protocolreader.h"
#include "shared/iodevicereader.h"

#include "protobuf/protocol/gameserver_session.pb.h"
#include "protobuf/protocol/maprecords.pb.h"

namespace pb = norva::protobuf::protocol;

namespace norva::protocol
{

namespace
{

constexpr uint8_t NoTournamentWorld = 0;
constexpr uint8_t RegularDeath = 0;

} // namespace

void TProtobufServerMessageTranslator::readCreatureDataMessage(pb::GameserverMessageCreatureData& Message)
{
    // A full description of a creature the client does not know yet, without the marker.
    readCreature(*Message.mutable_creature(), UnknownCreatureMarker);
}

void TProtobufServerMessageTranslator::readSessionDumpStart(pb::GameserverMessageSessionDumpStart& Message)
{
    Message.set_start_value(m_pStreamReader->readUInt32());
    Message.set_beat_duration(m_pStreamReader->readUInt16());
    Message.set_speed_formula_factor(m_pStreamReader->readDouble());
    Message.set_speed_formula_offset(m_pStreamReader->readDouble());
    Message.set_speed_formula_constant(m_pStreamReader->readDouble());
}

void TProtobufServerMessageTranslator::readReadyForSecondaryConnection(
    pb::GameserverMessageReadyForSecondaryConnection& Message)
{
    Message.set_secondary_login_text(readString());
}

void TProtobufServerMessageTranslator::readLoginError(pb::GameserverMessageLoginError& Message)
{
    Message.set_text(readString());
}

void TProtobufServerMessageTranslator::readLoginAdvice(pb::GameserverMessageLoginAdvice& Message)
{
    Message.set_text(readString());
}

void TProtobufServerMessageTranslator::readLoginWait(pb::GameserverMessageLoginWait& Message)
{
    Message.set_text(readString());
    Message.set_seconds_until_next_try(m_pStreamReader->readUInt8());
}

void TProtobufServerMessageTranslator::readLoginSuccess(pb::GameserverMessageLoginSuccess& Message)
{
    Message.set_player_id(m_pStreamReader->readUInt32());
    Message.set_beat_duration(m_pStreamReader->readUInt16());
    Message.set_speed_formula_factor(m_pStreamReader->readDouble());
    Message.set_speed_formula_offset(m_pStreamReader->readDouble());
    Message.set_speed_formula_constant(m_pStreamReader->readDouble());
    Message.set_can_report_bugs(m_pStreamReader->readBool());
    Message.set_can_change_pvp_frame_setting(m_pStreamReader->readBool());
    Message.set_extra_flag(m_pStreamReader->readBool());
    Message.set_store_image_base_url(readString());
    Message.set_store_value(m_pStreamReader->readUInt16());
    Message.set_world_type(static_cast<pb::WORLD_TYPE>(m_pStreamReader->readUInt8()));
    const uint8_t tournamentWorldType = m_pStreamReader->readUInt8();
    Message.set_tournament_world_type(static_cast<pb::TournamentWorldType>(tournamentWorldType));
    if (tournamentWorldType == NoTournamentWorld)
    {
        Message.set_tournament_value(0);
        return;
    }
    Message.set_tournament_value(m_pStreamReader->readInt32());
    Message.set_tournament_factor_percent(m_pStreamReader->readUInt8());
}

void TProtobufServerMessageTranslator::readSessionEndInformation(pb::GameserverMessageSessionEndInformation& Message)
{
    Message.set_reason(static_cast<pb::SessionEndReason>(m_pStreamReader->readUInt8()));
}

void TProtobufServerMessageTranslator::readStoreButtonIndicators(pb::GameserverMessageStoreButtonIndicators& Message)
{
    Message.set_sale_indicator(m_pStreamReader->readBool());
    Message.set_new_offer_indicator(m_pStreamReader->readBool());
}

void TProtobufServerMessageTranslator::readLoginChallenge(pb::GameserverMessageLoginChallenge& Message)
{
    Message.set_challenge_value_1(m_pStreamReader->readUInt32());
    Message.set_challenge_value_2(m_pStreamReader->readUInt8());
}

void TProtobufServerMessageTranslator::readDead(pb::GameserverMessageDead& Message)
{
    const uint8_t kind = m_pStreamReader->readUInt8();
    Message.set_death_kind(static_cast<pb::DeathKind>(kind));
    if (kind == RegularDeath)
    {
        Message.set_fair_fight_factor(m_pStreamReader->readUInt8());
    }
    Message.set_applicable_for_subsequent_blessing(m_pStreamReader->readBool());
}

} // namespace norva::protocol
