// The imbuing dialog with its real QML on a real test game session: the server's refresh opens
// it with the item's slots, the chosen slot shows its imbuement or the imbuements to apply, the
// confirmations ask with the specified numbers and texts, confirming reaches the server, and
// every close tells the server.
#include "appearances/appearancestestsupport.h"
#include "dialogtestwindow.h"
#include "imbuingtestmessages.h"
#include "support/englishtexts.h"
#include "testgamesession.h"

#include "contracts/dialogs/messagedialogcontroller.h"
#include "game/premiumtimestorage.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "imbuing/imbuingprotocolmessagehandler.h"
#include "imbuing/ui/imbuingdialogcontroller.h"
#include "imbuing/ui/qmlastralsource.h"
#include "imbuing/ui/qmlexistingimbuement.h"
#include "imbuing/ui/qmlimbuementdata.h"
#include "imbuing/ui/qmlimbuementslots.h"
#include "input/actions/gameactionopenstore.h"
#include "protobuf/protocol/gameclient_character.pb.h"
#include "protobuf/protocol/gameclient_improvement.pb.h"
#include "protobuf/protocol/gameserver_session.pb.h"
#include "protocol/protocolmessagequeue.h"
#include "qmlcomponents/appearancerendererqmltypes.h"
#include "qmlcomponents/qmllibraryqmltypes.h"
#include "shared/clockservice.h"
#include "shared/imageproviders.h"
#include "shared/textformatting.h"
#include "shared/timeformatting.h"
#include "store/storeopenparameters.h"
#include "support/tempinstallation.h"

#include <QColor>
#include <QLocale>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace imbuingdialogtest
{
namespace
{

namespace pb = norva::protobuf::protocol;
using norva::imbuing::TImbuingDialogController;
using norva::imbuing::TImbuingProtocolMessageHandler;
using norva::imbuing::TQmlAstralSource;
using norva::imbuing::TQmlExistingImbuement;
using norva::imbuing::TQmlImbuementData;
using norva::imbuing::TQmlImbuementSlots;
using norva::test::TDialogTestWindow;
using norva::test::imbuing::refreshMessage;
using norva::test::imbuing::TTestImbuement;
using norva::test::imbuing::TTestSlot;

constexpr std::uint32_t Shield = 3410;

const TTestImbuement Strike{17, "Powerful Strike", "Critical Hit", 55, 1234, 5000, {{11464, 20}}};
const TTestImbuement Void{18, "Basic Void", "Mana Leech", 90, 7500, 1000, {{11492, 25}, {11493, 5}}};

// The dialog in a shown window, followed to a started test session; the client messages the
// session's imbuing handler sends are recorded.
class ImbuingDialog : public testing::Test
{
protected:
    ImbuingDialog()
    {
        norva::qmlcomponents::registerAppearanceRendererQmlTypes();
        norva::qmlcomponents::registerQmlLibraryQmlTypes();
        // The item and the astral sources as the appearances know them; finalizing needs effect 13.
        norva::protobuf::appearances::Appearances Types;
        for (const std::uint32_t Id : {Shield, 11464u, 11484u, 11492u, 11493u})
        {
            norva::test::addAppearance(Types.mutable_object(), Id);
        }
        norva::test::addAppearance(Types.mutable_effect(), 13, {1000});
        const auto pMetadata = norva::test::makeMetadata();
        m_Services.pAppearancesManager->parseAppearances(norva::test::serialize(Types), pMetadata);
        m_Services.pAppearancesManager->finalizeAppearances(pMetadata.get());

        // The slot buttons show the imbuements' icons through the client's image providers.
        ::shared::registerImageProviders(m_Window.engine());
        m_Placeholder.setParentItem(m_Window.contentItem());
        m_Placeholder.setSize(QSizeF(1000, 700));
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        m_pQueue = m_pSession->getParts().find<norva::protocol::TProtocolMessageQueue>();
        const auto pHandler = m_pSession->getParts().find<TImbuingProtocolMessageHandler>();
        if (pHandler)
        {
            using Handler = TImbuingProtocolMessageHandler;
            QObject::connect(pHandler.get(), &Handler::sendApplyImbuement,
                             [this](const pb::GameclientMessageApplyImbuement& Message)
                             {
                                 m_Sent << QStringLiteral("apply slot %1 id %2 charm %3")
                                               .arg(Message.slot_id())
                                               .arg(Message.imbuement_id())
                                               .arg(Message.use_protection_charm());
                             });
            QObject::connect(pHandler.get(), &Handler::sendApplyClearingCharm,
                             [this](const pb::GameclientMessageApplyClearingCharm& Message)
                             { m_Sent << QStringLiteral("clear slot %1").arg(Message.slot()); });
            QObject::connect(pHandler.get(), &Handler::sendCloseImbuingDialog,
                             [this](const pb::GameclientMessageCloseImbuingDialog&)
                             { m_Sent << QStringLiteral("close"); });
        }
        m_Dialog.setGameSession(m_pSession);
    }

    ~ImbuingDialog() override
    {
        m_Dialog.setGameSession(nullptr);
        TDialogTestWindow::settle();
        EXPECT_EQ(m_Window.qmlWarnings(), QStringList());
    }

    void receive(const pb::GameserverMessageImbuingDialogRefresh& Message)
    {
        ASSERT_TRUE(m_pQueue);
        emit m_pQueue->receivedImbuingDialogRefreshMessage(Message);
        TDialogTestWindow::settle();
    }

    const TQmlImbuementSlots& slotButton(int Index) const
    {
        return *qobject_cast<const TQmlImbuementSlots*>(m_Dialog.getImbuementSlots().at(Index));
    }
    const TQmlImbuementData* shownImbuement() const
    {
        return qobject_cast<const TQmlImbuementData*>(m_Dialog.getCurrentImbuementData());
    }
    const TQmlExistingImbuement* shownExisting() const
    {
        return qobject_cast<const TQmlExistingImbuement*>(m_Dialog.getExistingImbuement());
    }
    int listIndex(const QString& ObjectName) const
    {
        QQuickItem* pList = norva::test::findItem(m_Dialog.getDialogItem(), ObjectName);
        return pList ? pList->property("currentIndex").toInt() : -2;
    }
    static QString shownMessage(const norva::contracts::TMessageDialogController& Box)
    {
        return Box.getDialogItem() ? Box.getDialogItem()->property("message").toString() : QStringLiteral("<none>");
    }

    norva::test::TEnglishTexts m_Texts;
    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession = m_Services.makeSession();
    std::shared_ptr<norva::protocol::TProtocolMessageQueue> m_pQueue;
    TDialogTestWindow m_Window;
    QQuickItem m_Placeholder;
    TImbuingDialogController m_Dialog{m_Window.engine(), &m_Placeholder, m_Services.pClientOptions,
                                      m_Services.pInstanceFactory};
    QStringList m_Sent;
};

TEST_F(ImbuingDialog, theRefreshOpensItWithTheSlotsAndALockedSlotFallsBackToTheFirst)
{
    ASSERT_TRUE(m_Texts.isInstalled());
    // The data are there when the dialog opens: the storage's change comes before the show.
    QSignalSpy DataChanged(&m_Dialog, &TImbuingDialogController::imbuingQmlDataChanged);
    TTestImbuement Held = Strike;
    Held.iconId = 12;
    auto Refresh = refreshMessage(Shield, {{true, Held, 3690, 15000}, {}}, {Strike, Void});
    Refresh.set_upgrade_tier(2);
    receive(Refresh);
    ASSERT_NE(m_Dialog.getDialogItem(), nullptr);
    EXPECT_TRUE(m_Dialog.getDialogItem()->isVisible());
    EXPECT_GE(DataChanged.count(), 1);
    EXPECT_EQ(m_Dialog.getImbuedItemObjectID(), Shield);
    EXPECT_EQ(m_Dialog.getImbuedItemObjectUpgradeTier(), 2u);
    EXPECT_EQ(norva::test::visibleText(m_Dialog.getDialogItem(), QStringLiteral("imbuedItemTierMark")),
              QStringLiteral("T2"));

    ASSERT_EQ(m_Dialog.getImbuementSlots().size(), 3);
    const std::vector<std::tuple<bool, bool, QString>> Expected = {
        {true, true, QStringLiteral("image://imbuement-icons/12")},
        {false, true, QStringLiteral("/images/imbuing/imbuing-slot-empty.png")},
        {false, false, QStringLiteral("/images/imbuing/imbuing-slot-locked.png")},
    };
    for (int Index = 0; Index < 3; ++Index)
    {
        SCOPED_TRACE(Index);
        EXPECT_EQ(slotButton(Index).getSlotId(), static_cast<uint>(Index));
        EXPECT_EQ(slotButton(Index).isActiveInUi(), std::get<0>(Expected[Index]));
        EXPECT_EQ(slotButton(Index).isAvailableForImbuement(), std::get<1>(Expected[Index]));
        EXPECT_EQ(slotButton(Index).getImageSource(), std::get<2>(Expected[Index]));
    }

    // Slot 0 holds an imbuement: its only category and name, its remaining time and clearing cost.
    EXPECT_EQ(m_Dialog.getImbuementCategories(), QStringList{"Critical Hit"});
    EXPECT_EQ(m_Dialog.getImbuementNamesForCategory(), QStringList{"Powerful Strike"});
    const TQmlExistingImbuement* pExisting = shownExisting();
    ASSERT_NE(pExisting, nullptr);
    EXPECT_EQ(pExisting->getRemainingDuration(), ::shared::formatDaysHoursAndMinutesShort(61));
    EXPECT_DOUBLE_EQ(pExisting->getRemainingDurationPercentage(), 3690.0 / 72000.0);
    EXPECT_EQ(pExisting->getClearingGoldCostString(), QStringLiteral("15,000"));

    // The locked slot is taken, then falls back to slot 0 in the refresh.
    m_Dialog.requestSelectImbuementSlot(2);
    EXPECT_EQ(m_Dialog.getSelectedSlot(), 0);
    EXPECT_TRUE(slotButton(0).isActiveInUi());
    EXPECT_FALSE(slotButton(2).isActiveInUi());
    m_Dialog.requestSelectImbuementSlot(3);
    EXPECT_EQ(m_Dialog.getSelectedSlot(), 0);

    // The empty slot offers the categories and the first category's imbuements.
    m_Dialog.requestSelectImbuementSlot(1);
    TDialogTestWindow::settle();
    EXPECT_EQ(m_Dialog.getSelectedSlot(), 1);
    EXPECT_EQ(shownExisting(), nullptr);
    EXPECT_EQ(m_Dialog.getImbuementCategories(), (QStringList{"Critical Hit", "Mana Leech"}));
    ASSERT_NE(shownImbuement(), nullptr);
    EXPECT_EQ(shownImbuement()->getName(), QStringLiteral("Powerful Strike"));
    m_Dialog.requestSelectImbuementCategory(1);
    EXPECT_EQ(m_Dialog.getImbuementNamesForCategory(), QStringList{"Basic Void"});
    ASSERT_NE(shownImbuement(), nullptr);
    EXPECT_EQ(shownImbuement()->getName(), QStringLiteral("Basic Void"));
    // The lists show the chosen category and imbuement.
    TDialogTestWindow::settle();
    EXPECT_EQ(listIndex("categoryList"), 1);
    EXPECT_EQ(listIndex("imbuementList"), 0);
    // An out-of-range category falls back to the storage's first one.
    m_Dialog.requestSelectImbuementCategory(7);
    ASSERT_NE(shownImbuement(), nullptr);
    EXPECT_EQ(shownImbuement()->getName(), QStringLiteral("Powerful Strike"));

    // The chosen imbuement survives a refresh that still offers it.
    m_Dialog.requestSelectImbuementCategory(1);
    receive(refreshMessage(Shield, {{true, Held, 3000, 15000}, {}}, {Strike, Void}));
    EXPECT_EQ(m_Dialog.getSelectedSlot(), 1);
    // This refresh names no tier: the picture's mark goes.
    EXPECT_EQ(m_Dialog.getImbuedItemObjectUpgradeTier(), 0u);
    EXPECT_EQ(norva::test::visibleText(m_Dialog.getDialogItem(), QStringLiteral("imbuedItemTierMark")), QString());
    ASSERT_NE(shownImbuement(), nullptr);
    EXPECT_EQ(shownImbuement()->getName(), QStringLiteral("Basic Void"));
    EXPECT_TRUE(m_Sent.isEmpty());
}

TEST_F(ImbuingDialog, withoutImbuementsTheDummyStandsInAndPremiumImbuementsAreMarked)
{
    receive(refreshMessage(Shield, {{}, {}, {}}, {}));
    EXPECT_EQ(m_Dialog.getImbuementCategories(), QStringList{"-"});
    EXPECT_EQ(m_Dialog.getImbuementNamesForCategory(), QStringList{"-"});
    const TQmlImbuementData* pDummy = shownImbuement();
    ASSERT_NE(pDummy, nullptr);
    EXPECT_TRUE(pDummy->isDummyWhenNoImbuementAvailable());
    EXPECT_EQ(pDummy->getDescription(), qtTrId("imbuing_nothing_available"));
    EXPECT_NE(pDummy->getDescription(), QStringLiteral("imbuing_nothing_available"));
    EXPECT_FALSE(pDummy->hasEnoughAstralSourcesForImbuement());

    TTestImbuement Premium = Void;
    Premium.premiumOnly = true;
    receive(refreshMessage(Shield, {{}}, {Premium}));
    EXPECT_EQ(m_Dialog.getImbuementNamesForCategory(),
              QStringList{QStringLiteral("Basic Void") + qtTrId("imbuing_premium_mark")});
    ASSERT_NE(shownImbuement(), nullptr);
    EXPECT_FALSE(shownImbuement()->isDummyWhenNoImbuementAvailable());

    // The premium status follows the client's premium time storage.
    const auto pPremium = std::make_shared<norva::game::TPremiumTimeStorage>(m_Services.pClock);
    QSignalSpy PremiumChanged(&m_Dialog, &TImbuingDialogController::premiumStatusChanged);
    m_Dialog.setPremiumTimeStorage(pPremium);
    EXPECT_FALSE(m_Dialog.isPremium());
    const int Before = PremiumChanged.count();
    pPremium->setPremiumTime(true, 0);
    EXPECT_TRUE(m_Dialog.isPremium());
    EXPECT_EQ(PremiumChanged.count(), Before + 1);
    // A replaced storage no longer reaches the dialog.
    m_Dialog.setPremiumTimeStorage(nullptr);
    EXPECT_FALSE(m_Dialog.isPremium());
    const int AfterRelease = PremiumChanged.count();
    pPremium->setPremiumTime(false, 0);
    EXPECT_EQ(PremiumChanged.count(), AfterRelease);

    // Its store link opens the store's premium category.
    std::shared_ptr<norva::input::IGameAction> pPublished;
    QObject::connect(&m_Dialog, &TImbuingDialogController::publishGameAction,
                     [&pPublished](std::shared_ptr<norva::input::IGameAction> pAction) { pPublished = pAction; });
    m_Dialog.requestOpenStoreWithPremiumCategory();
    const auto pOpenStore = std::dynamic_pointer_cast<norva::input::TGameActionOpenStore>(pPublished);
    ASSERT_TRUE(pOpenStore);
    EXPECT_EQ(pOpenStore->getParameters().openType, norva::store::TStoreOpenParameters::OpenCategoryDeeplink);
    EXPECT_EQ(pOpenStore->getParameters().categoryDeeplink, 0);
    EXPECT_EQ(pOpenStore->getParameters().offerDeeplink, -1);
}

TEST_F(ImbuingDialog, theImbuingConfirmationAsksWithTheTruncatedPercent)
{
    const auto& Box = m_Dialog.getConfirmImbuingDialog();
    // The stored fraction times 100.0 lies just below the whole percent for these three, and the
    // question truncates it, while the dialog's rate text rounds.
    const std::map<std::uint32_t, int> JustBelow{{29, 28}, {57, 56}, {58, 57}};
    for (std::uint32_t Percent = 0; Percent <= 100; ++Percent)
    {
        SCOPED_TRACE(Percent);
        TTestImbuement Imbuement = Strike;
        Imbuement.successRate = Percent;
        receive(refreshMessage(Shield, {{}}, {Imbuement}));
        ASSERT_NE(shownImbuement(), nullptr);
        EXPECT_EQ(shownImbuement()->getSuccessRateString(), QStringLiteral("%1%").arg(Percent));
        m_Dialog.requestImbue(false);
        const auto Below = JustBelow.find(Percent);
        const int Asked = Below == JustBelow.end() ? static_cast<int>(Percent) : Below->second;
        EXPECT_EQ(shownMessage(Box).toStdString(),
                  qtTrId("imbuing_confirm_imbuing_text")
                      .arg(QStringLiteral("Powerful Strike"), QString::number(Asked), QStringLiteral("1,234"))
                      .toStdString());
    }
    // The charm asks with 100 and the gold plus the charm's price.
    m_Dialog.requestImbue(true);
    EXPECT_EQ(shownMessage(Box),
              qtTrId("imbuing_confirm_imbuing_text")
                  .arg(QStringLiteral("Powerful Strike"), QStringLiteral("100"), QStringLiteral("6,234")));
    EXPECT_EQ(Box.getDialogItem()->property("caption").toString(), qtTrId("imbuing_confirm_imbuing_title"));
    EXPECT_TRUE(m_Sent.isEmpty()) << "asking sends nothing";
}

TEST_F(ImbuingDialog, confirmingImbuesTheSelectedSlotAndClearingClearsIt)
{
    receive(refreshMessage(Shield, {{true, Strike, 600, 2500}, {}}, {Strike, Void}, {{11492, 30}, {11493, 5}}));
    m_Dialog.requestSelectImbuementSlot(1);
    m_Dialog.requestSelectImbuementCategory(1);
    m_Dialog.requestImbue(true);
    ASSERT_NE(m_Dialog.getConfirmImbuingDialog().getDialogItem(), nullptr);
    m_Dialog.getConfirmImbuingDialog().onDialogReturnKeyPressed();
    EXPECT_EQ(m_Dialog.getConfirmImbuingDialog().getDialogItem(), nullptr) << "a button closes the box";
    // Declining sends nothing.
    m_Dialog.requestImbue(false);
    m_Dialog.getConfirmImbuingDialog().onDialogEscapeKeyPressed();

    m_Dialog.requestSelectImbuementSlot(0);
    // No clearing without an imbuement in the slot: slot 0 holds one.
    m_Dialog.requestClearImbuement();
    const auto& Clearing = m_Dialog.getConfirmClearingDialog();
    EXPECT_EQ(shownMessage(Clearing),
              qtTrId("imbuing_confirm_clearing_text").arg(QStringLiteral("2,500"), QStringLiteral("Powerful Strike")));
    m_Dialog.getConfirmClearingDialog().onDialogReturnKeyPressed();
    EXPECT_EQ(m_Sent, (QStringList{"apply slot 1 id 18 charm 1", "clear slot 0"}));

    // An empty slot has nothing to clear.
    m_Dialog.requestSelectImbuementSlot(1);
    m_Dialog.requestClearImbuement();
    EXPECT_EQ(m_Dialog.getConfirmClearingDialog().getDialogItem(), nullptr);
}

TEST_F(ImbuingDialog, everyCloseTellsTheServerAndForgetsTheSelection)
{
    struct TClosePath
    {
        const char* label;
        std::function<void()> close;
    };
    const std::vector<TClosePath> Paths = {
        {"the close button", [this] { m_Dialog.requestClose(); }},
        {"the dialog's close", [this] { m_Dialog.closeDialog(); }},
        {"the server's close",
         [this] { emit m_pQueue->receivedCloseImbuingDialogMessage(pb::GameserverMessageCloseImbuingDialog()); }},
        {"the character's death", [this] { emit m_pQueue->receivedDeadMessage(pb::GameserverMessageDead()); }},
        {"Escape", [this] { norva::test::sendKey(m_Dialog.getDialogItem(), Qt::Key_Escape); }},
        {"the session's end", [this] { m_Dialog.setGameSession(nullptr); }},
    };
    ASSERT_TRUE(m_pQueue);
    for (const TClosePath& Path : Paths)
    {
        SCOPED_TRACE(Path.label);
        m_Dialog.setGameSession(m_pSession);
        m_Sent.clear();
        receive(refreshMessage(Shield, {{}, {}}, {Strike}));
        m_Dialog.requestSelectImbuementSlot(1);
        m_Dialog.requestImbue(false);
        ASSERT_NE(m_Dialog.getDialogItem(), nullptr);
        Path.close();
        TDialogTestWindow::settle();
        EXPECT_EQ(m_Dialog.getDialogItem(), nullptr);
        EXPECT_EQ(m_Dialog.getConfirmImbuingDialog().getDialogItem(), nullptr);
        EXPECT_EQ(m_Sent, QStringList{"close"});
        EXPECT_EQ(m_Dialog.getSelectedSlot(), 0);
        EXPECT_TRUE(m_Dialog.getImbuementSlots().isEmpty());
        EXPECT_EQ(m_Dialog.getCurrentImbuementData(), nullptr);
    }
}

TEST_F(ImbuingDialog, aRefreshWithoutSlotsLocksEverySlotAndAppliesNothing)
{
    receive(refreshMessage(Shield, {}, {Strike}, {{11464, 50}}));
    ASSERT_NE(m_Dialog.getDialogItem(), nullptr);
    ASSERT_EQ(m_Dialog.getImbuementSlots().size(), 3);
    for (int Index = 0; Index < 3; ++Index)
    {
        EXPECT_FALSE(slotButton(Index).isAvailableForImbuement());
        EXPECT_EQ(slotButton(Index).getImageSource(), QStringLiteral("/images/imbuing/imbuing-slot-locked.png"));
    }
    ASSERT_NE(shownImbuement(), nullptr);
    m_Dialog.requestImbue(false);
    m_Dialog.getConfirmImbuingDialog().onDialogReturnKeyPressed();
    m_Dialog.requestSelectImbuementSlot(1);
    m_Dialog.requestClearImbuement();
    EXPECT_TRUE(m_Sent.isEmpty());
}

TEST_F(ImbuingDialog, serverTextsShowAsTheyCameAndCostsUseCommasWhateverTheLocale)
{
    const QLocale Previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TTestImbuement Odd = Strike;
    Odd.name = "50%2 <b>Strike</b>";
    Odd.goldCost = 1234567;
    Odd.protectionGoldCost = 1000;
    receive(refreshMessage(Shield, {{}}, {Odd}, {{11464, 12345}}));
    QLocale::setDefault(Previous);

    const TQmlImbuementData* pShown = shownImbuement();
    ASSERT_NE(pShown, nullptr);
    EXPECT_EQ(pShown->getGoldCostString(), QStringLiteral("1,234,567"));
    EXPECT_EQ(pShown->getProtectionGoldCostString(), QStringLiteral("1,000"));
    EXPECT_EQ(pShown->getGoldPlusProtectionGoldCostString(), QStringLiteral("1,235,567"));

    // One required source gives three positions, the last two empty.
    const QList<QObject*>& Sources = pShown->getAstralSources();
    ASSERT_EQ(Sources.size(), 3);
    const auto* pFirst = qobject_cast<const TQmlAstralSource*>(Sources.at(0));
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(pFirst->getName(), QStringLiteral("Source 11464"));
    EXPECT_EQ(pFirst->getObjectID(), 11464u);
    EXPECT_TRUE(pFirst->hasEnoughToImbue());
    EXPECT_EQ(pFirst->getResourceString(),
              qtTrId("imbuing_resource_count").arg(::shared::formatCompactCount(12345), QStringLiteral("20")));
    EXPECT_TRUE(pShown->hasEnoughAstralSourcesForImbuement());
    for (int Index = 1; Index < 3; ++Index)
    {
        const auto* pEmpty = qobject_cast<const TQmlAstralSource*>(Sources.at(Index));
        ASSERT_NE(pEmpty, nullptr);
        EXPECT_TRUE(pEmpty->getName().isEmpty());
        EXPECT_EQ(pEmpty->getObjectID(), 0u);
        EXPECT_TRUE(pEmpty->getResourceString().isEmpty());
    }

    // The list shows the name as plain text.
    QQuickItem* pEntry = norva::test::findItem(m_Dialog.getDialogItem(), QStringLiteral("imbuementListEntry_0"));
    ASSERT_NE(pEntry, nullptr);
    QQuickItem* pEntryText = norva::test::findItem(pEntry, QStringLiteral("choiceText"));
    ASSERT_NE(pEntryText, nullptr);
    EXPECT_EQ(pEntryText->property("text").toString(), QStringLiteral("50%2 <b>Strike</b>"));
    EXPECT_EQ(pEntryText->property("textFormat").toInt(), 0) << "Text.PlainText";

    // The name's "%2" stays as the server sent it, and the box shows it as plain text.
    m_Dialog.requestImbue(false);
    const auto& Box = m_Dialog.getConfirmImbuingDialog();
    const QString Asked = shownMessage(Box);
    EXPECT_TRUE(Asked.contains(QStringLiteral("\"50%2 <b>Strike</b>\""))) << Asked.toStdString();
    EXPECT_FALSE(Box.getDialogItem()->property("useStyledText").toBool());

    // The server's result shows in the result box as it came.
    pb::GameserverMessageShowMessageDialog Result;
    Result.set_dialog_type(pb::MESSAGE_IMBUEMENT_CHANCE_FAILED);
    Result.set_message("<img src=\"http://example.invalid/x.png\"> failed");
    emit m_pQueue->receivedShowMessageDialogMessage(Result);
    const auto& ResultBox = m_Dialog.getResultDialog();
    EXPECT_EQ(shownMessage(ResultBox), QStringLiteral("<img src=\"http://example.invalid/x.png\"> failed"));
    EXPECT_FALSE(ResultBox.getDialogItem()->property("useStyledText").toBool());
    EXPECT_EQ(ResultBox.getDialogItem()->property("caption").toString(), qtTrId("info"));
}

TEST_F(ImbuingDialog, everyFigureTheDialogShowsSaysWhatItCounts)
{
    ASSERT_TRUE(m_Texts.isInstalled());
    // The character owns 4 of the 3 fire sources the void needs, and 5 of the 1 second source.
    TTestImbuement Needy = Void;
    Needy.sources = {{11492, 3}, {11493, 1}};
    receive(refreshMessage(Shield, {{true, Strike, 600, 2500}, {}}, {Needy}, {{11492, 4}, {11493, 5}}));
    m_Dialog.requestSelectImbuementSlot(1);
    TDialogTestWindow::settle();
    QQuickItem* pDialog = m_Dialog.getDialogItem();
    ASSERT_NE(pDialog, nullptr);
    const auto shownText = [&](QQuickItem* pParent, const char* Name)
    {
        QQuickItem* pItem = norva::test::findItem(pParent, QString::fromLatin1(Name));
        return pItem ? pItem->property("text").toString() : QStringLiteral("<none>");
    };
    QQuickItem* pFirstSource = norva::test::findItem(pDialog, QStringLiteral("astralSource_0"));
    ASSERT_NE(pFirstSource, nullptr);
    EXPECT_EQ(shownText(pFirstSource, "sourceCount"), QStringLiteral("have 4\nneed 3"));
    QQuickItem* pSecondSource = norva::test::findItem(pDialog, QStringLiteral("astralSource_1"));
    ASSERT_NE(pSecondSource, nullptr);
    EXPECT_EQ(shownText(pSecondSource, "sourceCount"), QStringLiteral("have 5\nneed 1"));
    EXPECT_EQ(shownText(pDialog, "protectionCharm"), QStringLiteral("Protection charm: 1,000 gold"));
    EXPECT_EQ(shownText(pDialog, "imbueButton"), QStringLiteral("Imbue for 7,500 gold"));
    QQuickItem* pCharm = norva::test::findItem(pDialog, QStringLiteral("protectionCharm"));
    ASSERT_NE(pCharm, nullptr);
    pCharm->setProperty("checked", true);
    EXPECT_EQ(shownText(pDialog, "imbueButton"), QStringLiteral("Imbue for 8,500 gold"));

    // The slot holding an imbuement tells its clearing cost in gold.
    m_Dialog.requestSelectImbuementSlot(0);
    TDialogTestWindow::settle();
    EXPECT_EQ(shownText(pDialog, "clearButton"), QStringLiteral("Clear for 2,500 gold"));
    // The bar of the time left is drawn, filled to the share of the imbuement's duration.
    QQuickItem* pBar = norva::test::findItem(pDialog, QStringLiteral("remainingDurationBar"));
    ASSERT_NE(pBar, nullptr);
    EXPECT_TRUE(pBar->property("color").value<QColor>().isValid()) << "a bar with a background of its own";
    ASSERT_EQ(pBar->childItems().size(), 1);
    EXPECT_NEAR(pBar->childItems().first()->width(), pBar->width() * 600.0 / 72000.0, 0.5);
}

// A click from the held imbuement's slot to the empty slot and back leaves the dialog where it
// stood, at its size: the slot buttons stay under the pointer.
TEST_F(ImbuingDialog, theDialogKeepsItsSizeAndPlaceFromSlotToSlot)
{
    receive(refreshMessage(Shield, {{true, Strike, 600, 2500}, {}}, {Strike, Void}, {{11492, 30}, {11493, 5}}));
    QQuickItem* pDialog = m_Dialog.getDialogItem();
    ASSERT_NE(pDialog, nullptr);
    const auto sceneRect = [](const QQuickItem* pItem)
    { return pItem->mapRectToScene(QRectF(0, 0, pItem->width(), pItem->height())); };
    const auto text = [](const QRectF& Rect)
    { return QStringLiteral("%1,%2 %3x%4").arg(Rect.x()).arg(Rect.y()).arg(Rect.width()).arg(Rect.height()).toStdString(); };
    const auto slotButton = [&](int Index)
    { return norva::test::findItem(pDialog, QStringLiteral("slotButton_%1").arg(Index)); };
    m_Window.window()->grabWindow();
    ASSERT_NE(slotButton(0), nullptr);
    ASSERT_NE(slotButton(1), nullptr);
    const QRectF Held = sceneRect(pDialog);
    const QRectF FirstButton = sceneRect(slotButton(0));
    const QRectF SecondButton = sceneRect(slotButton(1));
    for (const int Index : {1, 0, 1})
    {
        SCOPED_TRACE(Index);
        QTest::mouseClick(m_Window.window(), Qt::LeftButton, Qt::NoModifier,
                          sceneRect(slotButton(Index)).center().toPoint());
        TDialogTestWindow::settle();
        m_Window.window()->grabWindow();
        ASSERT_EQ(m_Dialog.getSelectedSlot(), Index);
        EXPECT_EQ(shownExisting() != nullptr, Index == 0);
        EXPECT_EQ(text(sceneRect(pDialog)), text(Held));
        EXPECT_EQ(text(sceneRect(slotButton(0))), text(FirstButton));
        EXPECT_EQ(text(sceneRect(slotButton(1))), text(SecondButton));
    }
    // The empty slot's sources show; the held imbuement's time does not stand over them.
    QQuickItem* pTime = norva::test::findItem(pDialog, QStringLiteral("remainingDuration"));
    ASSERT_NE(pTime, nullptr);
    EXPECT_FALSE(pTime->isVisible());
    QQuickItem* pSource = norva::test::findItem(pDialog, QStringLiteral("astralSource_0"));
    ASSERT_NE(pSource, nullptr);
    EXPECT_TRUE(pSource->isVisible());
}

} // namespace
} // namespace imbuingdialogtest
