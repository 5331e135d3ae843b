#pragma once

#include <QBuffer>
#include <QByteArray>

namespace norva::network
{

// The in-memory byte stream between packets and the message translators: payloads are appended
// behind the reading position, and the bytes read so far can be dropped. Opened read-write.
class TUnencryptedRawMessageStream : public QBuffer
{
    Q_OBJECT

public:
    TUnencryptedRawMessageStream();
    ~TUnencryptedRawMessageStream() override;

    // Writes at the end without moving the reading position.
    virtual void appendData(const QByteArray& Data);
    // Drops every byte before the position, which becomes 0.
    virtual void discardConsumedData();
    virtual QByteArray readAllData();
};

} // namespace norva::network
