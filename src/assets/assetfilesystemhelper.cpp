#include "assets/assetfilesystemhelper.h"

#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/memoryblob/readonlymemoryblob.h"
#include "shared/norvafilesystemhelper.h"

#include <QDebug>
#include <QFileInfo>

#include <stdexcept>

namespace norva::assets
{

TAssetFileSystemHelper::TAssetFileSystemHelper(std::shared_ptr<norva::shared::TNorvaFileSystemHelper> pFileSystemHelper)
    : m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_AssetDirectory(m_pFileSystemHelper->getAssetsDirectory())
{
}

TAssetFileSystemHelper::~TAssetFileSystemHelper() = default;

QString TAssetFileSystemHelper::pathInsideAssetDirectory(const QString& FileName) const
{
    const QString Root = QDir::cleanPath(m_AssetDirectory.absolutePath());
    const QString Candidate = QDir::cleanPath(Root + QLatin1Char('/') + FileName);
    if (FileName.isEmpty() || QDir::isAbsolutePath(FileName) || !Candidate.startsWith(Root + QLatin1Char('/')))
    {
        qWarning().noquote()
            << QStringLiteral("Refused asset file name '%1': it leaves the asset folder").arg(FileName);
        throw std::runtime_error(
            QStringLiteral("Asset file name '%1' leaves the asset folder").arg(FileName).toStdString());
    }
    return Candidate;
}

void TAssetFileSystemHelper::deleteFile(const QString& FileName) const
{
    m_pFileSystemHelper->getFileSystemHelper()->deleteFile(pathInsideAssetDirectory(FileName));
}

QString TAssetFileSystemHelper::filePath(const TAsset& Asset) const
{
    return pathInsideAssetDirectory(Asset.getFile());
}

QDir TAssetFileSystemHelper::assetDirectory() const
{
    return m_pFileSystemHelper->getAssetsDirectory();
}

void TAssetFileSystemHelper::deleteFilesExcept(const std::function<bool(const QString& FileName)>& Keep) const
{
    m_pFileSystemHelper->getFileSystemHelper()->forEachFile(m_AssetDirectory.absolutePath(),
                                                            [this, &Keep](const ::shared::TLocalFileInfo& File)
                                                            {
                                                                const QString FileName =
                                                                    QFileInfo(File.getPath()).fileName();
                                                                if (!Keep(FileName))
                                                                {
                                                                    deleteFile(FileName);
                                                                }
                                                            });
}

void TAssetFileSystemHelper::deleteAsset(const TAsset& Asset) const
{
    deleteFile(Asset.getFile());
}

QByteArray TAssetFileSystemHelper::readAssetBytes(const TAsset& Asset) const
{
    return m_pFileSystemHelper->getFileSystemHelper()->readFile(filePath(Asset));
}

std::shared_ptr<::shared::TReadOnlyMemoryBlob> TAssetFileSystemHelper::readAsset(const TAsset& Asset) const
{
    return m_pFileSystemHelper->getFileSystemHelper()->readFileAsMemoryBlob(filePath(Asset));
}

void TAssetFileSystemHelper::writeAsset(const TAsset& Asset, const QByteArray& Data) const
{
    m_pFileSystemHelper->getFileSystemHelper()->writeFile(filePath(Asset), Data);
}

} // namespace norva::assets
