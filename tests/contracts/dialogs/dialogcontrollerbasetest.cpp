// The dialog base's lazy QML, its shield and its show, hide and close, on the real components.
#include "dialogtestwindow.h"

#include "contracts/dialogs/dialogcontrollerbase.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "qmlcomponents/qmlcomponentloader.h"

#include <QPointer>
#include <QQuickItem>
#include <QUrl>

#include <gtest/gtest.h>

namespace
{

using norva::contracts::TDialogControllerBase;
using norva::contracts::TMessageDialogController;
using norva::test::findItem;
using norva::test::TDialogTestWindow;

class TTestDialogController : public TDialogControllerBase
{
public:
    TTestDialogController(QQmlEngine* Engine, QQuickItem* ParentItem, const QString& Url)
        : TDialogControllerBase(Engine, ParentItem, nullptr)
        , m_Url(Url)
    {
    }

    void createQml() override { createDialogQml(QUrl(m_Url)); }
    void onBeforeShow() override { ++BeforeShowCalls; }

    int BeforeShowCalls = 0;

private:
    QString m_Url;
};

const QString DialogUrl = QStringLiteral("qrc:/test/TestDialog.qml");

QQuickItem* viewBlocker(const TDialogControllerBase& Dialog)
{
    // The dimming rectangle is the shield's only Rectangle child.
    for (QQuickItem* Child : Dialog.getMouseShieldItem()->childItems())
    {
        if (Child->objectName().isEmpty() && QString(Child->metaObject()->className()).startsWith("QQuickRectangle"))
        {
            return Child;
        }
    }
    return nullptr;
}

TEST(DialogControllerBase, CreatesShieldAndDialogOnceWithTheControllerSet)
{
    TDialogTestWindow Window;
    TTestDialogController Dialog(Window.engine(), Window.contentItem(), DialogUrl);
    Dialog.createQml();
    QQuickItem* Shield = Dialog.getMouseShieldItem();
    QQuickItem* Item = Dialog.getDialogItem();
    ASSERT_NE(Shield, nullptr);
    ASSERT_NE(Item, nullptr);
    EXPECT_EQ(Shield->parentItem(), Window.contentItem());
    EXPECT_EQ(Shield->parent(), &Dialog);
    EXPECT_EQ(Item->parentItem(), Dialog.getMouseShieldPlaceholder());
    EXPECT_EQ(Item->parent(), &Dialog);
    EXPECT_EQ(Item->property("controller").value<QObject*>(), &Dialog);
    Dialog.createQml();
    EXPECT_EQ(Dialog.getDialogItem(), Item);
    EXPECT_EQ(Dialog.getMouseShieldItem(), Shield);
}

// A dialog that declares its controller as a MessageDialogController is not bound to another
// controller; one that declares it as any object is (the message dialog itself takes any).
TEST(DialogControllerBase, ADialogTakesOnlyTheControllerTypeItDeclares)
{
    TDialogTestWindow Window;
    TTestDialogController Other(Window.engine(), Window.contentItem(),
                                QStringLiteral("qrc:/test/TypedControllerTestDialog.qml"));
    Other.createQml();
    ASSERT_NE(Other.getDialogItem(), nullptr);
    EXPECT_EQ(Other.getDialogItem()->property("controller").value<QObject*>(), nullptr);

    TTestDialogController Message(Window.engine(), Window.contentItem(),
                                  QStringLiteral("qrc:/qmlcomponents/NorvaMessageDialog.qml"));
    Message.createQml();
    ASSERT_NE(Message.getDialogItem(), nullptr);
    EXPECT_EQ(Message.getDialogItem()->property("controller").value<QObject*>(), &Message);

    TMessageDialogController Own(Window.engine(), Window.contentItem(), nullptr);
    Own.createQml();
    ASSERT_NE(Own.getDialogItem(), nullptr);
    EXPECT_EQ(Own.getDialogItem()->property("controller").value<QObject*>(), &Own);
}

TEST(DialogControllerBase, ShieldVisibilityBeforeCreationIsNotStored)
{
    TDialogTestWindow Window;
    TTestDialogController Dialog(Window.engine(), Window.contentItem(), DialogUrl);
    Dialog.setMouseShieldVisible(true);
    EXPECT_FALSE(Dialog.isMouseShieldVisible());
    Dialog.createQml();
    EXPECT_FALSE(Dialog.getMouseShieldItem()->property("mouseShieldVisible").toBool());
    ASSERT_NE(viewBlocker(Dialog), nullptr);
    EXPECT_FALSE(viewBlocker(Dialog)->isVisible());

    Dialog.setMouseShieldVisible(true);
    EXPECT_TRUE(Dialog.isMouseShieldVisible());
    EXPECT_TRUE(viewBlocker(Dialog)->isVisible());
}

TEST(DialogControllerBase, ShowHideAndCloseDriveTheItems)
{
    TDialogTestWindow Window;
    TTestDialogController Dialog(Window.engine(), Window.contentItem(), DialogUrl);
    int Closed = 0;
    QObject::connect(&Dialog, &TDialogControllerBase::dialogClosed, [&] { ++Closed; });

    Dialog.show();
    EXPECT_EQ(Dialog.BeforeShowCalls, 0);

    Dialog.createQml();
    Dialog.hide();
    EXPECT_FALSE(Dialog.getMouseShieldItem()->isVisible());
    EXPECT_FALSE(Dialog.getDialogItem()->isVisible());
    Dialog.show();
    EXPECT_EQ(Dialog.BeforeShowCalls, 1);
    EXPECT_TRUE(Dialog.getMouseShieldItem()->isVisible());
    EXPECT_TRUE(Dialog.getDialogItem()->isVisible());

    const QPointer<QQuickItem> Shield = Dialog.getMouseShieldItem();
    const QPointer<QQuickItem> Item = Dialog.getDialogItem();
    Dialog.close();
    EXPECT_EQ(Closed, 1);
    EXPECT_EQ(Dialog.getDialogItem(), nullptr);
    EXPECT_EQ(Dialog.getMouseShieldItem(), nullptr);
    TDialogTestWindow::settle();
    EXPECT_TRUE(Shield.isNull());
    EXPECT_TRUE(Item.isNull());

    // A dialog that has no items still reports its close.
    Dialog.close();
    EXPECT_EQ(Closed, 2);
}

TEST(DialogControllerBase, FailedLoadThrowsAndKeepsTheShieldForAnotherTry)
{
    TDialogTestWindow Window;
    TTestDialogController Dialog(Window.engine(), Window.contentItem(), "qrc:/qmlcomponents/NoSuchDialog.qml");
    try
    {
        Dialog.createQml();
        FAIL() << "a missing QML file must throw";
    }
    catch (const std::runtime_error& Error)
    {
        EXPECT_NE(std::string(Error.what()).find("NoSuchDialog.qml"), std::string::npos) << Error.what();
    }
    EXPECT_NE(Dialog.getMouseShieldItem(), nullptr);
    EXPECT_EQ(Dialog.getDialogItem(), nullptr);
}

TEST(QmlComponentLoader, CreatesWithoutParentsAndFindsThePlaceholder)
{
    TDialogTestWindow Window;
    QQuickItem* Shield = norva::qmlcomponents::createMouseShield(Window.engine(), nullptr, nullptr);
    ASSERT_NE(Shield, nullptr);
    EXPECT_EQ(Shield->parentItem(), nullptr);
    EXPECT_EQ(Shield->parent(), nullptr);
    QQuickItem* Placeholder = norva::qmlcomponents::findPlaceholderItem(Shield);
    ASSERT_NE(Placeholder, nullptr);
    EXPECT_EQ(Placeholder->parentItem(), Shield);
    EXPECT_EQ(norva::qmlcomponents::findPlaceholderItem(Placeholder), nullptr);
    delete Shield;
}

} // namespace
