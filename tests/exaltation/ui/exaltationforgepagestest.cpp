// The forge's fusion, transfer, conversion and history pages on a started test session with its
// forge storage: what the lists offer, what a selection changes and what the pages publish.
#include "exaltationtestsupport.h"

#include "container/objectcountstorage.h"
#include "contracts/listmodels/appearanceinstancelistmodel.h"
#include "exaltation/exaltationprotocolmessagehandler.h"
#include "exaltation/ui/exaltationforgeconversionpagecontroller.h"
#include "exaltation/ui/exaltationforgefusionpagecontroller.h"
#include "exaltation/ui/exaltationforgehistorypagecontroller.h"
#include "exaltation/ui/exaltationforgetransferpagecontroller.h"
#include "exaltation/ui/upgradeableobjectmodel.h"
#include "input/actions/gameactionexaltationforge.h"
#include "input/actions/gameactiontype.h"

#include <QDateTime>
#include <QSignalSpy>

#include <utility>

namespace exaltationforgepagestest
{
namespace
{

using namespace norva::test::exaltation;
using norva::contracts::TAppearanceInstanceListModel;
using norva::exaltation::TExaltationForgeConversionPageController;
using norva::exaltation::TExaltationForgeFusionPageController;
using norva::exaltation::TExaltationForgeHistoryPageController;
using norva::exaltation::TExaltationForgeTransferPageController;
using norva::exaltation::TUpgradeableObjectModel;
namespace ActionType = norva::input::GameActionType;

using TRow = std::pair<int, int>; // type id, tier

std::vector<TRow> rows(const TUpgradeableObjectModel& Model)
{
    std::vector<TRow> Rows;
    for (int Row = 0; Row < Model.rowCount(); ++Row)
    {
        const QModelIndex Index = Model.index(Row, 0);
        Rows.emplace_back(Index.data(TAppearanceInstanceListModel::TypeIDRole).toInt(),
                          Index.data(TAppearanceInstanceListModel::UpgradeTierRole).toInt());
    }
    return Rows;
}

class ForgePages : public testing::Test
{
protected:
    TForgeTestSession m_Forge;
};

// The lists sort by tier (highest first), then classification (highest first), then type id
// (lowest first); a type without classification is counted but not listed.
TEST_F(ForgePages, FusionListSortsByTierClassificationAndTypeAndSkipsUnclassified)
{
    TExaltationForgeFusionPageController Page(m_Forge.services.pClientOptions);
    Page.setGameSession(m_Forge.pSession);
    m_Forge.pStorage->setFusionGroups({{entry(Sword, 1, 2), entry(Axe, 1, 1), entry(Stone, 0, 7)},
                                       {entry(Ring, 3, 1), entry(Helmet, 1, 1)},
                                       {entry(Axe, 2, 1)}});

    EXPECT_EQ(rows(*Page.getFusionObjects()),
              (std::vector<TRow>{{Ring, 3}, {Axe, 2}, {Helmet, 1}, {Axe, 1}, {Sword, 1}}));
    Page.fusionObjectSelected(Sword, 1);
    Page.resourceObjectSelected(Sword);
    EXPECT_EQ(Page.getResourceObjectCount(), 2);
    Page.fusionObjectSelected(Stone, 0);
    Page.resourceObjectSelected(Stone);
    EXPECT_EQ(Page.getResourceObjectCount(), 7) << "an unlisted type is still counted";
}

TEST_F(ForgePages, FusionResourceOffersTheFusionObjectItselfOnlyWhenTwoAreThere)
{
    TExaltationForgeFusionPageController Page(m_Forge.services.pClientOptions);
    Page.setGameSession(m_Forge.pSession);
    struct TCase
    {
        const char* name;
        std::int32_t count;
        std::vector<TRow> resources;
        int resourceTypeId;
    };
    const TCase Cases[] = {
        {"one of a kind: nothing to fuse with", 1, {}, 0},
        {"two of a kind: the single row is chosen", 2, {{Axe, 2}}, Axe},
    };
    for (const TCase& Case : Cases)
    {
        m_Forge.pStorage->setFusionGroups({{entry(Axe, 2, Case.count)}});
        QSignalSpy ResourceChanges(&Page, &TExaltationForgeFusionPageController::resourceObjectChanged);
        Page.fusionObjectSelected(Axe, 2);
        EXPECT_EQ(rows(*Page.getResourceObjects()), Case.resources) << Case.name;
        EXPECT_EQ(Page.getResourceObjectTypeId(), Case.resourceTypeId) << Case.name;
        EXPECT_EQ(ResourceChanges.count(), Case.resourceTypeId != 0 ? 1 : 0) << Case.name;
    }
}

TEST_F(ForgePages, FusionOfAGroupOfThreeOffersTheOthersAndLeavesTheChoiceOpen)
{
    TExaltationForgeFusionPageController Page(m_Forge.services.pClientOptions);
    Page.setGameSession(m_Forge.pSession);
    m_Forge.pStorage->setFusionGroups({{entry(Axe, 1, 3), entry(Sword, 1, 1), entry(Helmet, 1, 1)}});

    QSignalSpy FusionChanges(&Page, &TExaltationForgeFusionPageController::fusionObjectChanged);
    Page.fusionObjectSelected(Axe, 1);
    EXPECT_EQ(rows(*Page.getResourceObjects()), (std::vector<TRow>{{Helmet, 1}, {Axe, 1}, {Sword, 1}}));
    EXPECT_EQ(Page.getResourceObjectTypeId(), 0);
    Page.fusionObjectSelected(Axe, 1);
    EXPECT_EQ(FusionChanges.count(), 1) << "choosing the chosen object again changes nothing";

    Page.resourceObjectSelected(Sword);
    EXPECT_EQ(Page.getResourceObjectTypeId(), Sword);
    EXPECT_EQ(Page.getResourceObjectCount(), 1);
}

TEST_F(ForgePages, FusionRequestPublishesTheChoiceAndClearsIt)
{
    TExaltationForgeFusionPageController Page(m_Forge.services.pClientOptions);
    TPublishedActions Published(&Page);
    Page.setGameSession(m_Forge.pSession);
    m_Forge.pStorage->setBaseData(baseDataWithGoldCosts({goldCost(2, 1, 12500), goldCost(4, 1, 99)}));
    m_Forge.pStorage->setFusionGroups({{entry(Axe, 1, 1), entry(Sword, 1, 1)}});
    Page.fusionObjectSelected(Axe, 1);
    EXPECT_EQ(Page.getFusionGoldCost(), 12500u);
    Page.resourceObjectSelected(Sword);

    Page.requestFusion(true, false);
    const auto pFusion = Published.last<norva::input::TGameActionExaltationForgeFusion>();
    ASSERT_NE(pFusion, nullptr);
    EXPECT_EQ(pFusion->getType(), ActionType::ExaltationForgeFusion);
    EXPECT_EQ(pFusion->getFusionObjectTypeID(), Axe);
    EXPECT_EQ(pFusion->getTier(), 1);
    EXPECT_EQ(pFusion->getSecondObjectTypeID(), Sword);
    EXPECT_TRUE(pFusion->isSuccessChanceOption());
    EXPECT_FALSE(pFusion->isTierLossOption());
    EXPECT_EQ(Page.getFusionObjectTypeId(), 0);
    EXPECT_EQ(Page.getResourceObjectTypeId(), 0);
    EXPECT_EQ(rows(*Page.getFusionObjects()).size(), 2u) << "the lists keep their contents";

    Page.requestFusion(false, false);
    EXPECT_EQ(Published.last<norva::input::TGameActionExaltationForgeFusion>()->getSecondObjectTypeID(), 0);
}

TEST_F(ForgePages, FusionGoldCostOfAnUnclassifiedOrMissingEntryIsZero)
{
    TExaltationForgeFusionPageController Page(m_Forge.services.pClientOptions);
    Page.setGameSession(m_Forge.pSession);
    m_Forge.pStorage->setBaseData(baseDataWithGoldCosts({goldCost(2, 0, 500)}));
    m_Forge.pStorage->setFusionGroups({{entry(Stone, 0, 2), entry(Axe, 5, 2)}});
    Page.fusionObjectSelected(Stone, 0);
    EXPECT_EQ(Page.getFusionGoldCost(), 0u);
    Page.fusionObjectSelected(Axe, 5);
    EXPECT_EQ(Page.getFusionGoldCost(), 0u) << "a tier the server sent no cost for";
}

TEST_F(ForgePages, PagesWithoutSessionShowTheirFallbackValues)
{
    TExaltationForgeFusionPageController Fusion(m_Forge.services.pClientOptions);
    TExaltationForgeTransferPageController Transfer(m_Forge.services.pClientOptions);
    TExaltationForgeConversionPageController Conversion;
    TExaltationForgeHistoryPageController History;
    Fusion.setGameSession(nullptr);
    Transfer.setGameSession(nullptr);
    Conversion.setGameSession(nullptr);
    History.setGameSession(nullptr);

    EXPECT_EQ(
        (std::vector<int>{Fusion.getDustCostForFusion(), Fusion.getSuccessChance(), Fusion.getSuccessChanceBonus(),
                          Fusion.getBaseTierLoss(), Fusion.getImprovedTierLoss(), int(Fusion.getFusionGoldCost())}),
        (std::vector<int>{255, 255, 0, 255, 255, 0}));
    EXPECT_EQ(Transfer.getDustCostForTransfer(), 255);
    EXPECT_EQ(Transfer.getTransferGoldCost(), 0u);
    EXPECT_EQ(Transfer.getSourceObjectName(), QStringLiteral("Unknown"));
    EXPECT_EQ((std::vector<int>{Conversion.getConvertDustToSliversCost(), Conversion.getConvertDustToSliversResult(),
                                Conversion.getConvertSliversToCoresCost(), Conversion.getConvertSliversToCoresResult(),
                                Conversion.getIncreaseDustLimitCost(), Conversion.getIncreaseDustLimitResult()}),
              (std::vector<int>{0, 0, 0, 1, 0, 0}));
    EXPECT_TRUE(Conversion.isMaxDustLimitReached());
    EXPECT_EQ(History.getNumberOfPages(), 0);
}

TEST_F(ForgePages, TransferTargetsAreOneTierLowerNeverTheSourceTypeAndChangingTheSourceDropsThem)
{
    TExaltationForgeTransferPageController Page(m_Forge.services.pClientOptions);
    TPublishedActions Published(&Page);
    Page.setGameSession(m_Forge.pSession);
    m_Forge.pStorage->setBaseData(baseDataWithGoldCosts({goldCost(2, 3, 7000), goldCost(2, 4, 9000)}));
    m_Forge.pStorage->setTransferGroups(
        {{{entry(Axe, 4, 1), entry(Stone, 2, 1)}, {entry(Axe, 0, 1), entry(Sword, 0, 2), entry(Stone, 0, 1)}},
         {{entry(Helmet, 2, 1)}, {entry(Helmet, 0, 1), entry(Ring, 0, 1)}}});
    EXPECT_EQ(rows(*Page.getSourceObjects()), (std::vector<TRow>{{Axe, 4}, {Helmet, 2}}));

    Page.sourceSelected(Axe, 4);
    EXPECT_EQ(rows(*Page.getTargetObjects()), (std::vector<TRow>{{Sword, 0}}));
    EXPECT_EQ(Page.getSourceObjectName(), QStringLiteral("axe"));
    EXPECT_EQ(Page.getSourceObjectCount(), 1);
    EXPECT_EQ(Page.getTransferGoldCost(), 7000u) << "the cost of the tier below the source's";
    Page.targetSelected(Sword);
    EXPECT_EQ(Page.getTargetObjectUpgradeTier(), 3);

    Page.requestTransfer();
    const auto pTransfer = Published.last<norva::input::TGameActionExaltationForgeTransfer>();
    ASSERT_NE(pTransfer, nullptr);
    EXPECT_EQ(pTransfer->getType(), ActionType::ExaltationForgeTransfer);
    EXPECT_EQ((std::vector<int>{pTransfer->getSourceObjectTypeID(), pTransfer->getSourceTier(),
                                pTransfer->getTargetObjectTypeID()}),
              (std::vector<int>{Axe, 4, Sword}));
    EXPECT_EQ(Page.getTargetObjectTypeId(), Sword) << "a transfer request keeps the choice";

    QSignalSpy TargetChanges(&Page, &TExaltationForgeTransferPageController::targetObjectChanged);
    Page.sourceSelected(Helmet, 2);
    EXPECT_EQ(TargetChanges.count(), 1);
    EXPECT_EQ(Page.getTargetObjectTypeId(), 0);
    EXPECT_EQ(Page.getTargetObjectUpgradeTier(), 0);
    EXPECT_EQ(rows(*Page.getTargetObjects()), (std::vector<TRow>{{Ring, 0}}));
}

TEST_F(ForgePages, NewGroupsOrAHiddenTabResetTheChoice)
{
    TExaltationForgeTransferPageController Page(m_Forge.services.pClientOptions);
    Page.setGameSession(m_Forge.pSession);
    m_Forge.pStorage->setTransferGroups({{{entry(Axe, 2, 1)}, {entry(Sword, 0, 1)}}});
    Page.sourceSelected(Axe, 2);
    Page.targetSelected(Sword);

    Page.hideDialogTab();
    EXPECT_EQ(Page.getSourceObjectTypeId(), 0);
    EXPECT_EQ(Page.getTargetObjectTypeId(), 0);
    EXPECT_TRUE(rows(*Page.getSourceObjects()).empty());
    Page.showDialogTab();
    EXPECT_EQ(rows(*Page.getSourceObjects()).size(), 1u);

    m_Forge.pStorage->resetDialogData();
    EXPECT_TRUE(rows(*Page.getSourceObjects()).empty());
}

TEST_F(ForgePages, ConversionCostsFollowTheBaseDataAndTheDustLimit)
{
    TExaltationForgeConversionPageController Page;
    Page.setGameSession(m_Forge.pSession);
    EXPECT_EQ((std::vector<int>{Page.getConvertDustToSliversCost(), Page.getConvertDustToSliversResult(),
                                Page.getConvertSliversToCoresCost(), Page.getConvertSliversToCoresResult(),
                                Page.getIncreaseDustLimitCost(), Page.getIncreaseDustLimitResult()}),
              (std::vector<int>{60, 3, 50, 1, 25, 101}));
    EXPECT_FALSE(Page.isMaxDustLimitReached());

    struct TCase
    {
        std::uint8_t limit;
        int cost;
        bool maximum;
    };
    QSignalSpy Changes(&Page, &TExaltationForgeConversionPageController::increaseDustLimitValueChanged);
    for (const TCase& Case : {TCase{225, 150, true}, TCase{70, -5, false}, TCase{224, 149, false}})
    {
        m_Forge.pStorage->setCurrentDustLimit(Case.limit);
        EXPECT_EQ(Page.getIncreaseDustLimitCost(), Case.cost) << int(Case.limit);
        EXPECT_EQ(Page.isMaxDustLimitReached(), Case.maximum) << int(Case.limit);
    }
    EXPECT_EQ(Changes.count(), 3);
}

// The conversions go straight to the session's forge protocol handler, one message each.
TEST_F(ForgePages, ConversionsSendTheirRequests)
{
    using norva::exaltation::TExaltationProtocolMessageHandler;
    namespace pb = norva::protobuf::protocol;
    TExaltationForgeConversionPageController Page;
    Page.setGameSession(m_Forge.pSession);
    std::vector<int> Sent;
    QObject::connect(m_Forge.pSession->requirePart<TExaltationProtocolMessageHandler>().get(),
                     &TExaltationProtocolMessageHandler::sendExaltationAction, &Page,
                     [&Sent](const pb::GameclientMessageExaltationAction& Message)
                     { Sent.push_back(Message.exaltation_action()); });

    Page.convertDust();
    Page.convertSlivers();
    Page.increaseDustLimit();
    EXPECT_EQ(Sent, (std::vector<int>{pb::EXALTATION_ACTION_CREATE_SLIVERS, pb::EXALTATION_ACTION_CREATE_CORE,
                                      pb::EXALTATION_ACTION_INCREASE_DUST_LIMIT}));

    Page.setGameSession(nullptr);
    Page.convertDust();
    EXPECT_EQ(Sent.size(), 3u) << "without a session nothing is sent";
}

norva::exaltation::TExaltationStorage::THistoryEntry historyEntry(std::uint32_t Time, QString Action, QString Details,
                                                                  bool Highlighted)
{
    norva::exaltation::TExaltationStorage::THistoryEntry Entry;
    Entry.timestamp = Time;
    Entry.action = std::move(Action);
    Entry.details = std::move(Details);
    Entry.highlighted = Highlighted;
    return Entry;
}

QString cell(const TExaltationForgeHistoryPageController& Page, int Row, int Role)
{
    return Page.getModel().data(Page.getModel().index(Row), Role).toString();
}

TEST_F(ForgePages, HistoryListsNewestFirstWithColouredHighlightsAndEscapedDetails)
{
    using TModel = TExaltationForgeHistoryPageController::THistoryModel;
    TExaltationForgeHistoryPageController Page;
    Page.setGameSession(m_Forge.pSession);
    const std::uint32_t Time = QDateTime(QDate(2022, 6, 1), QTime(14, 5, 9)).toTime_t();
    m_Forge.pStorage->setHistory(1, 3,
                                 {historyEntry(100, "Fusion", "plain", false),
                                  historyEntry(Time, "Transfer", "<img src=\"http://x/y.png\">&amp;", true)});

    ASSERT_EQ(Page.getModel().rowCount(), 2);
    EXPECT_EQ(cell(Page, 0, TModel::DateStringRole), QStringLiteral("2022-06-01, 14:05:09"));
    EXPECT_EQ(cell(Page, 0, TModel::ActionStringRole), QStringLiteral("<font color=\"#3fbbca\">Transfer</font>"));
    EXPECT_EQ(cell(Page, 0, TModel::DetailsStringRole),
              QStringLiteral("&lt;img src=&quot;http://x/y.png&quot;&gt;&amp;amp;"));
    EXPECT_EQ(cell(Page, 1, TModel::ActionStringRole), QStringLiteral("Fusion"));
    EXPECT_FALSE(Page.getModel().data(Page.getModel().index(1), TModel::DetailsStringRole + 1).isValid());
    EXPECT_EQ(Page.getCurrentPageId(), 1);
    EXPECT_EQ(Page.getNumberOfPages(), 3);
}

TEST_F(ForgePages, HistoryTabAsksForTheFirstPageAndPagesOnRequest)
{
    TExaltationForgeHistoryPageController Page;
    TPublishedActions Published(&Page);
    Page.setGameSession(m_Forge.pSession);
    m_Forge.pStorage->setHistory(0, 2, {historyEntry(5, "Fusion", "a", false)});

    Page.showDialogTab();
    Page.requestNextPage();
    Page.requestPreviousPage();
    EXPECT_EQ(Published.types(), (std::vector<int>{ActionType::RequestExaltationHistoryFirstPage,
                                                   ActionType::RequestExaltationHistoryNextPage,
                                                   ActionType::RequestExaltationHistoryPreviousPage}));
    Page.hideDialogTab();
    EXPECT_EQ(Page.getModel().rowCount(), 0);

    Page.showDialogTab();
    EXPECT_EQ(Page.getModel().rowCount(), 1);
    Page.setGameSession(nullptr);
    EXPECT_EQ(Page.getModel().rowCount(), 0) << "the ended session's page is not listed";
}

} // namespace
} // namespace exaltationforgepagestest
