#include "../../contracts/listmodels/listmodelstestsupport.h"

#include "../../support/display.h"
#include "../../support/qmlwarnings.h"
#include "appearances/cumulativeobjectappearanceinstance.h"
#include "appearances/patternobjectappearanceinstance.h"
#include "config/clientoptions.h"
#include "container/objectcountstorage.h"
#include "contracts/listmodels/appearanceinstancelistmodel.h"
#include "contracts/listmodels/appearancetypelistmodelsortfilterproxy.h"
#include "game/player/playerdata.h"
#include "gamewindow/listmodels/sidebarmodelsqmltypes.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>

namespace
{

using namespace norva;

// A grid of container slots and an object list, as the item dialogs lay them out: the slots
// read the instance model's roles, the list the proxy's.
const char* const ViewQml = R"(
import QtQuick 2.15
import com.orlwick.qmlcomponents 1.0

Item {
    width: 400; height: 300
    property AppearanceInstanceListModel slotModel: instanceModel
    property AppearanceTypeListModelSortFilterProxy listModel: typeProxy
    Grid {
        objectName: "slots"
        columns: 4
        Repeater {
            model: slotModel
            Text {
                objectName: "slot" + index
                width: 40; height: 20
                elide: Text.ElideRight
                text: countString
                property int shownType: typeID
                property int shownCount: cumulativeCount
            }
        }
    }
    ListView {
        objectName: "objects"
        y: 100; width: 200; height: 200
        model: listModel
        delegate: Text {
            width: 200; height: 20
            text: typeName + " " + countAndNameTooltip
            property int shownType: typeID
        }
    }
}
)";

QString textOf(QQuickItem* pItem)
{
    return pItem ? pItem->property("text").toString() : QStringLiteral("<missing>");
}

TEST(ListModelsViewTest, QmlShowsTheRolesAndFollowsTheStorages)
{
    test::requireDisplay();
    gamewindow::registerSidebarModelsQmlTypes();

    std::deque<appearances::TAppearanceType> Types{
        test::makeListType(test::TListTypeFields(100, "Crate")),
        test::makeListType(test::TListTypeFields(101, "Coin", 15).cumulative()),
        test::makeListType(test::TListTypeFields(102, "Shield 10", 13)),
        test::makeListType(test::TListTypeFields(103, "shield 9", 13))};
    auto pOptions = std::make_shared<config::TClientOptions>();
    auto pCounts = std::make_shared<container::TObjectCountStorage>();
    pCounts->setObjectCounts({{{101, 0}, 1234}, {{102, 0}, 2}});

    contracts::TAppearanceInstanceListModel Slots(pOptions, 8, false);
    Slots.setInstances({std::make_shared<appearances::TPatternObjectAppearanceInstance>(
                            Types[0], worldmap::TWorldMapCoordinate(), appearances::TAppearanceInstanceCreation{}),
                        std::make_shared<appearances::TCumulativeObjectAppearanceInstance>(
                            Types[1], 25, appearances::TAppearanceInstanceCreation{})});
    contracts::TAppearanceTypeListModelSortFilterProxy Objects(false, true, false, pOptions);
    Objects.setAppearanceTypes({Types[2], Types[3], Types[1]});
    Objects.setStorages(std::make_shared<game::TPlayerData>(), nullptr, nullptr, pCounts);
    Objects.setCategoryFilter(13, {}, false);

    QQuickView View;
    test::TQmlWarnings Warnings(*View.engine());
    View.rootContext()->setContextProperty("instanceModel", &Slots);
    View.rootContext()->setContextProperty("typeProxy", &Objects);
    QQmlComponent Component(View.engine());
    Component.setData(ViewQml, QUrl("qrc:/test/ListModelsView.qml"));
    ASSERT_TRUE(Component.isReady()) << Component.errorString().toStdString();
    View.setContent(QUrl(), &Component, Component.create());
    ASSERT_NE(View.rootObject(), nullptr);
    View.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&View));

    QQuickItem* pRoot = View.rootObject();
    QQuickItem* pSlots = pRoot->findChild<QQuickItem*>("slots");
    ASSERT_NE(pSlots, nullptr);
    // The repeater's delegates are visual children of the grid.
    const auto slot = [&](int Index) -> QQuickItem*
    {
        for (QQuickItem* pItem : pSlots->childItems())
        {
            if (pItem->objectName() == QStringLiteral("slot%1").arg(Index))
            {
                return pItem;
            }
        }
        return nullptr;
    };
    ASSERT_NE(slot(7), nullptr);
    EXPECT_EQ(slot(8), nullptr);
    EXPECT_EQ(slot(1)->property("shownType").toInt(), 101);
    EXPECT_EQ(slot(1)->property("shownCount").toInt(), 25);
    // Without a count storage the slot counts its own stack: 25, in the first rendering.
    EXPECT_TRUE(textOf(slot(1)).startsWith("25")) << textOf(slot(1)).toStdString();
    EXPECT_EQ(textOf(slot(5)), QString());

    Slots.setStorages(nullptr, pCounts);
    EXPECT_TRUE(textOf(slot(1)).startsWith(QString("1,234") + QChar(0x9C))) << textOf(slot(1)).toStdString();
    pCounts->setObjectCounts({{{101, 0}, 7}, {{102, 0}, 2}});
    EXPECT_TRUE(textOf(slot(1)).startsWith(QString("7") + QChar(0x9C))) << textOf(slot(1)).toStdString();

    // The list view shows the filtered types in name order.
    auto* pList = pRoot->findChild<QQuickItem*>("objects");
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(pList->property("count").toInt(), 2);
    QList<QQuickItem*> Rows;
    auto* pContent = pList->property("contentItem").value<QQuickItem*>();
    ASSERT_NE(pContent, nullptr);
    for (QQuickItem* pItem : pContent->childItems())
    {
        if (pItem->property("shownType").isValid())
        {
            Rows << pItem;
        }
    }
    std::sort(Rows.begin(), Rows.end(), [](QQuickItem* pA, QQuickItem* pB) { return pA->y() < pB->y(); });
    ASSERT_EQ(Rows.size(), 2);
    EXPECT_EQ(textOf(Rows[0]), "shield 9 0x shield 9");
    EXPECT_EQ(textOf(Rows[1]), "Shield 10 2x Shield 10");

    // A smaller grid drops the padding slots it no longer needs.
    Slots.setMinimumRowCount(2);
    EXPECT_EQ(slot(2), nullptr);
    EXPECT_NE(slot(1), nullptr);
    EXPECT_EQ(Warnings.texts(), QStringList());
}

} // namespace
