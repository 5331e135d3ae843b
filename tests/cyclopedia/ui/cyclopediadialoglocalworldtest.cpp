// The cyclopedia of the real game client signed in to the local world over loopback: the player
// clicks through its tabs, and the dialog keeps its size and place (so the tab buttons stay under
// the pointer) and its QML reports no warning; the character page's combat statistics show their
// sections' headings and the running concoction by its name; the item page finds the world's
// war axe under its market category and by its name, and picking it shows the war axe as the
// world describes it, with the trader who sells it.
#include "gamewindow/localworlddialogs.h"

#include "contracts/listmodels/appearancetypelistmodel.h"
#include "cyclopedia/itempricestorage.h"
#include "cyclopedia/itemtrackingstorage.h"
#include "cyclopedia/ui/characterinfo/characterinfodialogcontroller.h"
#include "cyclopedia/ui/cyclopediadialogcontroller.h"
#include "cyclopedia/ui/items/iteminfodialogcontroller.h"
#include "input/actions/gameactionopencyclopedia.h"
#include "support/clientprocess.h"

#include <QColor>
#include <QJSValue>
#include <QTest>

#include <gtest/gtest.h>

namespace cyclopediadialoglocalworldtest
{
namespace
{

using norva::cyclopedia::TCharacterInfoDialogController;
using norva::cyclopedia::TCyclopediaDialogController;
using norva::test::findItem;
using norva::test::sceneRect;

using CyclopediaDialogInTheLocalWorld = norva::test::TDialogsInTheLocalWorld;

TEST_F(CyclopediaDialogInTheLocalWorld, ClickingThroughTheTabsKeepsTheDialogsSizeAndPlaceWithoutQmlWarnings)
{
    ASSERT_TRUE(resizeTo({1280, 800}));
    const auto pCyclopedia = client->findService<TCyclopediaDialogController>();
    ASSERT_NE(pCyclopedia, nullptr);
    publish(std::make_shared<norva::input::TGameActionOpenCyclopedia>(TCyclopediaDialogController::PageItemInfo, 0,
                                                                      std::nullopt));
    QQuickItem* pDialog = pCyclopedia->getDialogItem();
    ASSERT_NE(pDialog, nullptr);
    norva::test::TDialogTestWindow::settle();
    const QRectF Opened = sceneRect(pDialog);
    ASSERT_FALSE(Opened.isEmpty());

    // Each tab and back to the first, as the player clicks them.
    const std::pair<TCyclopediaDialogController::DialogTab, const char*> Tabs[] = {
        {TCyclopediaDialogController::Monsters, "Monsters"},
        {TCyclopediaDialogController::BonusEffects, "BonusEffects"},
        {TCyclopediaDialogController::Map, "Map"},
        {TCyclopediaDialogController::Houses, "Houses"},
        {TCyclopediaDialogController::CharacterInfo, "CharacterInfo"},
        {TCyclopediaDialogController::ItemInfo, "ItemInfo"}};
    for (const auto& TabAndName : Tabs)
    {
        const TCyclopediaDialogController::DialogTab Tab = TabAndName.first;
        const char* const Name = TabAndName.second;
        SCOPED_TRACE(Name);
        QQuickItem* pButton = findItem(pDialog, QStringLiteral("cyclopediaTabButton") + QLatin1String(Name));
        ASSERT_NE(pButton, nullptr);
        const QRectF Button = sceneRect(pButton);
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, Button.center().toPoint());
        ASSERT_TRUE(norva::test::waitWithEvents([&] { return pCyclopedia->getDialogTab() == Tab; }, 10000));
        norva::test::TDialogTestWindow::settle();
        EXPECT_EQ(sceneRect(pDialog), Opened);
        EXPECT_EQ(sceneRect(pButton), Button);
        EXPECT_TRUE(pButton->property("checked").toBool());
    }
    EXPECT_TRUE(qmlWarnings.texts().isEmpty()) << qmlWarnings.texts().join('\n').toStdString();
}

TEST_F(CyclopediaDialogInTheLocalWorld, TheCombatPageShowsSectionHeadingsAndTheConcoctionByName)
{
    ASSERT_TRUE(resizeTo({1280, 800}));
    const auto pCyclopedia = client->findService<TCyclopediaDialogController>();
    ASSERT_NE(pCyclopedia, nullptr);
    publish(std::make_shared<norva::input::TGameActionOpenCyclopedia>(TCyclopediaDialogController::PageCharacterInfo, 0,
                                                                      std::nullopt));
    QQuickItem* pDialog = pCyclopedia->getDialogItem();
    ASSERT_NE(pDialog, nullptr);
    auto* pCharacter = qobject_cast<TCharacterInfoDialogController*>(pCyclopedia->getCharacterInfoDialogController());
    ASSERT_NE(pCharacter, nullptr);
    pCharacter->setDialogCategory(TCharacterInfoDialogController::CombatStats);
    ASSERT_TRUE(
        norva::test::waitWithEvents([&] { return !pCharacter->getCharacterConcoctionsBlock().isEmpty(); }, 20000));
    norva::test::TDialogTestWindow::settle();

    // The lines the page lists, each a caption and a value.
    QQuickItem* pTabPage = findItem(pDialog, QStringLiteral("cyclopediaTabPage"));
    ASSERT_NE(pTabPage, nullptr);
    auto* pPage = pTabPage->property("item").value<QObject*>();
    ASSERT_NE(pPage, nullptr);
    const QVariant PageLines = pPage->property("pageLines");
    const QVariantList Lines = PageLines.userType() == qMetaTypeId<QJSValue>()
                                   ? PageLines.value<QJSValue>().toVariant().toList()
                                   : PageLines.toList();
    ASSERT_FALSE(Lines.isEmpty());
    QStringList Captions;
    for (const QVariant& Line : Lines)
    {
        const QVariantMap Fields = Line.toMap();
        const QString Caption = Fields.value(QStringLiteral("caption")).toString();
        Captions << Caption;
        // A value stands beside the caption that names it.
        if (!Fields.value(QStringLiteral("value")).toString().isEmpty())
        {
            EXPECT_FALSE(Caption.isEmpty()) << Fields.value(QStringLiteral("value")).toString().toStdString();
        }
    }
    const std::string Shown = Captions.join('|').toStdString();
    EXPECT_FALSE(Captions.contains(qtTrId("dummy_unknown"))) << Shown;
    EXPECT_TRUE(Captions.contains(qtTrId("critical_hit_caption"))) << Shown;
    EXPECT_TRUE(Captions.contains(qtTrId("life_leech_caption"))) << Shown;
    EXPECT_TRUE(Captions.contains(QStringLiteral("vial"))) << Shown;
    EXPECT_TRUE(qmlWarnings.texts().isEmpty()) << qmlWarnings.texts().join('\n').toStdString();
}

// The names the item page lists, in its order.
QStringList listedNames(const QAbstractItemModel& Model)
{
    QStringList Names;
    for (int Row = 0; Row < Model.rowCount(); ++Row)
    {
        Names << Model.index(Row, 0).data(norva::contracts::TAppearanceTypeListModel::TypeNameRole).toString();
    }
    return Names;
}

TEST_F(CyclopediaDialogInTheLocalWorld, TheItemPageFindsTheWarAxeUnderAxesAndByName)
{
    const auto pCyclopedia = client->findService<TCyclopediaDialogController>();
    ASSERT_NE(pCyclopedia, nullptr);
    publish(std::make_shared<norva::input::TGameActionOpenCyclopedia>(TCyclopediaDialogController::PageItemInfo, 0,
                                                                      std::nullopt));
    auto* pItems =
        qobject_cast<norva::cyclopedia::TItemInfoDialogController*>(pCyclopedia->getItemInfoDialogController());
    ASSERT_NE(pItems, nullptr);
    auto* pList = qobject_cast<QAbstractItemModel*>(pItems->getAppearanceTypeListModel().value<QObject*>());
    ASSERT_NE(pList, nullptr);

    // The market's category of axes (17), without the level and vocation filters.
    constexpr int AxesCategory = 17;
    pItems->requestCategorySelect(AxesCategory, false, false, false, false);
    EXPECT_EQ(listedNames(*pList), QStringList{QStringLiteral("war axe")});
    pItems->requestNameSelect(QStringLiteral("axe"), false, false, false, false);
    EXPECT_EQ(listedNames(*pList), QStringList{QStringLiteral("war axe")});

    // The player clicks the listed war axe: the page shows the world's inspection of that object
    // and the local world's trader, who sells it.
    QQuickItem* pItemList = findItem(pCyclopedia->getDialogItem(), QStringLiteral("itemInfoItemList"));
    ASSERT_NE(pItemList, nullptr);
    const auto rows = [&] { return norva::test::findItems(pItemList, QStringLiteral("itemInfoItemRow")); };
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return rows().size() == 1; }, 10000));
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, sceneRect(rows().front()).center().toPoint());
    const auto shownName = [&]
    {
        // The inspection data's own name property, which hides the object's name.
        const QObject* pData = pItems->getInspectData();
        return pData ? pData->property("objectName").toString() : QString();
    };
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return !shownName().isEmpty(); }, 10000));
    EXPECT_EQ(shownName(), QStringLiteral("war axe"));
    ASSERT_EQ(pItems->getNpcSellData().size(), 1) << pItems->getNpcSellData().join('\n').toStdString();
    EXPECT_TRUE(pItems->getNpcSellData().front().contains(QStringLiteral("Ilka")))
        << pItems->getNpcSellData().front().toStdString();
    EXPECT_TRUE(pItems->getNpcSellData().front().contains(QStringLiteral("250")))
        << pItems->getNpcSellData().front().toStdString();
    const auto marked = [&]
    {
        QStringList Names;
        for (QQuickItem* pRow : rows())
        {
            if (pRow->property("styleType").toString() == QStringLiteral("Caption"))
            {
                Names << pRow->property("text").toString();
            }
        }
        return Names;
    };
    EXPECT_EQ(marked(), QStringList{QStringLiteral("war axe")});
    // Once the loot tracker tracks the war axe, its name stands out in the list.
    const QColor Untracked = rows().front()->property("color").value<QColor>();
    const auto pTracking = client->getCurrentGameSession()->findPart<norva::cyclopedia::TItemTrackingStorage>();
    ASSERT_NE(pTracking, nullptr);
    ASSERT_TRUE(pTracking->addTrackedItem(std::uint16_t(pItems->getSelectedTypeID()), false, true));
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] { return rows().front()->property("color").value<QColor>() != Untracked; }, 10000));
    EXPECT_EQ(rows().front()->property("text").toString(), QStringLiteral("war axe"));

    // The page sets where the war axe's loot value comes from and the player's own value for it.
    QQuickItem* pPage = pCyclopedia->getDialogItem();
    QQuickItem* pMarket = findItem(pPage, QStringLiteral("itemInfoMarketSourceRadio"));
    QQuickItem* pOwnValue = findItem(pPage, QStringLiteral("itemInfoOwnValueField"));
    ASSERT_TRUE(pMarket && pOwnValue);
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, sceneRect(pMarket).center().toPoint());
    const auto pPrices = client->getItemPriceStorage();
    ASSERT_NE(pPrices, nullptr);
    EXPECT_TRUE(norva::test::waitWithEvents(
        [&] { return pPrices->getPrimaryLootValueSource(pItems->getSelectedTypeID()) == 1; }, 10000));
    EXPECT_TRUE(pMarket->property("checked").toBool());
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, sceneRect(pOwnValue).center().toPoint());
    QTest::keyClick(&window, Qt::Key_A, Qt::ControlModifier);
    for (const Qt::Key Key : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4})
    {
        QTest::keyClick(&window, Key);
    }
    // Leaving the field takes the value.
    QTest::keyClick(&window, Qt::Key_Tab);
    EXPECT_TRUE(norva::test::waitWithEvents(
        [&] { return pItems->getUserDefinedValueString() == QStringLiteral("1234"); }, 10000))
        << pItems->getUserDefinedValueString().toStdString();

    // Another category lists the short sword in the war axe's row: the list marks no object the
    // page does not show.
    constexpr int SwordsCategory = 20;
    pItems->requestCategorySelect(SwordsCategory, false, false, false, false);
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] { return rows().size() == 1 && rows().front()->property("text").toString() == "short sword"; }, 10000));
    norva::test::TDialogTestWindow::settle();
    EXPECT_EQ(shownName(), QStringLiteral("war axe"));
    EXPECT_TRUE(marked().isEmpty()) << marked().join(',').toStdString();
    EXPECT_TRUE(qmlWarnings.texts().isEmpty()) << qmlWarnings.texts().join('\n').toStdString();
}

} // namespace
} // namespace cyclopediadialoglocalworldtest
