// The store of the real game client in its shown window, signed in to the local world over
// loopback, with the store's pictures and a banner wider than the dialog from a loopback image
// server, under the program's resource guard: the player clicks through the store's categories,
// an offer and the transaction history, and the dialog keeps its size and place (so the category
// list and the buttons stay under the pointer) and its QML reports no warning.
#include "gamewindow/localworlddialogs.h"

#include "input/actions/gameactionopenstore.h"
#include "qmlcomponents/qmlresourceguard.h"
#include "store/storeopenparameters.h"
#include "store/ui/dialogs/storedialogcontroller.h"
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

} // namespace
} // namespace storedialogwindowtest
