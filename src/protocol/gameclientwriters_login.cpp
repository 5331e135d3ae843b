// The two login writers: plain header fields, then the RSA-encrypted credentials block.
#include "protocol/protobufclientmessagetranslator.h"

#include "shared/iodevicewriter.h"
#include "shared/rsahelper.h"

#include "protobuf/protocol/gameclient_session.pb.h"

#include <QBuffer>
#include <QDebug>

#include <stdexcept>

namespace norva::protocol
{

using namespace norva::protobuf::protocol;

namespace
{

// The game server's key is 1024 bits; the plain block must fit it.
constexpr int RsaBlockSize = 128;

// Lays out a plain block in a buffer of its own, so credentials never pass through the
// session's stream unencrypted.
class TPlainBlock
{
public:
    TPlainBlock()
        : m_pBuffer(std::make_shared<QBuffer>())
    {
        m_pBuffer->open(QIODevice::WriteOnly);
        m_pWriter = std::make_unique<norva::shared::TIODeviceWriter>(QDataStream::LittleEndian, m_pBuffer);
    }

    ~TPlainBlock()
    {
        // Leave no copy of the credentials in freed memory.
        m_pBuffer->buffer().fill('\0');
    }

    norva::shared::TIODeviceWriter& writer() { return *m_pWriter; }

    // Refuses a block that does not fit the key: it could not be encrypted so that the server
    // reads it back. The error names the size only.
    QByteArray encrypt(::shared::TRsaHelper& RsaHelper, const char* MessageName) const
    {
        const QByteArray& plain = m_pBuffer->buffer();
        if (plain.size() > RsaBlockSize)
        {
            throw std::length_error(QStringLiteral("%1: the credentials need a block of %2 bytes, more than the %3 "
                                                   "bytes of the key")
                                        .arg(QLatin1String(MessageName))
                                        .arg(plain.size())
                                        .arg(RsaBlockSize)
                                        .toStdString());
        }
        return RsaHelper.encrypt(plain);
    }

private:
    std::shared_ptr<QBuffer> m_pBuffer;
    std::unique_ptr<norva::shared::TIODeviceWriter> m_pWriter;
};

void writeUtf8Text(norva::shared::TIODeviceWriter& Writer, const std::string& Text)
{
    Writer.writeStringWithUInt16Length(QString::fromStdString(Text));
}

} // namespace

void TProtobufClientMessageTranslator::writeLogin(const GameclientMessageLogin& Message)
{
    const LoginRSAEncryptedBlock& block = Message.encrypted_block();

    TPlainBlock plain;
    norva::shared::TIODeviceWriter& writer = plain.writer();
    writer.writeUInt8(0);
    writer.writeBytes(QByteArray::fromStdString(block.xtea_key()));
    writer.writeUInt8(0);
    if (Message.client_type() == CLIENT_TYPE_VARNEL)
    {
        writeUtf8Text(writer, block.email_address());
        writeUtf8Text(writer, block.character_name());
        writeUtf8Text(writer, block.password());
        writeUtf8Text(writer, std::string());
    }
    else
    {
        writeUtf8Text(writer, block.session_key());
        writeUtf8Text(writer, block.character_name());
    }
    writer.writeUInt32(block.challenge_first_value());
    writer.writeUInt8(static_cast<quint8>(block.challenge_second_value()));
    // Encrypted before anything reaches the stream, so a refused login leaves no header behind.
    const QByteArray encrypted = plain.encrypt(*m_pRsaHelper, "GameclientMessageLogin");

    m_pDeviceWriter->writeUInt16(static_cast<quint16>(Message.client_type()));
    m_pDeviceWriter->writeUInt16(static_cast<quint16>(Message.protocol_version()));
    m_pDeviceWriter->writeUInt32(Message.client_version());
    writeText(Message.client_version_text());
    m_pDeviceWriter->writeUInt16(static_cast<quint16>(Message.content_version()));
    m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.connection_type()));
    m_pDeviceWriter->writeBytes(encrypted);
}

void TProtobufClientMessageTranslator::writeSecondaryLogin(const GameclientMessageSecondaryLogin& Message)
{
    const SecondaryLoginRSAEncryptedBlock& block = Message.encrypted_block();

    TPlainBlock plain;
    norva::shared::TIODeviceWriter& writer = plain.writer();
    writer.writeUInt8(0);
    writeUtf8Text(writer, block.session_key_hash());
    writeUtf8Text(writer, block.ready_for_secondary_connection_text());
    const QByteArray encrypted = plain.encrypt(*m_pRsaHelper, "GameclientMessageSecondaryLogin");

    m_pDeviceWriter->writeUInt8(static_cast<quint8>(Message.connection_type()));
    m_pDeviceWriter->writeBytes(encrypted);
}

} // namespace norva::protocol
