// The older client's settings and minimap, brought in through the slots the options menu calls.
#include "gameclienttestsupport.h"

#include "minimap/minimapmarker.h"
#include "minimap/minimapmarkerstorage.h"
#include "minimap/minimaptile.h"
#include "support/messagecapture.h"

#include <QDataStream>

#include <gtest/gtest.h>

namespace
{

using norva::config::EClientOption;

// One tile of an older client's automap: colours then costs, 256 x 256 each, column by column,
// then the tile's markers.
QByteArray automapFile(int Dx, int Dy, uint8_t Color, const QByteArray& MarkerText, quint32 MarkerX, quint32 MarkerY)
{
    QByteArray Colors(256 * 256, '\0');
    QByteArray Costs(256 * 256, char(254));
    Colors[Dx * 256 + Dy] = char(Color);
    Costs[Dx * 256 + Dy] = char(90);
    QByteArray File = Colors + Costs;
    QDataStream Stream(&File, QIODevice::Append);
    Stream.setByteOrder(QDataStream::LittleEndian);
    Stream << quint32(1) << MarkerX << MarkerY << quint32(3) << quint16(MarkerText.size());
    Stream.writeRawData(MarkerText.constData(), MarkerText.size());
    return File;
}

bool invoke(QObject* pClient, const char* Slot, const QString& Argument)
{
    return QMetaObject::invokeMethod(pClient, Slot, Qt::DirectConnection, Q_ARG(QString, Argument));
}

TEST(OlderClientImport, TheAutomapFolderLandsOnDiskAndInTheMarkers)
{
    norva::test::TGameClientParts Parts;
    Parts.installation.writeFile("old/automap/12512007.map", automapFile(3, 4, 180, "Harbour", 32000 + 10, 30720 + 20));
    auto pClient = Parts.makeClient();
    pClient->init();

    ASSERT_TRUE(invoke(pClient.get(), "convertStandaloneClientMinimap", Parts.installation.path("old/automap")));
    // The import waits for its writes before it returns.
    const auto pColors = Parts.pFileSystemHelper->readMinimapColorTile(norva::minimap::TMinimapTileID(32000, 30720, 7));
    ASSERT_NE(pColors, nullptr);
    EXPECT_EQ(pColors->pixelIndex(3, 4), 180);
    const auto pMarker =
        pClient->getMinimapMarkerStorage()->getMarker(norva::worldmap::TWorldMapCoordinate(32010, 30740, 7));
    ASSERT_NE(pMarker, nullptr);
    EXPECT_EQ(pMarker->text, QStringLiteral("Harbour"));
}

TEST(OlderClientImport, EmptyPathsDoNothingAndMissingServicesAreLoggedNotThrown)
{
    norva::test::TGameClientParts Parts;
    auto pClient = Parts.makeClient();
    norva::test::TMessageCapture Capture;
    // Before init no minimap service exists: an empty path does not even ask for them.
    for (const char* Slot :
         {"convertStandaloneClientMinimap", "convertFlashClientMinimap", "convertStandaloneClientConfig"})
    {
        ASSERT_TRUE(invoke(pClient.get(), Slot, QString()));
    }
    EXPECT_TRUE(Capture.messages(QtCriticalMsg).isEmpty());

    EXPECT_NO_THROW(invoke(pClient.get(), "convertStandaloneClientMinimap", Parts.installation.path("old/automap")));
    ASSERT_EQ(Capture.messages(QtCriticalMsg).size(), 1);
    EXPECT_TRUE(Capture.messages(QtCriticalMsg).front().contains("m_pMinimapTileStorage was not initialized yet"));
}

TEST(OlderClientImport, TheSettingsFileReplacesTheLiveOptions)
{
    norva::test::TGameClientParts Parts;
    Parts.installation.writeFile("old/settings.cfg", "ConfineFramerate = 30\nWhite = {\"Kim\"}\n");
    auto pClient = Parts.makeClient();
    pClient->init();

    ASSERT_TRUE(invoke(pClient.get(), "convertStandaloneClientConfig", Parts.installation.path("old/settings.cfg")));
    EXPECT_EQ(Parts.pOptions->getIntOption(EClientOption::frameRateLimit), 30);
    EXPECT_EQ(Parts.pOptions->getWhiteBlacklistOptions().whitelistedNames, std::vector<QString>{"Kim"});

    // A file that is not there leaves the options as they are.
    ASSERT_TRUE(invoke(pClient.get(), "convertStandaloneClientConfig", Parts.installation.path("old/missing.cfg")));
    EXPECT_EQ(Parts.pOptions->getIntOption(EClientOption::frameRateLimit), 30);
}

} // namespace
