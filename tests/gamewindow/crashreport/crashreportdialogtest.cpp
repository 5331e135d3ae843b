// The crash report dialog on its real QML in a shown window, and the report its choice sends to
// a real HTTP server.
#include "dialogtestwindow.h"

#include "gamewindow/crashreportdialogcontroller.h"
#include "gamewindow/gamewindowqmltypes.h"
#include "shared/crashreportdata.h"
#include "shared/crashreportsender/crashreportsender.h"
#include "support/buildpaths.h"
#include "support/display.h"
#include "support/httpserver/httptestserver.h"
#include "support/httpserver/multipartparser.h"
#include "support/qmlwarnings.h"

#include <QDateTime>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QResource>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

using norva::gamewindow::TCrashReportDialogController;
using norva::test::findItem;
using norva::test::typeText;

void settle()
{
    for (int Turn = 0; Turn < 5; ++Turn)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QTest::qWait(10);
    }
}

QString localTime(uint Seconds)
{
    return QDateTime::fromTime_t(Seconds).toString("yyyy-MM-dd, HH:mm:ss");
}

class CrashReportDialogTest : public testing::Test
{
protected:
    CrashReportDialogTest()
        : m_Controller(&m_Engine, m_Window.contentItem())
    {
        norva::test::requireDisplay();
        m_Window.resize(900, 800);
        m_Window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
        m_pData = std::make_shared<::shared::TCrashReportData>();
        m_pData->insert("ProductName", "Norva Client");
        m_pData->insert("Version", "12.85.11525");
        m_pData->insert("LogMessages", R"([{"Message":"first","Timestamp":1700000000},)"
                                       R"({"Message":"second","Timestamp":1700000042}])");
        // The dialog's frames and buttons come from the program's graphics resource.
        static const bool GraphicsRegistered =
            QResource::registerResource(QStringLiteral(NORVA_INSTALL_BIN_DIR "/graphics_resources.rcc"));
        EXPECT_TRUE(GraphicsRegistered);
        norva::gamewindow::registerGameWindowQmlTypes();
    }

    ~CrashReportDialogTest() override
    {
        m_Controller.close();
        settle();
        EXPECT_TRUE(m_QmlWarnings.texts().isEmpty()) << m_QmlWarnings.texts().join('\n').toStdString();
    }

    QString text(const char* ObjectName)
    {
        QQuickItem* pItem = findItem(m_Controller.getDialogItem(), ObjectName);
        EXPECT_NE(pItem, nullptr) << ObjectName;
        return pItem != nullptr ? pItem->property("text").toString() : QString();
    }

    void click(const char* ObjectName)
    {
        QQuickItem* pItem = findItem(m_Controller.getDialogItem(), ObjectName);
        ASSERT_NE(pItem, nullptr) << ObjectName;
        const QPointF Centre = pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2));
        QTest::mouseClick(&m_Window, Qt::LeftButton, Qt::NoModifier, Centre.toPoint());
        settle();
    }

    QQmlEngine m_Engine;
    norva::test::TQmlWarnings m_QmlWarnings{m_Engine};
    QQuickWindow m_Window;
    TCrashReportDialogController m_Controller;
    std::shared_ptr<::shared::TCrashReportData> m_pData;
};

TEST_F(CrashReportDialogTest, ShowsTheInformationAndTheReadableLogMessages)
{
    m_Controller.showDialog(m_pData);
    settle();
    ASSERT_NE(m_Controller.getDialogItem(), nullptr);
    EXPECT_TRUE(m_Controller.getDialogItem()->isVisible());
    EXPECT_EQ(m_Controller.getDialogItem()->property("controller").value<QObject*>(), &m_Controller);
    EXPECT_EQ(text("submittedInformationText"), "ProductName: Norva Client\nVersion: 12.85.11525");
    EXPECT_EQ(text("logMessagesText"), localTime(1700000000) + ": first\n" + localTime(1700000042) + ": second");
    EXPECT_EQ(findItem(m_Controller.getDialogItem(), "commentText")->property("maximumLength").toInt(), 1024);
}

TEST_F(CrashReportDialogTest, MissingOrDamagedLogMessages)
{
    m_pData->remove("LogMessages");
    EXPECT_EQ(m_Controller.getLogMessages(), qtTrId("crashreport_dialog_no_log_messages")) << "no data yet";
    EXPECT_EQ(m_Controller.getSubmittedInformation(), QString());
    m_Controller.showDialog(m_pData);
    settle();
    EXPECT_EQ(text("logMessagesText"), qtTrId("crashreport_dialog_no_log_messages"));
    m_pData->insert("LogMessages", "not an array");
    EXPECT_EQ(m_Controller.getLogMessages(), QString());
    m_pData->insert("LogMessages", R"({"Message":"x"})");
    EXPECT_EQ(m_Controller.getLogMessages(), QString());
}

TEST_F(CrashReportDialogTest, TheFullReportKeepsTheLogAndTakesTheComment)
{
    m_Controller.showDialog(m_pData);
    settle();
    QSignalSpy Requested(&m_Controller, &TCrashReportDialogController::requestSendCrashReport);
    QSignalSpy Closed(&m_Controller, &TCrashReportDialogController::dialogClosed);
    typeText(&m_Window, "it froze");
    settle();
    click("sendFullReportButton");
    ASSERT_EQ(Requested.size(), 1);
    EXPECT_TRUE(Requested.front().at(0).toBool());
    EXPECT_EQ(Closed.size(), 1);
    EXPECT_EQ(m_Controller.getDialogItem(), nullptr);
    EXPECT_EQ(m_pData->value("Comment"), "it froze");
    EXPECT_EQ(m_pData->value("ReportType"), "Full");
    EXPECT_TRUE(m_pData->contains("LogMessages"));
}

TEST_F(CrashReportDialogTest, ALongCommentIsCutAtTheFieldsLimit)
{
    m_Controller.showDialog(m_pData);
    settle();
    QSignalSpy Requested(&m_Controller, &TCrashReportDialogController::requestSendCrashReport);
    typeText(&m_Window, QString(1030, 'x'));
    settle();
    click("sendFullReportButton");
    ASSERT_EQ(Requested.size(), 1);
    EXPECT_EQ(m_pData->value("Comment"), QString(1024, 'x'));
}

TEST_F(CrashReportDialogTest, CancellingPostsTheMinimalReport)
{
    norva::test::THttpTestServer Server;
    Server.setRoute("/crash", 200, "ok");
    ::shared::TCrashReportSender Sender("/nonexistent/a.dmp", "/nonexistent/a.dmp.session", m_pData);
    QObject::connect(&m_Controller, &TCrashReportDialogController::requestSendCrashReport,
                     [&](bool Full) { Sender.sendCrashReport(Server.url("/crash"), Full); });
    QSignalSpy Sent(&Sender, &::shared::TCrashReportSender::crashReportSent);

    m_Controller.showDialog(m_pData);
    settle();
    QTest::keyClick(&m_Window, Qt::Key_Escape);
    settle();
    ASSERT_TRUE(Sent.size() == 1 || Sent.wait(10000));
    EXPECT_EQ(m_Controller.getDialogItem(), nullptr);

    ASSERT_EQ(Server.requests().size(), 1u);
    const auto& Request = Server.requests().front();
    QList<QByteArray> Names;
    QList<QByteArray> Bodies;
    for (const auto& Part : norva::test::parseMultipart(Request.body, Request.header("content-type")))
    {
        Names.append(Part.name);
        Bodies.append(Part.body);
    }
    EXPECT_EQ(Names, QList<QByteArray>({"Comment", "ProductName", "ReportType", "Version"}));
    EXPECT_EQ(Bodies, QList<QByteArray>({"", "Norva Client", "Minimal", "12.85.11525"}));
}

TEST_F(CrashReportDialogTest, TheCancelButtonIsTheMinimalReportToo)
{
    m_Controller.showDialog(m_pData);
    settle();
    QSignalSpy Requested(&m_Controller, &TCrashReportDialogController::requestSendCrashReport);
    click("cancelButton");
    ASSERT_EQ(Requested.size(), 1);
    EXPECT_FALSE(Requested.front().at(0).toBool());
    EXPECT_EQ(m_pData->value("ReportType"), "Minimal");
    EXPECT_FALSE(m_pData->contains("LogMessages"));
}

} // namespace
