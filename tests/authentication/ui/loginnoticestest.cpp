// The notices after a login on their real QML: the important balancing message read from its file,
// stored as seen only when the player clears the tick; the survey invitation with its three
// answers, each recorded in the client options; the reminder of due character-trade payments with
// its rows and the day it is silenced for; and the login machine's views of them.
#include "dialogtestwindow.h"

#include "authentication/logindialogviews.h"
#include "authentication/ui/charactertradeduepaymentdialogcontroller.h"
#include "authentication/ui/emergencydialogcontroller.h"
#include "authentication/ui/surveyinvitationdialogcontroller.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "input/actions/gameactionopensurveyurl.h"
#include "qmlcomponents/qmllibraryqmltypes.h"
#include "shared/clockservice.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"
#include "support/englishtexts.h"
#include "support/tempinstallation.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QJsonObject>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace
{

using norva::authentication::TEmergencyDialogController;
using norva::authentication::TSurveyInvitationDialogController;
using norva::config::EClientOption;
using norva::config::TSurveyInvitationOptions;
using norva::test::findItem;
using norva::test::TDialogTestWindow;

class LoginNoticesTest : public testing::Test
{
protected:
    // The balancing message's tick box shows a tooltip.
    LoginNoticesTest() { norva::qmlcomponents::registerQmlLibraryQmlTypes(); }

    void click(QQuickItem* pDialog, const QString& ObjectName)
    {
        ASSERT_NE(pDialog, nullptr);
        QQuickItem* pItem = findItem(pDialog, ObjectName);
        ASSERT_NE(pItem, nullptr) << ObjectName.toStdString();
        ASSERT_TRUE(pItem->isVisible()) << ObjectName.toStdString();
        QTest::mouseClick(m_Window.window(), Qt::LeftButton, Qt::NoModifier,
                          pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint());
        TDialogTestWindow::settle();
    }

    std::unique_ptr<TEmergencyDialogController> makeEmergencyDialog(const QByteArray& FileContent)
    {
        m_Installation.writeFile("notice.json", FileContent);
        return std::make_unique<TEmergencyDialogController>(m_Window.engine(), m_Window.contentItem(), m_pOptions,
                                                            m_Installation.path("notice.json"));
    }

    norva::test::TTempInstallation m_Installation;
    std::shared_ptr<norva::config::TClientOptions> m_pOptions =
        std::make_shared<norva::config::TClientOptions>(std::make_shared<norva::shared::TNorvaFileSystemHelper>(
            m_Installation.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>()));
    // The dialogs' buttons are as wide as their English captions, as in the program.
    norva::test::TEnglishTexts m_Texts;
    TDialogTestWindow m_Window;
};

TEST_F(LoginNoticesTest, TheBalancingMessageIsStoredAsSeenOnlyWhenTheTickIsCleared)
{
    struct TCase
    {
        const char* name;
        bool clearTick;
        int storedVersion;
    };
    for (const TCase& Case : {TCase{"tick kept", false, 3}, TCase{"tick cleared", true, 17}})
    {
        SCOPED_TRACE(Case.name);
        m_pOptions->setIntOption(EClientOption::emergencyDialogVersion, 3);
        const auto pDialog = makeEmergencyDialog(
            R"({"id": 17, "dateOfCurrentChanges": 1700000000, "text": "Spells cost less mana.", "caption": "Changes"})");
        EXPECT_EQ(pDialog->getMessageId(), 17);
        const QJsonObject Data = pDialog->getDialogData().toJsonObject();
        EXPECT_EQ(Data.value("dateOfCurrentChanges").toInt(), 1700000000) << "every field reaches QML unchanged";
        pDialog->createQml();
        pDialog->show();
        TDialogTestWindow::settle();
        ASSERT_NE(pDialog->getDialogItem(), nullptr);
        EXPECT_EQ(findItem(pDialog->getDialogItem(), "messageText")->property("text").toString(),
                  "Spells cost less mana.");
        EXPECT_EQ(pDialog->getDialogItem()->property("caption").toString(), "Changes");

        QSignalSpy ShowAgain(pDialog.get(), &TEmergencyDialogController::showAgainChanged);
        if (Case.clearTick)
        {
            click(pDialog->getDialogItem(), "showAgainCheckBox");
            EXPECT_FALSE(pDialog->getShowAgain());
            EXPECT_EQ(ShowAgain.size(), 1);
        }
        QSignalSpy Closed(pDialog.get(), &TEmergencyDialogController::dialogClosed);
        int VersionAtClose = -1;
        QObject::connect(pDialog.get(), &TEmergencyDialogController::dialogClosed, pDialog.get(),
                         [&] { VersionAtClose = m_pOptions->getIntOption(EClientOption::emergencyDialogVersion); });
        click(pDialog->getDialogItem(), "okButton");
        EXPECT_EQ(Closed.size(), 1);
        EXPECT_EQ(VersionAtClose, Case.storedVersion) << "the choice is stored before the close is announced";
        EXPECT_EQ(pDialog->getDialogItem(), nullptr);
        EXPECT_EQ(m_pOptions->getIntOption(EClientOption::emergencyDialogVersion), Case.storedVersion);
    }
}

// Stands in for the system browser: what the message's links would open.
class TMessageLinkBrowser : public QObject
{
    Q_OBJECT

public slots:
    void openUrl(const QUrl& Url) { opened.push_back(Url); }

public:
    std::vector<QUrl> opened;
};

TEST_F(LoginNoticesTest, TheBalancingMessageOpensOnlyItsWebLinks)
{
    TMessageLinkBrowser Browser;
    const char* const Schemes[] = {"http", "https", "file", "ftp", "javascript"};
    for (const char* Scheme : Schemes)
    {
        QDesktopServices::setUrlHandler(QString::fromLatin1(Scheme), &Browser, "openUrl");
    }
    const auto pDialog =
        makeEmergencyDialog(R"({"id": 4, "text": "See <a href=\"https://example.org/changes\">here</a>."})");
    pDialog->createQml();
    pDialog->show();
    TDialogTestWindow::settle();
    QQuickItem* pText = findItem(pDialog->getDialogItem(), "messageText");
    ASSERT_NE(pText, nullptr);
    // The links as the message text reports them when clicked.
    for (const char* Link : {"https://example.org/changes", "HTTP://example.org/old", "file:///etc/passwd",
                             "ftp://example.org/a", "javascript:alert(1)", "example.org"})
    {
        ASSERT_TRUE(QMetaObject::invokeMethod(pText, "linkActivated", Q_ARG(QString, QString::fromLatin1(Link))));
    }
    EXPECT_EQ(Browser.opened, (std::vector<QUrl>{QUrl("https://example.org/changes"), QUrl("HTTP://example.org/old")}));
    for (const char* Scheme : Schemes)
    {
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(Scheme));
    }
}

TEST_F(LoginNoticesTest, AMissingOrMalformedMessageFileGivesIdZeroAndNoData)
{
    const auto pMalformed = makeEmergencyDialog(R"({"id": 5, "text": )");
    EXPECT_EQ(pMalformed->getMessageId(), 0);
    EXPECT_TRUE(pMalformed->getDialogData().toJsonObject().isEmpty());

    const TEmergencyDialogController Missing(m_Window.engine(), m_Window.contentItem(), m_pOptions,
                                             m_Installation.path("none.json"));
    EXPECT_EQ(Missing.getMessageId(), 0);
    EXPECT_TRUE(Missing.getDialogData().toJsonObject().isEmpty());

    // Writing the same value again announces nothing.
    QSignalSpy ShowAgain(pMalformed.get(), &TEmergencyDialogController::showAgainChanged);
    pMalformed->setShowAgain(true);
    EXPECT_TRUE(ShowAgain.isEmpty());
}

// Each answer, through the view the login machine drives: what is recorded, published and emitted.
TEST_F(LoginNoticesTest, EachSurveyAnswerIsRecordedAndYesOpensTheSurvey)
{
    struct TCase
    {
        const char* button;
        int recordedState;
        bool opensSurvey;
        bool aborts;
    };
    const std::vector<TCase> Cases = {
        {"yesButton", 2, true, false}, {"noButton", 2, false, true}, {"askLaterButton", 1, false, false}};
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.button);
        norva::authentication::TSurveyDialogView View(
            std::make_shared<TSurveyInvitationDialogController>(m_Window.engine(), m_Window.contentItem(), m_pOptions));
        TSurveyInvitationDialogController& Controller = *View.getController();
        const uint32_t Date = static_cast<uint32_t>(QDateTime(QDate(2027, 3, 9), QTime(12, 0)).toSecsSinceEpoch());
        View.setSurvey({41, QStringLiteral("Tell us about the new islands."), QStringLiteral("tok-41"), Date});
        View.setShowAskLater(true);
        View.createAndShow();
        TDialogTestWindow::settle();
        ASSERT_NE(Controller.getDialogItem(), nullptr);
        EXPECT_EQ(findItem(Controller.getDialogItem(), "invitationText")->property("text").toString(),
                  "Tell us about the new islands.");
        EXPECT_EQ(Controller.getDateString(), "March 9, 2027");

        QStringList Events;
        QObject::connect(
            &View, &norva::authentication::ILoginNoticeDialog::dialogClosed,
            [&]
            {
                // The answer is stored by the time the login hears of the close.
                EXPECT_EQ(m_pOptions->getSurveyOptions(), (TSurveyInvitationOptions{41, Case.recordedState}));
                Events << "closed";
            });
        QObject::connect(&Controller, &TSurveyInvitationDialogController::abort, [&] { Events << "abort"; });
        std::vector<std::shared_ptr<norva::input::IGameAction>> Published;
        QObject::connect(&View, &norva::authentication::ILoginNoticeDialog::publishGameAction,
                         [&](std::shared_ptr<norva::input::IGameAction> pAction) { Published.push_back(pAction); });

        click(Controller.getDialogItem(), Case.button);
        EXPECT_EQ(Controller.getDialogItem(), nullptr);
        EXPECT_EQ(m_pOptions->getSurveyOptions(), (TSurveyInvitationOptions{41, Case.recordedState}));
        QStringList Expected{"closed"};
        if (Case.aborts)
        {
            Expected << "abort";
        }
        EXPECT_EQ(Events, Expected);
        ASSERT_EQ(Published.size(), Case.opensSurvey ? 1u : 0u);
        if (Case.opensSurvey)
        {
            const auto pOpen = std::dynamic_pointer_cast<norva::input::TGameActionOpenSurveyUrl>(Published[0]);
            ASSERT_NE(pOpen, nullptr);
            EXPECT_EQ(pOpen->getType(), 179);
            EXPECT_EQ(pOpen->getSurveyNumber(), 41);
            EXPECT_EQ(pOpen->getToken(), "tok-41");
        }
    }
}

TEST_F(LoginNoticesTest, WithoutAskLaterTheButtonIsHiddenAndEscapeDeclines)
{
    TSurveyInvitationDialogController Controller(m_Window.engine(), m_Window.contentItem(), m_pOptions);
    Controller.setSurvey(8, QStringLiteral("Again?"), QStringLiteral("t"), 0);
    Controller.setShowAskLater(false);
    Controller.createQml();
    Controller.show();
    TDialogTestWindow::settle();
    ASSERT_NE(Controller.getDialogItem(), nullptr);
    EXPECT_FALSE(findItem(Controller.getDialogItem(), "askLaterButton")->isVisible());
    QSignalSpy Aborted(&Controller, &TSurveyInvitationDialogController::abort);
    norva::test::sendKey(Controller.getDialogItem(), Qt::Key_Escape);
    TDialogTestWindow::settle();
    EXPECT_EQ(Aborted.size(), 1);
    EXPECT_EQ(m_pOptions->getSurveyOptions(), (TSurveyInvitationOptions{8, 2}));
}

class TFixedClock : public ::shared::IClockService
{
public:
    explicit TFixedClock(qint64 Seconds)
        : m_Now(QDateTime::fromSecsSinceEpoch(Seconds))
    {
    }
    int64_t elapsedNanoseconds() const override { return 0; }
    QDateTime currentDateTime() const override { return m_Now; }

private:
    QDateTime m_Now;
};

TEST_F(LoginNoticesTest, TheDuePaymentReminderListsThePaymentsAndItsTickSilencesItForADayOnly)
{
    using norva::authentication::TCharacterTradeDuePaymentDialogController;
    using norva::authentication::TDuePaymentModel;
    constexpr qint64 Now = 1800000000;
    struct TCase
    {
        const char* name;
        bool tick;
        int stored;
    };
    for (const TCase& Case : {TCase{"ticked", true, int(Now + 86400)}, TCase{"not ticked", false, 0}})
    {
        SCOPED_TRACE(Case.name);
        // An earlier silence must not survive a close without the tick.
        m_pOptions->setIntOption(EClientOption::charTradePaymentRemindAgain, 1234);
        auto pController = std::make_shared<TCharacterTradeDuePaymentDialogController>(
            m_Window.engine(), m_Window.contentItem(), m_pOptions, std::make_shared<TFixedClock>(Now));
        norva::authentication::TCharacterTradeDuePaymentDialogView View(pController);
        View.setPayments({{QStringLiteral("Bought Sorcerer"), 12500, 0}, {QStringLiteral("Second"), 7, 1900000000}});
        View.createAndShow();
        TDialogTestWindow::settle();
        ASSERT_NE(pController->getDialogItem(), nullptr);
        const QList<QQuickItem*> Names = norva::test::findItems(pController->getDialogItem(), "characterName");
        const QList<QQuickItem*> Amounts = norva::test::findItems(pController->getDialogItem(), "dueAmount");
        const QList<QQuickItem*> Dates = norva::test::findItems(pController->getDialogItem(), "dueDate");
        ASSERT_EQ(Names.size(), 2);
        ASSERT_EQ(Amounts.size(), 2);
        ASSERT_EQ(Dates.size(), 2);
        EXPECT_EQ(Names[0]->property("text").toString(), "Bought Sorcerer");
        EXPECT_EQ(Amounts[0]->property("text").toString(), "12,500");
        EXPECT_EQ(Dates[0]->property("text").toString(),
                  QDateTime::fromSecsSinceEpoch(0, Qt::LocalTime).toString("yyyy-MM-dd, HH:mm:ss"));
        EXPECT_EQ(Dates[1]->property("text").toString(),
                  QDateTime::fromSecsSinceEpoch(1900000000, Qt::LocalTime).toString("yyyy-MM-dd, HH:mm:ss"));

        QSignalSpy ViewClosed(&View, &norva::authentication::ILoginNoticeDialog::dialogClosed);
        if (Case.tick)
            click(pController->getDialogItem(), "doNotShowAgainCheckBox");
        click(pController->getDialogItem(), "closeButton");
        EXPECT_EQ(ViewClosed.size(), 1) << "the login moves on by one step";
        EXPECT_EQ(pController->getDialogItem(), nullptr);
        EXPECT_EQ(m_pOptions->getIntOption(EClientOption::charTradePaymentRemindAgain), Case.stored);
    }
}

// The horizontal extent of a text item's letters in scene coordinates, whichever way it aligns.
static std::pair<qreal, qreal> textInkSpan(QQuickItem* pText)
{
    const qreal InkWidth = pText->property("contentWidth").toReal();
    const bool RightAligned = pText->property("horizontalAlignment").toInt() == Qt::AlignRight;
    const qreal Left = RightAligned ? pText->width() - pText->property("rightPadding").toReal() - InkWidth
                                    : pText->property("leftPadding").toReal();
    const qreal SceneLeft = pText->mapToScene(QPointF(Left, 0)).x();
    return {SceneLeft, SceneLeft + InkWidth};
}

TEST_F(LoginNoticesTest, TheDuePaymentColumnHeadsAndFiguresStandApart)
{
    auto pController = std::make_shared<norva::authentication::TCharacterTradeDuePaymentDialogController>(
        m_Window.engine(), m_Window.contentItem(), m_pOptions, std::make_shared<TFixedClock>(1800000000));
    norva::authentication::TCharacterTradeDuePaymentDialogView View(pController);
    View.setPayments({{QStringLiteral("Bought Sorcerer"), 2000000000, 1900000000}});
    View.createAndShow();
    TDialogTestWindow::settle();
    QQuickItem* pDialog = pController->getDialogItem();
    ASSERT_NE(pDialog, nullptr);
    // Left to right, each pair of neighbours: the heads, then the figures of a row.
    const QStringList Columns[] = {{"characterHeading", "amountHeading", "dateHeading"},
                                   {"characterName", "dueAmount", "dueDate"}};
    for (const QStringList& Row : Columns)
    {
        for (int Index = 0; Index + 1 < Row.size(); ++Index)
        {
            SCOPED_TRACE((Row[Index] + " / " + Row[Index + 1]).toStdString());
            QQuickItem* pLeft = norva::test::findItem(pDialog, Row[Index]);
            QQuickItem* pRight = norva::test::findItem(pDialog, Row[Index + 1]);
            ASSERT_NE(pLeft, nullptr);
            ASSERT_NE(pRight, nullptr);
            // A gap of three ordinary spaces at least: one space reads as one phrase.
            EXPECT_GE(textInkSpan(pRight).first - textInkSpan(pLeft).second, 15.0);
        }
    }
    // Each head starts or ends where its figures do.
    EXPECT_EQ(textInkSpan(norva::test::findItem(pDialog, "amountHeading")).second,
              textInkSpan(norva::test::findItem(pDialog, "dueAmount")).second);
    EXPECT_EQ(textInkSpan(norva::test::findItem(pDialog, "dateHeading")).first,
              textInkSpan(norva::test::findItem(pDialog, "dueDate")).first);
    pController->onClosePressed(false);
}

TEST_F(LoginNoticesTest, ADuePaymentRowAnswersAnUnknownRoleWithTheUnknownText)
{
    norva::authentication::TDuePaymentModel Model;
    Model.setValues({{QStringLiteral("Bought Sorcerer"), 12500, 0}});
    EXPECT_EQ(Model.data(Model.index(0), 300).toString(), qtTrId("dummy_unknown"));
    EXPECT_FALSE(qtTrId("dummy_unknown").isEmpty());
    EXPECT_FALSE(Model.data(Model.index(1), norva::authentication::TDuePaymentModel::CharacterNameRole).isValid());
    EXPECT_EQ(Model.roleNames().value(norva::authentication::TDuePaymentModel::DueAmountStringRole), "dueAmountString");
}

} // namespace

#include "loginnoticestest.moc"
