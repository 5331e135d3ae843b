#include "game/gameprotocolmessagehandler.h"

#include "appearances/appearanceinstancecreation.h"
#include "appearances/appearanceinstancefactory.h"
#include "appearances/cumulativeobjectappearanceinstance.h"
#include "appearances/outfitappearanceinstance.h"
#include "creatures/creaturemovementspeedcalculator.h"
#include "protobuf/protocol/gameclient_character.pb.h"
#include "protobuf/protocol/gameclient_session.pb.h"
#include "protobuf/protocol/gameserver_inspection.pb.h"
#include "protobuf/protocol/gameserver_session.pb.h"
#include "protobuf/protocol/gameserver_tournament.pb.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "protobuf/protocol/objectrecords.pb.h"
#include "protobuf/protocol/socialrecords.pb.h"
#include "protocol/enumconverters.h"
#include "protocol/enumpairtable.h"
#include "protocol/gameactioncontexthelper.h"
#include "shared/clockservice.h"

#include <stdexcept>

namespace norva::game
{
namespace
{

namespace pb = norva::protobuf::protocol;

// A death in a fight whose fair-fight factor is this or more counts as a regular death.
constexpr std::uint32_t FairFightFactorOfAFairFight = 100;

void registerMetaTypes()
{
    // By the names the signals' signatures use, for queued connections.
    qRegisterMetaType<ESessionEndInformation>("norva::game::ESessionEndInformation");
    qRegisterMetaType<EDeathType>("norva::game::EDeathType");
    qRegisterMetaType<TFairFightFactor>("norva::game::TFairFightFactor");
    qRegisterMetaType<EWorldType>("norva::game::EWorldType");
    qRegisterMetaType<EWorldTournamentType>("norva::game::EWorldTournamentType");
    qRegisterMetaType<EInspectionListWindow>("norva::game::EInspectionListWindow");
    qRegisterMetaType<std::vector<contracts::TInspectObjectData>>(
        "std::vector<norva::gamewindow::TInspectObjectData>");
    qRegisterMetaType<TOutfitMemorialData>("norva::game::TOutfitMemorialData");
}

EWorldTournamentType convertWorldTournamentType(int Value)
{
    if (Value < static_cast<int>(EWorldTournamentType::WorldTournamentTypeNoTournamentWorld) ||
        Value > static_cast<int>(EWorldTournamentType::WorldTournamentTypeRestrictedStore))
    {
        throw std::runtime_error(
            QStringLiteral("EWorldTournamentType %1 couldn't be converted").arg(Value).toStdString());
    }
    return static_cast<EWorldTournamentType>(Value);
}

ESessionEndInformation convertSessionEndInformation(int Value)
{
    static const protocol::TEnumPairTable Table{
        {pb::SESSION_END_INFORMATION_CONFIRM_QUIT_GAME,
         static_cast<int>(ESessionEndInformation::SessionEndInformationConfirmQuitGame)},
        {pb::SESSION_END_INFORMATION_OFFLINE_TRAINING,
         static_cast<int>(ESessionEndInformation::SessionEndInformationOfflineTraining)},
        {pb::SESSION_END_INFORMATION_TAKEOVER, static_cast<int>(ESessionEndInformation::SessionEndInformationTakeover)},
        {pb::SESSION_END_INFORMATION_CHARACTER_DEAD_TIMEOUT,
         static_cast<int>(ESessionEndInformation::SessionEndInformationCharacterDeadTimeout)},
        {pb::SESSION_END_INFORMATION_CHARACTER_TRADE,
         static_cast<int>(ESessionEndInformation::SessionEndInformationCharacterTrade)},
        {pb::SESSION_END_INFORMATION_OTHER, static_cast<int>(ESessionEndInformation::SessionEndInformationOther)},
        {pb::SESSION_END_INFORMATION_REJECTQUITGAME,
         static_cast<int>(ESessionEndInformation::SessionEndInformationRejectQuitGame)},
    };
    return static_cast<ESessionEndInformation>(Table.toClient(Value));
}

} // namespace

TGameProtocolMessageHandler::TGameProtocolMessageHandler(
    std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> pCreatureMovementSpeedCalculator,
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<::shared::IClockService> pClock)
    : m_pCreatureMovementSpeedCalculator(std::move(pCreatureMovementSpeedCalculator))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pClock(std::move(pClock))
{
    registerMetaTypes();
}

TGameProtocolMessageHandler::~TGameProtocolMessageHandler() = default;

void TGameProtocolMessageHandler::requestInspectObject(const std::shared_ptr<norva::input::IGameActionContext>& Context)
{
    pb::GameclientMessageInspectObject Message;
    Message.set_location(pb::LOCATION_IDENTIFIER_POSITION);
    const protocol::TGameActionContextHelper ContextHelper;
    ContextHelper.fillObjectPosition(Context, *Message.mutable_object_position());
    emit sendInspectObject(Message);
}

void TGameProtocolMessageHandler::handleLoginSuccessMessage(
    const pb::GameserverMessageLoginSuccess& LoginSuccessMessage)
{
    processLoginSuccess(LoginSuccessMessage);
}

template <typename TMessage>
void TGameProtocolMessageHandler::setSpeedFormula(const TMessage& Message)
{
    m_pCreatureMovementSpeedCalculator->setFormula(Message.speed_formula_factor(), Message.speed_formula_offset(),
                                                   Message.speed_formula_constant());
    // The beat travels as 16 bits.
    m_pCreatureMovementSpeedCalculator->setStepTimeGranularity(static_cast<uint16_t>(Message.beat_duration()));
}

void TGameProtocolMessageHandler::processLoginSuccess(const pb::GameserverMessageLoginSuccess& Message)
{
    setSpeedFormula(Message);
    emit settingHintsFromServer(Message.can_change_pvp_frame_setting());
    emit canReportBugsSettingReceived(Message.can_report_bugs());
    emit worldTypeReceived(static_cast<EWorldType>(protocol::convertWorldType(Message.world_type())));
    const EWorldTournamentType TournamentType = convertWorldTournamentType(Message.tournament_world_type());
    emit worldTournamentTypeRecieved(TournamentType);
    emit loginSuccess();
}

void TGameProtocolMessageHandler::handleSessionEndInformationMessage(
    const pb::GameserverMessageSessionEndInformation& Message)
{
    emit sessionEndInformation(convertSessionEndInformation(Message.reason()));
}

void TGameProtocolMessageHandler::handleSessionDumpStartMessage(const pb::GameserverMessageSessionDumpStart& Message)
{
    setSpeedFormula(Message);
}

void TGameProtocolMessageHandler::handlePendingStateEnteredMessage(const pb::GameserverMessagePendingStateEntered&)
{
    if (m_EnterWorldOnPendingState)
    {
        emitSendEnterWorldMessage();
    }
}

void TGameProtocolMessageHandler::emitSendEnterWorldMessage()
{
    m_EnterWorldOnPendingState = true;
    emit sendEnterWorldMessage(pb::GameclientMessageEnterWorld());
}

void TGameProtocolMessageHandler::handleDeadMessage(const pb::GameserverMessageDead& DeadMessage)
{
    // The next pending state waits for the player to confirm the death dialog.
    m_EnterWorldOnPendingState = false;

    EDeathType DeathType = EDeathType::DeathTypeRegular;
    TFairFightFactor FairFightFactor = 0;
    switch (static_cast<int>(DeadMessage.death_kind()))
    {
    case pb::PVP_WITH_BLESSING:
        DeathType = EDeathType::DeathTypeAdventurersBlessing;
        break;
    case pb::NO_PENALTY_ZONE:
        DeathType = EDeathType::DeathTypeNoPenalty;
        break;
    case pb::REGULAR:
        if (DeadMessage.has_fair_fight_factor() && DeadMessage.fair_fight_factor() < FairFightFactorOfAFairFight)
        {
            DeathType = EDeathType::DeathTypeUnfair;
            FairFightFactor = static_cast<TFairFightFactor>(DeadMessage.fair_fight_factor());
        }
        break;
    default:
        break;
    }

    emit deadMessage();
    emit requestOpenDeathDialog(DeathType, FairFightFactor, DeadMessage.applicable_for_subsequent_blessing());
}

void TGameProtocolMessageHandler::handleInspectionListMessage(
    const pb::GameserverMessageInspectionList& InspectionListMessage)
{
    processInspectionList(InspectionListMessage);
}

void TGameProtocolMessageHandler::processInspectionList(const pb::GameserverMessageInspectionList& Message)
{
    std::vector<contracts::TInspectObjectData> List;
    List.reserve(static_cast<std::size_t>(Message.entries_size()));
    for (const pb::InspectObjectInformation& Entry : Message.entries())
    {
        contracts::TInspectObjectData Data;

        for (const pb::KeyValuePair& Detail : Entry.details())
        {
            Data.details.emplace_back(QString::fromStdString(Detail.key()), QString::fromStdString(Detail.value()));
        }

        if (Entry.has_appearance() && Entry.appearance().appearance_type_id() != 0)
        {
            appearances::TAppearanceInstanceCreation Creation;
            Creation.startTime = m_pClock->elapsedMilliseconds();
            Data.pImage = m_pAppearanceInstanceFactory->createFromMessage(
                Entry.appearance(), worldmap::TWorldMapCoordinate(0, 0, 0), Creation);
        }
        else if (Entry.has_outfit())
        {
            constexpr std::uint8_t FacingSouth = 2;
            Data.pImage = m_pAppearanceInstanceFactory->createOutfitFromMessage(Entry.outfit(), FacingSouth);
        }

        if (const auto* pCumulative =
                dynamic_cast<const appearances::TCumulativeObjectAppearanceInstance*>(Data.pImage.get());
            pCumulative != nullptr && pCumulative->getCount() > 1)
        {
            Data.countText = QString::number(pCumulative->getCount());
        }

        Data.inventorySlot = Entry.has_inventory_position() ? protocol::convertInventorySlot(Entry.inventory_position())
                                                            : contracts::TInspectObjectData::NoInventorySlot;
        Data.extraValues.assign(Entry.imbuement_icon_ids().begin(), Entry.imbuement_icon_ids().end());
        Data.name = QString::fromStdString(Entry.name());

        List.push_back(std::move(Data));
    }

    if (List.empty())
    {
        return;
    }
    const int Kind = Message.kind();
    const int Window = Message.window();
    if (Kind == pb::INSPECT_OBJECT)
    {
        emit inspectObjectDataReceived(List, static_cast<EInspectionListWindow>(Window));
    }
    else if (Kind == pb::INSPECT_PLAYER && Window == pb::INSPECT_WINDOW_INSPECT)
    {
        emit requestOpenInspectPlayerDialog(List);
    }
}

void TGameProtocolMessageHandler::handleOutfitMemorialMessage(
    const pb::GameserverMessageOutfitMemorial& OutfitMemorialMessage)
{
    emit requestOpenOutfitMemorialDialog(TOutfitMemorialData(OutfitMemorialMessage));
}

} // namespace norva::game

#include "moc_gameprotocolmessagehandler.cpp"
