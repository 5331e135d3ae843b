#include "assets/assetfilesystemhelper.h"
#include "assettestsupport.h"
#include "shared/memoryblob/lzmacompressedreadonlymemoryblob.h"
#include "support/assetgen/packedcontainerwriter.h"

#include <gtest/gtest.h>

#include <QFile>

namespace
{

using namespace norva::assets;
using namespace norva::test;

TEST(AssetFileSystemHelper, ReadsWritesAndDeletesInsideTheAssetFolder)
{
    TTempInstallation Installation;
    const TAssetFileSystemHelper Helper(makeInstallationHelper(Installation));
    EXPECT_EQ(Helper.assetDirectory().absolutePath(), QDir(Installation.path("assets")).absolutePath());

    const TAsset Plain(ASSET_TYPE_STATIC_DATA, "static.dat");
    Helper.writeAsset(Plain, "bytes");
    EXPECT_EQ(Helper.filePath(Plain), QDir::cleanPath(Installation.path("assets/static.dat")));
    EXPECT_EQ(Helper.readAssetBytes(Plain), QByteArray("bytes"));
    EXPECT_EQ(Helper.readAsset(Plain)->data(), QByteArray("bytes"));

    // A catalog name without the ".lzma" suffix finds the packed file.
    Installation.writeFile("assets/sheet.png.lzma", assetgen::packLzma("sheet pixels"));
    const auto pBlob = Helper.readAsset(TAsset(ASSET_TYPE_SPRITE, "sheet.png"));
    EXPECT_NE(dynamic_cast<shared::TLZMACompressedReadOnlyMemoryBlob*>(pBlob.get()), nullptr);
    EXPECT_EQ(pBlob->data(), QByteArray("sheet pixels"));

    Installation.writeFile("assets/sub/nested.dat", "nested");
    EXPECT_EQ(Helper.readAssetBytes(TAsset(ASSET_TYPE_MAP, "sub/nested.dat")), QByteArray("nested"));

    Helper.deleteFilesExcept([](const QString& FileName) { return FileName == QLatin1String("static.dat"); });
    EXPECT_TRUE(QFile::exists(Installation.path("assets/static.dat")));
    EXPECT_FALSE(QFile::exists(Installation.path("assets/sheet.png.lzma")));
    EXPECT_TRUE(QFile::exists(Installation.path("assets/sub/nested.dat"))); // only files of the folder itself

    Helper.deleteAsset(Plain);
    EXPECT_FALSE(QFile::exists(Installation.path("assets/static.dat")));
    EXPECT_THROW(Helper.deleteFile("static.dat"), std::runtime_error);
    EXPECT_THROW(Helper.readAsset(Plain), std::runtime_error);
}

TEST(AssetFileSystemHelper, RefusesFileNamesThatLeaveTheAssetFolder)
{
    TTempInstallation Installation;
    Installation.writeFile("secret.txt", "outside");
    Installation.writeFile("assets-old/file.dat", "sibling");
    const TAssetFileSystemHelper Helper(makeInstallationHelper(Installation));

    const QString Escaping[] = {
        "../secret.txt",
        "sub/../../secret.txt",
        "../assets-old/file.dat", // a sibling folder that merely shares the prefix
        Installation.path("secret.txt"),
        "",
        ".",
        "..",
    };
    for (const QString& FileName : Escaping)
    {
        const TAsset Asset(ASSET_TYPE_STATIC_DATA, FileName);
        try
        {
            Helper.readAsset(Asset);
            ADD_FAILURE() << "not refused: " << FileName.toStdString();
        }
        catch (const std::runtime_error& Error)
        {
            EXPECT_EQ(std::string(Error.what()),
                      "Asset file name '" + FileName.toStdString() + "' leaves the asset folder");
        }
        EXPECT_THROW(Helper.writeAsset(Asset, "overwritten"), std::runtime_error) << FileName.toStdString();
        EXPECT_THROW(Helper.deleteFile(FileName), std::runtime_error) << FileName.toStdString();
    }
    EXPECT_EQ(Installation.readFile("secret.txt"), QByteArray("outside"));
    EXPECT_EQ(Installation.readFile("assets-old/file.dat"), QByteArray("sibling"));

    // Climbing down and up again inside the folder is harmless.
    Installation.writeFile("assets/inner.dat", "inner");
    EXPECT_EQ(Helper.readAssetBytes(TAsset(ASSET_TYPE_STATIC_DATA, "sub/../inner.dat")), QByteArray("inner"));
}

} // namespace
