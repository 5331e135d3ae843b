#include "game/blessingsprotocolmessagehandler.h"

#include "protobuf/protocol/gameclient_character.pb.h"
#include "protobuf/protocol/gameserver_player.pb.h"
#include "protocol/enumconverters.h"

#include <stdexcept>

namespace norva::game
{

namespace
{

constexpr int LastBlessingUsage = BLESSING_USAGE_GIVEN_BY_SUBSEQUENT_BLESSING_REFUND;

} // namespace

TBlessingsProtocolMessageHandler::TBlessingsProtocolMessageHandler()
{
    qRegisterMetaType<TBlessingDialogData>("norva::game::TBlessingDialogData");
}

TBlessingsProtocolMessageHandler::~TBlessingsProtocolMessageHandler() = default;

void TBlessingsProtocolMessageHandler::sendBlessingsDialogRequest()
{
    emit sendBlessingsDialog(norva::protobuf::protocol::GameclientMessageBlessingsDialog());
}

TBlessingDialogData TBlessingsProtocolMessageHandler::readBlessingDialogData(
    const norva::protobuf::protocol::GameserverMessageBlessingsDialog& Message)
{
    TBlessingDialogData Data;
    Data.blessings.reserve(static_cast<std::size_t>(Message.blessings_size()));
    for (const auto& Entry : Message.blessings())
    {
        TBlessingDialogData::TBlessingWithCharges Blessing;
        Blessing.blessing = norva::protocol::convertBlessing(static_cast<int>(Entry.blessing()));
        Blessing.charges = static_cast<std::uint8_t>(Entry.charges());
        Blessing.chargesFromStore = static_cast<std::uint8_t>(Entry.charges_from_store());
        Data.blessings.push_back(Blessing);
    }
    Data.history.reserve(static_cast<std::size_t>(Message.history_size()));
    for (const auto& Entry : Message.history())
    {
        // Values the schema does not declare are kept as read, so they are checked here.
        const int Usage = static_cast<int>(Entry.usage());
        if (Usage < 0 || Usage > LastBlessingUsage)
        {
            throw std::invalid_argument("invalid enum value");
        }
        TBlessingDialogData::THistoryEntry HistoryEntry;
        HistoryEntry.time = Entry.timestamp();
        HistoryEntry.usage = static_cast<EBlessingUsage>(Usage);
        HistoryEntry.text = QString::fromStdString(Entry.description());
        Data.history.push_back(std::move(HistoryEntry));
    }
    Data.promotionLossReduction = static_cast<std::uint8_t>(Message.loss_reduction());
    Data.pvpDeathValueLow = static_cast<std::uint8_t>(Message.pvp_death_min());
    Data.pvpDeathValueHigh = static_cast<std::uint8_t>(Message.pvp_death_max());
    Data.pveDeathValue = static_cast<std::uint8_t>(Message.pve_death());
    // Fields 7 and 8 are the two backpack values, fields 9 and 10 the two item values.
    Data.backpackLossFirstValue = static_cast<std::uint8_t>(Message.pve_container_loss_percent());
    Data.backpackLossSecondValue = static_cast<std::uint8_t>(Message.pvp_container_loss_percent());
    Data.itemsLossFirstValue = static_cast<std::uint8_t>(Message.pve_item_loss_percent());
    Data.itemsLossSecondValue = static_cast<std::uint8_t>(Message.pvp_item_loss_percent());
    Data.promoted = Message.is_promoted();
    Data.hasSkull = Message.has_skull();
    Data.amuletOfLossEquipped = Message.has_amulet_of_loss();
    return Data;
}

void TBlessingsProtocolMessageHandler::handleBlessingsDialogMessage(
    const norva::protobuf::protocol::GameserverMessageBlessingsDialog& BlessingsDialogMessage)
{
    // A value that cannot be converted throws before the dialog is asked for.
    emit requestBlessingsDialog(readBlessingDialogData(BlessingsDialogMessage));
}

} // namespace norva::game

#include "moc_blessingsprotocolmessagehandler.cpp"
