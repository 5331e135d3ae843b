#include "charconfigtestsupport.h"

#include "config/characterconfiguration/configbackup.h"
#include "config/clientoptions.h"
#include "config/configbackupreader.h"
#include "config/ziparchive.h"

#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>

#include <set>

#include <gtest/gtest.h>

namespace norva::test
{
namespace
{
using norva::config::TConfigBackupReader;
using norva::config::TZipArchiveEntry;

std::vector<std::string> entryNames(const std::vector<TZipArchiveEntry>& Entries)
{
    std::vector<std::string> Names;
    for (const TZipArchiveEntry& Entry : Entries)
    {
        Names.push_back(Entry.at("name"));
    }
    return Names;
}

std::vector<TZipArchiveEntry> readArchive(const QByteArray& Bytes)
{
    std::vector<TZipArchiveEntry> Entries;
    EXPECT_TRUE(norva::config::readZipArchive(Bytes.toStdString(), Entries));
    return Entries;
}

class ConfigBackupTest : public ::testing::Test
{
protected:
    QString archivePath(const QString& Name) const { return m_Installation.path(Name); }

    // Writes an archive of the given entries into the installation's root.
    QString writeArchive(const QString& Name, const std::vector<TZipArchiveEntry>& Entries) const
    {
        m_Installation.writeFile(Name, QByteArray::fromStdString(norva::config::writeZipArchive(Entries)));
        return archivePath(Name);
    }

    TConfigBackupReader reader(const QString& Path) const
    {
        return TConfigBackupReader(
            m_Installation.helper()->getFileSystemHelper(), Path,
            {QStringLiteral("conf"), QStringLiteral("characterdata"), QStringLiteral("minimap")});
    }

    // The translated text of an error, as the reader builds it.
    static std::string message(const char* Id) { return qtTrId(Id).toStdString(); }

    TCharacterDataInstallation m_Installation;
    QTemporaryDir m_Target;
};

TEST_F(ConfigBackupTest, ZipArchivesKeepNamesContentsAndOrder)
{
    const std::vector<TZipArchiveEntry> Entries = {
        {{"name", "conf/clientoptions.json"}, {"data", "{}"}},
        {{"name", "characterdata/7/sidebars.json"}, {"data", std::string("\0\x01\xff binary", 10)}},
        {{"name", "minimap/empty.bin"}, {"data", ""}},
    };
    std::vector<TZipArchiveEntry> Read;
    ASSERT_TRUE(norva::config::readZipArchive(norva::config::writeZipArchive(Entries), Read));
    EXPECT_EQ(Read, Entries);

    ASSERT_TRUE(norva::config::readZipArchive(norva::config::writeZipArchive({}), Read));
    EXPECT_TRUE(Read.empty());
    EXPECT_FALSE(norva::config::readZipArchive("not an archive at all, just some text", Read));
    EXPECT_THROW(norva::config::writeZipArchive({Entries[0], Entries[0]}), std::runtime_error);
}

TEST_F(ConfigBackupTest, TheOptionsExportHoldsTheOptionsFileFirstWithoutTheEmailAddress)
{
    m_Installation.writeFile(QStringLiteral("characterdata/7/sidebars.json"), "{\"a\": 1}");
    m_Installation.writeFile(QStringLiteral("characterdata/7/actionbars.json"), "{}");
    m_Installation.writeFile(QStringLiteral("minimap/minimapmarkers.bin"), "markers");
    norva::config::TClientOptions Options(m_Installation.helper());
    Options.setStringOption(norva::config::EClientOption::loginEmailAddress, QStringLiteral("player@example.org"));

    norva::config::exportOptionsBackup(Options, nullptr, *m_Installation.helper(), archivePath("backup.zip"));

    EXPECT_EQ(Options.getStringOption(norva::config::EClientOption::loginEmailAddress),
              QStringLiteral("player@example.org"));
    const std::vector<TZipArchiveEntry> Entries = readArchive(m_Installation.readFile("backup.zip"));
    const std::vector<std::string> Names = entryNames(Entries);
    ASSERT_EQ(Names.size(), 3U);
    EXPECT_EQ(Names[0], "conf/clientoptions.json");
    EXPECT_EQ(std::set<std::string>(Names.begin() + 1, Names.end()),
              (std::set<std::string>{"characterdata/7/sidebars.json", "characterdata/7/actionbars.json"}));
    EXPECT_EQ(QByteArray::fromStdString(Entries[0].at("data")), m_Installation.readFile("conf/clientoptions.json"));
    EXPECT_FALSE(QByteArray::fromStdString(Entries[0].at("data")).contains("player@example.org"));
    EXPECT_EQ(Entries[1].at("name") == "characterdata/7/sidebars.json" ? Entries[1].at("data") : Entries[2].at("data"),
              "{\"a\": 1}");
}

TEST_F(ConfigBackupTest, TheExportSavesTheCharacterConfiguration)
{
    TCharacterBlocks Blocks;
    auto pManager = Blocks.makeManager(m_Installation.helper());
    pManager->onPlayerCharacterLoaded(12);
    Blocks.actionBars->setFirstVisibleButton(1, 4);
    norva::config::TClientOptions Options(m_Installation.helper());

    norva::config::exportOptionsBackup(Options, pManager.get(), *m_Installation.helper(), archivePath("backup.zip"));

    const std::vector<std::string> Names = entryNames(readArchive(m_Installation.readFile("backup.zip")));
    EXPECT_EQ(Names.size(), 1U + Blocks.fileNames().size());
    EXPECT_NE(std::find(Names.begin(), Names.end(), "characterdata/12/actionbars.json"), Names.end());
}

TEST_F(ConfigBackupTest, TheEmailAddressComesBackAfterAFailedExport)
{
    norva::config::TClientOptions Options(m_Installation.helper());
    Options.setStringOption(norva::config::EClientOption::loginEmailAddress, QStringLiteral("player@example.org"));
    m_Installation.writeFile(QStringLiteral("blocked"), "a file, not a folder");

    EXPECT_THROW(norva::config::exportOptionsBackup(Options, nullptr, *m_Installation.helper(),
                                                    archivePath("blocked/backup.zip")),
                 std::runtime_error);
    EXPECT_EQ(Options.getStringOption(norva::config::EClientOption::loginEmailAddress),
              QStringLiteral("player@example.org"));

    // An options file that cannot be saved fails the export instead of taking an older file.
    ASSERT_TRUE(QFile::remove(m_Installation.path("conf/clientoptions.json")));
    ASSERT_TRUE(QDir().mkpath(m_Installation.path("conf/clientoptions.json")));
    EXPECT_THROW(norva::config::exportOptionsBackup(Options, nullptr, *m_Installation.helper(), archivePath("b.zip")),
                 std::runtime_error);
    EXPECT_FALSE(m_Installation.exists("b.zip"));
    EXPECT_EQ(Options.getStringOption(norva::config::EClientOption::loginEmailAddress),
              QStringLiteral("player@example.org"));
}

TEST_F(ConfigBackupTest, NoExportWhileTheTutorialOptionsAreInUse)
{
    norva::config::TClientOptions Options(m_Installation.helper());
    Options.setOptionsMode(norva::config::TClientOptions::TutorialOptionsMode);
    EXPECT_THROW(norva::config::exportOptionsBackup(Options, nullptr, *m_Installation.helper(), archivePath("b.zip")),
                 std::runtime_error);
    EXPECT_FALSE(m_Installation.exists("b.zip"));
}

TEST_F(ConfigBackupTest, TheMinimapExportHoldsEveryMinimapFile)
{
    m_Installation.writeFile(QStringLiteral("minimap/Minimap_Color_31744_30976_7.png"), "png");
    m_Installation.writeFile(QStringLiteral("minimap/minimapmarkers.bin"), "markers");
    norva::config::writeConfigBackup(m_Installation.helper()->getFileSystemHelper(),
                                     norva::config::collectMinimapBackupFiles(*m_Installation.helper()),
                                     archivePath("minimap.zip"));
    const std::vector<std::string> Names = entryNames(readArchive(m_Installation.readFile("minimap.zip")));
    EXPECT_EQ(std::set<std::string>(Names.begin(), Names.end()),
              (std::set<std::string>{"minimap/Minimap_Color_31744_30976_7.png", "minimap/minimapmarkers.bin"}));
}

TEST_F(ConfigBackupTest, ABackupRoundTripsIntoAnotherInstallation)
{
    m_Installation.writeFile(QStringLiteral("characterdata/7/sidebars.json"), "{\"a\": 1}");
    norva::config::TClientOptions Options(m_Installation.helper());
    norva::config::exportOptionsBackup(Options, nullptr, *m_Installation.helper(), archivePath("backup.zip"));

    const TConfigBackupReader Reader = reader(archivePath("backup.zip"));
    Reader.restore(QDir(m_Target.path()));
    QFile Sidebars(QDir(m_Target.path()).filePath("characterdata/7/sidebars.json"));
    ASSERT_TRUE(Sidebars.open(QIODevice::ReadOnly));
    EXPECT_EQ(Sidebars.readAll(), QByteArray("{\"a\": 1}"));
    EXPECT_TRUE(QFileInfo::exists(QDir(m_Target.path()).filePath("conf/clientoptions.json")));
}

TEST_F(ConfigBackupTest, RestoresOnlyConfigurationFilesInsideTheAllowedFolders)
{
    const QString Path =
        writeArchive("hostile.zip", {
                                        {{"name", "minimap/Minimap_WaypointCost_100_200_7.png"}, {"data", "tile"}},
                                        {{"name", "assets/catalog-content.json"}, {"data", "evil"}},
                                        {{"name", "conf/config.ini"}, {"data", "[URLS]\nlogin=http://elsewhere"}},
                                        {{"name", "conf/clientoptions.json"}, {"data", "{\"options\": {}}"}},
                                        {{"name", "characterdata/../../outside.txt"}, {"data", "evil"}},
                                        {{"name", "characterdata/../bin/client"}, {"data", "evil"}},
                                        {{"name", "/characterdata/1/abs.json"}, {"data", "evil"}},
                                        {{"name", "minimap/../conf/config.ini"}, {"data", "evil"}},
                                        {{"name", "minimap/notes.txt"}, {"data", "evil"}},
                                        {{"name", "characterdata/5/statusBarData.json"}, {"data", "{}"}},
                                        // Only the block files of a numbered character folder.
                                        {{"name", "characterdata/5/notes.txt"}, {"data", "evil"}},
                                        {{"name", "characterdata/5/sub/sidebars.json"}, {"data", "evil"}},
                                        {{"name", "characterdata/05/sidebars.json"}, {"data", "evil"}},
                                        {{"name", "characterdata/x/sidebars.json"}, {"data", "evil"}},
                                        {{"name", "characterdata/sidebars.json"}, {"data", "evil"}},
                                    });
    const TConfigBackupReader Reader = reader(Path);
    // Names are cleaned when the archive is read.
    EXPECT_EQ(entryNames(Reader.entries())[5], "bin/client");

    const QDir Base(m_Target.path());
    Reader.restore(Base);

    QStringList Written;
    QDirIterator Iterator(m_Target.path(), QDir::Files, QDirIterator::Subdirectories);
    while (Iterator.hasNext())
    {
        Written << Base.relativeFilePath(Iterator.next());
    }
    Written.sort();
    EXPECT_EQ(Written, (QStringList{"characterdata/5/statusBarData.json", "conf/clientoptions.json",
                                    "minimap/Minimap_WaypointCost_100_200_7.png"}));
    EXPECT_FALSE(QFileInfo::exists(QDir(m_Target.path()).filePath("../outside.txt")));
}

TEST_F(ConfigBackupTest, ADirectoryEntryRefusesTheWholeArchive)
{
    for (const char* Directory : {"conf/", "characterdata\\"})
    {
        SCOPED_TRACE(Directory);
        const QString Path = writeArchive(
            "dir.zip", {{{"name", "conf/clientoptions.json"}, {"data", "{}"}}, {{"name", Directory}, {"data", ""}}});
        try
        {
            reader(Path);
            ADD_FAILURE() << "the archive was accepted";
        }
        catch (const TConfigBackupReader::TConfigBackupException& Error)
        {
            EXPECT_EQ(Error.what(), message("configbackup_unsupported_format"));
        }
        EXPECT_FALSE(QFileInfo::exists(QDir(m_Target.path()).filePath("conf")));
    }
}

// An archive of one entry whose headers claim Size bytes unpacked, whatever the entry holds.
std::string claimingUnpackedSize(std::string Archive, uint32_t Size)
{
    const auto patch = [&Archive, Size](const std::string& Signature, size_t Offset)
    {
        const size_t Header = Archive.find(Signature);
        ASSERT_NE(Header, std::string::npos);
        for (size_t Byte = 0; Byte < 4; ++Byte)
        {
            Archive[Header + Offset + Byte] = static_cast<char>((Size >> (8 * Byte)) & 0xff);
        }
    };
    patch(std::string("PK\x03\x04", 4), 22);
    patch(std::string("PK\x01\x02", 4), 24);
    return Archive;
}

TEST_F(ConfigBackupTest, ArchivesAreReadWithinWhatOptionFilesNeed)
{
    const auto archiveOf = [](const std::string& Data) {
        return norva::config::writeZipArchive({{{"name", "characterdata/5/sidebars.json"}, {"data", Data}}});
    };
    // An options file as large as a player's with every hotkey set: it compresses, but not like zeros.
    std::string Options = "{";
    for (int Key = 0; Options.size() < 400 * 1024; ++Key)
    {
        Options += "\"hotkey" + std::to_string(Key) + "\": {\"action\": " + std::to_string(Key * 7919 % 1000) + "},";
    }
    Options += "\"end\": 0}";
    std::string Noise(17 * 1024 * 1024, '\0');
    uint32_t State = 1;
    for (char& Byte : Noise)
    {
        State = State * 1664525u + 1013904223u;
        Byte = static_cast<char>(State >> 24);
    }
    struct TCase
    {
        const char* Name;
        std::string Archive;
        bool Accepted;
    };
    const TCase Cases[] = {
        {"a large options file", archiveOf(Options), true},
        {"a header that claims more than the entry holds", claimingUnpackedSize(archiveOf("{\"a\": 1}"), 1000), false},
        {"a header that claims less than the entry holds", claimingUnpackedSize(archiveOf("{\"a\": 1}"), 3), false},
        {"a header that claims a gigabyte", claimingUnpackedSize(archiveOf("{}"), 1024u * 1024u * 1024u), false},
        {"a deflate bomb within the entry size", archiveOf(std::string(8 * 1024 * 1024, '\0')), false},
        {"an entry larger than any option file", archiveOf(Noise), false},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        std::vector<TZipArchiveEntry> Entries;
        EXPECT_EQ(norva::config::readZipArchive(Case.Archive, Entries), Case.Accepted);
        EXPECT_EQ(Entries.size(), Case.Accepted ? 1u : 0u);
    }

    // Through the reader the player's import uses.
    m_Installation.writeFile("bomb.zip", QByteArray::fromStdString(Cases[4].Archive));
    try
    {
        reader(archivePath("bomb.zip"));
        ADD_FAILURE() << "the bomb was accepted";
    }
    catch (const TConfigBackupReader::TConfigBackupException& Error)
    {
        EXPECT_EQ(Error.what(), message("configbackup_unpack_failed"));
    }
}

TEST_F(ConfigBackupTest, ReadFailures)
{
    m_Installation.writeFile(QStringLiteral("notes.txt"), "These are my notes, not an archive.");
    try
    {
        reader(archivePath("notes.txt"));
        ADD_FAILURE() << "a text file was accepted";
    }
    catch (const TConfigBackupReader::TConfigBackupException& Error)
    {
        EXPECT_EQ(Error.what(), message("configbackup_unpack_failed"));
    }

    const QString Missing = archivePath("missing.zip");
    std::string ReadError;
    try
    {
        ::shared::TFileSystemHelper().readFile(Missing);
    }
    catch (const std::runtime_error& Error)
    {
        ReadError = Error.what();
    }
    ASSERT_FALSE(ReadError.empty());
    try
    {
        reader(Missing);
        ADD_FAILURE() << "a missing file was accepted";
    }
    catch (const TConfigBackupReader::TConfigBackupException& Error)
    {
        EXPECT_EQ(Error.what(),
                  qtTrId("configbackup_read_backup_failed").arg(QString::fromStdString(ReadError)).toStdString());
    }
}

TEST_F(ConfigBackupTest, AWriteFailureEndsTheRestoreAndKeepsTheFilesWrittenBefore)
{
    const QString Path =
        writeArchive("backup.zip", {{{"name", "characterdata/5/actionbars.json"}, {"data", "{\"a\": 1}"}},
                                    {{"name", "characterdata/5/sidebars.json"}, {"data", "{}"}},
                                    {{"name", "characterdata/5/xpanalyser.json"}, {"data", "{}"}}});
    const QDir Base(m_Target.path());
    ASSERT_TRUE(Base.mkpath("characterdata/5/sidebars.json"));

    try
    {
        reader(Path).restore(Base);
        ADD_FAILURE() << "the restore succeeded";
    }
    catch (const TConfigBackupReader::TConfigBackupException& Error)
    {
        const QString Text = QString::fromUtf8(Error.what());
        EXPECT_TRUE(Text.contains(QStringLiteral("characterdata/5/sidebars.json")) ||
                    Text == qtTrId("configbackup_write_file_failed"))
            << Error.what();
    }
    EXPECT_TRUE(QFileInfo::exists(Base.filePath("characterdata/5/actionbars.json")));
    EXPECT_FALSE(QFileInfo::exists(Base.filePath("characterdata/5/xpanalyser.json")));

    // A file where a folder belongs stops the restore the same way.
    ASSERT_TRUE(QDir(Base.filePath("characterdata")).removeRecursively());
    QFile Blocker(Base.filePath("characterdata"));
    ASSERT_TRUE(Blocker.open(QIODevice::WriteOnly));
    Blocker.close();
    EXPECT_THROW(reader(Path).restore(Base), TConfigBackupReader::TConfigBackupException);
}

} // namespace
} // namespace norva::test
