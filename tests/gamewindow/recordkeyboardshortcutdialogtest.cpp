// The hotkey recording dialog on its real QML with the real event filter manager and shortcut
// recorder: key presses sent to the window are recorded, cleaned and shown; OK, Clear and Cancel
// decide what the owner receives and switch recording off again.
#include "dialogtestwindow.h"

#include "gamewindow/recordkeyboardshortcutdialogcontroller.h"
#include "input/eventfiltermanager.h"
#include "input/recordkeyboardshortcuthandler.h"
#include "support/englishtexts.h"
#include "support/legibility.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

using norva::gamewindow::TRecordKeyboardShortcutDialogController;
using norva::test::findItem;
using norva::test::TDialogTestWindow;

class RecordKeyboardShortcutDialogTest : public testing::Test
{
protected:
    ~RecordKeyboardShortcutDialogTest() override
    {
        m_Dialog.requestClose();
        TDialogTestWindow::settle();
    }

    void show(bool OnlySingleKey, const QKeySequence& Current = QKeySequence(),
              std::set<QKeySequence> Occupied = {QKeySequence(QStringLiteral("F3"))},
              const QString& Action = QStringLiteral("Go North"))
    {
        m_Dialog.showDialog(true, OnlySingleKey, Current, Action, std::move(Occupied));
        TDialogTestWindow::settle();
    }

    QString shownText(const QString& ObjectName) const
    {
        QQuickItem* pItem = findItem(m_Dialog.getDialogItem(), ObjectName);
        return pItem ? pItem->property("text").toString() : QStringLiteral("<no %1>").arg(ObjectName);
    }

    void click(const QString& ObjectName)
    {
        QQuickItem* pItem = findItem(m_Dialog.getDialogItem(), ObjectName);
        ASSERT_NE(pItem, nullptr) << ObjectName.toStdString();
        QTest::mouseClick(m_Window.window(), Qt::LeftButton, Qt::NoModifier,
                          pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint());
        TDialogTestWindow::settle();
    }

    TDialogTestWindow m_Window;
    std::shared_ptr<norva::input::TRecordKeyboardShortcutHandler> m_pRecorder =
        std::make_shared<norva::input::TRecordKeyboardShortcutHandler>();
    std::shared_ptr<norva::input::TEventFilterManager> m_pFilters =
        std::make_shared<norva::input::TEventFilterManager>(nullptr, nullptr, m_pRecorder);
    TRecordKeyboardShortcutDialogController m_Dialog{m_pFilters, m_Window.engine(), m_Window.contentItem()};
};

TEST_F(RecordKeyboardShortcutDialogTest, RecordedSequencesAreCleanedAndCheckedAgainstTakenAndReservedKeys)
{
    struct TCase
    {
        const char* name;
        bool onlySingleKey;
        QKeySequence entered;
        QString shown;
        bool occupied;
        bool hardcoded;
    };
    const int KeypadAltUp = Qt::AltModifier | Qt::KeypadModifier | Qt::Key_Up;
    const TCase Cases[] = {
        {"modifiers alone", false, QKeySequence(int(Qt::ControlModifier | Qt::ShiftModifier)), "", false, false},
        {"all four modifiers alone", false,
         QKeySequence(int(Qt::MetaModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier)), "", false,
         false},
        {"a combination stays whole", false, QKeySequence(QStringLiteral("Ctrl+F5")), "Ctrl+F5", false, false},
        {"a single key loses its modifiers", true, QKeySequence(QStringLiteral("Ctrl+F5")), "F5", false, false},
        {"keypad stays, Alt goes, and the key is reserved", true, QKeySequence(KeypadAltUp), "Num+Up", false, true},
        {"a single key is the last of several", true, QKeySequence(QStringLiteral("F1, Shift+F2")), "F2", false, false},
        {"Backtab reads Tab", false, QKeySequence(QStringLiteral("Shift+Backtab")), "Shift+Tab", false, false},
        {"a taken key", false, QKeySequence(QStringLiteral("F3")), "F3", true, false},
        {"an arrow key is reserved", false, QKeySequence(QStringLiteral("Left")), "Left", false, true},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        show(Case.onlySingleKey, QKeySequence(QStringLiteral("F9")));
        QSignalSpy Changed(&m_Dialog, &TRecordKeyboardShortcutDialogController::keySequenceChanged);
        m_Dialog.onKeySequenceEntered(Case.entered);
        ASSERT_EQ(Changed.count(), 1);
        EXPECT_EQ(Changed.at(0).at(0).value<QKeySequence>(), m_Dialog.getKeySequence());
        EXPECT_EQ(m_Dialog.getKeySequenceText(), Case.shown);
        EXPECT_EQ(m_Dialog.isKeySequenceOccupied(), Case.occupied);
        EXPECT_EQ(m_Dialog.isKeySequenceHardcoded(), Case.hardcoded);
        TDialogTestWindow::settle();
        EXPECT_EQ(shownText(QStringLiteral("keySequenceText")), Case.shown);
        EXPECT_EQ(shownText(QStringLiteral("warningText")).isEmpty(), !Case.occupied && !Case.hardcoded);
        m_Dialog.onCancelButtonClicked();
    }
}

TEST_F(RecordKeyboardShortcutDialogTest, ATakenKeyNamesTheActionItIsTakenFrom)
{
    norva::test::TEnglishTexts Texts;
    // F3 is the skills' key; Ctrl+Up is taken as a rotation of a walking key, which has no name.
    m_Dialog.setOccupants({{QKeySequence(QStringLiteral("F3")), QStringLiteral("Open Skills")}});
    show(false, QKeySequence(), {QKeySequence(QStringLiteral("F3")), QKeySequence(QStringLiteral("Ctrl+Up"))});
    m_Dialog.onKeySequenceEntered(QKeySequence(QStringLiteral("F3")));
    TDialogTestWindow::settle();
    EXPECT_EQ(m_Dialog.getKeySequenceOccupant(), QStringLiteral("Open Skills"));
    EXPECT_EQ(shownText(QStringLiteral("warningText")),
              QStringLiteral("These keys are assigned to \"Open Skills\". OK moves them to this one."));
    m_Dialog.onKeySequenceEntered(QKeySequence(QStringLiteral("Ctrl+Up")));
    TDialogTestWindow::settle();
    EXPECT_EQ(shownText(QStringLiteral("warningText")),
              QStringLiteral("These keys are assigned to another action. OK moves them to this one."));
    // A free key names nothing, though the occupants still know F3.
    m_Dialog.onKeySequenceEntered(QKeySequence(QStringLiteral("F4")));
    TDialogTestWindow::settle();
    EXPECT_TRUE(m_Dialog.getKeySequenceOccupant().isEmpty());
    EXPECT_TRUE(shownText(QStringLiteral("warningText")).isEmpty());
}

TEST_F(RecordKeyboardShortcutDialogTest, KeysPressedWhileShownAreRecordedAndOkHandsTheSequenceOver)
{
    EXPECT_FALSE(m_pFilters->isShortcutRecorderInstalled());
    show(false, QKeySequence(QStringLiteral("F4")));
    ASSERT_NE(m_Dialog.getDialogItem(), nullptr);
    EXPECT_EQ(m_Dialog.getDialogItem()->property("controller").value<QObject*>(), &m_Dialog);
    EXPECT_TRUE(m_pFilters->isShortcutRecordingActive());
    EXPECT_TRUE(m_pFilters->isShortcutRecorderInstalled());
    EXPECT_EQ(shownText(QStringLiteral("keySequenceText")), "F4") << "the sequence the dialog was opened with";
    EXPECT_EQ(m_Dialog.getActionDescription(), "Go North");
    EXPECT_TRUE(m_Dialog.isChatModeOn());

    // A real key press goes to the application's recorder, not to the focused item.
    QTest::keyClick(m_Window.window(), Qt::Key_F6, Qt::ControlModifier);
    TDialogTestWindow::settle();
    EXPECT_EQ(m_Dialog.getKeySequenceText(), "Ctrl+F6");
    EXPECT_EQ(shownText(QStringLiteral("keySequenceText")), "Ctrl+F6");

    // A taken key is only reported: OK still selects it.
    QTest::keyClick(m_Window.window(), Qt::Key_F3);
    TDialogTestWindow::settle();
    EXPECT_TRUE(m_Dialog.isKeySequenceOccupied());
    QSignalSpy Selected(&m_Dialog, &TRecordKeyboardShortcutDialogController::keySequenceSelected);
    click(QStringLiteral("okButton"));
    ASSERT_EQ(Selected.count(), 1);
    EXPECT_EQ(Selected.at(0).at(0).value<QKeySequence>(), QKeySequence(QStringLiteral("F3")));
    EXPECT_EQ(m_Dialog.getDialogItem(), nullptr);
    EXPECT_FALSE(m_pFilters->isShortcutRecordingActive());
    EXPECT_FALSE(m_pFilters->isShortcutRecorderInstalled());
}

TEST_F(RecordKeyboardShortcutDialogTest, ClearSelectsNothingAndCancelSelectsNoSequence)
{
    QSignalSpy Selected(&m_Dialog, &TRecordKeyboardShortcutDialogController::keySequenceSelected);
    show(false, QKeySequence(QStringLiteral("F4")));
    m_Dialog.onKeySequenceEntered(QKeySequence(QStringLiteral("F7")));
    click(QStringLiteral("clearButton"));
    ASSERT_EQ(Selected.count(), 1);
    EXPECT_TRUE(Selected.at(0).at(0).value<QKeySequence>().isEmpty());
    EXPECT_FALSE(m_pFilters->isShortcutRecordingActive());

    for (const bool ByButton : {true, false})
    {
        show(false, QKeySequence(QStringLiteral("F4")));
        m_Dialog.onKeySequenceEntered(QKeySequence(QStringLiteral("F7")));
        if (ByButton)
        {
            click(QStringLiteral("cancelButton"));
        }
        else
        {
            m_Dialog.requestClose();
        }
        EXPECT_EQ(Selected.count(), 1) << "cancelling selects nothing";
        EXPECT_EQ(m_Dialog.getDialogItem(), nullptr);
        EXPECT_FALSE(m_pFilters->isShortcutRecorderInstalled());
    }
}

// A long action name shows whole on further lines; the texts stay clear of the buttons, also with a
// warning below the keys.
TEST_F(RecordKeyboardShortcutDialogTest, ALongActionNameShowsWholeAboveTheKeysAndTheButtons)
{
    const norva::test::TEnglishTexts Texts;
    ASSERT_TRUE(Texts.isInstalled());
    show(false, QKeySequence(), {QKeySequence(QStringLiteral("F3"))},
         QStringLiteral("Show/Hide Hunting Session Analyser"));
    ASSERT_NE(m_Dialog.getDialogItem(), nullptr);
    m_Dialog.onKeySequenceEntered(QKeySequence(QStringLiteral("F3")));
    TDialogTestWindow::settle();
    ASSERT_TRUE(m_Dialog.isKeySequenceOccupied());

    const auto sceneRect = [this](const char* Name)
    {
        QQuickItem* pItem = findItem(m_Dialog.getDialogItem(), QString::fromLatin1(Name));
        return pItem ? pItem->mapRectToScene(QRectF(0, 0, pItem->width(), pItem->height())) : QRectF();
    };
    QQuickItem* pDescription = findItem(m_Dialog.getDialogItem(), QStringLiteral("actionDescriptionText"));
    ASSERT_NE(pDescription, nullptr);
    EXPECT_FALSE(norva::test::isTextCut(pDescription)) << pDescription->width() << " px";
    EXPECT_GT(pDescription->property("lineCount").toInt(), 1);
    const QRectF Warning = sceneRect("warningText");
    ASSERT_FALSE(Warning.isEmpty());
    for (const char* Button : {"clearButton", "okButton", "cancelButton"})
    {
        EXPECT_LE(Warning.bottom(), sceneRect(Button).top()) << Button;
    }
    EXPECT_LE(sceneRect("actionDescriptionText").bottom(), sceneRect("chatModeText").top());
}

} // namespace
