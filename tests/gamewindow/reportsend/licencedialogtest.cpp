// The about dialog's licence button: the installation's licences in the edit-text dialog, which
// cannot be edited, above the about dialog that stays open.
#include "dialogtestwindow.h"

#include "gamewindow/aboutdialogcontroller.h"
#include "gamewindow/sessiondialogs/aboutlicencedialog.h"
#include "gamewindow/sessiondialogs/edittextcontroller.h"
#include "gamewindow/sessiondialogs/edittextuidata.h"
#include "gamewindow/sessiondialogs/sessiondialogsqmltypes.h"
#include "qmlcomponents/appearancerendererqmltypes.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"
#include "support/tempinstallation.h"

#include <QDir>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

using norva::gamewindow::TAboutDialogController;
using norva::gamewindow::TEditTextController;
using norva::test::findItem;
using norva::test::TDialogTestWindow;

TEST(LicenceDialog, TheLicenceButtonShowsEveryLicenceReadOnlyAboveTheAboutDialog)
{
    norva::gamewindow::registerSessionDialogsQmlTypes();
    norva::qmlcomponents::registerAppearanceRendererQmlTypes();
    norva::test::TTempInstallation Installation;
    const auto pFileSystemHelper = std::make_shared<norva::shared::TNorvaFileSystemHelper>(
        Installation.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>());
    const QString Folder =
        QDir(Installation.basePath()).relativeFilePath(pFileSystemHelper->getThirdPartyLicencesDirectory().path());
    Installation.writeFile(Folder + "/zlib.txt", "Permission is granted to anyone.");
    TDialogTestWindow Window;
    TAboutDialogController About(Window.engine(), Window.contentItem(), pFileSystemHelper);

    // Without its dialog the button does nothing.
    About.showDialog();
    TDialogTestWindow::settle();
    About.requestShowLicensesDialog();
    EXPECT_EQ(About.findChild<TEditTextController*>(), nullptr);

    norva::gamewindow::attachLicenceTextDialog(About, Window.engine(), Window.contentItem());
    auto* pLicenceDialog = About.findChild<TEditTextController*>();
    ASSERT_NE(pLicenceDialog, nullptr) << "the about dialog owns its licence dialog";
    QQuickItem* pButton = findItem(About.getDialogItem(), "licencesButton");
    ASSERT_NE(pButton, nullptr);
    QTest::mouseClick(Window.window(), Qt::LeftButton, Qt::NoModifier,
                      pButton->mapToScene(QPointF(pButton->width() / 2, pButton->height() / 2)).toPoint());
    TDialogTestWindow::settle();

    ASSERT_NE(pLicenceDialog->getDialogItem(), nullptr);
    EXPECT_EQ(pLicenceDialog->getUIData().getDialogCaption(), "aboutdialog_licenses");
    EXPECT_EQ(pLicenceDialog->getUIData().getEditText(), "Permission is granted to anyone.");
    EXPECT_FALSE(pLicenceDialog->getUIData().isTextEditable());
    QQuickItem* pText = findItem(pLicenceDialog->getDialogItem(), "textArea");
    ASSERT_NE(pText, nullptr);
    EXPECT_EQ(pText->property("text").toString(), "Permission is granted to anyone.");
    EXPECT_TRUE(pText->property("readOnly").toBool());
    EXPECT_NE(About.getDialogItem(), nullptr) << "the about dialog stays open beneath";
    EXPECT_TRUE(Window.qmlWarnings().isEmpty()) << Window.qmlWarnings().join('\n').toStdString();
}

} // namespace
