// The library's text fields copy and cut with the keyboard through the client's text copy
// controller, whose copy action the clipboard handler carries out after its link check: the keys
// never put text on the system clipboard themselves, in the library's fields and in the dialogs
// that use them.
#include "dialogtestwindow.h"

#include "chat/whiteblacklist.h"
#include "chat/ui/chatwindowqmltypes.h"
#include "chat/ui/whiteblacklistdialogcontroller.h"
#include "chat/ui/whiteblacklistqmlentry.h"
#include "gamewindow/textcopycontroller.h"
#include "input/actions/gameactioncopytexttoclipboard.h"
#include "input/actions/gameactionsimple.h"
#include "qmlcomponents/qmllibraryqmltypes.h"
#include "store/ui/dialogs/storedialogsqmltypes.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

using norva::gamewindow::TTextCopyController;
using norva::test::TDialogTestWindow;

class TextFieldCopyKeys : public ::testing::Test
{
protected:
    TextFieldCopyKeys()
    {
        m_Window.engine()->rootContext()->setContextProperty(QStringLiteral("norvaTextCopyController"), &m_Controller);
        QObject::connect(&m_Controller, &TTextCopyController::publishGameAction,
                         [this](std::shared_ptr<norva::input::IGameAction> pAction)
                         {
                             const auto pCopy =
                                 std::dynamic_pointer_cast<norva::input::TGameActionCopyTextToClipboard>(pAction);
                             ASSERT_TRUE(pCopy);
                             m_Published.push_back(pCopy->getText());
                         });
    }

    // A library field holding "hello world" with "hello" selected and the keyboard focus.
    std::unique_ptr<QQuickItem> makeField(const QString& Component, const QString& Properties)
    {
        // The component stays with the engine, which resolves its objects' bindings through it.
        auto* pComponent = new QQmlComponent(m_Window.engine(), m_Window.engine());
        QQmlComponent& Field = *pComponent;
        Field.setData(QStringLiteral("import QtQuick 2.5\n"
                                     "import Norva.Components 1.0\n"
                                     "%1 {\n"
                                     "    width: 300; height: 60\n"
                                     "    text: \"hello world\"\n"
                                     "    %2\n"
                                     "    Component.onCompleted: { forceActiveFocus(); select(0, 5) }\n"
                                     "}\n")
                          .arg(Component, Properties)
                          .toUtf8(),
                      QUrl());
        std::unique_ptr<QQuickItem> pField(
            qobject_cast<QQuickItem*>(Field.beginCreate(m_Window.engine()->rootContext())));
        EXPECT_TRUE(pField) << Field.errorString().toStdString();
        if (pField)
        {
            pField->setParentItem(m_Window.contentItem());
            Field.completeCreate();
            TDialogTestWindow::settle();
        }
        return pField;
    }

    // The window hands a key to the item that holds its keyboard focus.
    void press(int Key, Qt::KeyboardModifiers Modifiers)
    {
        QQuickItem* pFocus = m_Window.window()->activeFocusItem();
        ASSERT_NE(pFocus, nullptr);
        QKeyEvent Press(QEvent::KeyPress, Key, Modifiers);
        QCoreApplication::sendEvent(pFocus, &Press);
        QKeyEvent Release(QEvent::KeyRelease, Key, Modifiers);
        QCoreApplication::sendEvent(pFocus, &Release);
        TDialogTestWindow::settle();
    }

    TDialogTestWindow m_Window;
    TTextCopyController m_Controller;
    std::vector<QString> m_Published;
};

TEST_F(TextFieldCopyKeys, CopyAndCutKeysPublishTheSelectionInsteadOfFillingTheClipboard)
{
    struct TCase
    {
        const char* name;
        QString component;
        QString properties;
        int key;
        std::vector<QString> published;
        QString textAfter;
    };
    const TCase Cases[] = {
        {"copy from a text field", "NorvaTextField", "", Qt::Key_C, {"hello"}, "hello world"},
        {"cut from a text field", "NorvaTextField", "", Qt::Key_X, {"hello"}, " world"},
        {"copy from a text input", "NorvaTextInput", "", Qt::Key_C, {"hello"}, "hello world"},
        {"cut from a text input", "NorvaTextInput", "", Qt::Key_X, {"hello"}, " world"},
        {"copy from a text area", "NorvaTextArea", "", Qt::Key_C, {"hello"}, "hello world"},
        {"copy from a read-only text", "NorvaTextEdit", "", Qt::Key_C, {"hello"}, "hello world"},
        {"cut from a read-only text", "NorvaTextEdit", "", Qt::Key_X, {}, "hello world"},
        {"copy from a password field", "NorvaTextField", "echoMode: TextInput.Password", Qt::Key_C, {}, "hello world"},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        m_Published.clear();
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        const auto pField = makeField(Case.component, Case.properties);
        ASSERT_TRUE(pField);
        press(Case.key, Qt::ControlModifier);
        EXPECT_EQ(m_Published, Case.published);
        EXPECT_EQ(pField->property("text").toString(), Case.textAfter);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    }
}

// The dialogs' own fields are the library's, so their keys take the same way.
TEST_F(TextFieldCopyKeys, DialogFieldsHandTheirCopyAndCutKeysToTheController)
{
    struct TCase
    {
        const char* dialog;
        const char* field;
        int key;
        QString textAfter;
    };
    const TCase Cases[] = {
        {"qrc:/qml/GenericEnterTextDialog.qml", "textField", Qt::Key_C, "hello world"},
        {"qrc:/qml/AssignTextActionDialog.qml", "textField", Qt::Key_X, " world"},
        {"qrc:/qml/BugReportDialog.qml", "commentField", Qt::Key_C, "hello world"},
        {"qrc:/qml/TransferCreditsDialog.qml", "receiverField", Qt::Key_X, " world"},
    };
    // The credit transfer dialog names its controller's type, which the store registers.
    norva::store::registerStoreDialogsQmlTypes();
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.dialog);
        m_Published.clear();
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QQmlComponent Dialog(m_Window.engine(), QUrl(QString::fromLatin1(Case.dialog)));
        std::unique_ptr<QQuickItem> pDialog(qobject_cast<QQuickItem*>(Dialog.create()));
        ASSERT_TRUE(pDialog) << Dialog.errorString().toStdString();
        pDialog->setParentItem(m_Window.contentItem());
        TDialogTestWindow::settle();
        QQuickItem* pField = norva::test::findItem(pDialog.get(), QString::fromLatin1(Case.field));
        ASSERT_NE(pField, nullptr);
        pField->setProperty("text", QStringLiteral("hello world"));
        pField->forceActiveFocus();
        QMetaObject::invokeMethod(pField, "select", Q_ARG(QVariant, 0), Q_ARG(QVariant, 5));
        TDialogTestWindow::settle();
        press(Case.key, Qt::ControlModifier);
        EXPECT_EQ(m_Published, std::vector<QString>{QStringLiteral("hello")});
        EXPECT_EQ(pField->property("text").toString(), Case.textAfter);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    }
}

// The names of the white and black list dialog's rows are Qt's own fields; their copy and cut keys
// reach the controller all the same.
TEST_F(TextFieldCopyKeys, TheListDialogsNameRowsHandTheirCopyAndCutKeysToTheController)
{
    norva::qmlcomponents::registerQmlLibraryQmlTypes();
    norva::chat::registerChatWindowQmlTypes();
    const auto pLists = std::make_shared<norva::chat::TWhiteBlacklist>(nullptr);
    pLists->addBlacklistEntry("hello world", false);
    norva::chat::TWhiteBlacklistDialogController Dialog(m_Window.engine(), m_Window.contentItem(), pLists);
    Dialog.handleGameAction(std::make_shared<norva::input::TGameActionSimple>(152));
    TDialogTestWindow::settle();
    ASSERT_NE(Dialog.getDialogItem(), nullptr);
    // The row in edit mode, so that a cut may take the text out.
    Dialog.getBlacklistRows()[0]->setEditmodeEnabled(true);
    TDialogTestWindow::settle();
    QQuickItem* pField = norva::test::findItem(Dialog.getDialogItem(), QStringLiteral("nameField"));
    ASSERT_NE(pField, nullptr);
    for (const int Key : {Qt::Key_C, Qt::Key_X})
    {
        SCOPED_TRACE(Key);
        m_Published.clear();
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        pField->setProperty("text", QStringLiteral("hello world"));
        pField->forceActiveFocus();
        QMetaObject::invokeMethod(pField, "select", Q_ARG(int, 0), Q_ARG(int, 5));
        TDialogTestWindow::settle();
        press(Key, Qt::ControlModifier);
        EXPECT_EQ(m_Published, std::vector<QString>{QStringLiteral("hello")});
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    }
    EXPECT_EQ(pField->property("text").toString(), QStringLiteral(" world"));
}

} // namespace
