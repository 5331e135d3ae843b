// The game client's store dialog with a live session on the local world's server: a category's
// offers open the dialog, a purchase reaches the server and the offers reload with the bought one
// selected, a coin transfer of no coins stays unsent while one of some coins goes out, and the
// history, asked for in pages of 26 entries, shows both.
#include "client/gameclient/localworldsessiontest.h"

#include "dialogtestwindow.h"

#include "contracts/dialogs/messagedialogcontroller.h"
#include "gamewindow/gamewindowtestsupport.h"
#include "gamewindow/outfits/selectoutfitdialogcontroller.h"
#include "qmlcomponents/qmllibraryqmltypes.h"
#include "store/handlers/storeprotocolmessagehandler.h"
#include "store/images/dynamicallyloadedimagemanager.h"
#include "store/storestorage.h"
#include "store/ui/dialogs/storedialogcontroller.h"
#include "store/ui/dialogs/storepurchaseconfirmationdialogcontroller.h"
#include "store/ui/dialogs/storepurchasesuccessdialogcontroller.h"
#include "store/ui/dialogs/transfercreditsdialogcontroller.h"
#include "support/englishtexts.h"
#include "support/gameserver/localworld/localworldinspection.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldstore.h"

#include <QAbstractItemModel>
#include <QMap>
#include <QQuickItem>
#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace
{

using norva::store::TStoreDialogController;
using norva::store::TStoreOpenParameters;
using norva::test::TLocalWorldStore;

class StoreDialogInTheLocalWorld : public norva::test::TLocalWorldSessionTest
{
protected:
    void SetUp() override
    {
        // As the program does before its first QML file loads: the message boxes and the images.
        norva::test::registerGameWindowQmlTypes();
        norva::qmlcomponents::registerQmlLibraryQmlTypes();
        TLocalWorldSessionTest::SetUp();
        if (HasFatalFailure())
        {
            return;
        }
        QObject::connect(localWorld.server.get(), &norva::test::TLocalWorldServer::logLine,
                         [this](const QString& Line) { m_WorldLines << Line; });
    }

    bool worldSaid(const QString& Line)
    {
        return waitFor([&] { return m_WorldLines.contains(Line); });
    }

    // Installed before the client builds its QML, as the program's own texts are.
    norva::test::TEnglishTexts m_Texts;
    QStringList m_WorldLines;
};

TEST_F(StoreDialogInTheLocalWorld, PurchasesTransfersAndTheHistoryGoThroughTheWorldsStore)
{
    const auto pDialog = client->findService<TStoreDialogController>();
    const auto pHandler = session->findPart<norva::store::TStoreProtocolMessageHandler>();
    const auto pStorage = session->findPart<norva::store::TStoreStorage>();
    ASSERT_TRUE(pDialog && pHandler && pStorage);
    ASSERT_TRUE(waitFor([&] { return pStorage->getBalance().Valid; }));
    // The client's picture manager follows the image server the world named at login.
    const auto pImages = client->findService<norva::store::TDynamicallyLoadedImageManager>();
    ASSERT_NE(pImages, nullptr);
    EXPECT_EQ(pDialog->getDynamicallyLoadedImageManager(), pImages.get());
    EXPECT_EQ(pImages->getBaseUrl(), QUrl(localWorld.world.storeImagesUrl));

    // The server's answer to a category request opens the dialog with the category's offers.
    pHandler->requestStoreOffers(TStoreOpenParameters(TStoreOpenParameters::SourceStore, "Potions", QString()));
    ASSERT_TRUE(
        waitFor([&] { return pDialog->getDialogItem() != nullptr && pDialog->getAvailableOffers().size() == 3; }));
    EXPECT_EQ(pDialog->getSelectedCategoryName(), QStringLiteral("Potions"));
    // The dialog shows the player's coins, and their new count after a purchase.
    ASSERT_TRUE(m_Texts.isInstalled());
    const auto coinBalanceText = [&]
    {
        const auto* pBalance = pDialog->getDialogItem()->findChild<QQuickItem*>(QStringLiteral("coinBalance"));
        return pBalance != nullptr ? pBalance->property("text").toString() : QString();
    };
    EXPECT_EQ(coinBalanceText(), QStringLiteral("Coins: 1,250"));
    // While the server updates the balance the amount is marked as provisional, and unmarked when
    // the update ends with the same amount.
    pStorage->setBalanceUpdating(true);
    EXPECT_EQ(coinBalanceText(), QStringLiteral("Coins: 1,250 (being updated)"));
    pStorage->setBalanceUpdating(false);
    EXPECT_EQ(coinBalanceText(), QStringLiteral("Coins: 1,250"));
    // Each offer's row shows the price the world asks; the mana potions on sale also their price
    // before the sale, struck through.
    const auto offerPrices = [&]
    {
        QMap<QString, QString> Prices;
        for (int Index = 0; Index < pDialog->getAvailableOffers().size(); ++Index)
        {
            const QQuickItem* pPrice =
                norva::test::findItem(pDialog->getDialogItem(), QStringLiteral("offerPrice_%1").arg(Index));
            Prices.insert(pDialog->getAvailableOffers().at(Index)->property("name").toString(),
                          pPrice != nullptr && pPrice->isVisible() ? pPrice->property("text").toString() : QString());
        }
        return Prices;
    };
    const QMap<QString, QString> WorldPrices = {{QStringLiteral("Health Potion 10"), QStringLiteral("60 Coins")},
                                                {QStringLiteral("Health Potion 2"), QStringLiteral("15 Coins")},
                                                {QStringLiteral("Mana Potion 5"), QStringLiteral("<s>40 Coins</s> 30 Coins")}};
    EXPECT_EQ(offerPrices(), WorldPrices);
    // The picture items of QML name each offer's picture and ask the manager for it by name.
    const auto* pVisualisation = pDialog->getAvailableOffers().at(0)->property("visualisation").value<QObject*>();
    ASSERT_NE(pVisualisation, nullptr);
    EXPECT_EQ(pVisualisation->property("imageIdentifier").toString(), QStringLiteral("offer_mana_potion.png"));
    EXPECT_GE(pImages->metaObject()->indexOfMethod("requestImage(norva::store::TImageRequest)"), 0);

    // Buying the two health potions, confirmed, reaches the server; the offers reload and the bought
    // one is selected again. The server's success and balance go out before it has the second request
    // for the category, so the reload is waited for by the offers the storage receives.
    QSignalSpy Reloads(pStorage.get(), &norva::store::TStoreStorage::offersChanged);
    QSignalSpy Updating(pStorage.get(), &norva::store::TStoreStorage::balanceUpdatingChanged);
    client->getClientOptions()->setBoolOption(norva::config::EClientOption::storeAskBeforeBuyingProducts, true);
    pDialog->buyOffer(2002);
    ASSERT_NE(pDialog->getPurchaseConfirmationDialog()->getDialogItem(), nullptr);
    pDialog->getPurchaseConfirmationDialog()->purchaseRequested(true);
    ASSERT_TRUE(worldSaid("store: received purchase 2002 kind 0 texts [] option -"))
        << m_WorldLines.join('\n').toStdString();
    ASSERT_TRUE(waitFor([&] { return pDialog->getPurchaseSuccessDialog()->getDialogItem() != nullptr; }));
    EXPECT_EQ(pDialog->getPurchaseSuccessDialog()->getMessage(), QStringLiteral("You have bought Health Potion 2."));
    ASSERT_TRUE(waitFor([&] { return Reloads.count() == 1; })) << "the category is asked for again after the purchase";
    EXPECT_TRUE(waitFor([&] { return m_WorldLines.filter("store: sent offers 'Potions'").size() == 2; }))
        << m_WorldLines.join('\n').toStdString();
    ASSERT_TRUE(waitFor([&] { return pStorage->getBalance().Confirmed == TLocalWorldStore::ConfirmedCoins - 15; }));
    // The world books the purchase between the balance's updating and final notes; the new amount
    // stands unmarked once the update is over.
    ASSERT_TRUE(waitFor([&] { return Updating.count() == 2; })) << m_WorldLines.join('\n').toStdString();
    ASSERT_TRUE(waitFor([&] { return coinBalanceText() == QStringLiteral("Coins: 1,235"); }))
        << coinBalanceText().toStdString();
    const auto* pBought = pDialog->getAvailableOffers().value(pDialog->getSelectedOfferIndex());
    ASSERT_NE(pBought, nullptr);
    EXPECT_EQ(pBought->property("name").toString(), QStringLiteral("Health Potion 2"));

    // No coins are never sent; some coins are.
    pDialog->requestTransferCredits();
    auto* pTransfer = pDialog->getTransferCreditsDialog();
    ASSERT_NE(pTransfer->getDialogItem(), nullptr);
    pTransfer->requestTransfer(QStringLiteral("Mira Stone"), 0);
    pDialog->requestTransferCredits();
    pTransfer->requestTransfer(QStringLiteral("Mira Stone"), 100);
    ASSERT_TRUE(worldSaid("store: received transfer 100 to Mira Stone")) << m_WorldLines.join('\n').toStdString();
    EXPECT_TRUE(m_WorldLines.filter("store: received transfer 0").isEmpty());
    ASSERT_TRUE(waitFor([&] { return pDialog->getInformationDialog()->getDialogItem() != nullptr; }));

    // The history asks for pages of 26 entries and shows the purchase and the transfer, newest first.
    pDialog->openTransactionHistory();
    ASSERT_TRUE(worldSaid("store: received history open, 26 per page")) << m_WorldLines.join('\n').toStdString();
    ASSERT_TRUE(waitFor([&] { return !pDialog->isTransactionHistoryLoading() && pDialog->getTransactionPage(); }));
    const auto Entries = pDialog->getTransactionPage()->property("transactionEntries").value<QList<QObject*>>();
    ASSERT_EQ(Entries.size(), 2);
    EXPECT_EQ(Entries.at(0)->property("description").toString(), QStringLiteral("Gift to Mira Stone"));
    EXPECT_EQ(Entries.at(1)->property("description").toString(), QStringLiteral("Health Potion 2"));
    EXPECT_FALSE(pDialog->getTransactionPage()->property("canLoadNextPage").toBool());

    pDialog->requestClose();
}

} // namespace

namespace
{

// Each outfit offer's Try On button brings the world's outfit dialog for whom the offer dresses:
// the Townsfolk Outfit tries its shown (female) form on the character itself, the hireling's
// clothes their shown (male) form on a hireling, whose dialog alone names the male and female
// forms.
TEST_F(StoreDialogInTheLocalWorld, EachOutfitOffersTryOnOpensTheOutfitDialogOfWhomItDresses)
{
    using TOutfitDialog = norva::gamewindow::TSelectOutfitDialogController;
    using Inspection = norva::test::TLocalWorldInspection;
    const auto pDialog = client->findService<TStoreDialogController>();
    const auto pOutfits = client->findService<TOutfitDialog>();
    const auto pHandler = session->findPart<norva::store::TStoreProtocolMessageHandler>();
    ASSERT_TRUE(pDialog && pOutfits && pHandler);
    pHandler->requestStoreOffers(TStoreOpenParameters(TStoreOpenParameters::SourceStore, "Outfits", QString()));
    ASSERT_TRUE(
        waitFor([&] { return pDialog->getDialogItem() != nullptr && !pDialog->getAvailableOffers().isEmpty(); }));

    struct TCase
    {
        QString offer;
        TOutfitDialog::EDialogMode mode;
        uint16_t look;
        bool namesForms;
    };
    const uint16_t Male = Inspection::offeredOutfitForms().front().first;
    const uint16_t Female = Inspection::offeredOutfitForms().front().second;
    for (const TCase& Case : {TCase{"Townsfolk Outfit", TOutfitDialog::TryOutfit, Female, false},
                              TCase{"Hireling Townsfolk Outfit", TOutfitDialog::HirelingTryOutfit, Male, true}})
    {
        SCOPED_TRACE(Case.offer.toStdString());
        int Index = -1;
        for (int Row = 0; Row < pDialog->getAvailableOffers().size(); ++Row)
        {
            if (pDialog->getAvailableOffers().at(Row)->property("name").toString() == Case.offer)
            {
                Index = Row;
            }
        }
        ASSERT_GE(Index, 0);
        pDialog->setSelectedOfferIndex(Index);
        auto* pTryOn = norva::test::findItem(pDialog->getDialogItem(), QStringLiteral("tryOnButton"));
        ASSERT_NE(pTryOn, nullptr);
        ASSERT_TRUE(waitFor([&] { return pTryOn->isVisible(); }));
        ASSERT_TRUE(QMetaObject::invokeMethod(pTryOn, "clicked"));
        ASSERT_TRUE(waitFor([&] { return pOutfits->getDialogItem() != nullptr; }))
            << m_WorldLines.join('\n').toStdString();
        EXPECT_EQ(pOutfits->getDialogMode(), Case.mode);
        // Each read makes a preset for the QML engine to own; read here, it is the test's own.
        const std::unique_ptr<QObject> pTried(pOutfits->property("selectedOutfitPreset").value<QObject*>());
        ASSERT_NE(pTried, nullptr);
        EXPECT_EQ(pTried->property("outfitID").toInt(), Case.look);
        // The outfit rows say which form each is only where the dialog was told the forms.
        const auto* pRows = pOutfits->property("outfitsModel").value<QAbstractItemModel*>();
        ASSERT_NE(pRows, nullptr);
        const int GenderRole = pRows->roleNames().key("outfitGender", -1);
        ASSERT_GE(GenderRole, 0);
        QList<int> Genders;
        for (int Row = 0; Row < pRows->rowCount(); ++Row)
        {
            Genders << pRows->index(Row, 0).data(GenderRole).toInt();
        }
        EXPECT_EQ(Genders.contains(TOutfitDialog::OutfitGenderUnknown), !Case.namesForms);
        pOutfits->close();
        ASSERT_EQ(pOutfits->getDialogItem(), nullptr);
    }
}

} // namespace
