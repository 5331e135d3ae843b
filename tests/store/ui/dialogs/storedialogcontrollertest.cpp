// The store dialog on its real QML, followed to a started test session with the session's own
// store storage and protocol handler: what the player browses, buys, transfers and reads in the
// history reaches the server as the store's client messages.
#include "../../../appearances/appearancestestsupport.h"
#include "dialogtestwindow.h"
#include "support/clientprocess.h"
#include "support/englishtexts.h"
#include "testgamesession.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearanceinstancegenericstorage.h"
#include "appearances/appearanceinstancegenericstoragesmanager.h"
#include "appearances/appearancekind.h"
#include "appearances/customizableoutfitappearanceinstance.h"
#include "config/clientoptions.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "game/player/playerdata.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "input/actions/gameactionaddtextmessage.h"
#include "input/actions/gameactionrequestoutfitsfromserver.h"
#include "input/actions/gameactionrequesttransactiondetailsfromserver.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontype.h"
#include "market/ui/marketcointransactiondetailsdialogcontroller.h"
#include "protobuf/protocol/gameclient_store.pb.h"
#include "protobuf/protocol/gameserver_session.pb.h"
#include "protobuf/protocol/gameserver_store.pb.h"
#include "qmlcomponents/appearanceinstancerenderer.h"
#include "qmlcomponents/appearancerendererqmltypes.h"
#include "qmlcomponents/qmllibraryqmltypes.h"
#include "store/handlers/storeprotocolmessagehandler.h"
#include "store/images/dynamicallyloadedimagemanager.h"
#include "store/qml/qmlstorevisualisation.h"
#include "store/storestorage.h"
#include "store/ui/dialogs/characterworldtransferdialogcontroller.h"
#include "store/ui/dialogs/storedialogcontroller.h"
#include "store/ui/dialogs/storedialogsqmltypes.h"
#include "store/ui/dialogs/storepurchaseconfirmationdialogcontroller.h"
#include "store/ui/dialogs/storepurchasesuccessdialogcontroller.h"
#include "store/ui/dialogs/transfercreditsdialogcontroller.h"
#include "support/httpserver/httptestserver.h"
#include "support/tempinstallation.h"

#include <QQuickItem>
#include <QBuffer>
#include <QDateTime>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace storedialogcontrollertest
{
namespace
{

namespace pb = norva::protobuf::protocol;
using norva::config::EClientOption;
using norva::store::TOfferID;
using norva::store::TStoreDialogController;
using norva::store::TStoreOffer;
using norva::test::TDialogTestWindow;

TStoreOffer storeOffer(const QString& Name, std::vector<TOfferID> Ids, bool NeedsConfiguration = false)
{
    TStoreOffer Offer;
    Offer.name = Name;
    Offer.needsUserConfiguration = NeedsConfiguration;
    for (const TOfferID Id : Ids)
    {
        norva::store::TStoreOfferQuantityConfiguration Quantity;
        Quantity.offerId = Id;
        Quantity.quantity = 1;
        Quantity.price = 250;
        Quantity.basePrice = 250;
        Quantity.canBeBought = true;
        Offer.quantities.push_back(Quantity);
    }
    return Offer;
}

// Appearances for the renderers the window's QML makes from now on: two-layer (colourable) outfits
// and objects of the given ids; the engine forgets them when this goes.
class TOfferAppearances
{
public:
    TOfferAppearances(TDialogTestWindow& Window, std::initializer_list<uint32_t> Outfits,
                      std::initializer_list<uint32_t> Objects)
        : m_Window(Window)
    {
        namespace apb = norva::protobuf::appearances;
        apb::Appearances Types;
        for (const uint32_t Id : Outfits)
        {
            apb::Appearance* pAppearance = Types.mutable_outfit()->Add();
            pAppearance->set_id(Id);
            apb::FrameGroup* pGroup = pAppearance->add_frame_group();
            pGroup->set_fixed_frame_group(apb::FIXED_FRAME_GROUP_OUTFIT_IDLE);
            *pGroup->mutable_sprite_info() = norva::test::makeSpriteInfo({1, 2, 3, 4, 5, 6, 7, 8}, 4, 1, 1, 2);
        }
        for (const uint32_t Id : Objects)
        {
            norva::test::addAppearance(Types.mutable_object(), Id, {9});
        }
        // Finishing the appearances needs the effect the synthetic outfit is made of.
        norva::test::addAppearance(Types.mutable_effect(), norva::appearances::TAppearancesManager::SyntheticOutfitEffectId,
                                   {1000});
        m_pStorages = std::make_unique<norva::appearances::TAppearanceInstanceGenericStoragesManager>(
            std::make_shared<norva::appearances::TAppearanceInstanceFactory>(norva::test::makeAppearancesManager(Types)));
        setContext(m_pStorages.get());
    }
    ~TOfferAppearances() { setContext(nullptr); }

    // What the picture item draws: for each instance its kind, type id and, for an outfit, its
    // colour indices and addons; "image" while it shows the store image instead.
    static QStringList drawn(QQuickItem* pPicture)
    {
        if (pPicture == nullptr)
        {
            return {QStringLiteral("<no picture>")};
        }
        QQuickItem* pImage = norva::test::findItem(pPicture, "offerImage");
        const auto* pRenderer = qobject_cast<norva::qmlcomponents::TAppearanceInstanceRenderer*>(
            norva::test::findItem(pPicture, "offerAppearance"));
        if (pImage == nullptr || pRenderer == nullptr || pRenderer->getStorage() == nullptr)
        {
            return {QStringLiteral("<incomplete picture>")};
        }
        QStringList Drawn;
        if (pImage->isVisible())
        {
            Drawn << QStringLiteral("image %1").arg(pImage->property("imageKey").toString());
        }
        if (!pRenderer->isVisible())
        {
            return Drawn;
        }
        for (const auto& [Key, pInstance] : pRenderer->getStorage()->getInstances())
        {
            const auto& Type = pInstance->getAppearanceType();
            const auto* pOutfit = dynamic_cast<const norva::appearances::TCustomizableOutfitAppearanceInstance*>(
                pInstance.get());
            if (Type.getKind() == norva::appearances::APPEARANCE_KIND_OBJECT)
            {
                Drawn << QStringLiteral("object %1").arg(Type.getId());
            }
            else if (pOutfit != nullptr)
            {
                const auto Look = pOutfit->getOutfitConfiguration();
                Drawn << QStringLiteral("outfit %1 colours %2 %3 %4 %5 addons %6 %7")
                             .arg(Type.getId())
                             .arg(Look.headColor)
                             .arg(Look.torsoColor)
                             .arg(Look.legsColor)
                             .arg(Look.detailColor)
                             .arg(Look.firstAddon)
                             .arg(Look.secondAddon);
            }
            else
            {
                Drawn << QStringLiteral("kind %1 %2").arg(Type.getKind()).arg(Type.getId());
            }
        }
        return Drawn;
    }

private:
    void setContext(QObject* pStorages)
    {
        m_Window.engine()->rootContext()->setContextProperty(
            QLatin1String(norva::appearances::TAppearanceInstanceGenericStoragesManager::ContextPropertyName),
            pStorages);
    }

    TDialogTestWindow& m_Window;
    std::unique_ptr<norva::appearances::TAppearanceInstanceGenericStoragesManager> m_pStorages;
};

class StoreDialogControllerTest : public testing::Test
{
protected:
    StoreDialogControllerTest()
    {
        norva::qmlcomponents::registerQmlLibraryQmlTypes();
        norva::qmlcomponents::registerAppearanceRendererQmlTypes();
        norva::store::registerStoreDialogsQmlTypes();
        m_Placeholder.setParentItem(m_Window.contentItem());
        m_Placeholder.setSize(QSizeF(1200, 800));
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        m_pStorage = m_pSession->getParts().find<norva::store::TStoreStorage>();
        m_pHandler = m_pSession->getParts().find<norva::store::TStoreProtocolMessageHandler>();
        if (m_pHandler)
        {
            recordSentMessages();
        }
        m_Dialog.setGameSession(m_pSession);
    }

    ~StoreDialogControllerTest() override
    {
        m_Dialog.setGameSession(nullptr);
        TDialogTestWindow::settle();
        EXPECT_EQ(m_Window.qmlWarnings(), QStringList());
    }

    void recordSentMessages()
    {
        using Handler = norva::store::TStoreProtocolMessageHandler;
        QObject::connect(m_pHandler.get(), &Handler::sendRequestStoreOffers,
                         [this](const pb::GameclientMessageRequestStoreOffers& Message)
                         {
                             const auto& Parameters = Message.open_parameters();
                             m_Sent << QStringLiteral("offers type %1 %2%3 source %4")
                                           .arg(Parameters.open_type())
                                           .arg(
                                               QString::fromStdString(Parameters.category_and_filter().category_name()))
                                           .arg(QString::fromStdString(Parameters.offer_name()))
                                           .arg(Parameters.deeplink_source());
                         });
        QObject::connect(m_pHandler.get(), &Handler::sendBuyStoreOffer,
                         [this](const pb::GameclientMessageBuyStoreOffer& Message)
                         {
                             m_Sent << QStringLiteral("buy %1 type %2 name '%3' world '%4' sex %5 main '%6'")
                                           .arg(Message.offer_id())
                                           .arg(Message.purchase_type())
                                           .arg(QString::fromStdString(Message.name()))
                                           .arg(QString::fromStdString(Message.target_world()))
                                           .arg(Message.sex())
                                           .arg(QString::fromStdString(Message.main_character_name()));
                         });
        QObject::connect(m_pHandler.get(), &Handler::sendTransferCurrency,
                         [this](const pb::GameclientMessageTransferCurrency& Message)
                         {
                             m_Sent << QStringLiteral("transfer %1 to %2")
                                           .arg(Message.amount())
                                           .arg(QString::fromStdString(Message.recipient()));
                         });
        QObject::connect(m_pHandler.get(), &Handler::sendOpenTransactionHistory,
                         [this](const pb::GameclientMessageOpenTransactionHistory& Message)
                         { m_Sent << QStringLiteral("open history %1").arg(Message.entries_per_page()); });
        QObject::connect(
            m_pHandler.get(), &Handler::sendGetTransactionHistory,
            [this](const pb::GameclientMessageGetTransactionHistory& Message)
            { m_Sent << QStringLiteral("history page %1 of %2").arg(Message.page()).arg(Message.entries_per_page()); });
        QObject::connect(m_pHandler.get(), &Handler::sendStoreEvent,
                         [this](const pb::GameclientMessageStoreEvent& Message)
                         {
                             if (Message.event_type() == pb::STORE_EVENT_TYPE_STORECLOSED)
                             {
                                 m_Sent << QStringLiteral("closed");
                                 return;
                             }
                             m_Sent << QStringLiteral("event %1 %2")
                                           .arg(Message.event_type())
                                           .arg(Message.has_offer_id() ? QString::number(Message.offer_id())
                                                                       : QString::fromStdString(Message.filter()));
                         });
    }

    // A category "Potions" with the given offers, shown in the open dialog.
    void showCategory(const std::vector<TStoreOffer>& Offers)
    {
        norva::store::TStoreCategory Category;
        Category.name = QStringLiteral("Potions");
        m_pStorage->addCategory(Category, QString());
        // As after the server's category message.
        m_pStorage->setCategoriesLoaded(true);
        m_Dialog.showDialog();
        m_pStorage->setCategoryOffers(QStringLiteral("Potions"), Offers, 0, 0);
        TDialogTestWindow::settle();
        m_Sent.clear();
    }

    QStringList takeSent()
    {
        QStringList Sent;
        Sent.swap(m_Sent);
        return Sent;
    }

    static QString shownMessage(const norva::contracts::TMessageDialogController* pBox)
    {
        return pBox->getDialogItem() ? pBox->getDialogItem()->property("message").toString() : QStringLiteral("<none>");
    }

    void setAskBeforeBuying(bool Ask)
    {
        m_Services.pClientOptions->setBoolOption(EClientOption::storeAskBeforeBuyingProducts, Ask);
    }

    norva::test::TEnglishTexts m_Texts;
    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession = m_Services.makeSession();
    std::shared_ptr<norva::store::TStoreStorage> m_pStorage;
    std::shared_ptr<norva::store::TStoreProtocolMessageHandler> m_pHandler;
    TDialogTestWindow m_Window;
    QQuickItem m_Placeholder;
    TStoreDialogController m_Dialog{nullptr, m_Services.pClientOptions, m_Window.engine(), &m_Placeholder};
    QStringList m_Sent;
};

// Each kind of purchase gathers its input, is confirmed and goes out with its purchase type and
// fields; the processing notice follows every one.
TEST_F(StoreDialogControllerTest, EachKindOfPurchaseSendsItsInputAfterTheConfirmation)
{
    ASSERT_TRUE(m_pStorage && m_pHandler);
    showCategory({storeOffer("Name Change", {11}, true), storeOffer("Potion", {12})});
    auto* pConfirmation = m_Dialog.getPurchaseConfirmationDialog();

    // Regular, asked first, on the offer the player selected.
    setAskBeforeBuying(true);
    m_Dialog.setSelectedOfferIndex(1);
    m_Dialog.buyOffer(12);
    TDialogTestWindow::settle();
    ASSERT_NE(pConfirmation->getDialogItem(), nullptr);
    EXPECT_TRUE(pConfirmation->isShowAskAgainCheckbox());
    // The offer's view event goes out with the purchase, or before it when the offer stayed
    // selected for the view delay, as on a busy machine; the purchase waits for the confirmation.
    // Either way it goes out once.
    const QStringList BeforeConfirmation = takeSent();
    EXPECT_TRUE(BeforeConfirmation.filter(QStringLiteral("buy")).isEmpty())
        << "nothing is bought before the confirmation: " << BeforeConfirmation.join(", ").toStdString();
    pConfirmation->purchaseRequested(true);
    EXPECT_EQ(BeforeConfirmation + takeSent(),
              QStringList({"event 0 12", "buy 12 type 0 name '' world '' sex 1 main ''"}));
    EXPECT_EQ(shownMessage(m_Dialog.getInformationDialog()), qtTrId("store_processing_order"));

    // The server asks for more input; the player gives it and confirms.
    const std::vector<std::pair<std::function<void()>, QString>> ServerDriven = {
        {[&]
         {
             emit m_pHandler->requestCharacterNameChangeInputDialog(11);
             QMetaObject::invokeMethod(&m_Dialog, "onNewCharacterNameEntered", Q_ARG(QString, "Fresh Name"));
         },
         "buy 11 type 1 name 'Fresh Name' world '' sex 1 main ''"},
        {[&]
         {
             QMetaObject::invokeMethod(&m_Dialog, "onCharacterWorldTransferWorldEntered",
                                       Q_ARG(norva::store::TOfferID, 11), Q_ARG(QString, "Ostra"));
         },
         "buy 11 type 2 name '' world 'Ostra' sex 1 main ''"},
        {[&]
         {
             QMetaObject::invokeMethod(&m_Dialog, "onHirelingConfigurationFinished", Q_ARG(norva::store::TOfferID, 11),
                                       Q_ARG(QString, "Brunhild"),
                                       Q_ARG(norva::creatures::ECreatureSex, norva::creatures::ECreatureSex::Female));
         },
         "buy 11 type 3 name 'Brunhild' world '' sex 2 main ''"},
        {[&]
         {
             QMetaObject::invokeMethod(&m_Dialog, "onMainCharChangeConfigurationFinished",
                                       Q_ARG(norva::store::TOfferID, 11), Q_ARG(QString, "Old Main"));
         },
         "buy 11 type 4 name '' world '' sex 1 main 'Old Main'"},
    };
    for (const auto& [GatherInput, Sent] : ServerDriven)
    {
        GatherInput();
        TDialogTestWindow::settle();
        ASSERT_NE(pConfirmation->getDialogItem(), nullptr) << Sent.toStdString();
        EXPECT_FALSE(pConfirmation->isShowAskAgainCheckbox()) << Sent.toStdString();
        EXPECT_EQ(pConfirmation->getOfferId(), 11) << Sent.toStdString();
        pConfirmation->purchaseRequested(true);
        const QStringList All = takeSent();
        ASSERT_FALSE(All.isEmpty()) << Sent.toStdString();
        EXPECT_EQ(All.last(), Sent);
    }

    // The server wants one more confirmation: OK buys the confirmed offer, Cancel nothing.
    emit m_pHandler->requestConfirmationDialog(12, QStringLiteral("Really <b>now</b>?"));
    TDialogTestWindow::settle();
    EXPECT_EQ(shownMessage(m_Dialog.getExtraConfirmationDialog()), QStringLiteral("Really <b>now</b>?"));
    m_Dialog.getExtraConfirmationDialog()->onDialogButtonClicked(QVariant::fromValue(0));
    TDialogTestWindow::settle();
    ASSERT_FALSE(m_Sent.isEmpty());
    EXPECT_EQ(takeSent().last(), "buy 12 type 6 name '' world '' sex 1 main ''");
    EXPECT_EQ(m_Dialog.getExtraConfirmationDialog()->getDialogItem(), nullptr);
    emit m_pHandler->requestConfirmationDialog(12, QStringLiteral("Again?"));
    TDialogTestWindow::settle();
    m_Dialog.getExtraConfirmationDialog()->onDialogButtonClicked(QVariant::fromValue(1));
    TDialogTestWindow::settle();
    EXPECT_TRUE(takeSent().isEmpty());
    EXPECT_EQ(m_Dialog.getExtraConfirmationDialog()->getDialogItem(), nullptr);
}

// The ask-again choice decides whether the next purchase goes out at once.
TEST_F(StoreDialogControllerTest, ClearingTheAskAgainChoiceBuysLaterOffersAtOnce)
{
    ASSERT_TRUE(m_pStorage && m_pHandler);
    showCategory({storeOffer("Potion", {12}), storeOffer("Rune", {13})});
    setAskBeforeBuying(true);
    m_Dialog.buyOffer(12);
    m_Dialog.getPurchaseConfirmationDialog()->purchaseRequested(false);
    EXPECT_FALSE(m_Services.pClientOptions->getBoolOption(EClientOption::storeAskBeforeBuyingProducts));
    takeSent();

    m_Dialog.buyOffer(13);
    TDialogTestWindow::settle();
    EXPECT_EQ(m_Dialog.getPurchaseConfirmationDialog()->getDialogItem(), nullptr);
    ASSERT_FALSE(m_Sent.isEmpty());
    EXPECT_EQ(takeSent().last(), "buy 13 type 0 name '' world '' sex 1 main ''");
    EXPECT_EQ(shownMessage(m_Dialog.getInformationDialog()), qtTrId("store_processing_order"));

    // An offer the storage does not hold buys nothing.
    m_Dialog.buyOffer(99);
    EXPECT_TRUE(takeSent().isEmpty());
}

// After the server's success the handler asks for the shown category again, and the new list
// selects the offer just bought; after an error it selects the first offer.
TEST_F(StoreDialogControllerTest, ThePurchasedOfferIsSelectedAgainWhenTheOffersReloadAfterThePurchase)
{
    ASSERT_TRUE(m_pStorage && m_pHandler);
    const std::vector<TStoreOffer> Offers = {storeOffer("Potion", {12}), storeOffer("Rune", {13, 14})};
    showCategory(Offers);
    setAskBeforeBuying(false);
    m_Dialog.buyOffer(14);
    takeSent();

    pb::GameserverMessageStoreSuccess Success;
    Success.set_success_type(pb::STORE_SUCCESS_PURCHASE);
    Success.set_message("  You bought a rune.  ");
    m_pHandler->handleStoreSuccessMessage(Success);
    TDialogTestWindow::settle();
    EXPECT_EQ(takeSent(), QStringList({"offers type 2 Potions source 1"}));
    ASSERT_NE(m_Dialog.getPurchaseSuccessDialog()->getDialogItem(), nullptr);
    EXPECT_EQ(m_Dialog.getPurchaseSuccessDialog()->getMessage(), QStringLiteral("You bought a rune."));

    m_pStorage->setCategoryOffers(QStringLiteral("Potions"), Offers, 0, 0);
    TDialogTestWindow::settle();
    EXPECT_EQ(m_Dialog.getSelectedOfferIndex(), 1);

    // A failed purchase forgets the offer to select again.
    m_Dialog.buyOffer(14);
    pb::GameserverMessageStoreError Error;
    Error.set_error_type(pb::STORE_ERROR_PURCHASE_FAILED);
    Error.set_message("No coins.");
    m_pHandler->handleStoreErrorMessage(Error);
    TDialogTestWindow::settle();
    EXPECT_EQ(shownMessage(m_Dialog.getInformationDialog()), QStringLiteral("No coins."));
    m_pStorage->setCategoryOffers(QStringLiteral("Potions"), Offers, 0, 0);
    TDialogTestWindow::settle();
    EXPECT_EQ(m_Dialog.getSelectedOfferIndex(), 0);
}

// A success while fighting goes to the chat (and the screen when store messages are shown).
TEST_F(StoreDialogControllerTest, APurchaseSuccessInAFightIsATextMessageInsteadOfADialog)
{
    ASSERT_TRUE(m_pStorage && m_pHandler);
    m_pSession->getPlayerData()->setPlayerStates({7});
    for (const bool ShowStoreMessages : {true, false})
    {
        m_Services.pClientOptions->setBoolOption(EClientOption::gameWindowShowStoreMessages, ShowStoreMessages);
        std::vector<int32_t> Types;
        auto Connection = QObject::connect(&m_Dialog, &TStoreDialogController::publishGameAction,
                                           [&](std::shared_ptr<norva::input::IGameAction> pAction)
                                           { Types.push_back(pAction->getType()); });
        emit m_pHandler->requestPurchaseSuccessNotification(QStringLiteral(" Bought. "));
        QObject::disconnect(Connection);
        EXPECT_EQ(m_Dialog.getPurchaseSuccessDialog()->getDialogItem(), nullptr);
        EXPECT_EQ(Types, ShowStoreMessages ? std::vector<int32_t>({156, 155}) : std::vector<int32_t>({155}));
    }
}

// The transfer opens from one packet on, and only whole positive amounts reach the server.
TEST_F(StoreDialogControllerTest, CoinTransfersNeedOnePacketAndAPositiveAmount)
{
    ASSERT_TRUE(m_pStorage && m_pHandler);
    m_pStorage->setCreditPacketSize(25);
    auto* pTransfer = m_Dialog.getTransferCreditsDialog();

    norva::store::TStoreBalance Balance;
    Balance.Valid = true;
    Balance.Confirmed = 24;
    Balance.Total = 24;
    m_pStorage->setBalance(Balance);
    m_Dialog.requestTransferCredits();
    TDialogTestWindow::settle();
    EXPECT_EQ(pTransfer->getDialogItem(), nullptr);
    EXPECT_EQ(shownMessage(m_Dialog.getInformationDialog()), qtTrId("store_not_enough_coins_for_transfer"));

    Balance.Confirmed = 25;
    m_pStorage->setBalance(Balance);
    m_Dialog.requestTransferCredits();
    TDialogTestWindow::settle();
    ASSERT_NE(pTransfer->getDialogItem(), nullptr);
    EXPECT_EQ(pTransfer->getTransferableCredits(), 25);
    EXPECT_EQ(pTransfer->getCreditPacketSize(), 25);

    const std::vector<std::pair<int, QStringList>> Amounts = {
        {25, {"transfer 25 to Mira"}}, {1, {"transfer 1 to Mira"}}, {0, {}}, {-25, {}}};
    for (const auto& [Amount, Sent] : Amounts)
    {
        pTransfer->requestTransfer(QStringLiteral("Mira"), Amount);
        EXPECT_EQ(takeSent(), Sent) << Amount;
    }
}

// The history asks for 26 entries a page, and the stored page becomes the shown one.
TEST_F(StoreDialogControllerTest, TheHistoryAsksForPagesOf26Entries)
{
    ASSERT_TRUE(m_pStorage && m_pHandler);
    m_Dialog.showDialog();
    TDialogTestWindow::settle();
    m_Sent.clear();
    QSignalSpy Loading(&m_Dialog, &TStoreDialogController::transactionHistoryLoadingChanged);
    m_Dialog.openTransactionHistory();
    EXPECT_TRUE(m_Dialog.isTransactionHistoryLoading());
    EXPECT_EQ(takeSent(), QStringList({"open history 26"}));

    norva::store::TStoreTransactionHistory History;
    History.currentPage = 1;
    History.numberOfPages = 3;
    History.entries.resize(26);
    History.entries[0].description = QStringLiteral("Potion");
    History.entries[0].amount = -250;
    m_pStorage->setTransactionHistory(History);
    TDialogTestWindow::settle();
    EXPECT_FALSE(m_Dialog.isTransactionHistoryLoading());
    ASSERT_NE(m_Dialog.getTransactionPage(), nullptr);
    EXPECT_EQ(m_Dialog.getTransactionPage()->property("currentPage").toInt(), 1);
    EXPECT_EQ(m_Dialog.getTransactionPage()->property("transactionEntries").value<QList<QObject*>>().size(), 26);
    EXPECT_EQ(m_Dialog.getSelectedCategoryName(), QString());

    m_Dialog.nextTransactionPage();
    m_Dialog.previousTransactionPage();
    EXPECT_EQ(takeSent(), QStringList({"history page 2 of 26", "history page 0 of 26"}));
    EXPECT_GE(Loading.size(), 2);

    // The columns say what they show; an empty history says so and counts no pages.
    TDialogTestWindow::settle();
    QQuickItem* pItem = m_Dialog.getDialogItem();
    ASSERT_NE(pItem, nullptr);
    EXPECT_TRUE(norva::test::findItem(pItem, QStringLiteral("historyHeadings"))->isVisible());
    EXPECT_FALSE(norva::test::findItem(pItem, QStringLiteral("historyEmptyText"))->isVisible());
    EXPECT_EQ(norva::test::findItem(pItem, QStringLiteral("pageText"))->property("text").toString(), QStringLiteral("Page 2 of 3"));
    m_pStorage->setTransactionHistory(norva::store::TStoreTransactionHistory());
    TDialogTestWindow::settle();
    EXPECT_TRUE(norva::test::findItem(pItem, QStringLiteral("historyEmptyText"))->isVisible());
    EXPECT_EQ(norva::test::findItem(pItem, QStringLiteral("historyEmptyText"))->property("text").toString(),
              qtTrId("store_history_empty"));
    EXPECT_EQ(norva::test::findItem(pItem, QStringLiteral("pageText"))->property("text").toString(), QString());
}

// A history entry opens the coin transaction details dialog and asks for its details; only the
// details of the entry asked for last fill it, and an error of the history closes it.
TEST_F(StoreDialogControllerTest, TheDetailsOfTheEntryAskedForLastFillTheDetailsDialog)
{
    ASSERT_TRUE(m_pStorage && m_pHandler);
    auto* pDetailsDialog = m_Dialog.getTransactionDetailsDialog();
    ASSERT_NE(pDetailsDialog, nullptr);
    std::vector<std::shared_ptr<norva::input::IGameAction>> Actions;
    QObject::connect(&m_Dialog, &TStoreDialogController::publishGameAction,
                     [&](std::shared_ptr<norva::input::IGameAction> pAction)
                     { Actions.push_back(std::move(pAction)); });
    m_Dialog.requestTransactionDetailsAndShowPage(7);
    TDialogTestWindow::settle();
    EXPECT_NE(pDetailsDialog->getDialogItem(), nullptr);
    ASSERT_EQ(Actions.size(), 1u);
    const auto* pRequest =
        dynamic_cast<const norva::input::TGameActionRequestTransactionDetailsFromServer*>(Actions[0].get());
    ASSERT_NE(pRequest, nullptr);
    EXPECT_EQ(pRequest->getTransactionID(), 7u);

    norva::store::TStoreTransactionDetails Details;
    Details.transactionId = 6;
    Details.kind = norva::store::TStoreTransactionDetails::MultipleTransactions;
    Details.multiple.characterName = QStringLiteral("Earlier Answer");
    m_pStorage->setTransactionDetails(Details);
    EXPECT_FALSE(pDetailsDialog->isTransactionLoaded());
    EXPECT_EQ(pDetailsDialog->getMultiTransactionCharacterName(), QString());

    Details.transactionId = 7;
    Details.multiple.characterName = QStringLiteral("Buyer");
    Details.multiple.childTransactions.resize(2);
    m_pStorage->setTransactionDetails(Details);
    TDialogTestWindow::settle();
    EXPECT_TRUE(pDetailsDialog->isTransactionLoaded());
    EXPECT_EQ(pDetailsDialog->getMultiTransactionCharacterName(), QStringLiteral("Buyer"));
    EXPECT_EQ(pDetailsDialog->getChildTransactions().size(), 2);

    emit m_pHandler->requestTransactionHistoryErrorNotification(QStringLiteral("No history."));
    TDialogTestWindow::settle();
    EXPECT_EQ(pDetailsDialog->getDialogItem(), nullptr);
}

// Browsing: categories, search and the offer the player looks at.
TEST_F(StoreDialogControllerTest, BrowsingRequestsAndViewEvents)
{
    ASSERT_TRUE(m_pStorage && m_pHandler);
    showCategory({storeOffer("Potion", {12}), storeOffer("Rune", {13, 14})});
    QSignalSpy Categories(&m_Dialog, &TStoreDialogController::categoryListChanged);
    ASSERT_NE(m_Dialog.getDialogItem(), nullptr);
    QQuickItem* pOfferList = norva::test::findItem(m_Dialog.getDialogItem(), "offerList");
    ASSERT_NE(pOfferList, nullptr);
    EXPECT_EQ(pOfferList->property("count").toInt(), 2);
    const QList<QObject*> Before = m_Dialog.getCategoryList();
    m_Dialog.showDialog();
    EXPECT_TRUE(Categories.isEmpty()) << "an unchanged category list keeps its objects";
    EXPECT_EQ(m_Dialog.getCategoryList(), Before);
    ASSERT_EQ(Before.size(), 2);

    m_Dialog.selectCategory(QStringLiteral("Home"));
    m_Dialog.selectCategory(QStringLiteral("Potions"));
    m_Dialog.requestSearch(QStringLiteral("rune"));
    EXPECT_EQ(takeSent(), QStringList({"offers type 0  source 1", "offers type 2 Potions source 1",
                                       "offers type 5 rune source 1"}));
    // A jump to an offer asks for that offer by its id.
    uint32_t JumpedTo = 0;
    const auto Jump = QObject::connect(m_pHandler.get(), &norva::store::TStoreProtocolMessageHandler::sendRequestStoreOffers,
                                       [&JumpedTo](const pb::GameclientMessageRequestStoreOffers& Message)
                                       { JumpedTo = Message.open_parameters().offer_id(); });
    m_Dialog.requestJumpToOfferWithID(14);
    QObject::disconnect(Jump);
    EXPECT_EQ(takeSent(), QStringList({"offers type 4  source 1"}));
    EXPECT_EQ(JumpedTo, 14u);

    // Two seconds on an offer of a category send its view events, once per quantity.
    m_Dialog.setSelectedOfferIndex(1);
    EXPECT_TRUE(norva::test::waitWithEvents([&] { return m_Sent.size() >= 2; }));
    EXPECT_EQ(takeSent(), QStringList({"event 0 13", "event 0 14"}));
    // Closing within the two seconds sends none, only the closed event.
    m_Dialog.setSelectedOfferIndex(0);
    m_Dialog.requestClose();
    QTest::qWait(TStoreDialogController::ViewEventDelayMilliseconds + 300);
    EXPECT_EQ(takeSent(), QStringList({"closed"}));
}

// Search notices: more results are announced once, not again for the search the handler repeats
// after a purchase; an empty result is announced and the main page asked for.
TEST_F(StoreDialogControllerTest, SearchNoticesAndTheEmptySearch)
{
    ASSERT_TRUE(m_pStorage && m_pHandler);
    showCategory({storeOffer("Potion", {12})});
    const std::vector<TStoreOffer> Found = {storeOffer("Mana Potion", {21}), storeOffer("Health Potion", {22})};

    m_Dialog.requestSearch(QStringLiteral("potion"));
    m_pStorage->setSearchResults(Found, 0, true);
    TDialogTestWindow::settle();
    EXPECT_EQ(m_Dialog.getSelectedCategoryName(), qtTrId("store_search_result_catergory_name"));
    EXPECT_EQ(shownMessage(m_Dialog.getSearchNoticeDialog()),
              qtTrId("store_search_result_more_results_available").arg("potion"));
    m_Dialog.getSearchNoticeDialog()->close();

    setAskBeforeBuying(false);
    m_Dialog.buyOffer(22);
    pb::GameserverMessageStoreSuccess Success;
    Success.set_success_type(pb::STORE_SUCCESS_PURCHASE);
    Success.set_message("Bought.");
    m_pHandler->handleStoreSuccessMessage(Success);
    ASSERT_FALSE(m_Sent.isEmpty());
    EXPECT_EQ(takeSent().last(), "offers type 5 potion source 1");
    m_pStorage->setSearchResults(Found, 0, true);
    TDialogTestWindow::settle();
    EXPECT_EQ(m_Dialog.getSearchNoticeDialog()->getDialogItem(), nullptr) << "the repeated search tells nothing";
    EXPECT_EQ(m_Dialog.getAvailableOffers().at(m_Dialog.getSelectedOfferIndex())->property("name").toString(),
              QStringLiteral("Health Potion"));

    m_Dialog.requestSearch(QStringLiteral("zzz"));
    takeSent();
    m_pStorage->setSearchResults({}, 0, false);
    TDialogTestWindow::settle();
    EXPECT_EQ(takeSent(), QStringList({"offers type 0  source 0"}));
    EXPECT_EQ(shownMessage(m_Dialog.getSearchNoticeDialog()), qtTrId("store_search_result_empty").arg("zzz"));
}

// Filter tags and sort orders change the storage and tell the server, except the "all" filter.
TEST_F(StoreDialogControllerTest, FilterTagsAndSortOrders)
{
    ASSERT_TRUE(m_pStorage && m_pHandler);
    showCategory({storeOffer("Potion", {12})});
    m_pStorage->setFilterTags({QStringLiteral("Health"), QStringLiteral("Mana")});
    EXPECT_EQ(m_Dialog.getFilterTagsModel(),
              QStringList({qtTrId("store_filter_tag_all"), qtTrId("store_filter_tag").arg("Health"),
                           qtTrId("store_filter_tag").arg("Mana")}));

    m_Dialog.setSelectedFilterTagIndex(2);
    EXPECT_EQ(m_pStorage->getActiveFilterTag(), QStringLiteral("Mana"));
    EXPECT_EQ(m_Dialog.getSelectedFilterTagIndex(), 2);
    m_Dialog.setSelectedFilterTagIndex(0);
    EXPECT_EQ(m_pStorage->getActiveFilterTag(), QString());
    m_Dialog.setSelectedFilterTagIndex(3);
    EXPECT_EQ(takeSent(), QStringList({"event 1 Mana"})) << "index 0 and an index beyond the tags send nothing";

    QSignalSpy SortIndex(&m_Dialog, &TStoreDialogController::selectedSortOrderIndexChanged);
    m_Dialog.setSelectedSortOrderIndex(2);
    EXPECT_EQ(m_pStorage->getSortOrder(), 3);
    EXPECT_EQ(m_Dialog.getSelectedSortOrderIndex(), 2);
    EXPECT_EQ(takeSent(), QStringList({"event 2 "}));
    EXPECT_FALSE(SortIndex.isEmpty());
    m_Dialog.setSelectedSortOrderIndex(3);
    EXPECT_EQ(m_pStorage->getSortOrder(), 3);

    // Closing sends the closed event and puts the storage back to popularity and unloaded categories.
    m_Dialog.requestClose();
    EXPECT_EQ(m_pStorage->getSortOrder(), 1);
    EXPECT_FALSE(m_pStorage->areCategoriesLoaded());
    EXPECT_EQ(takeSent(), QStringList({"closed"}));
}

// The server's notices show its text plainly under the store's captions; the tournament ticket's
// configuration dialog opening closes the notice, other actions leave it.
TEST_F(StoreDialogControllerTest, NoticesAndTheTournamentTicketDialog)
{
    ASSERT_TRUE(m_pStorage && m_pHandler);
    const QString Text = QStringLiteral("<img src=\"http://x/y.png\">Done");
    emit m_pHandler->requestInformationNotification(Text);
    TDialogTestWindow::settle();
    EXPECT_EQ(shownMessage(m_Dialog.getInformationDialog()), Text);
    EXPECT_FALSE(m_Dialog.getInformationDialog()->isUsingStyledText());

    m_Dialog.handleGameAction(
        std::make_shared<norva::input::TGameActionSimple>(norva::input::GameActionType::OpenNorvaStoreGetCoinsUrl));
    EXPECT_NE(m_Dialog.getInformationDialog()->getDialogItem(), nullptr);
    m_Dialog.handleGameAction(std::make_shared<norva::input::TGameActionSimple>(
        norva::input::GameActionType::TournamentTicketConfigurationOpened));
    EXPECT_EQ(m_Dialog.getInformationDialog()->getDialogItem(), nullptr);
}

// The featured offers step round in both directions.
TEST_F(StoreDialogControllerTest, FeaturedOffersWrapAround)
{
    ASSERT_TRUE(m_pStorage && m_pHandler);
    std::vector<norva::store::TStoreFeaturedOffer> Featured(3);
    for (int Index = 0; Index < 3; ++Index)
    {
        Featured[static_cast<size_t>(Index)].imageIdentifier = QStringLiteral("banner%1.png").arg(Index);
    }
    m_pStorage->setHomePage(Featured, 5, {storeOffer("Potion", {12})}, 0);
    TDialogTestWindow::settle();
    EXPECT_EQ(m_Dialog.getFeaturedOffers().size(), 3);
    EXPECT_EQ(m_Dialog.getDisplayTimePerFeature(), 5000);
    ASSERT_GE(m_Dialog.getFeaturedOfferIndex(), 0);
    while (m_Dialog.getFeaturedOfferIndex() != 2)
    {
        m_Dialog.getNextFeaturedOffer();
    }
    m_Dialog.getNextFeaturedOffer();
    EXPECT_EQ(m_Dialog.getFeaturedOfferIndex(), 0);
    m_Dialog.getPreviousFeaturedOffer();
    EXPECT_EQ(m_Dialog.getFeaturedOfferIndex(), 2);

    // Offers of the home page send no view events.
    takeSent();
    m_Dialog.setSelectedOfferIndex(0);
    QTest::qWait(TStoreDialogController::ViewEventDelayMilliseconds + 300);
    EXPECT_TRUE(takeSent().isEmpty());
}

// The banner's buttons step through the featured offers in both directions.
TEST_F(StoreDialogControllerTest, TheBannersButtonsStepThroughTheFeaturedOffers)
{
    ASSERT_TRUE(m_pStorage && m_pHandler);
    // A store with its picture manager, whose banners come from a loopback image server.
    QImage Banner(64, 16, QImage::Format_RGB32);
    Banner.fill(Qt::darkBlue);
    QByteArray Png;
    QBuffer Buffer(&Png);
    Buffer.open(QIODevice::WriteOnly);
    Banner.save(&Buffer, "PNG");
    norva::test::THttpResponse Picture;
    Picture.body = Png;
    Picture.contentType = "image/png";
    norva::test::THttpTestServer Images;
    std::vector<norva::store::TStoreFeaturedOffer> Featured(3);
    for (int Index = 0; Index < 3; ++Index)
    {
        Featured[static_cast<size_t>(Index)].imageIdentifier = QStringLiteral("banner%1.png").arg(Index);
        Images.setRoute(QStringLiteral("/store/banner%1.png").arg(Index), Picture);
    }
    TStoreDialogController Store(norva::store::TDynamicallyLoadedImageManager::create(), m_Services.pClientOptions,
                                 m_Window.engine(), &m_Placeholder);
    Store.setGameSession(m_pSession);
    emit m_pHandler->storeImageBaseUrlChanged(Images.url(QStringLiteral("/store/")));
    Store.showDialog();
    m_pStorage->setHomePage(Featured, 5, {storeOffer("Potion", {12})}, 0);
    TDialogTestWindow::settle();
    ASSERT_NE(Store.getDialogItem(), nullptr);
    const auto click = [this, &Store](const char* Name)
    {
        QQuickItem* pButton = norva::test::findItem(Store.getDialogItem(), QString::fromLatin1(Name));
        ASSERT_NE(pButton, nullptr) << Name;
        ASSERT_TRUE(pButton->isVisible()) << Name;
        const QPointF Centre = pButton->mapToScene(QPointF(pButton->width() / 2, pButton->height() / 2));
        QTest::mouseClick(m_Window.window(), Qt::LeftButton, Qt::NoModifier, Centre.toPoint());
        TDialogTestWindow::settle();
    };
    const int First = Store.getFeaturedOfferIndex();
    ASSERT_GE(First, 0);
    click("nextFeaturedOffer");
    EXPECT_EQ(Store.getFeaturedOfferIndex(), (First + 1) % 3);
    click("previousFeaturedOffer");
    click("previousFeaturedOffer");
    EXPECT_EQ(Store.getFeaturedOfferIndex(), (First + 2) % 3);
    Store.setGameSession(nullptr);
    TDialogTestWindow::settle();
}

// A quantity that cannot be bought says why beside its button; one on sale shows the sale.
TEST_F(StoreDialogControllerTest, AQuantityShowsWhyItCannotBeBoughtOrItsSale)
{
    ASSERT_TRUE(m_pStorage && m_pHandler);
    TStoreOffer Offer = storeOffer("Potion", {12, 13});
    Offer.quantities[0].canBeBought = false;
    Offer.quantities[0].disabledReasons = {QStringLiteral("Not <b>now</b>")};
    Offer.quantities[1].highlightState = 2;
    Offer.quantities[1].price = 200;
    Offer.quantities[1].saleEndTime = static_cast<int32_t>(QDateTime::currentSecsSinceEpoch() + 2 * 86400 + 600);
    showCategory({Offer});
    m_Dialog.setSelectedOfferIndex(0);
    TDialogTestWindow::settle();
    QQuickItem* pReason = norva::test::findItem(m_Dialog.getDialogItem(), QStringLiteral("quantityNote_12"));
    QQuickItem* pSale = norva::test::findItem(m_Dialog.getDialogItem(), QStringLiteral("quantityNote_13"));
    ASSERT_NE(pReason, nullptr);
    ASSERT_NE(pSale, nullptr);
    EXPECT_TRUE(pReason->isVisible());
    EXPECT_EQ(pReason->property("text").toString(), QStringLiteral("Not &lt;b&gt;now&lt;/b&gt;"));
    EXPECT_TRUE(pSale->isVisible());
    EXPECT_TRUE(pSale->property("text").toString().startsWith(QStringLiteral("-20%")))
        << pSale->property("text").toString().toStdString();
    m_Dialog.close();
}

// The image server named at login reaches the picture manager also when the session reaches the
// dialog only after the login was read, as it does when the game window is built late.
TEST_F(StoreDialogControllerTest, TheImageServerOfALoginReadBeforeTheSessionReachesThePictures)
{
    ASSERT_TRUE(m_pHandler);
    pb::GameserverMessageLoginSuccess Login;
    Login.set_store_image_base_url("http://127.0.0.1:8080/images/");
    m_pHandler->handleLoginSuccessMessage(Login);

    const auto pImages = norva::store::TDynamicallyLoadedImageManager::create();
    TStoreDialogController Late(pImages, m_Services.pClientOptions, m_Window.engine(), &m_Placeholder);
    EXPECT_TRUE(pImages->getBaseUrl().isEmpty());
    Late.setGameSession(m_pSession);
    EXPECT_EQ(pImages->getBaseUrl(), QUrl(QStringLiteral("http://127.0.0.1:8080/images/")));
    Late.setGameSession(nullptr);
}

// Each offer of the list is pictured by its image, or as its mount, outfit (with its colours and
// addons; for both genders the one to show, also after the gender changes) or object looks; an
// object shares its id with an outfit, which must not be drawn in its place.
TEST_F(StoreDialogControllerTest, EachOfferIsPicturedByItsImageOrAsItsAppearanceLooks)
{
    ASSERT_TRUE(m_pStorage && m_pHandler);
    using Visualisation = norva::store::TStoreVisualisation;
    const TOfferAppearances Appearances(m_Window, {700, 701, 702, 710}, {700});
    const auto offer = [](const char* Name, TOfferID Id, int32_t Type, uint16_t Appearance)
    {
        TStoreOffer Offer = storeOffer(Name, {Id});
        Offer.visualisation.type = Type;
        Offer.visualisation.imageIdentifier = QStringLiteral("offer_%1.png").arg(Id);
        Offer.visualisation.appearanceTypeId = Appearance;
        // Colours and addons come with outfits only, as the server sends them.
        const bool Outfit = Type == Visualisation::TypeOutfit || Type == Visualisation::TypeBothGenderOutfits;
        Offer.visualisation.headColor = Outfit ? 3 : 0;
        Offer.visualisation.torsoColor = Outfit ? 40 : 0;
        Offer.visualisation.legsColor = Outfit ? 77 : 0;
        Offer.visualisation.detailColor = Outfit ? 114 : 0;
        Offer.visualisation.addon1 = Outfit;
        Offer.visualisation.maleAppearanceTypeId = 701;
        Offer.visualisation.femaleAppearanceTypeId = 702;
        Offer.visualisation.genderToShow = Visualisation::GenderFemale;
        return Offer;
    };
    showCategory({offer("Potion", 50, Visualisation::TypeImageIdentifier, 700),
                  offer("Mount", 51, Visualisation::TypeMount, 700),
                  offer("Outfit", 52, Visualisation::TypeOutfit, 710),
                  offer("Object", 53, Visualisation::TypeObject, 700),
                  offer("Both", 54, Visualisation::TypeBothGenderOutfits, 710)});
    // The list's rows in its sort order, each as its offer's name and what its picture draws.
    const auto shown = [this]
    {
        QStringList Shown;
        const QList<QObject*> Offers = m_Dialog.getAvailableOffers();
        for (int Index = 0; Index < Offers.size(); ++Index)
        {
            Shown << Offers[Index]->property("name").toString() + QStringLiteral(": ") +
                         TOfferAppearances::drawn(norva::test::findItem(m_Dialog.getDialogItem(),
                                                                        QStringLiteral("offerPicture_%1").arg(Index)))
                             .join(QStringLiteral("; "));
        }
        return Shown.join(QLatin1Char('\n')).toStdString();
    };
    const std::string Expected = "Both: outfit 702 colours 3 40 77 114 addons 1 0\n"
                                 "Mount: outfit 700 colours 0 0 0 0 addons 0 0\n"
                                 "Object: object 700\n"
                                 "Outfit: outfit 710 colours 3 40 77 114 addons 1 0\n"
                                 "Potion: image offer_50.png";
    EXPECT_EQ(shown(), Expected);

    const QList<QObject*> Offers = m_Dialog.getAvailableOffers();
    const auto Both = std::find_if(Offers.begin(), Offers.end(),
                                   [](const QObject* pOffer) { return pOffer->property("name") == "Both"; });
    ASSERT_NE(Both, Offers.end());
    auto* pBoth = (*Both)->property("visualisation").value<QObject*>();
    ASSERT_NE(pBoth, nullptr);
    pBoth->setProperty("genderToShow", norva::store::TQmlStoreVisualisation::MALE);
    TDialogTestWindow::settle();
    EXPECT_EQ(shown(), "Both: outfit 701 colours 3 40 77 114 addons 1 0\n" + Expected.substr(Expected.find("\nMount") + 1));
    m_Dialog.close();
}

// Leaving the store: trying an offer on asks for the outfit dialog of the right kind with the
// offer's appearance; other visualisations and try-on types ask for nothing.
TEST_F(StoreDialogControllerTest, TryingAnOfferOnAsksForTheOutfitsOfItsKind)
{
    ASSERT_TRUE(m_pStorage && m_pHandler);
    using Visualisation = norva::store::TStoreVisualisation;
    struct TCase
    {
        const char* name;
        int32_t visualisationType;
        int32_t genderToShow;
        int32_t tryOnType;
        int32_t kind; // -1: nothing is asked for
        int appearance;
    };
    const std::vector<TCase> Cases = {
        {"mount", Visualisation::TypeMount, Visualisation::GenderMale, TStoreOffer::TryOnPlayerOutfit, 1, 700},
        {"outfit for a hireling", Visualisation::TypeOutfit, Visualisation::GenderMale,
         TStoreOffer::TryOnHirelingOutfit, 3, 700},
        {"both genders, male", Visualisation::TypeBothGenderOutfits, Visualisation::GenderMale,
         TStoreOffer::TryOnPlayerOutfit, 1, 701},
        {"both genders, female", Visualisation::TypeBothGenderOutfits, Visualisation::GenderFemale,
         TStoreOffer::TryOnPlayerOutfit, 1, 702},
        {"an object", Visualisation::TypeObject, Visualisation::GenderMale, TStoreOffer::TryOnPlayerOutfit, -1, 0},
        {"no try-on", Visualisation::TypeOutfit, Visualisation::GenderMale, TStoreOffer::TryOnNone, -1, 0},
    };
    for (const auto& Case : Cases)
    {
        TStoreOffer Offer = storeOffer("Outfit", {40});
        Offer.visualisation.type = Case.visualisationType;
        Offer.visualisation.appearanceTypeId = 700;
        Offer.visualisation.maleAppearanceTypeId = 701;
        Offer.visualisation.femaleAppearanceTypeId = 702;
        Offer.visualisation.genderToShow = Case.genderToShow;
        Offer.tryOnType = Case.tryOnType;
        showCategory({Offer});
        std::vector<std::shared_ptr<norva::input::IGameAction>> Actions;
        auto Connection = QObject::connect(&m_Dialog, &TStoreDialogController::publishGameAction,
                                           [&](std::shared_ptr<norva::input::IGameAction> pAction)
                                           { Actions.push_back(std::move(pAction)); });
        m_Dialog.tryOutfitForCurrentOffer();
        QObject::disconnect(Connection);
        if (Case.kind < 0)
        {
            EXPECT_TRUE(Actions.empty()) << Case.name;
            continue;
        }
        ASSERT_EQ(Actions.size(), 1u) << Case.name;
        const auto* pRequest = dynamic_cast<const norva::input::TGameActionRequestOutfitsFromServer*>(Actions[0].get());
        ASSERT_NE(pRequest, nullptr) << Case.name;
        EXPECT_EQ(pRequest->getOutfitDialogKind(), Case.kind) << Case.name;
        EXPECT_EQ(pRequest->getObjectType(), Case.appearance) << Case.name;
    }
}

} // namespace

namespace
{

// The confirmation replaces its offer on each showing, confirms the newest offer, and shows a
// hireling's outfit for the chosen sex whatever the offer's own choice.
TEST(StorePurchaseConfirmationDialogTest, EachShowingReplacesTheOfferAndConfirmsTheNewestOne)
{
    norva::test::TEnglishTexts Texts;
    norva::qmlcomponents::registerQmlLibraryQmlTypes();
    norva::qmlcomponents::registerAppearanceRendererQmlTypes();
    norva::store::registerStoreDialogsQmlTypes();
    TDialogTestWindow Window;
    const TOfferAppearances Appearances(Window, {1100, 1101}, {});
    norva::store::TStorePurchaseConfirmationDialogController Dialog(nullptr, Window.engine(), Window.contentItem());
    QSignalSpy Confirmed(&Dialog, &norva::store::TStorePurchaseConfirmationDialogController::confirmPurchase);

    TStoreOffer Outfit = storeOffer("Hireling Outfit", {31});
    Outfit.visualisation.type = norva::store::TStoreVisualisation::TypeBothGenderOutfits;
    Outfit.visualisation.maleAppearanceTypeId = 1100;
    Outfit.visualisation.femaleAppearanceTypeId = 1101;
    Outfit.visualisation.genderToShow = norva::store::TStoreVisualisation::GenderMale;

    Dialog.showDialog(30, storeOffer("Potion", {30}), nullptr, false, true);
    TDialogTestWindow::settle();
    QObject* pFirst = Dialog.getOfferToPurchase();
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(pFirst->property("name").toString(), QStringLiteral("Potion"));
    QQuickItem* pCheckBox = norva::test::findItem(Dialog.getDialogItem(), "doNotAskAgain");
    ASSERT_NE(pCheckBox, nullptr);
    EXPECT_TRUE(pCheckBox->isVisible());

    Dialog.showHirelingPurchaseDialog(31, Outfit, norva::creatures::ECreatureSex::Female, nullptr, true, false);
    TDialogTestWindow::settle();
    QObject* pSecond = Dialog.getOfferToPurchase();
    ASSERT_NE(pSecond, nullptr);
    EXPECT_EQ(pSecond->property("name").toString(), QStringLiteral("Hireling Outfit"));
    EXPECT_EQ(norva::test::findItem(Dialog.getDialogItem(), "offerName")->property("text").toString(),
              QStringLiteral("Hireling Outfit"));
    auto* pVisualisation = pSecond->property("visualisation").value<QObject*>();
    ASSERT_NE(pVisualisation, nullptr);
    EXPECT_EQ(pVisualisation->property("appearanceTypeForGenderToShow").toInt(), 1101);
    QQuickItem* pPicture = norva::test::findItem(Dialog.getDialogItem(), "offerPicture");
    EXPECT_EQ(TOfferAppearances::drawn(pPicture).join("; ").toStdString(), "outfit 1101 colours 0 0 0 0 addons 0 0");
    pVisualisation->setProperty("genderToShow", norva::store::TQmlStoreVisualisation::MALE);
    TDialogTestWindow::settle();
    EXPECT_EQ(TOfferAppearances::drawn(pPicture).join("; ").toStdString(), "outfit 1100 colours 0 0 0 0 addons 0 0");
    EXPECT_FALSE(norva::test::findItem(Dialog.getDialogItem(), "doNotAskAgain")->isVisible());

    Dialog.purchaseRequested(true);
    EXPECT_EQ(Dialog.getDialogItem(), nullptr);
    ASSERT_EQ(Confirmed.size(), 1);
    EXPECT_EQ(Confirmed.at(0).at(0).value<TOfferID>(), 31u);
    EXPECT_TRUE(Confirmed.at(0).at(1).toBool());

    Dialog.showDialog(30, storeOffer("Potion", {30}), nullptr, false, true);
    Dialog.closeRequested();
    EXPECT_EQ(Confirmed.size(), 1) << "closing buys nothing";
    EXPECT_EQ(Window.qmlWarnings(), QStringList());
}

} // namespace
} // namespace storedialogcontrollertest
