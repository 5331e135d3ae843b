// The error pop-up: caption "error", one "ok" button that Return and Enter press, gone after the
// press; drawn in the style's colours.
#include "client/errormessagedialog.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "gamewindow/gamewindowqmltypes.h"
#include "support/buildpaths.h"
#include "support/display.h"
#include "support/qmlwarnings.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QResource>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

namespace
{

using norva::contracts::TMessageDialogController;

// Delivers a key to the dialog as the window does to its focused item; tests share one display,
// so they do not rely on which window holds the keyboard.
void sendKey(QQuickItem* Item, int Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
{
    ASSERT_TRUE(Item->hasFocus());
    QKeyEvent Press(QEvent::KeyPress, Key, Modifiers);
    QCoreApplication::sendEvent(Item, &Press);
    QKeyEvent Release(QEvent::KeyRelease, Key, Modifiers);
    QCoreApplication::sendEvent(Item, &Release);
}

void settle()
{
    for (int Turn = 0; Turn < 3; ++Turn)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

class ErrorMessageDialogTest : public testing::Test
{
protected:
    ErrorMessageDialogTest()
    {
        norva::test::requireDisplay();
        m_Window.setColor(QColor("#041020"));
        m_Window.resize(640, 400);
        m_Window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
        // The dialog's frames and buttons come from the program's graphics resource.
        static const bool GraphicsRegistered =
            QResource::registerResource(QStringLiteral(NORVA_INSTALL_BIN_DIR "/graphics_resources.rcc"));
        EXPECT_TRUE(GraphicsRegistered);
        norva::gamewindow::registerGameWindowQmlTypes();
    }

    ~ErrorMessageDialogTest() override
    {
        settle();
        EXPECT_TRUE(m_QmlWarnings.texts().isEmpty()) << m_QmlWarnings.texts().join('\n').toStdString();
    }

    QPointer<norva::contracts::TMessageDialogController> show(const QString& Message)
    {
        QPointer<norva::contracts::TMessageDialogController> Dialog =
            norva::client::showErrorMessageDialog(&m_Engine, m_Window.contentItem(), nullptr, Message);
        settle();
        return Dialog;
    }

    QQmlEngine m_Engine;
    norva::test::TQmlWarnings m_QmlWarnings{m_Engine};
    QQuickWindow m_Window;
};

TEST_F(ErrorMessageDialogTest, ShowsCaptionErrorAndOneOkButton)
{
    const QPointer<norva::contracts::TMessageDialogController> Dialog = show("The disk is full.");
    ASSERT_FALSE(Dialog.isNull());
    QQuickItem* Item = Dialog->getDialogItem();
    ASSERT_NE(Item, nullptr);
    EXPECT_EQ(Item->property("caption").toString(), "error");
    EXPECT_EQ(Item->property("message").toString(), "The disk is full.");
    ASSERT_EQ(Dialog->getButtons().size(), 1u);
    const auto* Button = Dialog->getButtons().front();
    EXPECT_EQ(Button->getIdentifier(), norva::contracts::Yes);
    EXPECT_EQ(Button->getLabel(), "ok");
    EXPECT_EQ(Button->getShortcuts(),
              (QList<QKeySequence>{QKeySequence("Return"), QKeySequence("Enter"), QKeySequence("Esc")}));
}

// An error box has nothing to cancel: Return and Escape each close and delete it, another key
// leaves it open.
TEST_F(ErrorMessageDialogTest, ReturnOrEscapeClosesAndDeletesIt)
{
    for (const Qt::Key Key : {Qt::Key_Return, Qt::Key_Escape})
    {
        const QPointer<norva::contracts::TMessageDialogController> Dialog = show("Something went wrong.");
        ASSERT_FALSE(Dialog.isNull());
        sendKey(Dialog->getDialogItem(), Qt::Key_A);
        settle();
        ASSERT_FALSE(Dialog.isNull());
        EXPECT_NE(Dialog->getDialogItem(), nullptr);
        sendKey(Dialog->getDialogItem(), Key);
        settle();
        EXPECT_TRUE(Dialog.isNull()) << Key;
    }
}

TEST_F(ErrorMessageDialogTest, KeypadEnterClosesItToo)
{
    const QPointer<norva::contracts::TMessageDialogController> Dialog = show("Something went wrong.");
    ASSERT_FALSE(Dialog.isNull());
    sendKey(Dialog->getDialogItem(), Qt::Key_Enter, Qt::KeypadModifier);
    settle();
    EXPECT_TRUE(Dialog.isNull());
}

int countPixelsNear(const QImage& Image, const QColor& Color)
{
    int Count = 0;
    for (int Y = 0; Y < Image.height(); ++Y)
    {
        for (int X = 0; X < Image.width(); ++X)
        {
            const QColor Pixel = Image.pixelColor(X, Y);
            if (std::abs(Pixel.red() - Color.red()) <= 2 && std::abs(Pixel.green() - Color.green()) <= 2 &&
                std::abs(Pixel.blue() - Color.blue()) <= 2)
            {
                ++Count;
            }
        }
    }
    return Count;
}

TEST_F(ErrorMessageDialogTest, IsDrawnInTheStylesColours)
{
    QTranslator Translator;
    ASSERT_TRUE(Translator.load(QStringLiteral(NORVA_INSTALL_BIN_DIR "/client.en")));
    QCoreApplication::installTranslator(&Translator);

    const QPointer<norva::contracts::TMessageDialogController> Dialog =
        show("Norva could not save your configuration:\nI/O error on file 'clientoptions.json'");
    ASSERT_FALSE(Dialog.isNull());
    EXPECT_EQ(Dialog->getDialogItem()->property("caption").toString(), "Error");
    // Read once the picture holds still: whatever the dialog still lays out or fades has settled.
    const QImage Shot = norva::test::grabStillPicture(m_Window);
    ASSERT_FALSE(Shot.isNull());
    QDir().mkpath(QStringLiteral(NORVA_BINARY_DIR "/screenshots"));
    Shot.save(QStringLiteral(NORVA_BINARY_DIR "/screenshots/error-dialog.png"));

    // The message in the text role "Dialog", the caption in "Caption", the window behind.
    EXPECT_GT(countPixelsNear(Shot, QColor("#C0C0C0")), 20);
    EXPECT_GT(countPixelsNear(Shot, QColor("#909090")), 5);
    EXPECT_GT(countPixelsNear(Shot, QColor("#041020")), Shot.width() * Shot.height() / 4);

    QCoreApplication::removeTranslator(&Translator);
}

} // namespace
