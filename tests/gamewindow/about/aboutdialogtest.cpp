// The about dialog on its real QML: what it says about the client, the website button's action,
// and the licence texts of a temporary installation.
#include "dialogtestwindow.h"

#include "gamewindow/aboutdialogcontroller.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/igameaction.h"
#include "shared/clientid.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"
#include "support/tempinstallation.h"

#include <QDate>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

using norva::gamewindow::TAboutDialogController;
using norva::test::findItem;
using norva::test::TDialogTestWindow;
using OS = shared::EOperatingSystemType;

class AboutDialogTest : public testing::Test
{
protected:
    void click(const QString& ObjectName)
    {
        ASSERT_NE(m_Controller.getDialogItem(), nullptr);
        QQuickItem* pItem = findItem(m_Controller.getDialogItem(), ObjectName);
        ASSERT_NE(pItem, nullptr) << ObjectName.toStdString();
        QTest::mouseClick(m_Window.window(), Qt::LeftButton, Qt::NoModifier,
                          pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint());
        TDialogTestWindow::settle();
    }

    norva::test::TTempInstallation m_Installation;
    std::shared_ptr<norva::shared::TNorvaFileSystemHelper> m_pFileSystemHelper =
        std::make_shared<norva::shared::TNorvaFileSystemHelper>(m_Installation.baseDirectory(),
                                                                std::make_shared<::shared::TFileSystemHelper>());
    TDialogTestWindow m_Window;
    TAboutDialogController m_Controller{m_Window.engine(), m_Window.contentItem(), m_pFileSystemHelper};
};

TEST_F(AboutDialogTest, ItNamesTheClientItsSystemVersionAndYears)
{
    const std::vector<std::pair<OS, QString>> Systems = {{OS::Windows, qtTrId("aboutdialog_windows")},
                                                         {OS::MacOS, qtTrId("aboutdialog_macosx")},
                                                         {OS::Linux, qtTrId("aboutdialog_linux")},
                                                         {OS::Unknown, QString()},
                                                         {static_cast<OS>(9), QString()}};
    for (const auto& [System, Name] : Systems)
    {
        EXPECT_EQ(TAboutDialogController::operatingSystemName(System), Name) << static_cast<int>(System);
    }
    EXPECT_EQ(m_Controller.getOperatingSystemName(), TAboutDialogController::operatingSystemName(OS::Linux))
        << "the tests run on Linux";
    EXPECT_EQ(TAboutDialogController::getNorvaVersion(), "12.85.11525");
    const QString Period = TAboutDialogController::getCopyrightPeriod();
    ASSERT_TRUE(QRegularExpression("^2024-20\\d\\d$").match(Period).hasMatch()) << Period.toStdString();
    EXPECT_GE(Period.right(4).toInt(), 2024);
    EXPECT_LE(Period.right(4).toInt(), QDate::currentDate().year());

    m_Controller.showDialog();
    TDialogTestWindow::settle();
    ASSERT_NE(m_Controller.getDialogItem(), nullptr);
    EXPECT_EQ(findItem(m_Controller.getDialogItem(), "clientTypeText")->property("text").toString(),
              qtTrId("aboutdialog_clientype_regular"));
    const QString Version = findItem(m_Controller.getDialogItem(), "versionText")->property("text").toString();
    EXPECT_TRUE(Version.contains("12.85.11525")) << Version.toStdString();
    EXPECT_TRUE(Version.contains(qtTrId("aboutdialog_linux"))) << Version.toStdString();
    EXPECT_TRUE(findItem(m_Controller.getDialogItem(), "copyrightText")->property("text").toString().contains(Period));
}

TEST_F(AboutDialogTest, TheWebsiteButtonAsksForTheProductPageAndCloseAndEscapeClose)
{
    QSignalSpy Published(&m_Controller, &TAboutDialogController::publishGameAction);
    QSignalSpy Closed(&m_Controller, &TAboutDialogController::dialogClosed);
    m_Controller.showDialog();
    TDialogTestWindow::settle();
    click("websiteButton");
    ASSERT_EQ(Published.size(), 1);
    const auto pAction = Published.at(0).at(0).value<std::shared_ptr<norva::input::IGameAction>>();
    ASSERT_NE(pAction, nullptr);
    EXPECT_EQ(pAction->getType(), 173);
    EXPECT_NE(m_Controller.getDialogItem(), nullptr) << "the website opens beside the dialog";

    const int ClosedBefore = Closed.size();
    click("closeButton");
    EXPECT_EQ(m_Controller.getDialogItem(), nullptr);
    EXPECT_EQ(Closed.size(), ClosedBefore + 1);

    m_Controller.showDialog();
    TDialogTestWindow::settle();
    norva::test::sendKey(m_Controller.getDialogItem(), Qt::Key_Escape);
    TDialogTestWindow::settle();
    EXPECT_EQ(m_Controller.getDialogItem(), nullptr);
    EXPECT_EQ(Published.size(), 1);
}

TEST_F(AboutDialogTest, TheLicenceTextJoinsEveryLicenceFileByBlankLines)
{
    EXPECT_EQ(m_Controller.getLicenceText(), QString());
    const QString Folder =
        QDir(m_Installation.basePath()).relativeFilePath(m_pFileSystemHelper->getThirdPartyLicencesDirectory().path());
    m_Installation.writeFile(Folder + "/alpha.txt", "Alpha licence");
    m_Installation.writeFile(Folder + "/beta.txt", "Beta licence");
    const QString Text = m_Controller.getLicenceText();
    EXPECT_TRUE(Text == "Alpha licence\n\nBeta licence" || Text == "Beta licence\n\nAlpha licence")
        << Text.toStdString();
}

} // namespace
