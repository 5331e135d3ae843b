// The minimap marker dialog on its real QML in a shown window: the create and edit actions open it,
// OK stores the marker, Cancel keeps the markers, and the delete action removes one. Every change
// ends in the markers file of a temporary installation, read back from disk.
#include "dialogtestwindow.h"

#include "input/actions/gameactiondeleteminimapmarker.h"
#include "input/actions/gameactionshowdialogcreateminimapmarker.h"
#include "input/actions/gameactionshowdialogeditminimapmarker.h"
#include "minimap/minimapdiskioasync.h"
#include "minimap/minimapmarkerfilecontent.h"
#include "minimap/minimapmarkergameactionhandler.h"
#include "minimap/minimapmarkerstorage.h"
#include "minimap/ui/panel/editminimapmarkerdialogcontroller.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/imageproviders.h"
#include "shared/norvafilesystemhelper.h"
#include "support/tempinstallation.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{

using norva::minimap::TEditMinimapMarkerDialogController;
using norva::minimap::TMinimapMarker;
using norva::minimap::TMinimapMarkerStorage;
using norva::test::findItem;
using norva::test::TDialogTestWindow;
using norva::worldmap::TWorldMapCoordinate;

const TWorldMapCoordinate Field(32100, 32200, 7);
const TWorldMapCoordinate OtherField(32105, 32201, 6);

class EditMinimapMarkerDialogTest : public ::testing::Test
{
protected:
    EditMinimapMarkerDialogTest()
    {
        ::shared::registerImageProviders(m_Window.engine());
        // Wired as the client wires its storage: one write per event-loop turn of changes.
        m_SaveTimer.setSingleShot(true);
        m_SaveTimer.setInterval(0);
        QObject::connect(m_pStorage.get(), &TMinimapMarkerStorage::requestDelayedCallback, &m_SaveTimer,
                         qOverload<>(&QTimer::start));
        QObject::connect(&m_SaveTimer, &QTimer::timeout, m_pStorage.get(), &TMinimapMarkerStorage::onDelayedCallback);
        QObject::connect(m_pStorage.get(), &TMinimapMarkerStorage::startSavingMinimapMarkerFileContentToDisk, &m_DiskIO,
                         &norva::minimap::TMinimapDiskIO::startSavingMarkers);
    }

    QQuickItem* dialog() const { return m_Controller.getDialogItem(); }

    void clickItem(const QString& ObjectName)
    {
        QQuickItem* pItem = findItem(dialog(), ObjectName);
        ASSERT_NE(pItem, nullptr) << ObjectName.toStdString();
        const QPointF Centre = pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2));
        QTest::mouseClick(m_Window.window(), Qt::LeftButton, Qt::NoModifier, Centre.toPoint());
        TDialogTestWindow::settle();
    }

    void typeText(const QString& Text)
    {
        QQuickItem* pField = findItem(dialog(), QStringLiteral("textField"));
        ASSERT_NE(pField, nullptr);
        pField->setProperty("text", Text);
    }

    // The markers as the file on disk holds them, after every pending write.
    TMinimapMarkerStorage::TMarkers markersOnDisk()
    {
        TDialogTestWindow::settle();
        m_DiskIO.waitForPendingOperations();
        const QByteArray Bytes = m_pFileSystem->readMinimapMarkersFile();
        norva::protobuf::minimap::MinimapMarkerFileContent Content;
        EXPECT_TRUE(Content.ParseFromArray(Bytes.constData(), Bytes.size()));
        return TMinimapMarkerStorage::fromMinimapMarkerFileContent(Content);
    }

    norva::test::TTempInstallation m_Installation;
    const std::shared_ptr<norva::shared::TNorvaFileSystemHelper> m_pFileSystem =
        std::make_shared<norva::shared::TNorvaFileSystemHelper>(m_Installation.baseDirectory(),
                                                                std::make_shared<::shared::TFileSystemHelper>());
    norva::minimap::TMinimapDiskIOAsync m_DiskIO{m_pFileSystem};
    const std::shared_ptr<TMinimapMarkerStorage> m_pStorage = std::make_shared<TMinimapMarkerStorage>();
    QTimer m_SaveTimer;
    TDialogTestWindow m_Window;
    TEditMinimapMarkerDialogController m_Controller{m_pStorage, m_Window.engine(), m_Window.contentItem()};
};

TEST_F(EditMinimapMarkerDialogTest, CreateEditAndDeleteReachTheMarkersFile)
{
    // Create: the dialog opens empty on symbol 0; a text and a symbol chosen with the mouse.
    m_Controller.handleGameAction(std::make_shared<norva::input::TGameActionShowDialogCreateMinimapMarker>(Field));
    TDialogTestWindow::settle();
    ASSERT_NE(dialog(), nullptr);
    EXPECT_TRUE(dialog()->isVisible());
    EXPECT_EQ(dialog()->property("text").toString(), QString());
    EXPECT_EQ(dialog()->property("symbolID").toInt(), 0);
    typeText(QStringLiteral("Temple"));
    clickItem(QStringLiteral("symbol7"));
    EXPECT_EQ(dialog()->property("symbolID").toInt(), 7);
    clickItem(QStringLiteral("okButton"));
    EXPECT_EQ(dialog(), nullptr) << "OK closes the dialog";

    auto OnDisk = markersOnDisk();
    ASSERT_EQ(OnDisk.size(), 1U);
    ASSERT_EQ(OnDisk.count(Field), 1U);
    EXPECT_EQ(OnDisk.at(Field)->text, QStringLiteral("Temple"));
    EXPECT_EQ(OnDisk.at(Field)->symbol, 7);
    EXPECT_EQ(OnDisk.at(Field)->lastModifiedTimestamp.toSecsSinceEpoch(), 0) << "the player's markers carry no time";

    // Edit: the dialog opens with the marker's data; the new text replaces the marker.
    TMinimapMarker Stored = *m_pStorage->getMarker(Field);
    m_Controller.handleGameAction(std::make_shared<norva::input::TGameActionShowDialogEditMinimapMarker>(
        Field, Stored.symbol, Stored.text, QDateTime::fromSecsSinceEpoch(1700000000)));
    TDialogTestWindow::settle();
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(findItem(dialog(), QStringLiteral("textField"))->property("text").toString(), QStringLiteral("Temple"));
    EXPECT_EQ(dialog()->property("symbolID").toInt(), 7);
    typeText(QStringLiteral("Temple of the east"));
    clickItem(QStringLiteral("symbol3"));
    clickItem(QStringLiteral("okButton"));
    OnDisk = markersOnDisk();
    ASSERT_EQ(OnDisk.size(), 1U);
    EXPECT_EQ(OnDisk.at(Field)->text, QStringLiteral("Temple of the east"));
    EXPECT_EQ(OnDisk.at(Field)->symbol, 3);

    // Delete, as the marker's context menu entry publishes it.
    norva::minimap::TMinimapMarkerGameActionHandler Handler(m_pStorage);
    Handler.handleGameAction(std::make_shared<norva::input::TGameActionDeleteMinimapMarker>(Field));
    EXPECT_TRUE(markersOnDisk().empty());
}

TEST_F(EditMinimapMarkerDialogTest, CancelAndEscapeKeepTheMarkersAndOkOnAnUnchangedMarkerResetsItsTime)
{
    TMinimapMarker Server;
    Server.coordinate = OtherField;
    Server.symbol = 12;
    Server.text = QStringLiteral("Destination");
    Server.lastModifiedTimestamp = QDateTime::fromSecsSinceEpoch(1700000000);
    m_pStorage->setMarker(Server);
    ASSERT_EQ(markersOnDisk().at(OtherField)->lastModifiedTimestamp, Server.lastModifiedTimestamp);

    for (const bool UseEscape : {false, true})
    {
        SCOPED_TRACE(UseEscape ? "Escape" : "Cancel");
        m_Controller.handleGameAction(std::make_shared<norva::input::TGameActionShowDialogEditMinimapMarker>(
            OtherField, Server.symbol, Server.text, Server.lastModifiedTimestamp));
        TDialogTestWindow::settle();
        ASSERT_NE(dialog(), nullptr);
        typeText(QStringLiteral("changed my mind"));
        clickItem(QStringLiteral("symbol1"));
        if (UseEscape)
        {
            norva::test::sendKey(findItem(dialog(), QStringLiteral("textField")), Qt::Key_Escape);
            TDialogTestWindow::settle();
        }
        else
        {
            clickItem(QStringLiteral("cancelButton"));
        }
        EXPECT_EQ(dialog(), nullptr);
        EXPECT_EQ(*m_pStorage->getMarker(OtherField), Server);
    }

    // OK without a change still stores the marker anew, now without a time.
    m_Controller.handleGameAction(std::make_shared<norva::input::TGameActionShowDialogEditMinimapMarker>(
        OtherField, Server.symbol, Server.text, Server.lastModifiedTimestamp));
    TDialogTestWindow::settle();
    clickItem(QStringLiteral("okButton"));
    const auto OnDisk = markersOnDisk();
    ASSERT_EQ(OnDisk.count(OtherField), 1U);
    EXPECT_EQ(OnDisk.at(OtherField)->text, Server.text);
    EXPECT_EQ(OnDisk.at(OtherField)->symbol, Server.symbol);
    EXPECT_EQ(OnDisk.at(OtherField)->lastModifiedTimestamp.toSecsSinceEpoch(), 0);
}

TEST_F(EditMinimapMarkerDialogTest, OtherActionsDoNotOpenTheDialog)
{
    m_Controller.handleGameAction(nullptr);
    m_Controller.handleGameAction(std::make_shared<norva::input::TGameActionDeleteMinimapMarker>(Field));
    TDialogTestWindow::settle();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(m_pStorage->getAllMarkers().size(), 0U);
}

} // namespace
