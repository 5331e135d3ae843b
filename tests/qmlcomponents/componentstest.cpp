// Texts and buttons of the component folder in a shown window.
#include "qmlcomponents/qmllibraryqmltypes.h"
#include "qmlcomponents/tooltipareaquickitem.h"
#include "support/buildpaths.h"
#include "support/clientprocess.h"
#include "support/display.h"

#include <QColor>
#include <QCoreApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QResource>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace
{

class ComponentsTest : public testing::Test
{
protected:
    ComponentsTest()
    {
        norva::test::requireDisplay();
        // The buttons' and texts' tooltips are the library's tooltip items.
        norva::qmlcomponents::registerQmlLibraryQmlTypes();
        // The frames and buttons come from the program's graphics resource.
        static const bool GraphicsRegistered =
            QResource::registerResource(QStringLiteral(NORVA_INSTALL_BIN_DIR "/graphics_resources.rcc"));
        EXPECT_TRUE(GraphicsRegistered);
        m_Window.resize(400, 300);
        m_Window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
    }

    QQuickItem* create(const QByteArray& Qml)
    {
        QQmlComponent Component(&m_Engine);
        Component.setData("import QtQuick 2.5\nimport Norva.Components 1.0\n" + Qml, QUrl("qrc:/test/item.qml"));
        auto* Item = qobject_cast<QQuickItem*>(Component.beginCreate(m_Engine.rootContext()));
        EXPECT_NE(Item, nullptr) << Component.errorString().toStdString();
        if (Item != nullptr)
        {
            Item->setParentItem(m_Window.contentItem());
            Component.completeCreate();
            m_Items.emplace_back(Item);
        }
        return Item;
    }

    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    std::vector<std::unique_ptr<QQuickItem>> m_Items;
};

// The client's one kind of tooltip, the tooltip area.
QObject* findToolTip(QObject* Root)
{
    for (QObject* Child : Root->findChildren<QObject*>())
    {
        if (Child->inherits("norva::qmlcomponents::TTooltipAreaQuickItem"))
        {
            return Child;
        }
    }
    return nullptr;
}

TEST_F(ComponentsTest, TextTakesTheColourOfItsRole)
{
    QQuickItem* Dialog = create("NorvaText { text: 'x'; styleType: 'Dialog' }");
    QQuickItem* Unknown = create("NorvaText { text: 'x'; styleType: 'NoSuchRole' }");
    ASSERT_NE(Dialog, nullptr);
    ASSERT_NE(Unknown, nullptr);
    EXPECT_EQ(Dialog->property("color").value<QColor>(), QColor("#C0C0C0"));
    EXPECT_EQ(Unknown->property("color").value<QColor>(), QColor("#F4F4F4"));
}

TEST_F(ComponentsTest, OnlyATextWithATooltipTextHasATooltip)
{
    QQuickItem* Plain = create("NorvaText { text: 'plain' }");
    QQuickItem* WithTip = create("NorvaText { text: 'help'; tooltipText: 'More about it' }");
    ASSERT_NE(Plain, nullptr);
    ASSERT_NE(WithTip, nullptr);
    EXPECT_EQ(findToolTip(Plain), nullptr);
    QObject* ToolTip = findToolTip(WithTip);
    ASSERT_NE(ToolTip, nullptr);
    EXPECT_EQ(ToolTip->property("text").toString(), "More about it");
    EXPECT_FALSE(ToolTip->property("tooltipVisible").toBool());
}

// A tooltip area goes by a deferred delete (a closing dialog takes its items that way) inside
// its own event handling; it reads nothing of itself after the base has destroyed it, which the
// sanitized build checks.
TEST_F(ComponentsTest, ATooltipAreaGoneByADeferredDeleteReadsNothingOfItselfAfter)
{
    const QPointer<norva::qmlcomponents::TTooltipAreaQuickItem> Area(
        new norva::qmlcomponents::TTooltipAreaQuickItem(m_Window.contentItem()));
    Area->setSize(QSizeF(40, 20));
    Area->deleteLater();
    QCoreApplication::sendPostedEvents(Area.data(), QEvent::DeferredDelete);
    EXPECT_TRUE(Area.isNull());
}

TEST_F(ComponentsTest, ButtonFollowsTheWantedCheckedState)
{
    QQuickItem* Button = create("NorvaButton { checkable: true; useButtonShouldBeChecked: true; text: 'b' }");
    ASSERT_NE(Button, nullptr);
    EXPECT_FALSE(Button->property("checked").toBool());
    Button->setProperty("buttonShouldBeChecked", true);
    EXPECT_TRUE(Button->property("checked").toBool());
    // The player unchecks it; the wanted state stays true and is not applied again by itself.
    Button->setProperty("checked", false);
    Button->setProperty("buttonShouldBeChecked", true);
    EXPECT_FALSE(Button->property("checked").toBool());
    Button->setProperty("buttonShouldBeChecked", false);
    EXPECT_FALSE(Button->property("checked").toBool());

    QQuickItem* Free = create("NorvaButton { checkable: true; text: 'c' }");
    Free->setProperty("buttonShouldBeChecked", true);
    EXPECT_FALSE(Free->property("checked").toBool());
}

} // namespace
