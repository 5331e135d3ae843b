// The bug report dialog on its real QML: each way of opening it presets its classification and what
// it reports, every way of closing it presets the next report to "other" with nothing reported.
#include "dialogtestwindow.h"

#include "gamewindow/bugreportdialogcontroller.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace
{

using norva::gamewindow::TBugReportDialogController;
using norva::test::findItem;
using norva::test::TDialogTestWindow;
using norva::worldmap::TWorldMapCoordinate;

class BugReportDialogTest : public testing::Test
{
public:
    QQuickItem* dialogItem() const { return m_Controller.getDialogItem(); }

    // The report the dialog would send is "other" without field, speaker or text.
    void expectResetToOther() const
    {
        EXPECT_EQ(m_Controller.getClassification(), TBugReportDialogController::ClassificationOther);
        EXPECT_EQ(m_Controller.getPreselectedClassificationIndex(), 3);
        EXPECT_EQ(m_Controller.getReportedCoordinate(), TWorldMapCoordinate(0, 0, 0));
        EXPECT_TRUE(m_Controller.getReportedSpeakerName().isEmpty());
        EXPECT_TRUE(m_Controller.getReportedText().isEmpty());
    }

    TDialogTestWindow m_Window;
    TBugReportDialogController m_Controller{m_Window.engine(), m_Window.contentItem()};
};

TEST_F(BugReportDialogTest, EachWayOfOpeningPresetsItsClassification)
{
    struct TCase
    {
        const char* name;
        std::function<void(TBugReportDialogController&)> open;
        int index;
        TWorldMapCoordinate coordinate;
        QString speaker;
        QString text;
    };
    const std::vector<TCase> Cases = {
        {"map bug", [](auto& C) { C.showReportMapBugDialog(TWorldMapCoordinate(32100, 31900, 7)); }, 0,
         TWorldMapCoordinate(32100, 31900, 7), "", ""},
        {"typo", [](auto& C) { C.showReportTypoDialog("Elder Rowan", "Welcom, traveller!"); }, 1,
         TWorldMapCoordinate(0, 0, 0), "Elder Rowan", "Welcom, traveller!"},
        {"other", [](auto& C) { C.showReportOtherDialog(); }, 3, TWorldMapCoordinate(0, 0, 0), "", ""},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        // A typo report open before: opening another kind forgets it.
        m_Controller.showReportTypoDialog("Someone", "Something");
        Case.open(m_Controller);
        TDialogTestWindow::settle();
        ASSERT_NE(dialogItem(), nullptr);
        EXPECT_EQ(m_Controller.getPreselectedClassificationIndex(), Case.index);
        EXPECT_EQ(dialogItem()->property("selectedClassificationIndex").toInt(), Case.index);
        EXPECT_TRUE(findItem(dialogItem(), QStringLiteral("classification_%1").arg(Case.index))->property("checked").toBool());
        EXPECT_EQ(m_Controller.getReportedCoordinate(), Case.coordinate);
        EXPECT_EQ(m_Controller.getReportedSpeakerName(), Case.speaker);
        EXPECT_EQ(m_Controller.getReportedText(), Case.text);
    }
}

TEST_F(BugReportDialogTest, OnlyTheClickedClassificationStaysDown)
{
    m_Controller.showReportOtherDialog();
    TDialogTestWindow::settle();
    ASSERT_NE(dialogItem(), nullptr);
    // The player clicks one classification after another, the last one twice.
    for (const int Clicked : {0, 1, 0, 2, 2})
    {
        SCOPED_TRACE(Clicked);
        QQuickItem* pButton = findItem(dialogItem(), QStringLiteral("classification_%1").arg(Clicked));
        ASSERT_NE(pButton, nullptr);
        const QPointF Centre = pButton->mapToScene(QPointF(pButton->width() / 2, pButton->height() / 2));
        QTest::mouseClick(m_Window.window(), Qt::LeftButton, Qt::NoModifier, Centre.toPoint());
        TDialogTestWindow::settle();
        EXPECT_EQ(dialogItem()->property("selectedClassificationIndex").toInt(), Clicked);
        for (int Index = 0; Index < 4; ++Index)
        {
            QQuickItem* pOther = findItem(dialogItem(), QStringLiteral("classification_%1").arg(Index));
            ASSERT_NE(pOther, nullptr);
            EXPECT_EQ(pOther->property("_down").toBool(), Index == Clicked) << Index;
        }
    }
}

TEST_F(BugReportDialogTest, EveryCloseEmitsOnceAndPresetsOtherAgain)
{
    struct TCase
    {
        const char* name;
        std::function<void(BugReportDialogTest&)> close;
    };
    const std::vector<TCase> Cases = {
        {"close button",
         [](BugReportDialogTest& T)
         {
             QQuickItem* pButton = findItem(T.dialogItem(), "closeButton");
             QTest::mouseClick(T.m_Window.window(), Qt::LeftButton, Qt::NoModifier,
                               pButton->mapToScene(QPointF(pButton->width() / 2, pButton->height() / 2)).toPoint());
         }},
        {"Escape", [](BugReportDialogTest& T) { norva::test::sendKey(T.dialogItem(), Qt::Key_Escape); }},
        {"closeDialog", [](BugReportDialogTest& T) { T.m_Controller.closeDialog(); }},
        {"requestClose", [](BugReportDialogTest& T) { T.m_Controller.requestClose(); }},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        m_Controller.showReportMapBugDialog(TWorldMapCoordinate(5, 6, 7));
        TDialogTestWindow::settle();
        ASSERT_NE(dialogItem(), nullptr);
        QSignalSpy Closed(&m_Controller, &TBugReportDialogController::dialogClosed);
        Case.close(*this);
        TDialogTestWindow::settle();
        EXPECT_EQ(dialogItem(), nullptr);
        EXPECT_EQ(Closed.size(), 1);
        expectResetToOther();
    }
}

TEST_F(BugReportDialogTest, TheClassificationsAreListedInOrderAndUnknownValuesNamedAsSuch)
{
    EXPECT_EQ(m_Controller.getClassifications(),
              QStringList({qtTrId("bugreport_type_map"), qtTrId("bugreport_type_typo"),
                           qtTrId("bugreport_type_technical"), qtTrId("bugreport_type_other")}));
    EXPECT_EQ(TBugReportDialogController::classificationName(4), qtTrId("dummy_unknown"));
    EXPECT_EQ(TBugReportDialogController::classificationName(-1), qtTrId("dummy_unknown"));
    expectResetToOther();
}

} // namespace
