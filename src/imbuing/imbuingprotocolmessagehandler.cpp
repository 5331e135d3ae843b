#include "imbuing/imbuingprotocolmessagehandler.h"

#include "imbuing/imbuingstorage.h"
#include "protobuf/protocol/gameclient_character.pb.h"
#include "protobuf/protocol/gameclient_improvement.pb.h"
#include "protobuf/protocol/gameserver_dialog.pb.h"
#include "protobuf/protocol/gameserver_session.pb.h"
#include "protobuf/protocol/objectrecords.pb.h"

#include <vector>

namespace norva::imbuing
{

namespace
{

namespace pb = norva::protobuf::protocol;

QString imbuingText(const std::string& Text)
{
    return QString::fromStdString(Text);
}

TImbuementData convertImbuement(const pb::ImbuementData& Message)
{
    TImbuementData Imbuement;
    Imbuement.id = Message.id();
    Imbuement.name = imbuingText(Message.name());
    Imbuement.description = imbuingText(Message.description());
    Imbuement.category = imbuingText(Message.category());
    Imbuement.iconId = static_cast<std::int32_t>(Message.icon_id());
    Imbuement.durationSeconds = Message.duration();
    for (const pb::ImbuementAstralSource& Source : Message.astral_sources())
    {
        TImbuementAstralSource Required;
        Required.objectTypeId = static_cast<std::uint16_t>(Source.object().type_id());
        Required.count = static_cast<std::int32_t>(Source.object().count());
        Required.name = imbuingText(Source.name());
        Imbuement.astralSources.push_back(std::move(Required));
    }
    Imbuement.goldCost = static_cast<std::int32_t>(Message.gold_cost());
    Imbuement.protectionGoldCost = static_cast<std::int32_t>(Message.protection_gold_cost());
    Imbuement.successRate = Message.success_rate() / 100.0;
    Imbuement.premiumOnly = Message.premium_only();
    return Imbuement;
}

// The message box kinds of imbuing and clearing; the other kinds belong to other features.
bool isImbuingMessageKind(int Kind)
{
    switch (Kind)
    {
    case pb::MESSAGE_IMBUMENT_SUCCESS:
    case pb::MESSAGE_IMBUEMENT_ERROR:
    case pb::MESSAGE_IMBUEMENT_CHANCE_FAILED:
    case pb::MESSAGE_IMBUEMENT_STATION_GONE:
    case pb::MESSAGE_CLEARING_SUCCESS:
    case pb::MESSAGE_CLEARING_ERROR:
        return true;
    default:
        return false;
    }
}

} // namespace

TImbuingProtocolMessageHandler::TImbuingProtocolMessageHandler(std::shared_ptr<TImbuingStorage> pStorage)
    : m_pStorage(std::move(pStorage))
{
}

TImbuingProtocolMessageHandler::~TImbuingProtocolMessageHandler() = default;

void TImbuingProtocolMessageHandler::applyImbuement(std::uint8_t Slot, std::uint32_t ImbuementId,
                                                    bool UseProtectionCharm)
{
    pb::GameclientMessageApplyImbuement Message;
    Message.set_slot_id(Slot);
    Message.set_imbuement_id(ImbuementId);
    Message.set_use_protection_charm(UseProtectionCharm);
    emit sendApplyImbuement(Message);
}

void TImbuingProtocolMessageHandler::applyClearingCharm(std::uint8_t Slot)
{
    pb::GameclientMessageApplyClearingCharm Message;
    Message.set_slot(Slot);
    emit sendApplyClearingCharm(Message);
}

void TImbuingProtocolMessageHandler::closeImbuingDialog()
{
    emit sendCloseImbuingDialog(pb::GameclientMessageCloseImbuingDialog());
}

void TImbuingProtocolMessageHandler::handleImbuingDialogRefreshMessage(
    const pb::GameserverMessageImbuingDialogRefresh& Message)
{
    std::vector<TImbuementSlotData> Slots;
    for (const pb::ImbuementSlotData& SlotMessage : Message.imbuement_slots())
    {
        TImbuementSlotData Slot;
        // Only the imbuement itself makes a slot occupied; the other fields alone do not.
        if (SlotMessage.has_imbuement())
        {
            Slot.imbuement = convertImbuement(SlotMessage.imbuement());
            Slot.remainingSeconds = SlotMessage.remaining_duration();
            Slot.clearingGoldCost = static_cast<std::int32_t>(SlotMessage.clearing_gold_cost());
            Slot.isEmpty = false;
        }
        Slots.push_back(std::move(Slot));
    }
    std::vector<TImbuementData> Available;
    for (const pb::ImbuementData& Imbuement : Message.available_imbuements())
    {
        Available.push_back(convertImbuement(Imbuement));
    }
    std::vector<TImbuementAstralSource> Stock;
    for (const pb::AppearanceTypeAndCount& Owned : Message.owned_astral_sources())
    {
        TImbuementAstralSource Entry;
        Entry.objectTypeId = static_cast<std::uint16_t>(Owned.type_id());
        Entry.count = static_cast<std::int32_t>(Owned.count());
        Stock.push_back(Entry);
    }
    TImbuedItem Item;
    Item.objectTypeId = static_cast<std::uint16_t>(Message.object_type_id());
    Item.hasUpgradeTier = Message.has_upgrade_tier();
    Item.upgradeTier = static_cast<std::uint8_t>(Message.upgrade_tier());
    m_pStorage->setImbuingData(Item, std::move(Slots), std::move(Available), std::move(Stock));
    emit requestShowOrRefreshImbuingDialog();
}

void TImbuingProtocolMessageHandler::handleShowMessageDialogMessage(
    const pb::GameserverMessageShowMessageDialog& Message)
{
    if (isImbuingMessageKind(static_cast<int>(Message.dialog_type())))
    {
        emit requestShowResultDialog(imbuingText(Message.message()));
    }
}

void TImbuingProtocolMessageHandler::handleCloseImbuingDialogMessage(const pb::GameserverMessageCloseImbuingDialog&)
{
    emit requestCloseImbuingDialog();
}

void TImbuingProtocolMessageHandler::handleDeadMessage(const pb::GameserverMessageDead&)
{
    emit requestCloseImbuingDialog();
}

} // namespace norva::imbuing

#include "moc_imbuingprotocolmessagehandler.cpp"
