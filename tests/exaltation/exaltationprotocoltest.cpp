#include "exaltation/exaltationgameactionhandler.h"
#include "exaltation/exaltationprotocolmessagehandler.h"
#include "exaltation/exaltationstorage.h"
#include "input/actions/gameactionexaltationforge.h"
#include "input/actions/gameactionshowexaltationresultdialog.h"
#include "input/actions/gameactionshowmessagedialog.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontype.h"

#include "protobuf/protocol/characterrecords.pb.h"
#include "protobuf/protocol/objectrecords.pb.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <tuple>

namespace norva::test
{
namespace
{

namespace pb = norva::protobuf::protocol;
namespace ActionType = norva::input::GameActionType;
using norva::exaltation::TExaltationGameActionHandler;
using norva::exaltation::TExaltationProtocolMessageHandler;
using norva::exaltation::TExaltationResultInfo;
using norva::exaltation::TExaltationStorage;
using norva::exaltation::TObjectEntry;
using norva::exaltation::TTransferGroup;

// The fields a forge request carries, -1 for an absent one: action, type id, tier, second type
// id, success-chance option, tier-loss option.
using SentAction = std::array<int, 6>;

SentAction sentFields(const pb::GameclientMessageExaltationAction& Message)
{
    return {Message.has_exaltation_action() ? int(Message.exaltation_action()) : -1,
            Message.has_object_type_id() ? int(Message.object_type_id()) : -1,
            Message.has_upgrade_tier() ? int(Message.upgrade_tier()) : -1,
            Message.has_second_object_type_id() ? int(Message.second_object_type_id()) : -1,
            Message.has_success_chance_increased() ? int(Message.success_chance_increased()) : -1,
            Message.has_tier_loss_improved() ? int(Message.tier_loss_improved()) : -1};
}

class ExaltationProtocol : public ::testing::Test
{
protected:
    ExaltationProtocol()
    {
        QObject::connect(m_pHandler.get(), &TExaltationProtocolMessageHandler::sendExaltationAction,
                         [this](const pb::GameclientMessageExaltationAction& Message)
                         { m_SentActions.push_back(sentFields(Message)); });
        QObject::connect(m_pHandler.get(), &TExaltationProtocolMessageHandler::sendOpenExaltationHistory,
                         [this](const pb::GameclientMessageOpenExaltationHistory& Message)
                         {
                             EXPECT_TRUE(Message.has_page() && Message.has_entries_per_page());
                             m_SentHistoryPages.emplace_back(Message.page(), Message.entries_per_page());
                         });
        QObject::connect(m_pHandler.get(), &TExaltationProtocolMessageHandler::publishGameAction,
                         [this](std::shared_ptr<norva::input::IGameAction> pAction)
                         { m_Published.push_back(std::move(pAction)); });
    }

    std::shared_ptr<TExaltationStorage> m_pStorage = std::make_shared<TExaltationStorage>();
    std::shared_ptr<TExaltationProtocolMessageHandler> m_pHandler =
        std::make_shared<TExaltationProtocolMessageHandler>(m_pStorage);
    TExaltationGameActionHandler m_ActionHandler{m_pHandler, m_pStorage};
    std::vector<SentAction> m_SentActions;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> m_SentHistoryPages;
    std::vector<std::shared_ptr<norva::input::IGameAction>> m_Published;
};

TEST_F(ExaltationProtocol, RequestsCarryExactlyTheirFields)
{
    m_pHandler->sendFusion(3000, 2, 3001, false, false);
    m_pHandler->sendFusion(65535, 9, 1, true, true);
    m_pHandler->sendTransfer(3100, 4, 3200);
    m_pHandler->sendConvertDustToSlivers();
    m_pHandler->sendConvertSliversToCore();
    m_pHandler->sendIncreaseDustLimit();
    EXPECT_EQ(m_SentActions,
              (std::vector<SentAction>{{pb::EXALTATION_ACTION_FUSE, 3000, 2, 3001, 0, 0},
                                       {pb::EXALTATION_ACTION_FUSE, 65535, 9, 1, 1, 1},
                                       {pb::EXALTATION_ACTION_TRANSFER, 3100, 4, 3200, -1, -1},
                                       {pb::EXALTATION_ACTION_CREATE_SLIVERS, -1, -1, -1, -1, -1},
                                       {pb::EXALTATION_ACTION_CREATE_CORE, -1, -1, -1, -1, -1},
                                       {pb::EXALTATION_ACTION_INCREASE_DUST_LIMIT, -1, -1, -1, -1, -1}}));
}

TEST_F(ExaltationProtocol, GameActionsBecomeRequestsAndPagesFollowTheStoredHistory)
{
    m_ActionHandler.handleGameAction(
        std::make_shared<norva::input::TGameActionExaltationForgeFusion>(3000, 1, 3002, true, false));
    m_ActionHandler.handleGameAction(std::make_shared<norva::input::TGameActionExaltationForgeTransfer>(3100, 3, 3200));
    // A null action and a type of another feature are ignored.
    m_ActionHandler.handleGameAction(nullptr);
    m_ActionHandler.handleGameAction(
        std::make_shared<norva::input::TGameActionSimple>(ActionType::OpenExaltationForgeDialog));
    EXPECT_EQ(m_SentActions, (std::vector<SentAction>{{pb::EXALTATION_ACTION_FUSE, 3000, 1, 3002, 1, 0},
                                                      {pb::EXALTATION_ACTION_TRANSFER, 3100, 3, 3200, -1, -1}}));

    const auto Request = [this](int Type)
    { m_ActionHandler.handleGameAction(std::make_shared<norva::input::TGameActionSimple>(Type)); };
    const auto Pages = [this]
    {
        std::vector<std::uint32_t> Result;
        for (const auto& [Page, PerPage] : m_SentHistoryPages)
        {
            EXPECT_EQ(PerPage, 9u);
            Result.push_back(Page);
        }
        m_SentHistoryPages.clear();
        return Result;
    };

    // Page 0 of 1: the first page is asked for, neither neighbour exists.
    Request(ActionType::RequestExaltationHistoryFirstPage);
    Request(ActionType::RequestExaltationHistoryNextPage);
    Request(ActionType::RequestExaltationHistoryPreviousPage);
    EXPECT_EQ(Pages(), (std::vector<std::uint32_t>{0}));

    m_pStorage->setHistory(1, 3, {});
    Request(ActionType::RequestExaltationHistoryNextPage);
    Request(ActionType::RequestExaltationHistoryPreviousPage);
    // Nothing moves until the server answers.
    Request(ActionType::RequestExaltationHistoryNextPage);
    EXPECT_EQ(Pages(), (std::vector<std::uint32_t>{2, 0, 2}));

    m_pStorage->setHistory(2, 3, {});
    Request(ActionType::RequestExaltationHistoryNextPage);
    EXPECT_TRUE(Pages().empty());

    // The last page number wraps to 0 in 16 bits, which is below any page count.
    m_pStorage->setHistory(65535, 65535, {});
    Request(ActionType::RequestExaltationHistoryNextPage);
    EXPECT_EQ(Pages(), (std::vector<std::uint32_t>{0}));
}

TEST_F(ExaltationProtocol, ClosingTheDialogDropsGroupsAndHistory)
{
    m_pStorage->setFusionGroups({{{3000, 1, 2}}});
    m_pStorage->setHistory(1, 2, {{5, QStringLiteral("a"), QStringLiteral("b"), false}});
    m_ActionHandler.handleGameAction(
        std::make_shared<norva::input::TGameActionSimple>(ActionType::CloseExaltationDialog));
    EXPECT_TRUE(m_pStorage->getFusionGroups().empty());
    EXPECT_EQ(m_pStorage->getCurrentHistoryPage(), 0);
    EXPECT_TRUE(m_pStorage->getHistoryEntries().empty());
    EXPECT_TRUE(m_SentActions.empty());
    EXPECT_TRUE(m_SentHistoryPages.empty());
}

TEST_F(ExaltationProtocol, BalancesKeepTheirLowBitsAndOtherResourcesAreIgnored)
{
    const auto Balance = [this](pb::RESOURCE Type, std::uint64_t Amount)
    {
        pb::GameserverMessageResourceBalance Message;
        Message.set_resource_type(Type);
        Message.set_balance(Amount);
        m_pHandler->handleResourceBalanceMessage(Message);
    };
    Balance(pb::RESOURCE_EXALTED_DUST, 300);
    Balance(pb::RESOURCE_EXALTED_SLIVERS, 70000);
    Balance(pb::RESOURCE_EXALTED_CORES, 65536 + 7);
    EXPECT_EQ(m_pStorage->getDustBalance(), 44);
    EXPECT_EQ(m_pStorage->getSliverCount(), 4464);
    EXPECT_EQ(m_pStorage->getCoreCount(), 7);

    QSignalSpy Changed(m_pStorage.get(), &TExaltationStorage::exaltedCurrencyBalanceChanged);
    Balance(pb::RESOURCE_PREY_HUNTING_TASK_TOKENS, 12);
    EXPECT_EQ(Changed.count(), 0);
    EXPECT_TRUE(m_Published.empty());
}

TEST_F(ExaltationProtocol, BaseDataFillsTheStorageThenTheCurrentLimit)
{
    pb::GameserverMessageExaltationBaseData Message;
    for (const auto& [Classification, Tier, Gold] :
         {std::tuple<int, int, std::uint64_t>{1, 0, 25000}, {1, 1, 255000}, {2, 0, 5000000000ULL}, {1, 0, 30000}})
    {
        auto* pCost = Message.add_gold_costs();
        pCost->set_upgrade_classification(std::uint32_t(Classification));
        pCost->set_upgrade_tier(std::uint32_t(Tier));
        pCost->set_gold_cost(Gold);
    }
    Message.set_dust_per_sliver(21);
    Message.set_slivers_per_conversion(4);
    Message.set_slivers_per_core(51);
    Message.set_dust_limit_cost_offset(76);
    Message.set_current_dust_limit(130);
    Message.set_max_dust_limit(226);
    Message.set_fusion_dust_cost(101);
    Message.set_transfer_dust_cost(102);
    Message.set_fusion_success_chance(51);
    Message.set_fusion_success_chance_bonus(16);
    Message.set_improved_tier_loss(40);

    QStringList Order;
    QObject::connect(m_pStorage.get(), &TExaltationStorage::baseDataChanged, [&Order] { Order << "base"; });
    QObject::connect(m_pStorage.get(), &TExaltationStorage::currentDustLimitChanged,
                     [&Order, this] { Order << QString::number(m_pStorage->getCurrentDustLimit()); });
    m_pHandler->handleExaltationBaseDataMessage(Message);

    EXPECT_EQ(Order, (QStringList{"base", "130"}));
    EXPECT_EQ(m_pStorage->getDustPerSliver(), 21);
    EXPECT_EQ(m_pStorage->getSliversPerDustConversion(), 4);
    EXPECT_EQ(m_pStorage->getSliversPerCore(), 51);
    EXPECT_EQ(m_pStorage->getDustLimitIncreaseBase(), 76);
    EXPECT_EQ(m_pStorage->getMaximumDustLimit(), 226);
    EXPECT_EQ(m_pStorage->getFusionDustCost(), 101);
    EXPECT_EQ(m_pStorage->getTransferDustCost(), 102);
    EXPECT_EQ(m_pStorage->getFusionSuccessChance(), 51);
    EXPECT_EQ(m_pStorage->getFusionSuccessChanceBonus(), 16);
    EXPECT_EQ(m_pStorage->getImprovedTierLossChance(), 40);
    // The later entry for the same key wins.
    EXPECT_EQ(m_pStorage->getFusionGoldCost(1, 0), 30000u);
    EXPECT_EQ(m_pStorage->getFusionGoldCost(1, 1), 255000u);
    EXPECT_EQ(m_pStorage->getFusionGoldCost(2, 0), 5000000000ULL);
    EXPECT_EQ(m_pStorage->getUpgradeTiers(1), (std::vector<std::uint8_t>{0, 1, 2}));
}

TEST_F(ExaltationProtocol, RefreshStoresGroupsAndLimitBeforeOpeningTheDialog)
{
    pb::GameserverMessageExaltationDialogRefresh Message;
    const auto AddUpgradeable = [](pb::UpgradeableAppearanceTypeAndCount* pEntry, int TypeId, int Tier, int Count)
    {
        pEntry->mutable_object()->set_type_id(std::uint32_t(TypeId));
        pEntry->mutable_object()->set_tier(std::uint32_t(Tier));
        pEntry->set_count(std::uint32_t(Count));
    };
    auto* pFusion = Message.add_fusion_groups();
    AddUpgradeable(pFusion->add_objects(), 3000, 0, 2);
    AddUpgradeable(pFusion->add_objects(), 3000, 1, 1);
    // An entry without its object reads as type 0, tier 0.
    pFusion->add_objects()->set_count(5);
    auto* pTransfer = Message.add_transfer_groups();
    AddUpgradeable(pTransfer->add_source_objects(), 3100, 3, 1);
    auto* pTarget = pTransfer->add_target_objects();
    pTarget->set_type_id(3101);
    pTarget->set_count(4);
    Message.set_current_dust_limit(120);

    QStringList Order;
    QObject::connect(m_pStorage.get(), &TExaltationStorage::fusionGroupsChanged, [&Order] { Order << "fusion"; });
    QObject::connect(m_pStorage.get(), &TExaltationStorage::transferGroupsChanged, [&Order] { Order << "transfer"; });
    QObject::connect(m_pStorage.get(), &TExaltationStorage::currentDustLimitChanged, [&Order] { Order << "limit"; });
    QObject::connect(m_pHandler.get(), &TExaltationProtocolMessageHandler::publishGameAction,
                     [&Order](const std::shared_ptr<norva::input::IGameAction>& pAction)
                     { Order << QString::number(pAction->getType()); });
    m_pHandler->handleExaltationDialogRefreshMessage(Message);

    EXPECT_EQ(Order, (QStringList{"fusion", "transfer", "limit", "289"}));
    ASSERT_EQ(m_pStorage->getFusionGroups().size(), 1u);
    EXPECT_EQ(m_pStorage->getFusionGroups()[0], (std::vector<TObjectEntry>{{3000, 0, 2}, {3000, 1, 1}, {0, 0, 5}}));
    EXPECT_EQ(m_pStorage->getTransferGroups(), (std::vector<TTransferGroup>{{{{3100, 3, 1}}, {{3101, 0, 4}}}}));
    EXPECT_EQ(m_pStorage->getCurrentDustLimit(), 120);

    // The close message asks the dialog to close.
    m_pHandler->handleCloseExaltationDialogMessage({});
    ASSERT_EQ(m_Published.size(), 2u);
    EXPECT_EQ(m_Published[1]->getType(), ActionType::ExaltationDialogClosedByServer);
}

TEST_F(ExaltationProtocol, HistoryNamesTheActionKinds)
{
    pb::GameserverMessageExaltationHistory Message;
    Message.set_current_page(1);
    Message.set_page_count(4);
    for (const auto& [Kind, Highlighted] : {std::pair<int, bool>{0, true}, {1, false}, {2, false}, {7, true}})
    {
        auto* pEntry = Message.add_entries();
        pEntry->set_timestamp(1700000000u + std::uint32_t(Kind));
        pEntry->set_action_type(std::uint32_t(Kind));
        pEntry->set_details("<b>Sword</b> fused \xC3\xA4");
        pEntry->set_is_highlighted(Highlighted);
    }
    QSignalSpy Changed(m_pStorage.get(), &TExaltationStorage::historyChanged);
    m_pHandler->handleExaltationHistoryMessage(Message);

    EXPECT_EQ(Changed.count(), 1);
    EXPECT_EQ(m_pStorage->getCurrentHistoryPage(), 1);
    EXPECT_EQ(m_pStorage->getHistoryPageCount(), 4);
    const auto& Entries = m_pStorage->getHistoryEntries();
    ASSERT_EQ(Entries.size(), 4u);
    const QString Details = QStringLiteral("<b>Sword</b> fused ") + QChar(0xE4);
    EXPECT_EQ(Entries[0], (TExaltationStorage::THistoryEntry{1700000000u, qtTrId("exaltation_forge_fusion_tab_caption"),
                                                             Details, true}));
    EXPECT_EQ(Entries[1].action, qtTrId("exaltation_forge_transfer_tab_caption"));
    EXPECT_EQ(Entries[2].action, qtTrId("exaltation_forge_conversion_tab_caption"));
    EXPECT_EQ(Entries[3].action, qtTrId("dummy_unknown"));
    EXPECT_TRUE(Entries[3].highlighted);
}

TEST_F(ExaltationProtocol, ResultsPublishTheirInfo)
{
    pb::GameserverMessageExaltationResult Fusion;
    Fusion.set_action(pb::EXALTATION_ACTION_FUSE);
    Fusion.set_success(true);
    Fusion.mutable_input_object()->set_type_id(3000);
    Fusion.mutable_input_object()->set_tier(1);
    Fusion.mutable_result_object()->set_type_id(3000);
    Fusion.mutable_result_object()->set_tier(2);
    Fusion.set_bonus(pb::EXALTATION_FUSION_BONUS_UPGRADE_RESOURCE_OBJECT);
    Fusion.mutable_bonus_object()->set_type_id(3000);
    Fusion.mutable_bonus_object()->set_tier(2);
    m_pHandler->handleExaltationResultMessage(Fusion);

    pb::GameserverMessageExaltationResult Transfer;
    Transfer.set_action(pb::EXALTATION_ACTION_TRANSFER);
    Transfer.mutable_input_object()->set_type_id(3100);
    Transfer.mutable_input_object()->set_tier(3);
    Transfer.mutable_result_object()->set_type_id(3200);
    Transfer.mutable_result_object()->set_tier(2);
    Transfer.set_bonus(pb::EXALTATION_FUSION_BONUS_NO_CORE_COST);
    Transfer.set_core_count(70000);
    m_pHandler->handleExaltationResultMessage(Transfer);

    ASSERT_EQ(m_Published.size(), 2u);
    std::vector<TExaltationResultInfo> Infos;
    for (const auto& pAction : m_Published)
    {
        ASSERT_EQ(pAction->getType(), ActionType::ShowExaltationResultDialog);
        const auto pResult = std::dynamic_pointer_cast<norva::input::TGameActionShowExaltationResultDialog>(pAction);
        ASSERT_TRUE(pResult);
        Infos.push_back(pResult->getResultInfo());
    }
    EXPECT_EQ(Infos[0], (TExaltationResultInfo{true, true, 3000, 1, 3000, 2,
                                               norva::exaltation::FusionBonusEffectUpgradeResourceObject, 0, 3000, 2}));
    // Not a fusion; no bonus object reads as type 0, tier 0; the core count keeps 16 bits.
    EXPECT_EQ(Infos[1], (TExaltationResultInfo{false, false, 3100, 3, 3200, 2,
                                               norva::exaltation::FusionBonusEffectNoCoreCost, 4464, 0, 0}));

    // A bonus without a client value fails before anything is published.
    Fusion.set_bonus(static_cast<pb::ExaltationFusionBonus>(9));
    try
    {
        m_pHandler->handleExaltationResultMessage(Fusion);
        ADD_FAILURE() << "an unknown bonus was accepted";
    }
    catch (const std::runtime_error& Error)
    {
        EXPECT_STREQ(Error.what(), "unhandled enum value");
    }
    EXPECT_EQ(m_Published.size(), 2u);
}

TEST_F(ExaltationProtocol, OnlyTheForgesMessageDialogsReachTheDialog)
{
    pb::GameserverMessageShowMessageDialog Other;
    Other.set_dialog_type(static_cast<pb::MESSAGE_DIALOG_TYPE>(20));
    Other.set_message("not ours");
    m_pHandler->handleShowMessageDialogMessage(Other);
    EXPECT_TRUE(m_Published.empty());

    pb::GameserverMessageShowMessageDialog Forge;
    Forge.set_dialog_type(pb::MESSAGE_EXALTATION_ERROR);
    Forge.set_message("You need more dust \xE2\x80\x94 <b>sorry</b>.");
    m_pHandler->handleShowMessageDialogMessage(Forge);
    ASSERT_EQ(m_Published.size(), 1u);
    EXPECT_EQ(m_Published[0]->getType(), ActionType::ShowExaltationMessageDialog);
    const auto pDialog = std::dynamic_pointer_cast<norva::input::TGameActionShowMessageDialog>(m_Published[0]);
    ASSERT_TRUE(pDialog);
    EXPECT_EQ(pDialog->getText(),
              QStringLiteral("You need more dust ") + QChar(0x2014) + QStringLiteral(" <b>sorry</b>."));
}

} // namespace
} // namespace norva::test
