// Finding items of a small QML scene by class, under a point and all of them.
#include "qmlcomponents/qmlitemtreequeries.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>

namespace
{

using norva::qmlcomponents::collectItemsByClassName;
using norva::qmlcomponents::findDropAreaAtPointByClassNameAndKeys;
using norva::qmlcomponents::findItemAtPointByClassName;

// "raised" is declared first but stacks on top by its z; "second" stacks above "first" at equal
// z; "clipped" reaches out of its clipping parent; "innerDrop" is nested, "topDrop" is not.
const char SceneQml[] = R"(import QtQuick 2.5
Item {
    width: 400; height: 200
    Rectangle { objectName: "raised"; x: 50; y: 50; width: 100; height: 100; z: 1 }
    Rectangle { objectName: "first"; width: 100; height: 100 }
    Rectangle {
        objectName: "second"; width: 100; height: 100
        Rectangle { objectName: "secondChild"; x: 80; width: 20; height: 20 }
    }
    Item {
        objectName: "clipper"; x: 200; width: 50; height: 50; clip: true
        Rectangle { objectName: "clipped"; width: 100; height: 100 }
    }
    Rectangle { objectName: "disabled"; x: 300; width: 50; height: 50; enabled: false }
    Rectangle {
        objectName: "hidden"; x: 300; y: 100; width: 50; height: 50; visible: false
        Rectangle { objectName: "hiddenChild"; width: 10; height: 10 }
    }
    DropArea { objectName: "topDrop"; x: 200; y: 100; width: 100; height: 100; keys: ["x-b"] }
    Item {
        objectName: "dropHost"; x: 200; y: 100; width: 100; height: 100
        DropArea { objectName: "innerDrop"; anchors.fill: parent; keys: ["x-a"] }
    }
}
)";

class QmlItemTreeQueriesTest : public testing::Test
{
protected:
    QmlItemTreeQueriesTest()
    {
        QQmlComponent Component(&m_Engine);
        Component.setData(SceneQml, QUrl(QStringLiteral("qrc:/test/scene.qml")));
        m_pRoot.reset(qobject_cast<QQuickItem*>(Component.create()));
        EXPECT_NE(m_pRoot, nullptr) << Component.errorString().toStdString();
    }

    static QString nameOf(const QQuickItem* pItem) { return pItem == nullptr ? QString() : pItem->objectName(); }

    QQmlEngine m_Engine;
    std::unique_ptr<QQuickItem> m_pRoot;
};

TEST_F(QmlItemTreeQueriesTest, FindsTheTopmostEnabledVisibleMatchUnderAPoint)
{
    ASSERT_NE(m_pRoot, nullptr);
    const struct
    {
        QPointF Point;
        const char* Expected;
    } Cases[] = {
        {{10, 10}, "second"},      // equal z: the later sibling
        {{75, 75}, "raised"},      // higher z, though declared first
        {{90, 10}, "secondChild"}, // a child before its parent
        {{210, 10}, "clipped"},    // inside the clip rectangle
        {{260, 20}, ""},           // inside the child but outside its parent's clip
        {{310, 10}, ""},           // disabled
        {{310, 110}, ""},          // hidden, with its child
        {{390, 190}, ""},          // nothing there
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(nameOf(findItemAtPointByClassName(Case.Point, m_pRoot->childItems(), "QQuickRectangle")),
                  Case.Expected)
            << Case.Point.x() << "," << Case.Point.y();
    }
}

TEST_F(QmlItemTreeQueriesTest, FindsANestedDropAreaOnlyForFittingKeys)
{
    ASSERT_NE(m_pRoot, nullptr);
    const struct
    {
        QStringList Keys;
        const char* Expected;
    } Cases[] = {
        {{"x-a"}, "innerDrop"}, {{"x-c", "x-a"}, "innerDrop"},
        {{}, "innerDrop"},      {{"X-A"}, "topDrop"}, // keys are case-sensitive; a top-level area needs no fitting key
        {{"x-c"}, "topDrop"},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(nameOf(findDropAreaAtPointByClassNameAndKeys(QPointF(250, 150), m_pRoot->childItems(),
                                                               "QQuickDropArea", Case.Keys)),
                  Case.Expected)
            << Case.Keys.join(',').toStdString();
    }
    EXPECT_EQ(findDropAreaAtPointByClassNameAndKeys(QPointF(50, 10), m_pRoot->childItems(), "QQuickDropArea", {}),
              nullptr);
}

TEST_F(QmlItemTreeQueriesTest, CollectsVisibleMatchesChildrenFirstTopFirst)
{
    ASSERT_NE(m_pRoot, nullptr);
    QList<QQuickItem*> Found;
    collectItemsByClassName(m_pRoot->childItems(), "QQuickRectangle", Found);
    QStringList Names;
    for (const QQuickItem* pItem : Found)
    {
        Names.append(pItem->objectName());
    }
    EXPECT_EQ(Names, QStringList({"raised", "disabled", "clipped", "secondChild", "second", "first"}));

    // Appends to what is there.
    collectItemsByClassName(m_pRoot->childItems(), "QQuickDropArea", Found);
    EXPECT_EQ(Found.size(), 8);
    EXPECT_EQ(nameOf(Found.at(6)), "innerDrop");
    EXPECT_EQ(nameOf(Found.at(7)), "topDrop");
}

} // namespace
