// The loot tracker on its real QML over a real test session's item tracking storage: the shown
// limit, the items' values, counts and drops, its menus and the automatic-tracking value dialog.
#include "../../cyclopedia/lootanalysertestfixture.h"
#include "../contextmenu/contextmenutestsupport.h"
#include "testgamesession.h"

#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "contracts/dialogs/genericentertextdialogcontroller.h"
#include "cyclopedia/analyserrecords.h"
#include "cyclopedia/itemtrackingstorage.h"
#include "game/premiumtimestorage.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "gamewindow/analysers/loottrackingwidgetcontroller.h"
#include "gamewindow/analysers/qmldroppedloot.h"
#include "gamewindow/analysers/qmltrackeditem.h"
#include "gamewindow/sidebar/sidebarqmltypes.h"
#include "input/actions/gameactionopencyclopedia.h"
#include "qmlcomponents/appearancerendererqmltypes.h"
#include "qmlcomponents/qmllibraryqmltypes.h"
#include "qmlcomponents/lenshelp/lenshelpqmltypes.h"
#include "shared/imageproviders.h"
#include "support/clientprocess.h"
#include "support/tempinstallation.h"

#include <QSignalSpy>
#include <QUuid>

#include <gtest/gtest.h>

#include <vector>

namespace
{

using norva::gamewindow::TLootTrackingWidgetController;
using norva::gamewindow::TQmlDroppedLoot;
using norva::gamewindow::TQmlTrackedItem;

constexpr quint32 TrackerCharacterId = 5121;

class LootTrackingWidgetTest : public testing::Test
{
protected:
    LootTrackingWidgetTest()
    {
        norva::qmlcomponents::registerAppearanceRendererQmlTypes();
        // The tooltips of the widget's icon buttons.
        norva::qmlcomponents::registerQmlLibraryQmlTypes();
        norva::qmlcomponents::registerLenshelpQmlTypes();
        norva::gamewindow::registerSidebarQmlTypes();
        ::shared::registerImageProviders(m_Menu.window.engine());
        m_Services.pAppearancesManager = m_World.pAppearances;
        m_Services.pInstanceFactory = m_World.pFactory;
        m_Services.pItemPrices = m_World.pPrices;
        m_pSession = m_Services.makeSession();
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        m_pSession->getCharacterConfigurationManager()->loadCharacterConfiguration(TrackerCharacterId);
        m_pStorage = m_pSession->findPart<norva::cyclopedia::TItemTrackingStorage>();
        if (m_pStorage)
        {
            m_pStorage->setPremiumTimeStorage(m_pPremium);
        }
    }

    std::unique_ptr<TLootTrackingWidgetController> openWidget()
    {
        auto pWidget =
            std::make_unique<TLootTrackingWidgetController>(m_Menu.window.contentItem(), m_Menu.window.engine());
        pWidget->connectToGameSession(m_pSession);
        return pWidget;
    }

    void setPremium(bool Premium) { m_pPremium->setPremiumTime(Premium, Premium ? 4000000000u : 0u); }

    void drop(std::uint16_t Type, std::uint8_t Count, const char* Monster, std::int32_t Time)
    {
        m_pStorage->onItemsDropped({norva::cyclopedia::TLootedItemRecord(
            Time, QString::fromUtf8(Monster), QUuid::createUuid(), m_World.object(Type, Count), 0, nullptr)});
    }

    static std::vector<int> shownTypes(const TLootTrackingWidgetController& Widget)
    {
        std::vector<int> Types;
        for (QObject* pObject : Widget.getTrackedItems())
        {
            Types.push_back(qobject_cast<TQmlTrackedItem*>(pObject)->getAppearanceTypeID());
        }
        return Types;
    }

    static TQmlTrackedItem* shownItem(const TLootTrackingWidgetController& Widget, int Type)
    {
        for (QObject* pObject : Widget.getTrackedItems())
        {
            auto* pItem = qobject_cast<TQmlTrackedItem*>(pObject);
            if (pItem->getAppearanceTypeID() == Type)
            {
                return pItem;
            }
        }
        return nullptr;
    }

    void trigger(const char* TextId)
    {
        for (QObject* pObject : m_Menu.menu->getEntries())
        {
            auto* pEntry = qobject_cast<norva::contracts::TContextMenuEntryItem*>(pObject);
            if (!pEntry->isSeparator() && pEntry->getText() == qtTrId(TextId))
            {
                emit pEntry->triggered();
                return;
            }
        }
        ADD_FAILURE() << "no entry " << TextId;
    }

    norva::test::TEnglishTexts m_Texts;
    norva::test::TContextMenuFixture m_Menu;
    norva::test::TTempInstallation m_Installation;
    norva::test::TLootWorld m_World;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession;
    std::shared_ptr<norva::cyclopedia::TItemTrackingStorage> m_pStorage;
    std::shared_ptr<norva::game::TPremiumTimeStorage> m_pPremium =
        std::make_shared<norva::game::TPremiumTimeStorage>(m_World.pClock);
};

TEST_F(LootTrackingWidgetTest, AtMostFiveItemsShowWithoutPremiumAndFiftyWithIt)
{
    ASSERT_TRUE(m_pStorage);
    setPremium(true);
    for (std::uint16_t Index = 0; Index < 7; ++Index)
    {
        ASSERT_TRUE(m_pStorage->addTrackedItem(std::uint16_t(norva::test::LootFiller + Index), false, false));
    }
    const auto pPremiumWidget = openWidget();
    EXPECT_EQ(pPremiumWidget->getTrackedItems().size(), 7);

    setPremium(false);
    const auto pWidget = openWidget();
    EXPECT_EQ(pWidget->getTrackedItems().size(), 5);
    // The storage keeps its order (the newest entry first); the widget shows its head.
    EXPECT_EQ(shownTypes(*pWidget).front(), norva::test::LootFiller + 6);

    // The QML shows one block per item.
    QQuickItem* pRepeater = nullptr;
    for (QQuickItem* pItem : norva::test::findItems(pWidget->getWidgetItem(), QStringLiteral("trackedItemRepeater")))
    {
        pRepeater = pItem;
    }
    ASSERT_NE(pRepeater, nullptr);
    EXPECT_EQ(pRepeater->property("count").toInt(), 5);

    // Lens help explains the widget in its own words.
    QQuickItem* pLenshelp = norva::test::findItem(pWidget->getWidgetItem(), QStringLiteral("lootTrackingLenshelp"));
    ASSERT_NE(pLenshelp, nullptr);
    EXPECT_EQ(pLenshelp->property("caption").toString(), qtTrId("loottracker_lenshelp_caption"));
    EXPECT_EQ(pLenshelp->property("content").toString(), qtTrId("loottracker_lenshelp"));
}

TEST_F(LootTrackingWidgetTest, ItemsShowTheirNameValueAndStartAndAnUnknownPriceStaysZero)
{
    ASSERT_TRUE(m_pStorage->addTrackedItem(norva::test::LootSword, false, false));
    ASSERT_TRUE(m_pStorage->addTrackedItem(norva::test::LootNameless, false, false));
    const auto pWidget = openWidget();
    TQmlTrackedItem* pSword = shownItem(*pWidget, norva::test::LootSword);
    TQmlTrackedItem* pNameless = shownItem(*pWidget, norva::test::LootNameless);
    ASSERT_TRUE(pSword && pNameless);
    EXPECT_EQ(pSword->getItemName(), QStringLiteral("iron sword"));
    EXPECT_EQ(pSword->getObjectID(), uint(norva::test::LootSword));
    EXPECT_EQ(pSword->getItemValueString(), QStringLiteral("100"));
    EXPECT_EQ(pNameless->getItemValueString(), QStringLiteral("0"));
    const auto Entries = m_pStorage->getActiveTrackedItems();
    ASSERT_EQ(Entries.size(), 2u);
    EXPECT_EQ(pSword->getTrackingStartTime(),
              TLootTrackingWidgetController::formatTrackingTime(Entries.back().recordStartTime));
    EXPECT_EQ(TLootTrackingWidgetController::formatTrackingTime(1800000000),
              QDateTime::fromSecsSinceEpoch(1800000000).toLocalTime().toString(QStringLiteral("yyyy-MM-dd, HH:mm:ss")));

    // A fresh item of unknown price announces no value.
    TQmlTrackedItem Fresh(norva::test::LootNameless, QStringLiteral("x"), 0, QString());
    QSignalSpy Value(&Fresh, &TQmlTrackedItem::itemValueChanged);
    Fresh.setItemValue(0);
    EXPECT_EQ(Value.count(), 0);
}

TEST_F(LootTrackingWidgetTest, ADropCountsFlashesAndListsTheDropsNewestFirst)
{
    ASSERT_TRUE(m_pStorage->addTrackedItem(norva::test::LootPotion, false, false));
    ASSERT_TRUE(m_pStorage->addTrackedItem(norva::test::LootSword, false, false));
    const auto pWidget = openWidget();
    TQmlTrackedItem* pPotion = shownItem(*pWidget, norva::test::LootPotion);
    ASSERT_NE(pPotion, nullptr);
    QSignalSpy Count(pPotion, &TQmlTrackedItem::dropCountChanged);

    // The widget flashes on a tracked drop.
    EXPECT_DOUBLE_EQ(pWidget->getWidgetItem()->property("flashOpacity").toReal(), 0.0);
    drop(norva::test::LootPotion, 3, "Slime", 1800000100);
    EXPECT_GT(pWidget->getWidgetItem()->property("flashOpacity").toReal(), 0.0);
    drop(norva::test::LootPotion, 200, "Troll", 1800000200);
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&]
        {
            const TQmlTrackedItem* pShown = shownItem(*pWidget, norva::test::LootPotion);
            return pShown != nullptr && pShown->getLootDrops().size() == 2;
        }));
    EXPECT_GE(Count.count(), 1);
    // The items may have been rebuilt by the storage's notices: read the current one.
    pPotion = shownItem(*pWidget, norva::test::LootPotion);
    ASSERT_NE(pPotion, nullptr);
    EXPECT_EQ(pPotion->getDropCount(), 203);
    const auto* pNewest = qobject_cast<TQmlDroppedLoot*>(pPotion->getLootDrops().at(0));
    const auto* pOldest = qobject_cast<TQmlDroppedLoot*>(pPotion->getLootDrops().at(1));
    EXPECT_EQ(pNewest->getMonsterName(), QStringLiteral("Troll"));
    EXPECT_EQ(pOldest->getMonsterName(), QStringLiteral("Slime"));
    EXPECT_EQ(pOldest->getDropCountString(), QStringLiteral("3"));
    EXPECT_EQ(pOldest->getDropTimestamp(), TLootTrackingWidgetController::formatTrackingTime(1800000100));
    EXPECT_EQ(pOldest->getCreatureOutfitId(), 0u);
    EXPECT_TRUE(shownItem(*pWidget, norva::test::LootSword)->getLootDrops().isEmpty());
}

TEST_F(LootTrackingWidgetTest, TheMenuRemovesByTypeAndRemovingAllEmptiesTheDrops)
{
    for (const std::uint16_t Type : {norva::test::LootSword, norva::test::LootPotion, norva::test::LootGem})
    {
        ASSERT_TRUE(m_pStorage->addTrackedItem(Type, false, false));
    }
    const auto pWidget = openWidget();
    drop(norva::test::LootGem, 0, "Dragon", 1800000000);
    // The type's id names the item, whatever its position: 13 is not a position in a list of three.
    pWidget->requestContextMenu(norva::test::LootPotion);
    trigger("loottracker_remove_tracked");
    EXPECT_FALSE(m_pStorage->isItemTypeTracked(norva::test::LootPotion));
    EXPECT_TRUE(m_pStorage->isItemTypeTracked(norva::test::LootSword));
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return pWidget->getTrackedItems().size() == 2; }));

    pWidget->requestContextMenu(norva::test::LootSword);
    trigger("loottracker_remove_all_tracked");
    EXPECT_TRUE(m_pStorage->getActiveTrackedItems().empty());
    EXPECT_TRUE(m_pStorage->getRecentDropsOfType(norva::test::LootGem).empty());
    EXPECT_TRUE(pWidget->getTrackedItems().isEmpty());

    // The track button opens the cyclopedia's items.
    QSignalSpy Actions(pWidget.get(), &TLootTrackingWidgetController::publishGameAction);
    pWidget->requestOpenItemInfoDialog();
    ASSERT_EQ(Actions.count(), 1);
    const auto pOpen = std::dynamic_pointer_cast<norva::input::TGameActionOpenCyclopedia>(
        Actions[0][0].value<std::shared_ptr<norva::input::IGameAction>>());
    ASSERT_TRUE(pOpen);
    EXPECT_EQ(pOpen->getTab(), 0);
}

TEST_F(LootTrackingWidgetTest, TheValueDialogStoresIntegersOnlyAndNothingWithoutASession)
{
    const auto pWidget = openWidget();
    auto& Dialog = pWidget->getValueDialog();
    EXPECT_TRUE(Dialog.isIntOnly());
    EXPECT_EQ(Dialog.getMaxInputLength(), 9u);
    const struct
    {
        const char* Text;
        int Stored;
    } Cases[] = {{"2500", 2500}, {"12.5", 2500}, {"abc", 2500}, {"", 2500}, {"0", 0}, {"750", 750}};
    for (const auto& Case : Cases)
    {
        emit Dialog.textEntered(QString::fromLatin1(Case.Text));
        EXPECT_EQ(m_pStorage->getAutoTrackAboveValue(), Case.Stored) << Case.Text;
    }
    pWidget->requestConfigurationMenu();
    EXPECT_EQ(Dialog.getEnteredText(), QStringLiteral("750"));

    ASSERT_TRUE(m_pStorage->addTrackedItem(norva::test::LootSword, false, false));
    pWidget->connectToGameSession(m_pSession);
    ASSERT_EQ(pWidget->getTrackedItems().size(), 1);
    pWidget->connectToGameSession(nullptr);
    EXPECT_EQ(pWidget->getTrackedItems().size(), 1) << "the list stays as it was";
    emit Dialog.textEntered(QStringLiteral("99"));
    EXPECT_EQ(m_pStorage->getAutoTrackAboveValue(), 750);
    m_Menu.menu->clearEntries();
    pWidget->requestContextMenu(norva::test::LootSword);
    EXPECT_TRUE(m_Menu.menu->getEntries().isEmpty());
}

} // namespace
