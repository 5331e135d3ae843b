#pragma once

#include "assets/types/asset.h"

#include <QByteArray>
#include <QDir>
#include <QString>

#include <functional>
#include <memory>

namespace shared
{
class TReadOnlyMemoryBlob;
}

namespace norva::shared
{
class TNorvaFileSystemHelper;
}

namespace norva::assets
{

// Access to the installation's asset folder. File names come from the catalog, that is from
// outside: every name is checked to stay inside the folder, and a name that leaves it is
// refused with std::runtime_error. Keeps no state beyond the folder, so the loader's workers
// call it concurrently.
class TAssetFileSystemHelper
{
public:
    explicit TAssetFileSystemHelper(std::shared_ptr<norva::shared::TNorvaFileSystemHelper> pFileSystemHelper);

    // Throws std::runtime_error "Failed to delete file <path>" when the removal fails.
    virtual void deleteFile(const QString& FileName) const;
    // The asset folder's path joined with the asset's file name.
    virtual QString filePath(const TAsset& Asset) const;
    virtual ~TAssetFileSystemHelper();
    TAssetFileSystemHelper(const TAssetFileSystemHelper&) = delete;
    TAssetFileSystemHelper& operator=(const TAssetFileSystemHelper&) = delete;
    virtual QDir assetDirectory() const;
    // Deletes every file of the asset folder whose name Keep answers false for.
    virtual void deleteFilesExcept(const std::function<bool(const QString& FileName)>& Keep) const;
    virtual void deleteAsset(const TAsset& Asset) const;
    virtual QByteArray readAssetBytes(const TAsset& Asset) const;
    // A blob on the asset's file (the ".lzma" kind when the file or its ".lzma" variant is
    // packed); a missing file throws std::runtime_error.
    virtual std::shared_ptr<::shared::TReadOnlyMemoryBlob> readAsset(const TAsset& Asset) const;
    virtual void writeAsset(const TAsset& Asset, const QByteArray& Data) const;

private:
    QString pathInsideAssetDirectory(const QString& FileName) const;

    std::shared_ptr<norva::shared::TNorvaFileSystemHelper> m_pFileSystemHelper;
    QDir m_AssetDirectory;
};

} // namespace norva::assets
