// The store of the real game client in its shown window, signed in to the local world over
// loopback, with the store's pictures and a banner wider than the dialog from a loopback image
// server, under the program's resource guard: the player clicks through the store's categories,
// an offer and the transaction history, and the dialog keeps its size and place (so the category
// list and the buttons stay under the pointer) and its QML reports no warning.
#include "gamewindow/localworlddialogs.h"

#include "config/clientoptions.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "store/ui/dialogs/storepurchasesuccessdialogcontroller.h"

#include "input/actions/gameactionopenstore.h"
#include "qmlcomponents/appearanceinstanceinfoqmltypes.h"
#include "qmlcomponents/appearanceinstancerenderer.h"
#include "qmlcomponents/qmlresourceguard.h"
#include "store/storeopenparameters.h"
#include "store/ui/dialogs/storedialogcontroller.h"
#include "support/assetgen/assetgenerator.h"
#include "support/clientprocess.h"
#include "support/gameserver/localworld/localworldstore.h"
#include "support/httpserver/httptestserver.h"

#include <QBuffer>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace storedialogwindowtest
{
namespace
{

using norva::store::TStoreDialogController;
using norva::test::findItem;

class StoreDialogInItsWindow : public norva::test::TDialogsInTheLocalWorld
{
protected:
    void SetUp() override
    {
        // Every picture in the sizes the store asks for; the home page's banner wider than the
        // dialog, as a server's banner may be.
        for (const int Size : {13, 32, 64})
        {
            const auto Images = norva::test::TLocalWorldStore::images(Size);
            for (auto It = Images.begin(); It != Images.end(); ++It)
            {
                m_ImageServer.setRoute(QStringLiteral("/store/%1/%2").arg(Size).arg(It.key()), picture(It.value()));
            }
        }
        QImage Banner(1200, 64, QImage::Format_RGB32);
        Banner.fill(Qt::darkBlue);
        QByteArray Png;
        QBuffer Buffer(&Png);
        Buffer.open(QIODevice::WriteOnly);
        Banner.save(&Buffer, "PNG");
        m_ImageServer.setRoute(QStringLiteral("/store/banner_potions.png"), picture(Png));
        localWorld.world.storeImagesUrl = m_ImageServer.url(QStringLiteral("/store/")).toString();
        // The engine loads only what the program's guard lets it, as in the program.
        norva::qmlcomponents::TQmlResourceGuard::install(parts.engine, parts.installation.baseDirectory());
        TDialogsInTheLocalWorld::SetUp();
    }

    // Opens the store at its home page and clicks the named category: the dialog's item once the
    // category shows at least MinimumOffers offers, else null with the reason as a test failure.
    QQuickItem* openCategory(TStoreDialogController& Store, const QString& Category, int MinimumOffers)
    {
        publish(std::make_shared<norva::input::TGameActionOpenStore>(norva::store::TStoreOpenParameters()));
        if (!norva::test::waitWithEvents([&] { return Store.getDialogItem() != nullptr; }, 20000))
        {
            ADD_FAILURE() << "the store does not open";
            return nullptr;
        }
        QQuickItem* pDialog = Store.getDialogItem();
        norva::test::TDialogTestWindow::settle();
        QQuickItem* pCategory = norva::test::findItem(pDialog, QStringLiteral("category_") + Category);
        if (pCategory == nullptr)
        {
            ADD_FAILURE() << "no category " << Category.toStdString();
            return nullptr;
        }
        const QRectF Target = pCategory->mapRectToScene(QRectF(0, 0, pCategory->width(), pCategory->height()));
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, Target.center().toPoint());
        if (!norva::test::waitWithEvents(
                [&]
                {
                    return Store.getSelectedCategoryName() == Category &&
                           Store.getAvailableOffers().size() >= MinimumOffers;
                },
                20000))
        {
            ADD_FAILURE() << "the category " << Category.toStdString() << " does not show its offers";
            return nullptr;
        }
        norva::test::TDialogTestWindow::settle();
        return pDialog;
    }

    static norva::test::THttpResponse picture(const QByteArray& Png)
    {
        norva::test::THttpResponse Picture;
        Picture.body = Png;
        Picture.contentType = "image/png";
        return Picture;
    }

    norva::test::THttpTestServer m_ImageServer;
};

QRectF sceneRect(const QQuickItem* pItem)
{
    return pItem->mapRectToScene(QRectF(0, 0, pItem->width(), pItem->height()));
}

TEST_F(StoreDialogInItsWindow, ClickingThroughCategoriesOffersAndHistoryKeepsTheDialogsSizeAndPlaceWithoutQmlWarnings)
{
    ASSERT_TRUE(resizeTo({1280, 800}));
    const auto pStore = client->findService<TStoreDialogController>();
    ASSERT_NE(pStore, nullptr);
    publish(std::make_shared<norva::input::TGameActionOpenStore>(norva::store::TStoreOpenParameters()));
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] { return pStore->getDialogItem() != nullptr && !pStore->getAvailableOffers().isEmpty(); }, 20000));
    QQuickItem* pDialog = pStore->getDialogItem();
    // The home page shows its banner.
    QQuickItem* pBanner = findItem(pDialog, QStringLiteral("featuredOffer"));
    ASSERT_NE(pBanner, nullptr);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return pBanner->property("status").toInt() == 1; }, 20000));
    norva::test::TDialogTestWindow::settle();
    const QRectF Opened = sceneRect(pDialog);
    ASSERT_FALSE(Opened.isEmpty());
    QQuickItem* pCategories = findItem(pDialog, QStringLiteral("categoryList"));
    QQuickItem* pHistoryButton = findItem(pDialog, QStringLiteral("historyButton"));
    QQuickItem* pCloseButton = findItem(pDialog, QStringLiteral("closeButton"));
    ASSERT_TRUE(pCategories && pHistoryButton && pCloseButton);
    const QRectF Categories = sceneRect(pCategories);
    const QRectF HistoryButton = sceneRect(pHistoryButton);
    const QRectF CloseButton = sceneRect(pCloseButton);

    // What the player clicks, and what the store shows once the click has taken.
    struct TClick
    {
        const char* objectName;
        std::function<bool()> shown;
    };
    const auto category = [&](const char* Name)
    {
        return TClick{Name, [&pStore, Name]
                      { return pStore->getSelectedCategoryName() == QString::fromLatin1(Name).mid(9); }};
    };
    const TClick Clicks[] = {
        category("category_Premium Time"),
        category("category_Potions"),
        {"offerList", [&] { return pStore->getSelectedOfferIndex() == 0; }},
        {"historyButton",
         [&] { return pStore->getSelectedCategoryName().isEmpty() && pStore->getTransactionPage() != nullptr; }},
        category("category_Outfits"),
        category("category_Consumables"),
        {"historyButton",
         [&] { return pStore->getSelectedCategoryName().isEmpty() && pStore->getTransactionPage() != nullptr; }},
        category("category_Potions"),
    };
    for (const TClick& Click : Clicks)
    {
        SCOPED_TRACE(Click.objectName);
        QQuickItem* pTarget = findItem(pDialog, QString::fromLatin1(Click.objectName));
        ASSERT_NE(pTarget, nullptr);
        // The offer list's first row, or the middle of a category's name or a button.
        const QRectF Target = sceneRect(pTarget);
        const QPointF At = QString::fromLatin1(Click.objectName) == QLatin1String("offerList")
                               ? QPointF(Target.center().x(), Target.top() + 10)
                               : Target.center();
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, At.toPoint());
        ASSERT_TRUE(norva::test::waitWithEvents(Click.shown, 20000));
        norva::test::TDialogTestWindow::settle();
        EXPECT_EQ(sceneRect(pDialog), Opened);
        EXPECT_EQ(sceneRect(pCategories), Categories);
        EXPECT_EQ(sceneRect(pHistoryButton), HistoryButton);
        EXPECT_EQ(sceneRect(pCloseButton), CloseButton);
    }

    // An offer's buy buttons name the coins they cost.
    QQuickItem* pOffers = findItem(pDialog, QStringLiteral("offerList"));
    ASSERT_NE(pOffers, nullptr);
    const QRectF Offers = sceneRect(pOffers);
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier,
                      QPointF(Offers.center().x(), Offers.top() + 10).toPoint());
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return pStore->getSelectedOfferIndex() == 0; }, 20000));
    norva::test::TDialogTestWindow::settle();
    QStringList BuyTexts;
    std::function<void(QQuickItem*)> collect = [&](QQuickItem* pItem)
    {
        if (pItem->objectName().startsWith(QLatin1String("buyButton_")))
            BuyTexts.append(pItem->property("text").toString());
        for (QQuickItem* pChild : pItem->childItems())
            collect(pChild);
    };
    collect(pDialog);
    ASSERT_FALSE(BuyTexts.isEmpty());
    for (const QString& Text : BuyTexts)
    {
        EXPECT_TRUE(Text.startsWith(QStringLiteral("Buy ")) && Text.endsWith(QStringLiteral(" coins")))
            << Text.toStdString();
    }
    EXPECT_TRUE(qmlWarnings.texts().isEmpty()) << qmlWarnings.texts().join('\n').toStdString();
}

// A category the world holds no offers in says so in its offer list, and the words go once a
// category with offers is chosen.
TEST_F(StoreDialogInItsWindow, ACategoryWithoutOffersSaysSoInItsList)
{
    ASSERT_TRUE(resizeTo({800, 600}));
    const auto pStore = client->findService<TStoreDialogController>();
    ASSERT_NE(pStore, nullptr);
    QQuickItem* pDialog = openCategory(*pStore, QStringLiteral("Consumables"), 0);
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(pStore->getAvailableOffers().isEmpty());
    QQuickItem* pOffers = findItem(pDialog, QStringLiteral("offerList"));
    QQuickItem* pEmpty = findItem(pDialog, QStringLiteral("offersEmptyText"));
    ASSERT_TRUE(pOffers && pEmpty);
    EXPECT_TRUE(pEmpty->isVisible());
    EXPECT_EQ(pEmpty->property("text").toString(), qtTrId("store_offers_empty"));
    EXPECT_TRUE(sceneRect(pOffers).contains(sceneRect(pEmpty)));

    ASSERT_NE(openCategory(*pStore, QStringLiteral("Potions"), 3), nullptr);
    EXPECT_FALSE(pEmpty->isVisible());
    EXPECT_TRUE(qmlWarnings.texts().isEmpty()) << qmlWarnings.texts().join('\n').toStdString();
}

// A bundle lists its parts under the chosen offer's description, each drawn as the object it is
// with its name; an offer of a single item lists none.
TEST_F(StoreDialogInItsWindow, ABundleShowsThePictureAndNameOfEachOfItsParts)
{
    ASSERT_TRUE(resizeTo({800, 600}));
    const auto pStore = client->findService<TStoreDialogController>();
    ASSERT_NE(pStore, nullptr);
    QQuickItem* pDialog = openCategory(*pStore, QStringLiteral("Extras"), 2);
    ASSERT_NE(pDialog, nullptr);

    // The products the parts are shown with: their names and the object each picture draws.
    const auto shownProducts = [&]
    {
        QStringList Shown;
        QQuickItem* pProducts = findItem(pDialog, QStringLiteral("offerProducts"));
        if (pProducts == nullptr || !pProducts->isVisible())
            return Shown;
        for (int Index = 0;; ++Index)
        {
            QQuickItem* pProduct = findItem(pProducts, QStringLiteral("offerProduct_%1").arg(Index));
            if (pProduct == nullptr)
                return Shown;
            const auto* pRenderer = qobject_cast<norva::qmlcomponents::TAppearanceInstanceRenderer*>(
                findItem(pProduct, QStringLiteral("offerAppearance")));
            const auto* pObject =
                pRenderer != nullptr && pRenderer->isVisible() && pRenderer->getAppearanceInstanceInfos().size() == 1
                    ? qobject_cast<const norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType*>(
                          pRenderer->getAppearanceInstanceInfos().front())
                    : nullptr;
            QQuickItem* pName = findItem(pProduct, QStringLiteral("productName"));
            Shown << QStringLiteral("%1 %2")
                         .arg(pName != nullptr && pName->isVisible() ? pName->property("text").toString() : "<no name>")
                         .arg(pObject != nullptr ? pObject->getTypeID() : -1);
            // The part is drawn inside the dialog, not cut off at its edge.
            EXPECT_TRUE(sceneRect(pDialog).contains(sceneRect(pProduct))) << Shown.last().toStdString();
        }
    };
    const auto choose = [&](const QString& OfferName)
    {
        const QList<QObject*> Offers = pStore->getAvailableOffers();
        int Index = 0;
        while (Index < Offers.size() && Offers[Index]->property("name").toString() != OfferName)
            ++Index;
        ASSERT_LT(Index, Offers.size()) << OfferName.toStdString();
        QQuickItem* pRow = findItem(pDialog, QStringLiteral("offerPicture_%1").arg(Index));
        ASSERT_NE(pRow, nullptr);
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, sceneRect(pRow).center().toPoint());
        ASSERT_TRUE(norva::test::waitWithEvents([&] { return pStore->getSelectedOfferIndex() == Index; }, 20000));
        norva::test::TDialogTestWindow::settle();
    };

    choose(QStringLiteral("Adventurer's Kit"));
    EXPECT_EQ(shownProducts(), (QStringList{QStringLiteral("Sword %1").arg(norva::test::assetgen::ids::Sword),
                                            QStringLiteral("Backpack %1").arg(norva::test::assetgen::ids::Backpack),
                                            QStringLiteral("Torch %1").arg(norva::test::assetgen::ids::Torch)}));
    choose(QStringLiteral("Permanent Prey Slot"));
    EXPECT_EQ(shownProducts(), QStringList());
    EXPECT_TRUE(qmlWarnings.texts().isEmpty()) << qmlWarnings.texts().join('\n').toStdString();
}

// The blessings the character holds are greyed in the list, and the chosen one's buy button is
// disabled with the world's reason beneath it; one bought from the store turns so once the offers
// come again.
TEST_F(StoreDialogInItsWindow, ABlessingTheCharacterHoldsIsGreyedAndItsBuyButtonSaysWhy)
{
    ASSERT_TRUE(resizeTo({800, 600}));
    client->getClientOptions()->setBoolOption(norva::config::EClientOption::storeAskBeforeBuyingProducts, false);
    const auto pStore = client->findService<TStoreDialogController>();
    ASSERT_NE(pStore, nullptr);
    QQuickItem* pDialog = openCategory(*pStore, QStringLiteral("Blessings"), 8);
    ASSERT_NE(pDialog, nullptr);
    ASSERT_EQ(pStore->getAvailableOffers().size(), 8);

    // What the store shows of the named offer: the style of its name in the list while another
    // offer is chosen, and once the player clicked its row, whether its buy button takes a click
    // and the note beneath it.
    struct TShown
    {
        bool buyable;
        QString note;
        QString nameStyle;
        bool operator==(const TShown& Other) const
        {
            return buyable == Other.buyable && note == Other.note && nameStyle == Other.nameStyle;
        }
    };
    const auto show = [&](const QString& OfferName, TShown& Shown, QQuickItem*& pBuy)
    {
        const QList<QObject*> Offers = pStore->getAvailableOffers();
        int Index = 0;
        while (Index < Offers.size() && Offers[Index]->property("name").toString() != OfferName)
            ++Index;
        ASSERT_LT(Index, Offers.size()) << OfferName.toStdString();
        const auto Quantities = Offers[Index]->property("quantities").value<QList<QObject*>>();
        ASSERT_EQ(Quantities.size(), 1);
        const int OfferId = Quantities[0]->property("offerID").toInt();
        QQuickItem* pRow = findItem(pDialog, QStringLiteral("offerPicture_%1").arg(Index));
        QQuickItem* pName = findItem(pDialog, QStringLiteral("offerName_%1").arg(Index));
        ASSERT_TRUE(pRow && pName);
        ASSERT_NE(pStore->getSelectedOfferIndex(), Index);
        const QString NameStyle = pName->property("styleType").toString();
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, sceneRect(pRow).center().toPoint());
        ASSERT_TRUE(norva::test::waitWithEvents([&] { return pStore->getSelectedOfferIndex() == Index; }, 20000));
        norva::test::TDialogTestWindow::settle();
        pBuy = findItem(pDialog, QStringLiteral("buyButton_%1").arg(OfferId));
        QQuickItem* pNote = findItem(pDialog, QStringLiteral("quantityNote_%1").arg(OfferId));
        ASSERT_TRUE(pBuy && pNote);
        ASSERT_TRUE(pBuy->isVisible());
        Shown = {pBuy->isEnabled(), pNote->isVisible() ? pNote->property("text").toString() : QString(), NameStyle};
    };
    const TShown Held{false, QStringLiteral("You already have this blessing."), QStringLiteral("Disabled")};
    const TShown ForSale{true, QString(), QStringLiteral("Dialog")};
    // The first offer (by name) is chosen when the category opens: it comes second.
    const std::pair<const char*, TShown> Blessings[] = {{"Turn of Fortune", Held},
                                                        {"Calm of the Hermit", Held},
                                                        {"Spark of Renewal", ForSale},
                                                        {"Vein of the Peak", ForSale}};
    QQuickItem* pBuy = nullptr;
    for (const auto& [Name, Expected] : Blessings)
    {
        SCOPED_TRACE(Name);
        TShown Shown;
        show(QString::fromLatin1(Name), Shown, pBuy);
        EXPECT_TRUE(Shown == Expected) << Shown.buyable << " '" << Shown.note.toStdString() << "' "
                                       << Shown.nameStyle.toStdString();
    }

    // The player buys the spark of renewal; the store's offers that come after it say it is held.
    TShown Shown;
    show(QStringLiteral("Spark of Renewal"), Shown, pBuy);
    ASSERT_TRUE(Shown == ForSale);
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, sceneRect(pBuy).center().toPoint());
    const auto sparkCanBeBought = [&]
    {
        for (QObject* pOffer : pStore->getAvailableOffers())
        {
            if (pOffer->property("name").toString() == QLatin1String("Spark of Renewal"))
                return pOffer->property("canBeBought").toBool();
        }
        return true;
    };
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return !sparkCanBeBought(); }, 20000));
    norva::test::TDialogTestWindow::settle();
    // The purchase's notice goes; the store stays on the blessings.
    if (pStore->getPurchaseSuccessDialog()->getDialogItem() != nullptr)
        pStore->getPurchaseSuccessDialog()->requestClose();
    if (pStore->getInformationDialog()->getDialogItem() != nullptr)
        pStore->getInformationDialog()->close();
    norva::test::TDialogTestWindow::settle();
    show(QStringLiteral("Vein of the Peak"), Shown, pBuy);
    show(QStringLiteral("Spark of Renewal"), Shown, pBuy);
    EXPECT_TRUE(Shown == Held) << Shown.buyable << " '" << Shown.note.toStdString() << "' "
                               << Shown.nameStyle.toStdString();
    EXPECT_TRUE(qmlWarnings.texts().isEmpty()) << qmlWarnings.texts().join('\n').toStdString();
}

} // namespace
} // namespace storedialogwindowtest
