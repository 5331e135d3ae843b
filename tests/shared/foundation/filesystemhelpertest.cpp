#include "shared/filesystemhelper/filesystemhelper.h"
#include "support/filesizelimit.h"
#include "support/messagecapture.h"
#include "support/tempinstallation.h"

#include <QFile>
#include <QImage>
#include <QSettings>

#include <gtest/gtest.h>

#include <set>

namespace
{

using norva::test::TMessageCapture;
using norva::test::TTempInstallation;
using shared::TFileSystemHelper;

template <typename TFunction>
std::string errorText(TFunction Function)
{
    try
    {
        Function();
    }
    catch (const std::runtime_error& Error)
    {
        return Error.what();
    }
    return "no error";
}

TEST(FileSystemHelper, ReadMissingFileThrowsWhileReadIfExistsGivesEmpty)
{
    TTempInstallation Installation;
    TFileSystemHelper Helper;
    const QString Missing = Installation.path("missing.bin");
    const std::string Text = errorText([&] { Helper.readFile(Missing); });
    EXPECT_EQ(Text.rfind(("I/O error on file '" + Missing + "': ").toStdString(), 0), 0u) << Text;
    EXPECT_GT(Text.size(), ("I/O error on file '" + Missing + "': ").toStdString().size());
    EXPECT_TRUE(Helper.readFileIfExists(Missing).isEmpty());
}

TEST(FileSystemHelper, WriteFileReplacesWholeFileAndEmptyArrayTruncates)
{
    TTempInstallation Installation;
    TFileSystemHelper Helper;
    const QString Path = Installation.path("data.bin");
    Helper.writeFile(Path, QByteArray("first content that is long"));
    Helper.writeFile(Path, QByteArray("short"));
    EXPECT_EQ(Helper.readFile(Path), QByteArray("short"));
    Helper.writeFile(Path, QByteArray());
    EXPECT_TRUE(QFile::exists(Path));
    EXPECT_EQ(QFileInfo(Path).size(), 0);
    // Only the target remains: no temporary file is left beside it.
    EXPECT_EQ(QDir(Installation.basePath()).entryList(QDir::Files), QStringList{"data.bin"});
}

TEST(FileSystemHelper, FailedWriteLeavesExistingFileUntouched)
{
    TTempInstallation Installation;
    TFileSystemHelper Helper;
    const QString Folder = Installation.path("readonly");
    QDir().mkpath(Folder);
    const QString Path = QDir(Folder).filePath("options.json");
    Helper.writeFile(Path, QByteArray("{\"kept\":true}"));
    QFile::setPermissions(Folder, QFile::ReadOwner | QFile::ExeOwner);
    if (QFileInfo(Folder).isWritable())
    {
        QFile::setPermissions(Folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    }
    const std::string Text = errorText([&] { Helper.writeFile(Path, QByteArray("replacement")); });
    QFile::setPermissions(Folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(Text, ("I/O error on file '" + Path + "': Could not open file.").toStdString());
    EXPECT_EQ(Helper.readFile(Path), QByteArray("{\"kept\":true}"));
}

// A write that the system stops (here the file size limit, which binds root as well) must leave the
// old content whole: the data goes to a temporary file that only replaces the target once it is
// complete. A short file stops only when the file's buffer is written out at the end, a long one
// halfway.
TEST(FileSystemHelper, AStoppedWriteLeavesTheExistingFileWhole)
{
    struct TCase
    {
        const char* name;
        rlim_t limit;
        int bytes;
    };
    const TCase Cases[] = {
        {"a long file stopped halfway", 4096, 4096 * 16},
        {"a short file stopped at its end", 0, 100},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        TTempInstallation Installation;
        TFileSystemHelper Helper;
        const QString Path = Installation.path("options.json");
        const QByteArray Old("{\"kept\":true}");
        Helper.writeFile(Path, Old);

        std::string Text;
        {
            const norva::test::TFileSizeLimit Full(Case.limit);
            Text = errorText([&] { Helper.writeFile(Path, QByteArray(Case.bytes, 'x')); });
        }

        EXPECT_EQ(Text.rfind(("I/O error on file '" + Path + "': ").toStdString(), 0), 0u) << Text;
        EXPECT_EQ(Helper.readFile(Path), Old);
        // The unfinished temporary file is gone too.
        EXPECT_EQ(QDir(Installation.basePath()).entryList(QDir::Files), QStringList{"options.json"});
    }
}

TEST(FileSystemHelper, WriteIntoMissingFolderReportsCouldNotOpen)
{
    TTempInstallation Installation;
    TFileSystemHelper Helper;
    const QString Path = Installation.path("no/such/folder/file.bin");
    EXPECT_EQ(errorText([&] { Helper.writeFile(Path, QByteArray("x")); }),
              ("I/O error on file '" + Path + "': Could not open file.").toStdString());
}

TEST(FileSystemHelper, TextWritesReplaceAppendAndStaySilentOnFailure)
{
    TTempInstallation Installation;
    TFileSystemHelper Helper;
    const QString Path = Installation.path("text.txt");
    Helper.writeTextFile(Path, "one\n");
    Helper.appendTextFile(Path, "two\n");
    EXPECT_EQ(Helper.readFile(Path), QByteArray("one\ntwo\n"));
    Helper.writeTextFile(Path, "three\n");
    EXPECT_EQ(Helper.readFile(Path), QByteArray("three\n"));
    const QString Unwritable = Installation.path("missing/folder/text.txt");
    EXPECT_NO_THROW(Helper.writeTextFile(Unwritable, "lost"));
    EXPECT_FALSE(QFile::exists(Unwritable));
}

TEST(FileSystemHelper, DeleteAndCreateFolders)
{
    TTempInstallation Installation;
    TFileSystemHelper Helper;
    const QString Missing = Installation.path("gone.txt");
    EXPECT_EQ(errorText([&] { Helper.deleteFile(Missing); }), ("Failed to delete file " + Missing).toStdString());

    const QString Nested = Installation.path("a/b/c");
    const QDir Created = Helper.createDirectory(Nested);
    EXPECT_TRUE(Created.exists());
    EXPECT_EQ(Created.path(), Nested);
    EXPECT_TRUE(Helper.createDirectory(Nested).exists());

    Installation.writeFile("blocker", "file in the way");
    const QString Blocked = Installation.path("blocker/sub");
    EXPECT_EQ(errorText([&] { Helper.createDirectory(Blocked); }),
              ("Failed to create folder: '" + QDir::toNativeSeparators(Blocked) + "'.").toStdString());
}

TEST(FileSystemHelper, GetSubdirectory)
{
    TTempInstallation Installation;
    TFileSystemHelper Helper;
    EXPECT_EQ(errorText([&] { Helper.getSubdirectory(Installation.path("nope"), "x"); }), "Directory doesn't exist");
    const QDir Made = Helper.getSubdirectory(Installation.basePath(), "data");
    EXPECT_EQ(Made.path(), Installation.path("data"));
    // A subfolder that itself holds a folder of the same name is entered exactly once.
    QDir().mkpath(Installation.path("data/data"));
    EXPECT_EQ(Helper.getSubdirectory(Installation.basePath(), "data").path(), Installation.path("data"));
    Installation.writeFile("plain", "x");
    EXPECT_EQ(errorText([&] { Helper.getSubdirectory(Installation.basePath(), "plain"); }),
              "Failed to create subdirectory.");
}

TEST(FileSystemHelper, JoinPath)
{
    TFileSystemHelper Helper;
    EXPECT_EQ(Helper.joinPath({}), QString());
    EXPECT_EQ(Helper.joinPath({"single"}), QString("single"));
    EXPECT_EQ(Helper.joinPath({"/base", "folder", "file.txt"}), QString("/base/folder/file.txt"));
    EXPECT_EQ(Helper.joinPath({"/base/", "file"}), QString("/base//file"));
}

TEST(FileSystemHelper, PathInsideDirectoryStaysInsideOrIsRefused)
{
    TFileSystemHelper Helper;
    const QDir Root("/x/cache");
    struct TCase
    {
        const char* RelativePath;
        // Null: refused.
        const char* Expected;
    };
    const TCase Cases[] = {
        {"file.json", "/x/cache/file.json"},
        {"sub/file.json", "/x/cache/sub/file.json"},
        {"sub/../file.json", "/x/cache/file.json"},
        {"a/..", "/x/cache"},
        {"", "/x/cache"},
        {"..", nullptr},
        {"../..", nullptr},
        {"a/../..", nullptr},
        {"a/../../b", nullptr},
        {"../file.json", nullptr},
        {"../../etc/passwd", nullptr},
        {"/etc/passwd", "/x/cache/etc/passwd"},
        // A sibling whose name merely starts with the folder's name is outside.
        {"../cacheEvil/file.json", nullptr},
        {"../cacheEvil/", nullptr},
        {"../cache/file.json", "/x/cache/file.json"},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.RelativePath);
        TMessageCapture Log;
        if (Case.Expected != nullptr)
        {
            EXPECT_EQ(Helper.getPathInsideDirectory(Root, Case.RelativePath), QString(Case.Expected));
            EXPECT_TRUE(Log.messages(QtWarningMsg).isEmpty());
            continue;
        }
        EXPECT_THROW(Helper.getPathInsideDirectory(Root, Case.RelativePath), std::runtime_error);
        const QStringList Warnings = Log.messages(QtWarningMsg);
        ASSERT_EQ(Warnings.size(), 1);
        EXPECT_TRUE(Warnings.front().contains(QString::fromUtf8(Case.RelativePath))) << Warnings.front().toStdString();
    }
}

TEST(FileSystemHelper, ListFilesAndExistence)
{
    TTempInstallation Installation;
    TFileSystemHelper Helper;
    Installation.writeFile("list/a.txt", "abc");
    Installation.writeFile("list/b.bin", "12345");
    QDir().mkpath(Installation.path("list/subfolder"));
    const auto Files = Helper.listFiles(Installation.path("list"));
    std::set<std::pair<QString, int32_t>> Seen;
    for (const auto& Info : Files)
    {
        Seen.insert({Info.getPath(), Info.getSize()});
    }
    EXPECT_EQ(Seen, (std::set<std::pair<QString, int32_t>>{{Installation.path("list/a.txt"), 3},
                                                           {Installation.path("list/b.bin"), 5}}));
    EXPECT_TRUE(Helper.listFiles(Installation.path("absent")).empty());

    int Calls = 0;
    Helper.forEachFile(Installation.path("list"), [&](const shared::TLocalFileInfo&) { ++Calls; });
    EXPECT_EQ(Calls, 2);
    EXPECT_THROW(Helper.forEachFile(Installation.path("list"), nullptr), std::bad_function_call);

    EXPECT_TRUE(Helper.fileExists(Installation.path("list")));
    EXPECT_TRUE(Helper.fileExists(Installation.path("list/a.txt")));
    EXPECT_FALSE(Helper.fileExists(Installation.path("list/c.txt")));
    EXPECT_TRUE(Helper.directoryExists(Installation.path("list")));
    EXPECT_TRUE(Helper.directoryExists(QString()));
    EXPECT_FALSE(Helper.directoryExists(Installation.path("absent")));
}

TEST(FileSystemHelper, JsonReadingReportsParseErrorsThroughTheFlag)
{
    TTempInstallation Installation;
    TFileSystemHelper Helper;
    Installation.writeFile("good.json", R"({"a": 1})");
    Installation.writeFile("bad.json", R"({"a": )");
    Installation.writeFile("empty.json", "");
    bool Error = true;
    EXPECT_EQ(Helper.readJsonFileAsQJsonDocument(Installation.path("good.json"), Error).object().value("a").toInt(), 1);
    EXPECT_FALSE(Error);
    EXPECT_TRUE(Helper.readJsonFileAsQJsonDocument(Installation.path("bad.json"), Error).isNull());
    EXPECT_TRUE(Error);
    EXPECT_TRUE(Helper.readJsonFileAsQJsonDocument(Installation.path("empty.json"), Error).isNull());
    EXPECT_FALSE(Error);
    EXPECT_TRUE(Helper.readJsonFileAsQJsonDocument(Installation.path("missing.json"), Error).isNull());
    EXPECT_FALSE(Error);
}

TEST(FileSystemHelper, ImagesAndSettings)
{
    TTempInstallation Installation;
    TFileSystemHelper Helper;
    QImage Image(4, 3, QImage::Format_ARGB32);
    Image.fill(QColor(10, 20, 30));
    const QString Path = Installation.path("tile.png");
    Helper.writeImage(Image, Path, "PNG");
    const auto Read = Helper.readImage(Path, "PNG");
    ASSERT_NE(Read, nullptr);
    EXPECT_EQ(Read->size(), QSize(4, 3));
    EXPECT_EQ(Read->pixelColor(1, 1), QColor(10, 20, 30));
    Installation.writeFile("garbage.png", "not an image");
    EXPECT_EQ(Helper.readImage(Installation.path("garbage.png"), "PNG"), nullptr);
    EXPECT_EQ(Helper.readImage(Installation.path("missing.png"), "PNG"), nullptr);
    // With the size it must have, a picture declaring another is not decoded.
    EXPECT_NE(Helper.readImage(Path, "PNG", QSize(4, 3)), nullptr);
    {
        TMessageCapture Log;
        EXPECT_EQ(Helper.readImage(Path, "PNG", QSize(3, 4)), nullptr);
        ASSERT_EQ(Log.messages(QtWarningMsg).size(), 1);
        EXPECT_TRUE(Log.messages(QtWarningMsg).front().contains(QStringLiteral("declares 4 x 3 pixels")))
            << Log.messages(QtWarningMsg).front().toStdString();
    }

    Installation.writeFile("settings.ini", "[GROUP]\nkey=42\n");
    const auto Settings = Helper.createSettings(Installation.path("settings.ini"));
    EXPECT_EQ(Settings->format(), QSettings::IniFormat);
    EXPECT_EQ(Settings->value("GROUP/key").toInt(), 42);
}

} // namespace
