// Copy and cut from real QML text fields, called from QML through the root-context property.
#include "gamewindow/textcopycontroller.h"
#include "input/actions/gameactioncopytexttoclipboard.h"
#include "input/actions/gameactiontype.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

using norva::gamewindow::TTextCopyController;

// A field with "abcdef", "bcd" selected, and two functions that ask the controller to copy or cut.
std::unique_ptr<QObject> createField(QQmlEngine& Engine, const QString& Type, const QString& ExtraProperties)
{
    // The component stays with the engine: its objects resolve their ids through it.
    auto* pComponent = new QQmlComponent(&Engine, &Engine);
    QQmlComponent& Component = *pComponent;
    Component.setData(
        QStringLiteral("import QtQuick 2.5\n"
                       "%1 {\n"
                       "    id: field\n"
                       "    text: \"abcdef\"\n"
                       "    %2\n"
                       "    Component.onCompleted: select(1, 4)\n"
                       "    function copy() { norvaTextCopyController.copyFromTextInputQmlItemIfPossible(field) }\n"
                       "    function cut() { norvaTextCopyController.cutFromTextInputQmlItemIfPossible(field) }\n"
                       "}\n")
            .arg(Type, ExtraProperties)
            .toUtf8(),
        QUrl());
    std::unique_ptr<QObject> Field(Component.create());
    EXPECT_TRUE(Field) << Component.errorString().toStdString();
    return Field;
}

class TextCopyControllerTest : public ::testing::Test
{
protected:
    TextCopyControllerTest()
    {
        Engine.rootContext()->setContextProperty(QStringLiteral("norvaTextCopyController"), &Controller);
        QObject::connect(&Controller, &TTextCopyController::publishGameAction,
                         [this](std::shared_ptr<norva::input::IGameAction> pAction)
                         {
                             const auto pCopy =
                                 std::dynamic_pointer_cast<norva::input::TGameActionCopyTextToClipboard>(pAction);
                             ASSERT_TRUE(pCopy);
                             EXPECT_EQ(pCopy->getType(), norva::input::GameActionType::CopyTextToClipboard);
                             Copied.push_back(pCopy->getText());
                         });
    }

    static void call(QObject* Field, const char* Function) { ASSERT_TRUE(QMetaObject::invokeMethod(Field, Function)); }

    QQmlEngine Engine;
    TTextCopyController Controller;
    std::vector<QString> Copied;
};

TEST_F(TextCopyControllerTest, RefusedFieldsNeitherChangeNorPublish)
{
    struct TCase
    {
        const char* Name;
        QString Type;
        QString Properties;
        const char* Function;
    };
    const TCase Cases[] = {
        {"copy from a password field", "TextInput", "echoMode: TextInput.Password", "copy"},
        {"cut from a password field", "TextInput", "echoMode: TextInput.Password", "cut"},
        {"copy from a field typed without echo", "TextInput", "echoMode: TextInput.PasswordEchoOnEdit", "copy"},
        {"cut from a read-only field", "TextInput", "readOnly: true", "cut"},
        {"cut from a read-only text edit", "TextEdit", "readOnly: true", "cut"},
    };
    for (const TCase& Case : Cases)
    {
        auto Field = createField(Engine, Case.Type, Case.Properties);
        ASSERT_TRUE(Field) << Case.Name;
        call(Field.get(), Case.Function);
        EXPECT_TRUE(Copied.empty()) << Case.Name;
        EXPECT_EQ(Field->property("text").toString(), QStringLiteral("abcdef")) << Case.Name;
    }
}

TEST_F(TextCopyControllerTest, NothingHappensWithoutASelection)
{
    auto Field = createField(Engine, QStringLiteral("TextInput"), QString());
    ASSERT_TRUE(Field);
    ASSERT_TRUE(QMetaObject::invokeMethod(Field.get(), "deselect"));
    call(Field.get(), "copy");
    call(Field.get(), "cut");
    EXPECT_TRUE(Copied.empty());
    EXPECT_EQ(Field->property("text").toString(), QStringLiteral("abcdef"));
}

TEST_F(TextCopyControllerTest, AFieldWithAQmlRemoveIsCalledWithTheSelectionBounds)
{
    // A custom field written in QML, as some of the client's own inputs are.
    auto Field = createField(Engine, QStringLiteral("Item"),
                             QStringLiteral("property bool hasSelection: true\n"
                                            "property int echoMode: 0\n"
                                            "property bool readOnly: false\n"
                                            "property string text\n"
                                            "property string selectedText: \"cd\"\n"
                                            "property int selectionStart: 2\n"
                                            "property int selectionEnd: 4\n"
                                            "property string removed\n"
                                            "function select(a, b) {}\n"
                                            "function deselect() { hasSelection = false }\n"
                                            "function remove(a, b) { removed = a + \"-\" + b }"));
    ASSERT_TRUE(Field);
    call(Field.get(), "cut");
    EXPECT_EQ(Field->property("removed").toString(), QStringLiteral("2-4"));
    EXPECT_FALSE(Field->property("hasSelection").toBool());
    ASSERT_EQ(Copied.size(), 1u);
    EXPECT_EQ(Copied[0], QStringLiteral("cd"));
}

} // namespace
