// The forge dialog and the result dialog with their real QML in a shown window on a started test
// session: how the forge opens and closes on its game actions, what it publishes, the server's
// message box and the result dialog's states.
#include "dialogtestwindow.h"
#include "exaltationtestsupport.h"

#include "client/registration/qmltyperegistration.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "exaltation/ui/exaltationdialogsclientmodule.h"
#include "exaltation/ui/exaltationforgedialogcontroller.h"
#include "exaltation/ui/exaltationforgefusionpagecontroller.h"
#include "exaltation/ui/exaltationforgetransferpagecontroller.h"
#include "exaltation/ui/exaltationresultdialogcontroller.h"
#include "game/player/playerdata.h"
#include "input/actions/gameactionrequestresourcebalance.h"
#include "input/actions/gameactionshowexaltationresultdialog.h"
#include "input/actions/gameactionshowmessagedialog.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontype.h"
#include "store/ui/storeandresourcebalancehelpercontroller.h"
#include "support/legibility.h"

#include <QDateTime>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <map>

namespace exaltationforgedialogtest
{
namespace
{

using namespace norva::test::exaltation;
using norva::exaltation::TExaltationForgeDialogController;
using norva::exaltation::TExaltationResultDialogController;
using norva::exaltation::TExaltationResultInfo;
using norva::test::findItem;
using norva::test::TDialogTestWindow;
namespace ActionType = norva::input::GameActionType;
using ETab = TExaltationForgeDialogController::EDialogTab;

std::shared_ptr<norva::input::IGameAction> simple(int Type)
{
    return std::make_shared<norva::input::TGameActionSimple>(Type);
}

TExaltationResultInfo result(bool Fusion, std::uint16_t Input, std::uint8_t Tier, std::uint16_t Output,
                             std::uint8_t OutputTier)
{
    TExaltationResultInfo Info;
    Info.isFusion = Fusion;
    Info.wasSuccessful = true;
    Info.inputObjectTypeId = Input;
    Info.inputObjectUpgradeTier = Tier;
    Info.resultObjectTypeId = Output;
    Info.resultObjectUpgradeTier = OutputTier;
    return Info;
}

// The first item below Root whose "text" property is Text, depth first.
QQuickItem* itemWithText(QQuickItem* Root, const QString& Text)
{
    if (Root == nullptr || Root->property("text").toString() == Text)
    {
        return Root;
    }
    for (QQuickItem* pChild : Root->childItems())
    {
        if (QQuickItem* pFound = itemWithText(pChild, Text))
        {
            return pFound;
        }
    }
    return nullptr;
}

void clickCentre(QQuickWindow* pWindow, QQuickItem* pItem)
{
    const QPointF Centre = pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2));
    QTest::mouseClick(pWindow, Qt::LeftButton, Qt::NoModifier, Centre.toPoint());
    TDialogTestWindow::settle();
}

// The slots of a grid, each a delegate with the object's "typeID" and whether it shows the
// selection frame ("selected").
std::vector<QQuickItem*> gridSlots(QQuickItem* pGrid)
{
    std::vector<QQuickItem*> Slots;
    std::function<void(QQuickItem*)> visit = [&](QQuickItem* pItem)
    {
        if (pItem->objectName() == QLatin1String("slotRenderer"))
        {
            Slots.push_back(pItem->parentItem());
        }
        for (QQuickItem* pChild : pItem->childItems())
        {
            visit(pChild);
        }
    };
    if (pGrid != nullptr)
    {
        visit(pGrid);
    }
    return Slots;
}

QQuickItem* gridSlot(QQuickItem* pGrid, int TypeId)
{
    for (QQuickItem* pSlot : gridSlots(pGrid))
    {
        if (pSlot->property("typeID").toInt() == TypeId)
        {
            return pSlot;
        }
    }
    return nullptr;
}

// The type ids of the slots that show the selection frame.
std::vector<int> framedTypes(QQuickItem* pGrid)
{
    std::vector<int> Framed;
    for (QQuickItem* pSlot : gridSlots(pGrid))
    {
        if (pSlot->property("selected").toBool())
        {
            Framed.push_back(pSlot->property("typeID").toInt());
        }
    }
    return Framed;
}

// The balances the game client publishes to every dialog, until the dialog has gone.
struct TPublishedBalances
{
    TPublishedBalances(QQmlContext* pContext, TExaltationForgeDialogController& Dialog,
                       const std::shared_ptr<norva::game::IGameSession>& pSession)
        : context(pContext)
        , dialog(Dialog)
    {
        balances.setGameSession(pSession);
        context->setContextProperty(QStringLiteral("storeAndResourceBalanceHelper"), &balances);
    }
    ~TPublishedBalances()
    {
        dialog.closeDialog();
        context->setContextProperty(QStringLiteral("storeAndResourceBalanceHelper"), nullptr);
        balances.setGameSession(nullptr);
    }
    QQmlContext* context;
    TExaltationForgeDialogController& dialog;
    norva::store::TStoreAndResourceBalanceHelperController balances;
};

class ForgeDialog : public testing::Test
{
protected:
    ForgeDialog()
    {
        // The program's QML types, NorvaEnums among them, then the forge's.
        norva::client::registerQmlTypes();
        norva::exaltation::registerExaltationDialogsQmlTypes();
        m_Placeholder.setParentItem(m_Window.contentItem());
        m_Placeholder.setSize(QSizeF(800, 600));
        m_Dialog.setGameSession(m_Forge.pSession);
    }
    ~ForgeDialog() override { m_Dialog.setGameSession(nullptr); }

    QQuickItem* dialogItem(const char* ObjectName)
    {
        return findItem(m_Window.contentItem(), QString::fromLatin1(ObjectName));
    }

    TForgeTestSession m_Forge;
    TDialogTestWindow m_Window;
    QQuickItem m_Placeholder;
    TExaltationForgeDialogController m_Dialog{m_Forge.services.pClientOptions, m_Window.engine(), &m_Placeholder};
    TPublishedActions m_Published{&m_Dialog};
};

TEST_F(ForgeDialog, OpenedByThePlayerAsksForTheBalancesAndShowsTheHistoryReadOnly)
{
    norva::exaltation::TExaltationStorage::THistoryEntry Entry;
    Entry.timestamp = 1000;
    Entry.action = QStringLiteral("Fusion");
    Entry.details = QStringLiteral("<b>axe</b>");
    Entry.highlighted = true;
    m_Forge.pStorage->setHistory(1, 3, {Entry});
    m_Dialog.handleGameAction(simple(ActionType::OpenExaltationForgeDialog));
    TDialogTestWindow::settle();

    ASSERT_EQ(m_Published.types(),
              (std::vector<int>{ActionType::RequestResourceBalance, ActionType::RequestResourceBalance,
                                ActionType::RequestResourceBalance, ActionType::RequestResourceBalance,
                                ActionType::RequestResourceBalance, ActionType::RequestExaltationHistoryFirstPage}));
    std::vector<int> ResourceTypes;
    for (std::size_t Index = 0; Index < 5; ++Index)
    {
        ResourceTypes.push_back(
            std::dynamic_pointer_cast<norva::input::TGameActionRequestResourceBalance>(m_Published.actions[Index])
                ->getResourceType());
    }
    EXPECT_EQ(ResourceTypes, (std::vector<int>{0, 1, 70, 71, 72}));
    EXPECT_TRUE(m_Dialog.isReadOnlyMode());
    EXPECT_EQ(m_Dialog.getDialogTab(), ETab::History);
    EXPECT_NE(dialogItem("exaltationForgeHistoryPage"), nullptr);
    QQuickItem* pIndicator = dialogItem("pageIndicator");
    ASSERT_NE(pIndicator, nullptr);
    EXPECT_EQ(pIndicator->property("text").toString(), QStringLiteral("Page 2 of 3"));
    // The footer names each balance it shows.
    const std::pair<const char*, const char*> Footer[] = {{"goldBalance", "Gold: 0"},
                                                          {"dustBalance", "Dust: 0/0"},
                                                          {"sliverBalance", "Slivers: 0"},
                                                          {"coreBalance", "Cores: 0"}};
    for (const auto& [Name, Text] : Footer)
    {
        const QQuickItem* pText = dialogItem(Name);
        ASSERT_NE(pText, nullptr) << Name;
        EXPECT_EQ(pText->property("text").toString(), Text);
    }
    EXPECT_NE(itemWithText(dialogItem("historyTable"), QStringLiteral("&lt;b&gt;axe&lt;/b&gt;")), nullptr)
        << "the server's details are listed escaped";
    // The date and the action are shown whole, seconds included.
    const QString Date = QDateTime::fromSecsSinceEpoch(1000).toString(QStringLiteral("yyyy-MM-dd, HH:mm:ss"));
    for (const QString& Text : {Date, QStringLiteral("<font color=\"#3fbbca\">Fusion</font>")})
    {
        const QQuickItem* pCell = itemWithText(dialogItem("historyTable"), Text);
        ASSERT_NE(pCell, nullptr) << Text.toStdString();
        EXPECT_FALSE(pCell->property("truncated").toBool()) << Text.toStdString();
    }
}

TEST_F(ForgeDialog, ConversionPanelsNameTheCurrencyOfEachCost)
{
    m_Dialog.handleGameAction(simple(ActionType::ExaltationDialogRefreshed));
    m_Dialog.requestTabSwitch(ETab::Conversion);
    TDialogTestWindow::settle();
    ASSERT_NE(dialogItem("exaltationForgeConversionPage"), nullptr);
    // With the storage's defaults: 20 dust a sliver times 3 slivers, 50 slivers a core, and the
    // step from the dust limit 100 to 101.
    const std::pair<const char*, QString> Costs[] = {
        {"convertDustCostText", QStringLiteral("Costs 60 dust")},
        {"convertSliversCostText", QStringLiteral("Costs 50 slivers")},
        {"increaseDustLimitCostText",
         QStringLiteral("Costs %1 dust").arg(m_Dialog.getConversionPage()->getIncreaseDustLimitCost())},
    };
    for (const auto& [Name, Text] : Costs)
    {
        const QQuickItem* pText = dialogItem(Name);
        ASSERT_NE(pText, nullptr) << Name;
        EXPECT_EQ(pText->property("text").toString(), Text) << Name;
    }
}

TEST_F(ForgeDialog, FusionAndTransferCostsStandAgainstTheBalanceAndTheOptionsNameTheirCores)
{
    m_Forge.pStorage->setFusionGroups({{entry(Axe, 1, 2)}});
    m_Forge.pStorage->setTransferGroups({{{entry(Axe, 2, 1)}, {entry(Sword, 0, 1)}}});
    m_Dialog.handleGameAction(simple(ActionType::ExaltationDialogRefreshed));
    TDialogTestWindow::settle();
    const auto text = [this](const char* Name)
    {
        const QQuickItem* pItem = dialogItem(Name);
        return pItem ? pItem->property("text").toString() : QStringLiteral("<none>");
    };
    // The storage's defaults: a fusion costs 100 dust, and the balance is empty.
    EXPECT_EQ(text("dustCostText"), QStringLiteral("Dust: 100 (you have 0)"));
    EXPECT_EQ(text("goldCostText"), QStringLiteral("Gold: 0 (you have 0)"));
    EXPECT_EQ(text("successChanceButton"), QStringLiteral("Success chance: 50% (costs 1 exalted core)"));
    EXPECT_TRUE(text("tierLossButton").endsWith(QStringLiteral("% (costs 1 exalted core)")))
        << text("tierLossButton").toStdString();
    // A large cost comes with its shorter renderings, each a whole sentence, so that a narrow page
    // shows the first that fits.
    m_Forge.pStorage->setBaseData(baseDataWithGoldCosts({goldCost(2, 1, 12345678)}));
    m_Dialog.getFusionPage()->fusionObjectSelected(Axe, 1);
    TDialogTestWindow::settle();
    EXPECT_EQ(text("goldCostText").split(QChar(0x9c)),
              (QStringList{"Gold: 12,345,678 (you have 0)", "Gold: 12,345 k (you have 0)", "Gold: 12,345k (you have 0)",
                           "Gold: 12 kk (you have 0)", "Gold: 12kk (you have 0)"}));

    m_Dialog.requestTabSwitch(ETab::Transfer);
    TDialogTestWindow::settle();
    EXPECT_TRUE(text("dustCostText").endsWith(QStringLiteral(" (you have 0)"))) << text("dustCostText").toStdString();
    EXPECT_TRUE(text("goldCostText").endsWith(QStringLiteral(" (you have 0)"))) << text("goldCostText").toStdString();
    EXPECT_TRUE(text("coreCostText").startsWith(QStringLiteral("Exalted cores: ")))
        << text("coreCostText").toStdString();
    EXPECT_TRUE(text("coreCostText").endsWith(QStringLiteral(" (you have 0)"))) << text("coreCostText").toStdString();
    // Before a source is chosen no placeholder name ("Unknown") stands under the requirements;
    // once one is, its name does.
    const QQuickItem* pSourceName = dialogItem("sourceObjectNameText");
    ASSERT_NE(pSourceName, nullptr);
    EXPECT_FALSE(pSourceName->isVisible()) << text("sourceObjectNameText").toStdString();
    m_Dialog.getTransferPage()->sourceSelected(Axe, 2);
    TDialogTestWindow::settle();
    EXPECT_TRUE(pSourceName->isVisible());
}

// Each empty transfer list says what it lacks and the line below the page what the player can do
// next, so that no sentence stands twice: with objects to give and none chosen, with a chosen one
// that nothing can receive, and with nothing to transfer at all.
TEST_F(ForgeDialog, TheEmptyTransferListsSayWhatTheyLackAndTheStatusLineWhatToDo)
{
    m_Forge.pStorage->setTransferGroups(
        {{{entry(Axe, 2, 1)}, {entry(Sword, 0, 1)}}, {{entry(Helmet, 1, 1)}, {entry(Stone, 0, 1)}}});
    m_Dialog.handleGameAction(simple(ActionType::ExaltationDialogRefreshed));
    m_Dialog.requestTabSwitch(ETab::Transfer);
    TDialogTestWindow::settle();
    // The words shown in a grid, or "<none>" while it shows objects.
    const auto emptyText = [this](const char* Grid)
    {
        const QQuickItem* pText = findItem(dialogItem(Grid), QStringLiteral("emptyText"));
        if (pText == nullptr)
        {
            return std::string("<missing>");
        }
        return pText->isVisible() ? pText->property("text").toString().toStdString() : std::string("<none>");
    };
    const QQuickItem* pStatus = findItem(dialogItem("exaltationForgeTransferPage"), QStringLiteral("hoverText"));
    ASSERT_NE(pStatus, nullptr);
    struct TCase
    {
        const char* state;
        std::function<void()> reach;
        const char* sources;
        const char* targets;
        const char* status;
    };
    const TCase Cases[] = {
        {"nothing chosen", [] {}, "<none>", "The object that gives its tier has not been chosen.",
         "Select the object whose tier you want to transfer."},
        {"a source that an object can take the tier of", [this] { m_Dialog.getTransferPage()->sourceSelected(Axe, 2); },
         "<none>", "<none>", "No object selected."},
        {"a source that nothing can take the tier of",
         [this] { m_Dialog.getTransferPage()->sourceSelected(Helmet, 1); }, "<none>",
         "You have no object that can receive this tier.",
         "Choose another object to give its tier, or carry one of the same kind that can receive it."},
        {"nothing to transfer",
         [this]
         {
             m_Forge.pStorage->setTransferGroups({});
             m_Dialog.handleGameAction(simple(ActionType::ExaltationDialogRefreshed));
         },
         "You have no objects whose tier can be transferred.", "The object that gives its tier has not been chosen.",
         "To transfer a tier, carry an object that has one and another object of the same kind."},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.state);
        Case.reach();
        TDialogTestWindow::settle();
        EXPECT_EQ(emptyText("sourceObjectsGrid"), std::string(Case.sources));
        EXPECT_EQ(emptyText("targetObjectsGrid"), std::string(Case.targets));
        EXPECT_EQ(pStatus->property("text").toString().toStdString(), std::string(Case.status));
    }
}

// The fusion and the transfer button wait for every cost the page shows against a balance: a
// gold balance one short keeps them off with the words that resources are missing, and shows
// them with a face clearly darker than that of the button once it can be clicked. The pointer
// resting on the button that is off shows why: nothing chosen yet, or resources missing.
TEST_F(ForgeDialog, TheFusionAndTransferButtonsWaitForTheGoldTheyName)
{
    TPublishedBalances Published(m_Window.engine()->rootContext(), m_Dialog, m_Forge.pSession);
    m_Forge.pStorage->setBaseData(baseDataWithGoldCosts({goldCost(2, 1, 12500)}));
    m_Forge.pStorage->setFusionGroups({{entry(Axe, 1, 2)}});
    m_Forge.pStorage->setTransferGroups({{{entry(Axe, 2, 1)}, {entry(Sword, 0, 1)}}});
    m_Forge.pStorage->setDustBalance(200);
    m_Forge.pStorage->setCoreCount(1);
    const auto pPlayer = m_Forge.pSession->getPlayerData();
    pPlayer->setInventoryGoldBalance(500);
    m_Dialog.handleGameAction(simple(ActionType::ExaltationDialogRefreshed));
    TDialogTestWindow::settle();

    // The tooltip the pointer resting on the button shows; the pointer leaves it again.
    const auto restedTooltip = [this](QQuickItem* pButton)
    {
        QTest::mouseMove(m_Window.window(), QPoint(1, 1));
        const QObject* pShown = norva::test::restPointerForTooltip(m_Window.window(), pButton);
        const QString Text = pShown != nullptr ? pShown->property("text").toString() : QStringLiteral("(none)");
        QTest::mouseMove(m_Window.window(), QPoint(1, 1));
        TDialogTestWindow::settle();
        return Text.toStdString();
    };

    struct TCase
    {
        ETab tab;
        const char* button;
        const char* unchosenText;
        const char* missingText;
    };
    for (const TCase& Case :
         {TCase{ETab::Fusion, "fusionButton", "exaltation_forge_fusion_need_to_select_items_hover_text",
                "exaltation_forge_fusion_not_enough_resources_hover_text"},
          TCase{ETab::Transfer, "transferButton", "exaltation_forge_select_source_and_target_transfer_objects_hover_area",
                "exaltation_forge_transfer_resources_need_objects_hover_area"}})
    {
        SCOPED_TRACE(Case.button);
        m_Dialog.requestTabSwitch(Case.tab);
        TDialogTestWindow::settle();
        ASSERT_NE(dialogItem(Case.button), nullptr);
        EXPECT_EQ(restedTooltip(dialogItem(Case.button)), qtTrId(Case.unchosenText).toStdString());
        if (Case.tab == ETab::Fusion)
        {
            m_Dialog.getFusionPage()->fusionObjectSelected(Axe, 1);
        }
        else
        {
            m_Dialog.getTransferPage()->sourceSelected(Axe, 2);
            m_Dialog.getTransferPage()->targetSelected(Sword);
        }
        // Both cost 12,500: the fusion of tier 1, and the transfer of tier 2 as a fusion of tier 1.
        std::map<bool, QColor> Faces;
        for (const auto& [BankGold, Enabled] : {std::pair<int64_t, bool>(11999, false), {12000, true}})
        {
            pPlayer->setBankGoldBalance(BankGold);
            TDialogTestWindow::settle();
            QQuickItem* pButton = dialogItem(Case.button);
            ASSERT_NE(pButton, nullptr);
            EXPECT_EQ(pButton->property("enabled").toBool(), Enabled) << BankGold;
            Faces[Enabled] = norva::test::dominantColour(m_Window.window()->grabWindow(),
                                                         norva::test::sceneRect(pButton).toAlignedRect());
            ASSERT_TRUE(Faces[Enabled].isValid());
            EXPECT_EQ(restedTooltip(pButton) == qtTrId(Case.missingText).toStdString(), !Enabled) << BankGold;
        }
        EXPECT_LT(Faces[false].lightness(), Faces[true].lightness());
        EXPECT_GE(norva::test::contrastRatio(Faces[false], Faces[true]), 1.5)
            << "disabled face " << Faces[false].name().toStdString() << ", enabled face "
            << Faces[true].name().toStdString();
    }
}

// The gold balance's tooltip says where the gold lies; the guild bank stands there only once the
// character's guild bank is known.
TEST_F(ForgeDialog, TheGoldBalanceNamesTheBankTheInventoryAndAKnownGuildBank)
{
    TPublishedBalances Published(m_Window.engine()->rootContext(), m_Dialog, m_Forge.pSession);
    const auto pPlayer = m_Forge.pSession->getPlayerData();
    pPlayer->setBankGoldBalance(3000000000LL);
    pPlayer->setInventoryGoldBalance(2500);
    m_Dialog.handleGameAction(simple(ActionType::OpenExaltationForgeDialog));
    TDialogTestWindow::settle();
    const QQuickItem* pGold = dialogItem("goldBalance");
    ASSERT_NE(pGold, nullptr);
    EXPECT_EQ(pGold->property("text").toString(), QStringLiteral("Gold: 3,000,002,500"));
    EXPECT_EQ(pGold->property("tooltipText").toString(),
              QStringLiteral("Your gold (bank and inventory)\nBank: 3,000,000,000, inventory: 2,500"));
    pPlayer->setGuildBankGoldBalance(1234567);
    TDialogTestWindow::settle();
    EXPECT_EQ(pGold->property("text").toString(), QStringLiteral("Gold: 3,000,002,500"))
        << "not the character's to pay with";
    EXPECT_EQ(pGold->property("tooltipText").toString(),
              QStringLiteral("Your gold (bank and inventory)\nBank: 3,000,000,000, inventory: 2,500\n"
                             "Guild bank: 1,234,567"));
}

TEST_F(ForgeDialog, ServerRefreshOpensInteractiveOnFusionOnlyWhenClosed)
{
    m_Dialog.handleGameAction(simple(ActionType::OpenExaltationForgeDialog));
    m_Dialog.handleGameAction(simple(ActionType::ExaltationDialogRefreshed));
    EXPECT_TRUE(m_Dialog.isReadOnlyMode()) << "an open dialog keeps its mode";
    EXPECT_EQ(m_Dialog.getDialogTab(), ETab::History);

    m_Dialog.closeDialog();
    m_Dialog.handleGameAction(simple(ActionType::ExaltationDialogRefreshed));
    TDialogTestWindow::settle();
    EXPECT_FALSE(m_Dialog.isReadOnlyMode());
    EXPECT_EQ(m_Dialog.getDialogTab(), ETab::Fusion);
    EXPECT_NE(dialogItem("exaltationForgeFusionPage"), nullptr);

    m_Dialog.handleGameAction(simple(ActionType::OpenExaltationForgeDialog));
    TDialogTestWindow::settle();
    EXPECT_TRUE(m_Dialog.isReadOnlyMode()) << "the player's opening reopens it read-only";
    EXPECT_EQ(m_Dialog.getDialogTab(), ETab::History);
}

TEST_F(ForgeDialog, TabSwitchHidesTheOldPageBeforeShowingTheNewOne)
{
    m_Forge.pStorage->setFusionGroups({{entry(Axe, 1, 2)}});
    m_Forge.pStorage->setTransferGroups({{{entry(Axe, 2, 1)}, {entry(Sword, 0, 1)}}});
    m_Dialog.handleGameAction(simple(ActionType::ExaltationDialogRefreshed));
    m_Dialog.getFusionPage()->fusionObjectSelected(Axe, 1);

    QSignalSpy TabChanges(&m_Dialog, &TExaltationForgeDialogController::dialogTabChanged);
    m_Dialog.requestTabSwitch(ETab::Fusion);
    EXPECT_EQ(TabChanges.count(), 0);
    m_Dialog.requestTabSwitch(ETab::Transfer);
    TDialogTestWindow::settle();
    EXPECT_EQ(TabChanges.count(), 1);
    EXPECT_EQ(m_Dialog.getFusionPage()->getFusionObjectTypeId(), 0) << "the fusion page was hidden";
    EXPECT_EQ(m_Dialog.getTransferPage()->getSourceObjects()->rowCount(), 1) << "the transfer page was shown";
    EXPECT_NE(dialogItem("exaltationForgeTransferPage"), nullptr);
    EXPECT_EQ(dialogItem("exaltationForgeFusionPage"), nullptr);
}

TEST_F(ForgeDialog, ClosingByThePlayerTellsTheServerAfterClosing)
{
    m_Dialog.handleGameAction(simple(ActionType::ExaltationDialogRefreshed));
    m_Dialog.closeDialog();
    EXPECT_TRUE(m_Published.actions.empty()) << "closing alone publishes nothing";

    m_Dialog.handleGameAction(simple(ActionType::ExaltationDialogRefreshed));
    bool ClosedWhenPublished = false;
    QObject::connect(&m_Dialog, &TExaltationForgeDialogController::publishGameAction, &m_Dialog,
                     [&](const std::shared_ptr<norva::input::IGameAction>&) {
                         ClosedWhenPublished =
                             m_Dialog.getDialogItem() == nullptr && m_Dialog.getDialogTab() == ETab::NoTabInitialState;
                     });
    m_Dialog.requestClose();
    EXPECT_EQ(m_Published.types(), (std::vector<int>{ActionType::CloseExaltationDialog}));
    EXPECT_TRUE(ClosedWhenPublished);

    m_Dialog.handleGameAction(simple(ActionType::ExaltationDialogRefreshed));
    m_Dialog.handleGameAction(simple(ActionType::ExaltationDialogClosedByServer));
    EXPECT_EQ(m_Dialog.getDialogItem(), nullptr);
}

TEST_F(ForgeDialog, ServerErrorTextShowsAsPlainTextInTheInfoBox)
{
    const QString Text = QStringLiteral("<b>Not enough dust</b> <img src=\"http://example.invalid/x.png\">");
    m_Dialog.handleGameAction(
        std::make_shared<norva::input::TGameActionShowMessageDialog>(ActionType::ShowExaltationMessageDialog, Text));
    TDialogTestWindow::settle();

    QQuickItem* pBox = m_Dialog.getMessageDialog()->getDialogItem();
    ASSERT_NE(pBox, nullptr);
    EXPECT_EQ(pBox->property("caption").toString(), QStringLiteral("Exaltation Forge"));
    EXPECT_EQ(pBox->property("message").toString(), Text);
    EXPECT_FALSE(pBox->property("useStyledText").toBool());
}

TEST_F(ForgeDialog, ANewResultReplacesTheShownOne)
{
    auto& Result = *m_Dialog.getResultDialog();
    m_Dialog.handleGameAction(
        std::make_shared<norva::input::TGameActionShowExaltationResultDialog>(result(true, Axe, 1, Axe, 2)));
    TDialogTestWindow::settle();
    QPointer<QQuickItem> pFirst = Result.getDialogItem();
    ASSERT_FALSE(pFirst.isNull());

    m_Dialog.handleGameAction(
        std::make_shared<norva::input::TGameActionShowExaltationResultDialog>(result(false, Helmet, 3, Ring, 2)));
    TDialogTestWindow::settle();
    EXPECT_TRUE(pFirst.isNull());
    ASSERT_NE(Result.getDialogItem(), nullptr);
    EXPECT_FALSE(Result.isFusion());
    EXPECT_EQ(Result.getInputObjectTypeId(), Helmet);
    EXPECT_EQ(Result.getResultObjectTypeId(), Ring);
    EXPECT_EQ(Result.getDialogItem()->property("caption").toString(), QStringLiteral("Transfer Result"));

    m_Dialog.closeDialog();
    EXPECT_EQ(Result.getDialogItem(), nullptr) << "closing the forge closes its result";
    EXPECT_EQ(Result.getInputObjectTypeId(), 0);
}

TEST_F(ForgeDialog, ResultCostsAreThoseOfAFusionOfTheInputObject)
{
    m_Forge.pStorage->setBaseData(baseDataWithGoldCosts({goldCost(4, 3, 80000)}));
    TExaltationResultDialogController Result(m_Window.engine(), &m_Placeholder, m_Forge.services.pClientOptions);
    struct TCase
    {
        const char* name;
        bool withSession;
        TExaltationResultInfo info;
        int dust;
        qulonglong gold;
    };
    const TCase Cases[] = {
        {"a transfer of a classified object", true, result(false, Helmet, 3, Ring, 2), 100, 80000},
        {"an object without classification", true, result(true, Stone, 3, Stone, 4), 100, 0},
        {"without a session", false, result(true, Helmet, 3, Helmet, 4), 255, 0},
    };
    for (const TCase& Case : Cases)
    {
        Result.setGameSession(Case.withSession ? m_Forge.pSession : nullptr);
        Result.showDialog(Case.info);
        EXPECT_EQ(Result.getDustCost(), Case.dust) << Case.name;
        EXPECT_EQ(Result.getGoldCost(), Case.gold) << Case.name;
    }

    TExaltationResultInfo Bonus = result(true, Helmet, 3, Helmet, 4);
    Bonus.fusionBonus = norva::exaltation::FusionBonusEffectNoCoreCost;
    Bonus.coreCount = 0x102;
    Bonus.bonusObjectTypeId = Ring;
    Bonus.bonusObjectUpgradeTier = 1;
    Result.showDialog(Bonus);
    EXPECT_EQ(Result.getCoreCount(), 2) << "the low 8 bits";
    EXPECT_EQ(Result.getFusionBonus(), norva::qmlcomponents::TNorvaEnumsQmlType::FusionBonusEffectNoCoreCost);

    Result.requestClose();
    EXPECT_EQ(Result.getDialogItem(), nullptr);
    EXPECT_EQ((std::vector<int>{Result.isFusion(), Result.wasSuccessful(), Result.getInputObjectTypeId(),
                                Result.getInputObjectUpgradeTier(), Result.getResultObjectTypeId(),
                                Result.getResultObjectUpgradeTier(), Result.getFusionBonus(), Result.getCoreCount(),
                                int(Result.getGoldCost()), Result.getBonusObjectTypeId(),
                                Result.getBonusObjectUpgradeTier()}),
              std::vector<int>(11, 0));
}

// In the window: a click on an offered object chooses it, a click on a tab switches to it, and the
// result dialog's animation ends with the texts of the outcome and the close button's caption.
TEST_F(ForgeDialog, QmlChoosesByClickAndAnimatesTheResult)
{
    m_Forge.pStorage->setFusionGroups({{entry(Axe, 2, 2)}});
    m_Dialog.handleGameAction(simple(ActionType::ExaltationDialogRefreshed));
    TDialogTestWindow::settle();
    QQuickItem* pSlot = findItem(dialogItem("fusionObjectsGrid"), QStringLiteral("slotRenderer"));
    ASSERT_NE(pSlot, nullptr);
    clickCentre(m_Window.window(), pSlot);
    EXPECT_EQ(m_Dialog.getFusionPage()->getFusionObjectTypeId(), Axe);
    EXPECT_EQ(m_Dialog.getFusionPage()->getResourceObjectTypeId(), Axe) << "the one resource row is chosen";

    QQuickItem* pTransferTab = itemWithText(dialogItem("forgeTabBar"), QStringLiteral("Transfer"));
    ASSERT_NE(pTransferTab, nullptr);
    clickCentre(m_Window.window(), pTransferTab);
    EXPECT_EQ(m_Dialog.getDialogTab(), ETab::Transfer);
    EXPECT_NE(dialogItem("exaltationForgeTransferPage"), nullptr);

    TExaltationResultInfo Info = result(true, Axe, 2, Axe, 3);
    Info.fusionBonus = norva::exaltation::FusionBonusEffectKeepResourceObject;
    m_Dialog.handleGameAction(std::make_shared<norva::input::TGameActionShowExaltationResultDialog>(Info));
    QQuickItem* pClose = findItem(m_Dialog.getResultDialog()->getDialogItem(), QStringLiteral("closeButton"));
    ASSERT_NE(pClose, nullptr);
    EXPECT_EQ(pClose->property("text").toString(), QString());
    EXPECT_TRUE(QTest::qWaitFor([&] { return pClose->property("text").toString() == QStringLiteral("Close"); }, 20000));
    QQuickItem* pResultItem = m_Dialog.getResultDialog()->getDialogItem();
    EXPECT_EQ(findItem(pResultItem, QStringLiteral("resultText"))->property("text").toString(),
              QStringLiteral("The fusion succeeded."));
    EXPECT_EQ(findItem(pResultItem, QStringLiteral("bonusText"))->property("text").toString(),
              QStringLiteral("Lucky! You kept your second object."));
    EXPECT_EQ(findItem(pResultItem, QStringLiteral("resultObjectDisplay"))->property("upgradeTier").toInt(), 3);
}

// A grid frames the object the page has chosen, not the slot last clicked: after a fusion the page
// has chosen nothing and the line below it says so, and no slot keeps a frame; a new source drops
// the chosen target, and its frame with it.
// Two axes of one tier can fuse with each other: the slot tells how many there are, as a
// container slot tells a stack; a single sword shows no figure.
TEST_F(ForgeDialog, AFusionSlotShowsHowManyOfItsKindAndTierThePlayerHas)
{
    TPublishedBalances Published(m_Window.engine()->rootContext(), m_Dialog, m_Forge.pSession);
    m_Forge.pStorage->setFusionGroups({{entry(Axe, 1, 2), entry(Sword, 1, 1)}});
    m_Dialog.handleGameAction(simple(ActionType::ExaltationDialogRefreshed));
    TDialogTestWindow::settle();
    const auto countIn = [](QQuickItem* pSlot)
    {
        return pSlot != nullptr ? norva::test::visibleText(pSlot, QStringLiteral("slotCount"))
                                : QStringLiteral("(no slot)");
    };
    QQuickItem* pAxe = gridSlot(dialogItem("fusionObjectsGrid"), Axe);
    EXPECT_EQ(countIn(pAxe), QStringLiteral("2"));
    EXPECT_EQ(countIn(gridSlot(dialogItem("fusionObjectsGrid"), Sword)), QString());
    // The figure sits inside its slot.
    ASSERT_NE(pAxe, nullptr);
    const QQuickItem* pCount = findItem(pAxe, QStringLiteral("slotCount"));
    ASSERT_NE(pCount, nullptr);
    EXPECT_TRUE(norva::test::sceneRect(pAxe).contains(norva::test::sceneRect(pCount)));

    // The axe chosen, its resource row (the other axe) tells the same count.
    m_Dialog.getFusionPage()->fusionObjectSelected(Axe, 1);
    TDialogTestWindow::settle();
    EXPECT_EQ(countIn(gridSlot(dialogItem("resourceObjectsGrid"), Axe)), QStringLiteral("2"));
}

TEST_F(ForgeDialog, TheGridsFrameWhatThePageHasChosen)
{
    TPublishedBalances Published(m_Window.engine()->rootContext(), m_Dialog, m_Forge.pSession);
    m_Forge.pStorage->setFusionGroups({{entry(Axe, 1, 2)}});
    m_Forge.pStorage->setTransferGroups(
        {{{entry(Axe, 2, 1), entry(Helmet, 2, 1)}, {entry(Sword, 0, 1), entry(Ring, 0, 1)}}});
    m_Forge.pStorage->setDustBalance(200);
    m_Dialog.handleGameAction(simple(ActionType::ExaltationDialogRefreshed));
    TDialogTestWindow::settle();
    const auto click = [this](const char* Grid, int TypeId)
    {
        QQuickItem* pSlot = gridSlot(dialogItem(Grid), TypeId);
        ASSERT_NE(pSlot, nullptr) << Grid << " " << TypeId;
        clickCentre(m_Window.window(), pSlot);
    };

    click("fusionObjectsGrid", Axe);
    EXPECT_EQ(framedTypes(dialogItem("fusionObjectsGrid")), std::vector<int>{Axe});
    EXPECT_EQ(framedTypes(dialogItem("resourceObjectsGrid")), std::vector<int>{Axe}) << "the one resource row";
    QQuickItem* pFusionButton = dialogItem("fusionButton");
    ASSERT_NE(pFusionButton, nullptr);
    ASSERT_TRUE(pFusionButton->property("enabled").toBool());
    clickCentre(m_Window.window(), pFusionButton);
    ASSERT_EQ(m_Published.types().back(), ActionType::ExaltationForgeFusion);
    EXPECT_EQ(dialogItem("hoverText")->property("text").toString(), QStringLiteral("No object selected."));
    EXPECT_EQ(gridSlots(dialogItem("fusionObjectsGrid")).size(), 1u) << "the offer stays";
    EXPECT_EQ(framedTypes(dialogItem("fusionObjectsGrid")), std::vector<int>{});
    EXPECT_EQ(framedTypes(dialogItem("resourceObjectsGrid")), std::vector<int>{});

    m_Dialog.requestTabSwitch(ETab::Transfer);
    TDialogTestWindow::settle();
    click("sourceObjectsGrid", Axe);
    click("targetObjectsGrid", Sword);
    EXPECT_EQ(framedTypes(dialogItem("targetObjectsGrid")), std::vector<int>{Sword});
    click("sourceObjectsGrid", Helmet);
    EXPECT_EQ(framedTypes(dialogItem("sourceObjectsGrid")), std::vector<int>{Helmet});
    EXPECT_EQ(m_Dialog.getTransferPage()->getTargetObjectTypeId(), 0);
    EXPECT_EQ(framedTypes(dialogItem("targetObjectsGrid")), std::vector<int>{});
}

} // namespace
} // namespace exaltationforgedialogtest
