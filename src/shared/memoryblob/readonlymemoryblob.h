#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>

#include <memory>

namespace shared
{

class TReadOnlyMemoryBlobReader;

// The contents of one file, or of a byte array already in memory, handed out on request.
// A blob made for a file only checks that the file exists; its bytes are read from disk at
// every data() call, so a queued asset costs no more than its name until it is used. Nothing
// changes after construction, so data() may run on several threads at once.
class TReadOnlyMemoryBlob
{
public:
    // Throws std::runtime_error "I/O error on file '<name>': File does not exist" when there is
    // no file of that name.
    explicit TReadOnlyMemoryBlob(const QString& FileName);
    // Keeps the bytes; the file name stays empty. Never throws.
    explicit TReadOnlyMemoryBlob(const QByteArray& Data);
    virtual ~TReadOnlyMemoryBlob();

    // The kept bytes when there are any, otherwise the whole file read anew. Throws
    // std::runtime_error "I/O error on file ..." when the file cannot be opened or read.
    virtual QByteArray data() const;

    // The same bytes through a reader that hands them out piece by piece (here over data());
    // throws as data() does when the file cannot be read.
    virtual std::unique_ptr<TReadOnlyMemoryBlobReader> reader() const;

    const QString& fileName() const { return m_FileName; }

private:
    QString m_FileName;
    QByteArray m_Data;
};

} // namespace shared

Q_DECLARE_METATYPE(std::shared_ptr<::shared::TReadOnlyMemoryBlob>)
