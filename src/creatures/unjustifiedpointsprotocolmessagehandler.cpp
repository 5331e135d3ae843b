#include "creatures/unjustifiedpointsprotocolmessagehandler.h"

#include "creatures/unjustifiedpointsstorage.h"
#include "protobuf/protocol/characterrecords.pb.h"
#include "protobuf/protocol/gameserver_combat.pb.h"

namespace norva::creatures
{

namespace
{

std::uint8_t lowByte(std::uint32_t Value)
{
    return static_cast<std::uint8_t>(Value & 0xFFu);
}

} // namespace

TUnjustifiedPointsProtocolMessageHandler::TUnjustifiedPointsProtocolMessageHandler(
    std::shared_ptr<TUnjustifiedPointsStorage> pStorage)
    : m_pStorage(std::move(pStorage))
{
}

TUnjustifiedPointsProtocolMessageHandler::~TUnjustifiedPointsProtocolMessageHandler() = default;

void TUnjustifiedPointsProtocolMessageHandler::handleUnjustifiedPoints(
    const norva::protobuf::protocol::GameserverMessageUnjustifiedPoints& UnjustifiedPointsMessage)
{
    // An absent record is its default instance, whose values are 0.
    const auto& Day = UnjustifiedPointsMessage.day();
    const auto& Week = UnjustifiedPointsMessage.week();
    const auto& Month = UnjustifiedPointsMessage.month();
    m_pStorage->setUnjustifiedPoints(lowByte(Day.progress()), lowByte(Day.full_kills_to_next_skull()),
                                     lowByte(Week.progress()), lowByte(Week.full_kills_to_next_skull()),
                                     lowByte(Month.progress()), lowByte(Month.full_kills_to_next_skull()),
                                     lowByte(UnjustifiedPointsMessage.skull_duration()));
}

void TUnjustifiedPointsProtocolMessageHandler::handlePvpSituations(
    const norva::protobuf::protocol::GameserverMessagePvpSituations& PvpSituationsMessage)
{
    m_pStorage->setOpenPvpSituationCount(lowByte(PvpSituationsMessage.open_situations()));
}

} // namespace norva::creatures

#include "moc_unjustifiedpointsprotocolmessagehandler.cpp"
