#include "shared/filesystemhelper/filesystemhelper.h"

#include "shared/memoryblob/lzmacompressedreadonlymemoryblob.h"
#include "shared/memoryblob/readonlymemoryblob.h"

#include <QBuffer>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QJsonParseError>
#include <QSaveFile>
#include <QSettings>
#include <QTextStream>

#include <stdexcept>

namespace shared
{

void throwFileIoError(const QFileDevice& Device, const QString& Message)
{
    throw std::runtime_error(
        QStringLiteral("I/O error on file '%1': %2").arg(Device.fileName(), Message).toStdString());
}

QString fileNameFromText(const QString& Text)
{
    static const QString Forbidden = QStringLiteral("/\\:*?\"<>|");
    QString Name = Text;
    for (QChar& Character : Name)
    {
        if (Character.unicode() < 0x20 || Forbidden.contains(Character))
        {
            Character = QLatin1Char('_');
        }
    }
    return Name;
}

void checkFileDeviceError(const QFileDevice& Device)
{
    if (Device.error() != QFileDevice::NoError)
    {
        throwFileIoError(Device, Device.errorString());
    }
}

namespace
{

QByteArray readOpenedFile(QFile& File)
{
    checkFileDeviceError(File);
    QByteArray Content = File.readAll();
    checkFileDeviceError(File);
    File.close();
    checkFileDeviceError(File);
    return Content;
}

void writeTextThroughDevice(QIODevice& Device, const QString& Text)
{
    QTextStream Stream(&Device);
    Stream << Text;
    Stream.flush();
}

} // namespace

std::shared_ptr<TReadOnlyMemoryBlob> TFileSystemHelper::readFileAsMemoryBlob(const QString& Path) const
{
    const QString CompressedSuffix = QStringLiteral(".lzma");
    if (fileExists(Path))
    {
        if (Path.endsWith(CompressedSuffix, Qt::CaseSensitive))
        {
            return std::make_shared<TLZMACompressedReadOnlyMemoryBlob>(Path);
        }
        return std::make_shared<TReadOnlyMemoryBlob>(Path);
    }
    const QString CompressedPath = Path + CompressedSuffix;
    if (fileExists(CompressedPath))
    {
        return std::make_shared<TLZMACompressedReadOnlyMemoryBlob>(CompressedPath);
    }
    return std::make_shared<TReadOnlyMemoryBlob>(Path);
}

QByteArray TFileSystemHelper::readFile(const QString& Path) const
{
    QFile File(Path);
    File.open(QIODevice::ReadOnly);
    return readOpenedFile(File);
}

QByteArray TFileSystemHelper::readFileIfExists(const QString& Path) const
{
    QFile File(Path);
    File.open(QIODevice::ReadOnly);
    if (File.error() == QFileDevice::OpenError)
    {
        return {};
    }
    return readOpenedFile(File);
}

void TFileSystemHelper::writeFile(const QString& Path, const QByteArray& Data) const
{
    QSaveFile File(Path);
    if (!File.open(QIODevice::WriteOnly))
    {
        throwFileIoError(File, QStringLiteral("Could not open file."));
    }
    checkFileDeviceError(File);
    const qint64 Written = File.write(Data);
    checkFileDeviceError(File);
    if (Written != static_cast<qint64>(Data.size()))
    {
        File.cancelWriting();
        throwFileIoError(File, QStringLiteral("Could not write all data to disk."));
    }
    // Data that fits the file's buffer reaches the disk only now; commit() would take a failure
    // here for success and put an empty file in place of the old one.
    if (!File.flush())
    {
        const QString Reason = File.errorString();
        File.cancelWriting();
        throwFileIoError(File, Reason);
    }
    if (!File.commit())
    {
        throwFileIoError(File, File.errorString());
    }
}

void TFileSystemHelper::writeTextFile(const QString& Path, const QString& Text) const
{
    QSaveFile File(Path);
    if (File.open(QIODevice::WriteOnly | QIODevice::Text))
    {
        writeTextThroughDevice(File, Text);
        File.commit();
    }
}

void TFileSystemHelper::appendTextFile(const QString& Path, const QString& Text) const
{
    QFile File(Path);
    if (File.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
    {
        writeTextThroughDevice(File, Text);
        File.close();
    }
}

bool TFileSystemHelper::deleteFile(const QString& Path) const
{
    if (!QFile::remove(Path))
    {
        throw std::runtime_error(QStringLiteral("Failed to delete file %1").arg(Path).toStdString());
    }
    return true;
}

QDir TFileSystemHelper::createDirectory(const QString& Path) const
{
    QDir Directory(Path);
    if (!Directory.exists())
    {
        if (!Directory.mkpath(QStringLiteral(".")))
        {
            throw std::runtime_error(QStringLiteral("Failed to create folder: '%1'.")
                                         .arg(QDir::toNativeSeparators(Directory.path()))
                                         .toStdString());
        }
        Directory.refresh();
    }
    return Directory;
}

QString TFileSystemHelper::getPathInsideDirectory(const QDir& Directory, const QString& RelativePath) const
{
    const QString Root = QDir::cleanPath(Directory.absolutePath());
    const QString Candidate = QDir::cleanPath(joinPath({Root, RelativePath}));
    // The candidate must be the root itself or lie below it; a sibling folder that merely
    // shares the root's name as a prefix ("/x/cache" and "/x/cacheEvil") is outside, and so is
    // anything that climbs out ("..", "a/../..", "../file").
    const QString RootWithSeparator = Root.endsWith(QLatin1Char('/')) ? Root : Root + QLatin1Char('/');
    if (Candidate == Root || Candidate.startsWith(RootWithSeparator))
    {
        return Candidate;
    }
    qWarning().noquote() << "Refusing a path that leaves its folder:" << RelativePath << "in" << Root;
    throw std::runtime_error(
        QStringLiteral("The path '%1' leaves the folder '%2'.").arg(RelativePath, Root).toStdString());
}

void TFileSystemHelper::forEachFile(const QString& Path,
                                    const std::function<void(const TLocalFileInfo&)>& Function) const
{
    for (const TLocalFileInfo& Info : listFiles(Path))
    {
        Function(Info);
    }
}

std::vector<TLocalFileInfo> TFileSystemHelper::listFiles(const QString& Path) const
{
    std::vector<TLocalFileInfo> Result;
    const QFileInfoList Entries =
        QDir(Path).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::SortFlags(QDir::NoSort));
    Result.reserve(static_cast<size_t>(Entries.size()));
    for (const QFileInfo& Entry : Entries)
    {
        Result.emplace_back(Entry.absoluteFilePath(), static_cast<int32_t>(static_cast<uint32_t>(Entry.size())));
    }
    return Result;
}

bool TFileSystemHelper::fileExists(const QString& Path) const
{
    return QFileInfo::exists(Path);
}

bool TFileSystemHelper::directoryExists(const QString& Path) const
{
    return QDir(Path).exists();
}

QString TFileSystemHelper::joinPath(const std::vector<QString>& Parts) const
{
    QString Joined;
    for (const QString& Part : Parts)
    {
        Joined += QLatin1Char('/');
        Joined += Part;
    }
    return QDir::toNativeSeparators(Joined.mid(1));
}

QDir TFileSystemHelper::getSubdirectory(const QString& ParentPath, const QString& SubdirectoryName) const
{
    if (!directoryExists(ParentPath))
    {
        throw std::runtime_error("Directory doesn't exist");
    }
    QDir Directory(ParentPath);
    if (!Directory.cd(SubdirectoryName))
    {
        if (!Directory.mkdir(SubdirectoryName) || !Directory.cd(SubdirectoryName))
        {
            throw std::runtime_error("Failed to create subdirectory.");
        }
    }
    return Directory;
}

std::shared_ptr<QSettings> TFileSystemHelper::createSettings(const QString& Path) const
{
    return std::make_shared<QSettings>(Path, QSettings::IniFormat);
}

QJsonDocument TFileSystemHelper::readJsonFileAsQJsonDocument(const QString& Path, bool& ParseError) const
{
    const QByteArray Content = readFileIfExists(Path);
    QJsonParseError Error;
    QJsonDocument Document = QJsonDocument::fromJson(Content, &Error);
    if (!Content.isEmpty() && Error.error != QJsonParseError::NoError)
    {
        qWarning() << "Json parse error in file" << Path << ": " << Error.errorString() << "at offset" << Error.offset;
        ParseError = true;
        return QJsonDocument();
    }
    ParseError = false;
    return Document;
}

std::shared_ptr<QImage> TFileSystemHelper::readImage(const QString& Path, const char* Format,
                                                     const QSize& ExpectedSize) const
{
    const QByteArray Content = readFileIfExists(Path);
    if (Content.isEmpty())
    {
        return nullptr;
    }
    if (ExpectedSize.isValid())
    {
        QBuffer Buffer;
        Buffer.setData(Content);
        Buffer.open(QIODevice::ReadOnly);
        const QSize Declared = QImageReader(&Buffer, Format).size();
        if (Declared != ExpectedSize)
        {
            qWarning().noquote() << "The picture" << Path << "declares" << Declared.width() << "x" << Declared.height()
                                 << "pixels where" << ExpectedSize.width() << "x" << ExpectedSize.height()
                                 << "belong; it is not decoded";
            return nullptr;
        }
    }
    QImage Image = QImage::fromData(Content, Format);
    if (Image.isNull())
    {
        return nullptr;
    }
    return std::make_shared<QImage>(std::move(Image));
}

void TFileSystemHelper::writeImage(const QImage& Image, const QString& Path, const char* Format) const
{
    QByteArray Encoded;
    QBuffer Buffer(&Encoded);
    Buffer.open(QIODevice::WriteOnly);
    Image.save(&Buffer, Format);
    Buffer.close();
    writeFile(Path, Encoded);
}

} // namespace shared
