// The prey page of the prey dialog: its prices and flags from the session's prey storage and the
// player's gold, and the confirmations that stand between a slot's request and its game action.
#include "preydialogtestsupport.h"

#include "config/clientoptions.h"
#include "input/actions/gameactionopenstore.h"
#include "input/actions/gameactionpreysystem.h"
#include "input/actions/gameactiontype.h"
#include "prey/ui/preypreypagecontroller.h"
#include "prey/ui/preyrenderinfo.h"

#include <QSignalSpy>

namespace preydialogtest
{
namespace
{

namespace GameActionType = norva::input::GameActionType;
using norva::prey::TPreyPreyPageController;
using norva::prey::TPreyRenderInfo;

class PreyPage : public PreyDialogFixture
{
protected:
    PreyPage()
    {
        m_Dialog.setGameSession(m_pSession);
        QObject::connect(&page(), &TPreyPreyPageController::publishGameAction,
                         [this](std::shared_ptr<IGameAction> pAction)
                         { m_PagePublished.push_back(std::move(pAction)); });
    }

    TPreyPreyPageController& page() { return *m_Dialog.getPreyPage(); }

    // The page shown with its slot views built; the list announcement has gone out.
    void showPage()
    {
        page().showDialogTab();
        TDialogTestWindow::settle();
        ASSERT_EQ(page().getPreyList().size(), 3);
    }

    TPreyRenderInfo& slotView(int Slot) { return *qobject_cast<TPreyRenderInfo*>(page().getPreyList().at(Slot)); }

    // The prey slot and extend type each published action carries, as "type:slot[:extend]".
    QStringList published() const
    {
        QStringList Texts;
        for (const auto& pAction : m_PagePublished)
        {
            QString Text = QString::number(pAction->getType());
            if (const auto* pPrey = dynamic_cast<const norva::input::TGameActionPreySystem*>(pAction.get()))
            {
                Text += ':' + QString::number(pPrey->getPreyId());
            }
            if (const auto* pExtend =
                    dynamic_cast<const norva::input::TGameActionChangeAutoPreyExtendType*>(pAction.get()))
            {
                Text += ':' + QString::number(pExtend->getExtendType());
            }
            Texts << Text;
        }
        return Texts;
    }

    std::vector<std::shared_ptr<IGameAction>> m_PagePublished;
};

TEST_F(PreyPage, WildcardPaymentsNameThePriceAndWhatThePlayerOwns)
{
    struct TCase
    {
        int price;
        QString text;
        std::vector<int> buttons;
    };
    const std::vector<TCase> Cases = {
        {3,
         QStringLiteral("This costs 3 Prey Wildcards, all you own. Do you want to continue?"),
         {YesButton, NoButton}},
        {2, QStringLiteral("This costs 2 Prey Wildcards. You own 3. Do you want to continue?"), {YesButton, NoButton}},
        {4,
         QStringLiteral("You do not have enough Prey Wildcards. The + beside your prey wildcards opens the store at "
                        "their offer."),
         {CancelButton}},
    };
    preyStorage()->setPreyWildcardAmount(3);
    showPage();
    for (const TCase& Case : Cases)
    {
        preyStorage()->setBonusRerollPrice(Case.price);
        preyStorage()->setChoosePreyPrice(Case.price);
        slotView(1).rerollPreyBonusClicked();
        TShownBox Box = shownBox(*page().getBonusRerollBox());
        EXPECT_EQ(Box.caption, QStringLiteral("Use Prey Wildcards")) << Case.price;
        EXPECT_EQ(Box.text, Case.text) << Case.price;
        EXPECT_EQ(Box.buttons, Case.buttons) << Case.price;

        slotView(2).choosePreyClicked();
        EXPECT_FALSE(isShown(*page().getBonusRerollBox())) << "the newer request closes the earlier box";
        Box = shownBox(*page().getChoosePreyBox());
        EXPECT_EQ(Box.text, Case.text) << Case.price;
        EXPECT_EQ(Box.buttons, Case.buttons) << Case.price;
        page().getChoosePreyBox()->close();
    }
    EXPECT_TRUE(m_PagePublished.empty());
}

TEST_F(PreyPage, ListRerollsCompareThePriceWithThePlayersGoldUnlessTheRerollIsFree)
{
    struct TCase
    {
        const char* name;
        qint64 secondsToFreeReroll;
        int64_t gold;
        QString text;
        std::vector<int> buttons;
    };
    const std::vector<TCase> Cases = {
        {"free reroll without gold",
         0,
         0,
         QStringLiteral("Your free list reroll is available. Do you want to reroll the list now?"),
         {YesButton, NoButton}},
        {"too little gold",
         3600,
         999,
         QStringLiteral("You own 999 gold, but a list reroll costs 1,000 gold."),
         {CancelButton}},
        {"enough gold",
         3600,
         1500,
         QStringLiteral("A list reroll costs 1,000 gold. You own 1,500 gold. Do you want to reroll the list?"),
         {YesButton, NoButton}},
        {"gold beyond 32 bits",
         3600,
         5000000000LL,
         QStringLiteral("A list reroll costs 1,000 gold. You own 5,000,000,000 gold. Do you want to reroll the list?"),
         {YesButton, NoButton}},
    };
    preyStorage()->setListRerollPrice(1000);
    showPage();
    for (const TCase& Case : Cases)
    {
        preyStorage()->setTimeUntilFreeListReroll(0, Case.secondsToFreeReroll);
        playerData().setBankGoldBalance(Case.gold);
        EXPECT_EQ(page().isListRerollTooExpensive(), Case.gold < 1000) << Case.name;
        slotView(0).listRerollClicked();
        const TShownBox Box = shownBox(*page().getListRerollBox());
        EXPECT_EQ(Box.caption, QStringLiteral("Reroll List")) << Case.name;
        EXPECT_EQ(Box.text, Case.text) << Case.name;
        EXPECT_EQ(Box.buttons, Case.buttons) << Case.name;
    }
}

TEST_F(PreyPage, AConfirmedRequestPublishesItsActionForTheSlotItAskedAbout)
{
    preyStorage()->setPreyWildcardAmount(10);
    preyStorage()->setBonusRerollPrice(1);
    preyStorage()->setChoosePreyPrice(5);
    preyStorage()->setListRerollPrice(100);
    playerData().setBankGoldBalance(5000);
    showPage();

    slotView(2).rerollPreyBonusClicked();
    clickButton(*page().getBonusRerollBox(), norva::contracts::Yes);
    slotView(1).choosePreyClicked();
    clickButton(*page().getChoosePreyBox(), norva::contracts::No);
    slotView(1).choosePreyClicked();
    clickButton(*page().getChoosePreyBox(), norva::contracts::Yes);
    EXPECT_EQ(published(), (QStringList{"204:2", "206:1"}));

    // A request for another slot while a box is open closes that box: the open list-reroll box of
    // slot 0 cannot confirm for slot 2 afterwards, and slot 2's box acts on slot 2.
    m_PagePublished.clear();
    slotView(0).listRerollClicked();
    ASSERT_TRUE(isShown(*page().getListRerollBox()));
    slotView(2).rerollPreyBonusClicked();
    EXPECT_FALSE(isShown(*page().getListRerollBox()));
    clickButton(*page().getBonusRerollBox(), norva::contracts::Yes);
    EXPECT_EQ(published(), (QStringList{"204:2"}));

    // Showing the tab again closes the open reroll boxes.
    slotView(0).listRerollClicked();
    page().showDialogTab();
    EXPECT_FALSE(isShown(*page().getListRerollBox()));
}

TEST_F(PreyPage, AutomaticExtensionsAskOnlyToSwitchOn)
{
    preyStorage()->setPreyWildcardAmount(10);
    preyStorage()->setBonusRerollPrice(1);
    preyStorage()->setChoosePreyPrice(5);
    preyStorage()->setAutomaticExtendType(0, norva::prey::PREY_AUTO_BONUS_REROLL);
    preyStorage()->setAutomaticExtendType(1, norva::prey::PREY_LOCK_PREY);
    showPage();

    // The type a slot already has: nothing at all.
    page().onRequestChangeAutoExtendType(0, norva::prey::PREY_AUTO_BONUS_REROLL);
    EXPECT_FALSE(isShown(*page().getAutoBonusRerollBox()));
    EXPECT_TRUE(m_PagePublished.empty());

    // Switching off goes at once.
    page().onRequestChangeAutoExtendType(1, norva::prey::PREY_NOT_EXTENDING);
    EXPECT_EQ(published(), (QStringList{"205:1:0"}));

    // Switching on names the feature, its price and the wildcards.
    m_PagePublished.clear();
    page().onRequestChangeAutoExtendType(2, norva::prey::PREY_AUTO_BONUS_REROLL);
    TShownBox Box = shownBox(*page().getAutoBonusRerollBox());
    EXPECT_EQ(Box.caption, QStringLiteral("Use Prey Wildcards"));
    EXPECT_EQ(Box.text, QStringLiteral("Do you want to switch on Automatic Bonus Reroll? Each time this prey runs "
                                       "out, 1 Prey Wildcards are spent."));
    clickButton(*page().getAutoBonusRerollBox(), norva::contracts::Yes);
    page().onRequestChangeAutoExtendType(0, norva::prey::PREY_LOCK_PREY);
    Box = shownBox(*page().getLockPreyBox());
    EXPECT_EQ(Box.text, QStringLiteral("Do you want to switch on Lock Prey? Each time this prey runs out, 5 Prey "
                                       "Wildcards are spent."));
    clickButton(*page().getLockPreyBox(), norva::contracts::Yes);
    EXPECT_EQ(published(), (QStringList{"205:2:1", "205:0:2"}));

    // A slot the page does not list changes nothing.
    m_PagePublished.clear();
    page().onRequestChangeAutoExtendType(3, norva::prey::PREY_NOT_EXTENDING);
    EXPECT_TRUE(m_PagePublished.empty());
}

TEST_F(PreyPage, PricesAndFlagsFollowTheStorageAndThePlayersGold)
{
    // Before the page is shown with a session's storage, the unknown texts and no flags.
    m_Dialog.setGameSession(nullptr);
    EXPECT_EQ(page().getListRerollPrice(), QStringLiteral("Unknown"));
    EXPECT_EQ(page().getPreyWildcards(), QStringLiteral("Unknown"));
    EXPECT_FALSE(page().isListRerollTooExpensive());
    EXPECT_FALSE(page().isBonusRerollTooExpensive());
    EXPECT_FALSE(page().isChoosePreyTooExpensive());
    page().onRequestBonusReroll(0);
    page().onRequestListReroll(0);
    EXPECT_FALSE(isShown(*page().getBonusRerollBox()));
    EXPECT_FALSE(isShown(*page().getListRerollBox()));

    m_Dialog.setGameSession(m_pSession);
    showPage();
    QSignalSpy TooExpensive(&page(), &TPreyPreyPageController::listRerollTooExpensiveChanged);
    QSignalSpy Wildcards(&page(), &TPreyPreyPageController::preyWildcardAmountChanged);
    QSignalSpy BonusPossible(&page(), &TPreyPreyPageController::bonusRerollTooExpensiveChanged);
    preyStorage()->setListRerollPrice(12345);
    preyStorage()->setPreyWildcardAmount(1234);
    preyStorage()->setBonusRerollPrice(2000);
    playerData().setBankGoldBalance(20000);
    TDialogTestWindow::settle();
    EXPECT_GE(TooExpensive.count(), 2) << "the price and the gold both tell";
    EXPECT_EQ(Wildcards.count(), 1);
    EXPECT_GE(BonusPossible.count(), 1);
    EXPECT_TRUE(page().getListRerollPrice().startsWith(QStringLiteral("12,345")));
    EXPECT_EQ(page().getPreyWildcards(), QStringLiteral("1,234"));
    EXPECT_EQ(page().getBonusRerollPrice(), QStringLiteral("2,000"));
    EXPECT_FALSE(page().isListRerollTooExpensive());
    EXPECT_TRUE(page().isBonusRerollTooExpensive());
    EXPECT_FALSE(page().isChoosePreyTooExpensive());
}

TEST_F(PreyPage, RebuildingTheListTwiceInOneTurnAnnouncesItOnce)
{
    QSignalSpy ListChanged(&page(), &TPreyPreyPageController::preyListChanged);
    page().showDialogTab();
    page().showDialogTab();
    EXPECT_EQ(ListChanged.count(), 0) << "announced on the next turn of the event loop";
    TDialogTestWindow::settle();
    EXPECT_EQ(ListChanged.count(), 1);
    EXPECT_EQ(page().getPreyList().size(), 3);

    // A list QML may hold gives way to an empty one before its objects go.
    QPointer<QObject> OldView(page().getPreyList().at(0));
    std::vector<int> SizesAnnounced;
    QObject Listener;
    QObject::connect(&page(), &TPreyPreyPageController::preyListChanged, &Listener,
                     [&] { SizesAnnounced.push_back(page().getPreyList().size()); });
    page().showDialogTab();
    EXPECT_TRUE(OldView.isNull());
    TDialogTestWindow::settle();
    EXPECT_EQ(SizesAnnounced, (std::vector<int>{0, 3}));
}

TEST_F(PreyPage, SmoothFilteringFollowsTheAntialiasingOption)
{
    for (const int Mode : {0, 1, 2})
    {
        m_Services.pClientOptions->setIntOption(norva::config::EClientOption::antialiasingMode, Mode);
        EXPECT_EQ(page().getClientSettingSmoothFiltering(), Mode == 1) << Mode;
    }
    TPreyPreyPageController WithoutOptions(nullptr, m_Window.engine(), &m_Placeholder);
    EXPECT_FALSE(WithoutOptions.getClientSettingSmoothFiltering());
}

TEST_F(PreyPage, TheCountdownRunsWhileShownAndTicksEverySlot)
{
    showPage();
    EXPECT_TRUE(page().isCountdownRunning());
    QSignalSpy Ticks(&slotView(2), &TPreyRenderInfo::timeUntilFreeListRerollChanged);
    QMetaObject::invokeMethod(&page(), "onAdvanceTimeUntilFreeListReroll");
    EXPECT_EQ(Ticks.count(), 1);
    page().hideDialogTab();
    EXPECT_FALSE(page().isCountdownRunning());

    page().getMorePreyWildcardsClicked();
    ASSERT_EQ(m_PagePublished.size(), 1u);
    const auto& Parameters =
        static_cast<const norva::input::TGameActionOpenStore&>(*m_PagePublished[0]).getParameters();
    EXPECT_EQ(Parameters.openType, norva::store::TStoreOpenParameters::OpenOfferDeeplink);
    EXPECT_EQ(Parameters.offerDeeplink, 1);
}

} // namespace
} // namespace preydialogtest
