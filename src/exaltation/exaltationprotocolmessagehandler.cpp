#include "exaltation/exaltationprotocolmessagehandler.h"

#include "exaltation/exaltationstorage.h"
#include "exaltation/types/exaltationresultinfo.h"
#include "input/actions/gameactionshowexaltationresultdialog.h"
#include "input/actions/gameactionshowmessagedialog.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontype.h"
#include "protocol/enumconverters.h"

#include "protobuf/protocol/characterrecords.pb.h"
#include "protobuf/protocol/objectrecords.pb.h"

#include <utility>

namespace pb = norva::protobuf::protocol;

namespace norva::exaltation
{

namespace
{

TObjectEntry toObjectEntry(const pb::UpgradeableAppearanceTypeAndCount& Entry)
{
    return {static_cast<std::uint16_t>(Entry.object().type_id()), static_cast<std::uint8_t>(Entry.object().tier()),
            static_cast<std::int32_t>(Entry.count())};
}

QString historyActionName(std::uint32_t ActionKind)
{
    switch (ActionKind)
    {
    case 0:
        return qtTrId("exaltation_forge_fusion_tab_caption");
    case 1:
        return qtTrId("exaltation_forge_transfer_tab_caption");
    case 2:
        return qtTrId("exaltation_forge_conversion_tab_caption");
    default:
        return qtTrId("dummy_unknown");
    }
}

} // namespace

TExaltationProtocolMessageHandler::TExaltationProtocolMessageHandler(std::shared_ptr<TExaltationStorage> pStorage)
    : m_pStorage(std::move(pStorage))
{
}

TExaltationProtocolMessageHandler::~TExaltationProtocolMessageHandler() = default;

void TExaltationProtocolMessageHandler::sendConvertDustToSlivers()
{
    sendSimpleAction(pb::EXALTATION_ACTION_CREATE_SLIVERS);
}

void TExaltationProtocolMessageHandler::sendConvertSliversToCore()
{
    sendSimpleAction(pb::EXALTATION_ACTION_CREATE_CORE);
}

void TExaltationProtocolMessageHandler::sendIncreaseDustLimit()
{
    sendSimpleAction(pb::EXALTATION_ACTION_INCREASE_DUST_LIMIT);
}

void TExaltationProtocolMessageHandler::sendFusion(std::uint16_t TypeId, std::uint8_t Tier, std::uint16_t SecondTypeId,
                                                   bool SuccessChanceOption, bool TierLossOption)
{
    pb::GameclientMessageExaltationAction Message;
    Message.set_exaltation_action(pb::EXALTATION_ACTION_FUSE);
    Message.set_object_type_id(TypeId);
    Message.set_upgrade_tier(Tier);
    Message.set_second_object_type_id(SecondTypeId);
    Message.set_success_chance_increased(SuccessChanceOption);
    Message.set_tier_loss_improved(TierLossOption);
    emit sendExaltationAction(Message);
}

void TExaltationProtocolMessageHandler::sendTransfer(std::uint16_t SourceTypeId, std::uint8_t SourceTier,
                                                     std::uint16_t TargetTypeId)
{
    pb::GameclientMessageExaltationAction Message;
    Message.set_exaltation_action(pb::EXALTATION_ACTION_TRANSFER);
    Message.set_object_type_id(SourceTypeId);
    Message.set_upgrade_tier(SourceTier);
    Message.set_second_object_type_id(TargetTypeId);
    emit sendExaltationAction(Message);
}

void TExaltationProtocolMessageHandler::sendOpenHistory(std::uint16_t Page)
{
    pb::GameclientMessageOpenExaltationHistory Message;
    Message.set_page(Page);
    Message.set_entries_per_page(HistoryEntriesPerPage);
    emit sendOpenExaltationHistory(Message);
}

void TExaltationProtocolMessageHandler::sendSimpleAction(pb::EXALTATION_ACTION Action)
{
    pb::GameclientMessageExaltationAction Message;
    Message.set_exaltation_action(Action);
    emit sendExaltationAction(Message);
}

void TExaltationProtocolMessageHandler::handleResourceBalanceMessage(
    const pb::GameserverMessageResourceBalance& Message)
{
    switch (Message.resource_type())
    {
    case pb::RESOURCE_EXALTED_DUST:
        m_pStorage->setDustBalance(static_cast<std::uint8_t>(Message.balance()));
        return;
    case pb::RESOURCE_EXALTED_SLIVERS:
        m_pStorage->setSliverCount(static_cast<std::uint16_t>(Message.balance()));
        return;
    case pb::RESOURCE_EXALTED_CORES:
        m_pStorage->setCoreCount(static_cast<std::uint16_t>(Message.balance()));
        return;
    default:
        return;
    }
}

void TExaltationProtocolMessageHandler::handleExaltationBaseDataMessage(
    const pb::GameserverMessageExaltationBaseData& Message)
{
    TBaseData Data;
    Data.dustPerSliver = static_cast<std::uint8_t>(Message.dust_per_sliver());
    Data.sliversPerDustConversion = static_cast<std::uint8_t>(Message.slivers_per_conversion());
    Data.sliversPerCore = static_cast<std::uint8_t>(Message.slivers_per_core());
    Data.dustLimitIncreaseBase = static_cast<std::uint8_t>(Message.dust_limit_cost_offset());
    Data.maximumDustLimit = static_cast<std::uint8_t>(Message.max_dust_limit());
    Data.fusionDustCost = static_cast<std::uint8_t>(Message.fusion_dust_cost());
    Data.transferDustCost = static_cast<std::uint8_t>(Message.transfer_dust_cost());
    Data.fusionSuccessChance = static_cast<std::uint8_t>(Message.fusion_success_chance());
    Data.fusionSuccessChanceBonus = static_cast<std::uint8_t>(Message.fusion_success_chance_bonus());
    Data.improvedTierLossChance = static_cast<std::uint8_t>(Message.improved_tier_loss());
    Data.goldCosts.reserve(static_cast<std::size_t>(Message.gold_costs_size()));
    for (const pb::ExaltationActionGoldCost& Cost : Message.gold_costs())
    {
        Data.goldCosts.push_back({Cost.gold_cost(), static_cast<std::uint8_t>(Cost.upgrade_tier()),
                                  static_cast<std::uint8_t>(Cost.upgrade_classification())});
    }
    m_pStorage->setBaseData(std::move(Data));
    m_pStorage->setCurrentDustLimit(static_cast<std::uint8_t>(Message.current_dust_limit()));
}

void TExaltationProtocolMessageHandler::handleCloseExaltationDialogMessage(
    const pb::GameserverMessageCloseExaltationDialog& /*Message*/)
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionSimple>(
        norva::input::GameActionType::ExaltationDialogClosedByServer));
}

void TExaltationProtocolMessageHandler::handleExaltationDialogRefreshMessage(
    const pb::GameserverMessageExaltationDialogRefresh& Message)
{
    std::vector<TFusionGroup> FusionGroups;
    FusionGroups.reserve(static_cast<std::size_t>(Message.fusion_groups_size()));
    for (const pb::ExaltationFusionGroup& Group : Message.fusion_groups())
    {
        TFusionGroup& Entries = FusionGroups.emplace_back();
        for (const pb::UpgradeableAppearanceTypeAndCount& Entry : Group.objects())
            Entries.push_back(toObjectEntry(Entry));
    }
    m_pStorage->setFusionGroups(std::move(FusionGroups));

    std::vector<TTransferGroup> TransferGroups;
    TransferGroups.reserve(static_cast<std::size_t>(Message.transfer_groups_size()));
    for (const pb::ExaltationTransferGroup& Group : Message.transfer_groups())
    {
        TTransferGroup& Transfer = TransferGroups.emplace_back();
        for (const pb::UpgradeableAppearanceTypeAndCount& Source : Group.source_objects())
            Transfer.sources.push_back(toObjectEntry(Source));
        for (const pb::AppearanceTypeAndCount& Target : Group.target_objects())
        {
            Transfer.targets.push_back(
                {static_cast<std::uint16_t>(Target.type_id()), 0, static_cast<std::int32_t>(Target.count())});
        }
    }
    m_pStorage->setTransferGroups(std::move(TransferGroups));

    m_pStorage->setCurrentDustLimit(static_cast<std::uint8_t>(Message.current_dust_limit()));
    emit publishGameAction(
        std::make_shared<norva::input::TGameActionSimple>(norva::input::GameActionType::ExaltationDialogRefreshed));
}

void TExaltationProtocolMessageHandler::handleExaltationHistoryMessage(
    const pb::GameserverMessageExaltationHistory& Message)
{
    std::vector<TExaltationStorage::THistoryEntry> Entries;
    Entries.reserve(static_cast<std::size_t>(Message.entries_size()));
    for (const pb::HistoryEntry& Entry : Message.entries())
    {
        Entries.push_back({Entry.timestamp(), historyActionName(Entry.action_type()),
                           QString::fromStdString(Entry.details()), Entry.is_highlighted()});
    }
    m_pStorage->setHistory(static_cast<std::uint16_t>(Message.current_page()),
                           static_cast<std::uint16_t>(Message.page_count()), std::move(Entries));
}

void TExaltationProtocolMessageHandler::handleExaltationResultMessage(
    const pb::GameserverMessageExaltationResult& Message)
{
    TExaltationResultInfo Info;
    Info.isFusion = Message.action() == pb::EXALTATION_ACTION_FUSE;
    Info.wasSuccessful = Message.success();
    Info.inputObjectTypeId = static_cast<std::uint16_t>(Message.input_object().type_id());
    Info.inputObjectUpgradeTier = static_cast<std::uint8_t>(Message.input_object().tier());
    Info.resultObjectTypeId = static_cast<std::uint16_t>(Message.result_object().type_id());
    Info.resultObjectUpgradeTier = static_cast<std::uint8_t>(Message.result_object().tier());
    Info.fusionBonus = static_cast<EFusionBonusEffect>(norva::protocol::convertFusionBonus(Message.bonus()));
    Info.coreCount = static_cast<std::uint16_t>(Message.core_count());
    Info.bonusObjectTypeId = static_cast<std::uint16_t>(Message.bonus_object().type_id());
    Info.bonusObjectUpgradeTier = static_cast<std::uint8_t>(Message.bonus_object().tier());
    emit publishGameAction(std::make_shared<norva::input::TGameActionShowExaltationResultDialog>(Info));
}

void TExaltationProtocolMessageHandler::handleShowMessageDialogMessage(
    const pb::GameserverMessageShowMessageDialog& Message)
{
    if (Message.dialog_type() != pb::MESSAGE_EXALTATION_ERROR)
        return;
    emit publishGameAction(std::make_shared<norva::input::TGameActionShowMessageDialog>(
        norva::input::GameActionType::ShowExaltationMessageDialog, QString::fromStdString(Message.message())));
}

} // namespace norva::exaltation

#include "moc_exaltationprotocolmessagehandler.cpp"
