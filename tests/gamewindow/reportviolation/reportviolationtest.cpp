// The rule violation report dialog on its real QML, with a reason table made here: each kind names
// its dialog type and offers its own reasons, a reason is selected by its list position only, and
// cancelling closes the dialog.
#include "dialogtestwindow.h"

#include "gamewindow/reportviolationcontroller.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{

using norva::gamewindow::TReportViolationController;
using norva::gamewindow::TReportViolationReason;
using norva::test::findItem;
using norva::test::TDialogTestWindow;

// Two reasons for a name, one for every other kind; the codes tell the kinds apart.
std::vector<TReportViolationReason> dialogReasons(int32_t Kind)
{
    if (Kind == TReportViolationController::KindName)
    {
        return {{"Offensive name", "A name that insults others.", 0},
                {"Misleading name", "A name that pretends to be staff.", 2}};
    }
    return {{QStringLiteral("Reason of kind %1").arg(Kind), QStringLiteral("Description %1").arg(Kind), 10 + Kind}};
}

class ReportViolationTest : public testing::Test
{
protected:
    QQuickItem* dialogItem() const { return m_Controller.getDialogItem(); }

    TDialogTestWindow m_Window;
    TReportViolationController m_Controller{m_Window.engine(), m_Window.contentItem(), dialogReasons};
};

TEST_F(ReportViolationTest, EachKindNamesItsDialogTypeAndOffersItsReasons)
{
    struct TCase
    {
        int32_t kind;
        const char* type;
        QString statement;
        bool translationShown;
    };
    const std::vector<TCase> Cases = {{0, "name", "", true},
                                      {1, "statement", "buy gold cheap", true},
                                      {2, "bot", "", false},
                                      {3, "hireling", "", true},
                                      {4, "text", "a rude letter", true}};
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.type);
        m_Controller.openDialog(Case.kind, "Grimbold", Case.statement, 11, 22, 33);
        TDialogTestWindow::settle();
        ASSERT_NE(dialogItem(), nullptr);
        EXPECT_EQ(m_Controller.getDialogType(), Case.type);
        EXPECT_EQ(m_Controller.getRuleViolationReasons().size(), Case.kind == 0 ? 2 : 1);
        EXPECT_EQ(m_Controller.getRuleViolationReasons().front(), dialogReasons(Case.kind).front().caption);
        EXPECT_EQ(findItem(dialogItem(), "reasonList")->property("count").toInt(),
                  m_Controller.getRuleViolationReasons().size());
        EXPECT_EQ(findItem(dialogItem(), "reportedNameText")->property("text").toString(), "Grimbold");
        EXPECT_EQ(findItem(dialogItem(), "reportedStatementText")->property("text").toString(), Case.statement);
        EXPECT_EQ(findItem(dialogItem(), "translationField")->isVisible(), Case.translationShown);
        EXPECT_EQ(m_Controller.getSelectedReportReasonCode(), -1) << "no reason is selected at the start";
    }

    m_Controller.cancelReport();
    for (const int32_t Kind : {-1, 5})
    {
        EXPECT_THROW(TReportViolationController::dialogTypeOfKind(Kind), std::invalid_argument) << Kind;
    }
}

TEST_F(ReportViolationTest, AReasonIsSelectedByItsPositionAndAnyOtherIndexKeepsTheSelection)
{
    m_Controller.openDialog(TReportViolationController::KindName, "Grimbold", "", 0, 0, 0);
    TDialogTestWindow::settle();
    QSignalSpy Changed(&m_Controller, &TReportViolationController::selectedReportReasonChanged);

    // The list creates its entries when the window lays it out.
    ASSERT_TRUE(QTest::qWaitFor([this] { return findItem(dialogItem(), "reason_1") != nullptr; }, 20000));
    QQuickItem* pReason = findItem(dialogItem(), "reason_1");
    ASSERT_NE(pReason, nullptr);
    QTest::mouseClick(m_Window.window(), Qt::LeftButton, Qt::NoModifier,
                      pReason->mapToScene(QPointF(pReason->width() / 2, pReason->height() / 2)).toPoint());
    TDialogTestWindow::settle();
    EXPECT_EQ(Changed.size(), 1);
    EXPECT_EQ(m_Controller.getSelectedReportReasonName(), "Misleading name");
    EXPECT_EQ(m_Controller.getSelectedReportReasonCode(), 2);
    EXPECT_EQ(findItem(dialogItem(), "reasonDescriptionText")->property("text").toString(),
              "A name that pretends to be staff.");

    for (const int Index : {-1, 2, 100})
    {
        m_Controller.selectReportReason(Index);
        EXPECT_EQ(Changed.size(), 1) << Index;
        EXPECT_EQ(m_Controller.getSelectedReportReasonName(), "Misleading name") << Index;
        EXPECT_EQ(m_Controller.getSelectedReportReasonCode(), 2) << Index;
    }

    QSignalSpy Closed(&m_Controller, &TReportViolationController::dialogClosed);
    norva::test::sendKey(dialogItem(), Qt::Key_Escape);
    TDialogTestWindow::settle();
    EXPECT_EQ(Closed.size(), 1);
    EXPECT_EQ(dialogItem(), nullptr);
}

TEST_F(ReportViolationTest, OpeningKeepsTheIdsOfTheReportedThingAndForgetsTheLastReason)
{
    m_Controller.openDialog(TReportViolationController::KindName, "Grimbold", "", 0, 0, 0);
    m_Controller.selectReportReason(0);
    EXPECT_EQ(m_Controller.getSelectedReportReasonCode(), 0);

    m_Controller.openDialog(TReportViolationController::KindText, "Mabel", "the letter", 7, 8, 9);
    TDialogTestWindow::settle();
    EXPECT_EQ(m_Controller.getSelectedReportReasonCode(), -1);
    EXPECT_TRUE(m_Controller.getSelectedReportReasonName().isEmpty());
    EXPECT_EQ(m_Controller.getReportedCharacterName(), "Mabel");
    EXPECT_EQ(m_Controller.getStatementId(), 7u);
    EXPECT_EQ(m_Controller.getHirelingId(), 8u);
    EXPECT_EQ(m_Controller.getTextId(), 9u);
    m_Controller.selectReportReason(0);
    EXPECT_EQ(m_Controller.getSelectedReportReasonCode(), 14);
    m_Controller.cancelReport();
}

} // namespace
