#pragma once

#include "shared/filesystemhelper/localfileinfo.h"

#include <QByteArray>
#include <QDir>
#include <QJsonDocument>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QFileDevice;
class QImage;
class QSettings;

namespace shared
{

class TReadOnlyMemoryBlob;

// Throws std::runtime_error "I/O error on file '<device file name>': <Message>".
[[noreturn]] void throwFileIoError(const QFileDevice& Device, const QString& Message);
// Throws through throwFileIoError with the device's error text when the device reports an error.
void checkFileDeviceError(const QFileDevice& Device);

// Text from outside (a channel's or a player's name) made fit to be part of a file name: path
// separators, the characters file systems forbid in names and control characters become "_", so
// the text can name a file and never another folder.
QString fileNameFromText(const QString& Text);

// The general library's single gateway to files and folders. Stateless: it can be shared and
// used from several threads. Failures that matter are std::runtime_error with uniform texts.
class TFileSystemHelper
{
public:
    TFileSystemHelper() = default;
    virtual ~TFileSystemHelper() = default;
    TFileSystemHelper(const TFileSystemHelper&) = delete;
    TFileSystemHelper& operator=(const TFileSystemHelper&) = delete;

    // The file as a memory blob that reads it on demand: the ".lzma" kind for a path ending in
    // ".lzma", or for a missing path whose ".lzma" variant exists; otherwise the plain kind,
    // whose constructor throws when the file is missing.
    virtual std::shared_ptr<TReadOnlyMemoryBlob> readFileAsMemoryBlob(const QString& Path) const;
    virtual QByteArray readFile(const QString& Path) const;
    // Empty when the file cannot be opened.
    virtual QByteArray readFileIfExists(const QString& Path) const;
    // Writes the whole file or nothing: the bytes go to a temporary file beside the target that
    // replaces it only once everything is on disk.
    virtual void writeFile(const QString& Path, const QByteArray& Data) const;
    // Replaces the file by the text; reports nothing, as a text that cannot be written is not
    // worth stopping for.
    virtual void writeTextFile(const QString& Path, const QString& Text) const;
    virtual void appendTextFile(const QString& Path, const QString& Text) const;
    virtual bool deleteFile(const QString& Path) const;
    virtual QDir createDirectory(const QString& Path) const;
    // RelativePath inside Directory, cleaned. A path that leaves the folder ("..", "a/../..",
    // "../x", a sibling sharing the folder's name as a prefix) is refused: logged, and thrown as
    // std::runtime_error.
    virtual QString getPathInsideDirectory(const QDir& Directory, const QString& RelativePath) const;
    virtual void forEachFile(const QString& Path, const std::function<void(const TLocalFileInfo&)>& Function) const;
    virtual std::vector<TLocalFileInfo> listFiles(const QString& Path) const;
    virtual bool fileExists(const QString& Path) const;
    virtual bool directoryExists(const QString& Path) const;
    virtual QString joinPath(const std::vector<QString>& Parts) const;
    virtual QDir getSubdirectory(const QString& ParentPath, const QString& SubdirectoryName) const;
    virtual std::shared_ptr<QSettings> createSettings(const QString& Path) const;
    virtual QJsonDocument readJsonFileAsQJsonDocument(const QString& Path, bool& ParseError) const;
    // Null when the file is missing, empty or does not decode, and, with a valid ExpectedSize,
    // when its header declares another size: such a file is never decoded, so a few bytes that
    // declare a huge picture cost no memory.
    virtual std::shared_ptr<QImage> readImage(const QString& Path, const char* Format,
                                              const QSize& ExpectedSize = QSize()) const;
    virtual void writeImage(const QImage& Image, const QString& Path, const char* Format) const;
};

} // namespace shared
