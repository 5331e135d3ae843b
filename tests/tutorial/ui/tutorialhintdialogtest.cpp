// The tutorial hint dialog on its real QML: every hint's picture and caption, an unknown hint,
// a second hint while the dialog is open, and closing it.
#include "dialogtestwindow.h"

#include "input/actions/gameactiontutorialhints.h"
#include "tutorial/ui/tutorialhintdialogcontroller.h"
#include "tutorial/ui/tutorialwindowqmltypes.h"

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

using norva::test::findItem;
using norva::test::TDialogTestWindow;
using norva::tutorial::TTutorialHintDialogController;

class TutorialHintDialog : public ::testing::Test
{
protected:
    void SetUp() override { norva::tutorial::registerTutorialWindowQmlTypes(); }

    void showHint(int Index)
    {
        controller.handleGameAction(std::make_shared<norva::input::TGameActionShowTutorialHint>(Index));
        TDialogTestWindow::settle();
    }

    TDialogTestWindow window;
    TTutorialHintDialogController controller{window.engine(), window.contentItem()};
};

TEST_F(TutorialHintDialog, EachHintShowsItsPictureAndCaption)
{
    const struct
    {
        int index;
        const char* picture;
        const char* captionId;
    } Hints[] = {
        {0, "/images/tutorialhints/hint_01_alternativecontrols.png", "tutorialhintdialog_caption_alternative_controls"},
        {1, "/images/tutorialhints/hint_02_welcometozuvuredu.png", "tutorialhintdialog_caption_welcome_to_zuvuredu"},
        {2, "/images/tutorialhints/hint_03_vocationknight.png", "tutorialhintdialog_caption_vocation_change"},
        {3, "/images/tutorialhints/hint_04_vocationpaladin.png", "tutorialhintdialog_caption_vocation_change"},
        {4, "/images/tutorialhints/hint_05_vocationsorcerer.png", "tutorialhintdialog_caption_vocation_change"},
        {5, "/images/tutorialhints/hint_06_vocationdruid.png", "tutorialhintdialog_caption_vocation_change"},
    };
    for (const auto& Hint : Hints)
    {
        QSignalSpy changed(&controller, &TTutorialHintDialogController::displayDataChanged);
        showHint(Hint.index);
        EXPECT_EQ(changed.count(), 1) << Hint.index;
        EXPECT_EQ(controller.getImagePath(), QString::fromLatin1(Hint.picture)) << Hint.index;
        EXPECT_EQ(controller.getCaption(), qtTrId(Hint.captionId)) << Hint.index;
        ASSERT_NE(controller.getDialogItem(), nullptr) << Hint.index;
        EXPECT_TRUE(controller.getDialogItem()->isVisible()) << Hint.index;
        QQuickItem* pPicture = findItem(controller.getDialogItem(), "tutorialHintPicture");
        ASSERT_NE(pPicture, nullptr);
        // The picture comes from the program's graphics resource.
        EXPECT_EQ(pPicture->property("status").toInt(), 1) << Hint.picture;
        EXPECT_GT(pPicture->width(), 0) << Hint.index;
        EXPECT_GE(controller.getDialogItem()->width(), pPicture->width()) << Hint.index;
        // The dialog has no text of its own beside its caption: the picture carries what the hint
        // teaches, light letters on a dark band below the hint's symbol.
        const QImage Picture(QStringLiteral(":") + QString::fromLatin1(Hint.picture));
        ASSERT_FALSE(Picture.isNull()) << Hint.picture;
        int Letters = 0;
        for (int Y = Picture.height() / 2; Y < Picture.height(); ++Y)
            for (int X = 0; X < Picture.width(); ++X)
                Letters += QColor(Picture.pixel(X, Y)).lightness() > 220 ? 1 : 0;
        EXPECT_GT(Letters, 150) << Hint.picture;
    }
    EXPECT_TRUE(window.qmlWarnings().isEmpty()) << window.qmlWarnings().join('\n').toStdString();
}

// A second hint changes the open dialog in place; a hint index the table does not have clears
// the texts without a signal and shows nothing; the button closes the dialog.
TEST_F(TutorialHintDialog, ASecondHintReplacesTheFirstAndAnUnknownOneShowsNothing)
{
    showHint(3);
    QQuickItem* pDialog = controller.getDialogItem();
    ASSERT_NE(pDialog, nullptr);
    showHint(5);
    EXPECT_EQ(controller.getDialogItem(), pDialog) << "one dialog";
    EXPECT_EQ(findItem(pDialog, "tutorialHintPicture")->property("source").toUrl().path(),
              QStringLiteral("/images/tutorialhints/hint_06_vocationdruid.png"));

    QQuickItem* pOk = findItem(pDialog, "okButton");
    ASSERT_NE(pOk, nullptr);
    QTest::mouseClick(window.window(), Qt::LeftButton, Qt::NoModifier,
                      pOk->mapToScene(QPointF(pOk->width() / 2, pOk->height() / 2)).toPoint());
    TDialogTestWindow::settle();
    EXPECT_EQ(controller.getDialogItem(), nullptr);

    QSignalSpy changed(&controller, &TTutorialHintDialogController::displayDataChanged);
    showHint(6);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(controller.getCaption().isEmpty());
    EXPECT_TRUE(controller.getImagePath().isEmpty());
    EXPECT_EQ(controller.getDialogItem(), nullptr);

    // Escape closes it too.
    showHint(0);
    ASSERT_NE(controller.getDialogItem(), nullptr);
    norva::test::sendKey(controller.getDialogItem(), Qt::Key_Escape);
    TDialogTestWindow::settle();
    EXPECT_EQ(controller.getDialogItem(), nullptr);
}

} // namespace
