#include "clientwriterfixture.h"

#include "appearances/specialappearancesforprotocolparsing.h"
#include "network/unencryptedrawmessagestream.h"
#include "protocol/protobufclientmessagetranslator.h"
#include "protocol/protobufobjectpositionhelper.h"
#include "protocol/protocolclientmessageprocessor.h"
#include "protocol/protocolwriter.h"
#include "shared/iodevicewriter.h"
#include "shared/rsahelper.h"

#include "protobuf/protocol/gameclientmessage.pb.h"

#include <cryptopp/osrng.h>
#include <cryptopp/rsa.h>

#include <QMutex>
#include <QMutexLocker>

namespace norva::test
{

namespace
{

struct TCapturedLog
{
    QMutex mutex;
    QStringList warnings;
    QStringList all;
    QtMessageHandler previous = nullptr;
};

TCapturedLog& capturedLog()
{
    static TCapturedLog log;
    return log;
}

void captureMessage(QtMsgType Type, const QMessageLogContext&, const QString& Text)
{
    TCapturedLog& log = capturedLog();
    QMutexLocker locker(&log.mutex);
    log.all << Text;
    if (Type == QtWarningMsg)
    {
        log.warnings << Text;
    }
}

const CryptoPP::InvertibleRSAFunction& testKey()
{
    static const CryptoPP::InvertibleRSAFunction key = []
    {
        CryptoPP::AutoSeededRandomPool random;
        CryptoPP::InvertibleRSAFunction generated;
        generated.Initialize(random, 1024, CryptoPP::Integer(65537));
        return generated;
    }();
    return key;
}

QByteArray encodeBigEndian(const CryptoPP::Integer& Value, size_t Size)
{
    QByteArray bytes(static_cast<int>(Size), '\0');
    Value.Encode(reinterpret_cast<CryptoPP::byte*>(bytes.data()), Size);
    return bytes;
}

} // namespace

TLogCapture::TLogCapture()
{
    TCapturedLog& log = capturedLog();
    log.warnings.clear();
    log.all.clear();
    log.previous = qInstallMessageHandler(captureMessage);
}

TLogCapture::~TLogCapture()
{
    qInstallMessageHandler(capturedLog().previous);
}

QStringList TLogCapture::warnings() const
{
    QMutexLocker locker(&capturedLog().mutex);
    return capturedLog().warnings;
}

QStringList TLogCapture::all() const
{
    QMutexLocker locker(&capturedLog().mutex);
    return capturedLog().all;
}

ClientWriterTest::ClientWriterTest()
{
    m_pStream = std::make_shared<network::TUnencryptedRawMessageStream>();
    auto deviceWriter = std::make_shared<shared::TIODeviceWriter>(QDataStream::LittleEndian, m_pStream);
    auto protocolWriter = std::make_shared<protocol::TProtocolWriter>(deviceWriter);
    auto rsaHelper = std::make_shared<::shared::TRsaHelper>();
    rsaHelper->setPublicKey(encodeBigEndian(testKey().GetModulus(), 128));
    const appearances::TSpecialAppearancesForProtocolParsing specialAppearances({}, {}, {}, {}, {UpgradeableTypeId});
    auto translator = std::make_shared<protocol::TProtobufClientMessageTranslator>(
        std::make_shared<protocol::TProtobufObjectPositionHelper>(), specialAppearances, protocolWriter, rsaHelper);
    m_pProcessor = std::make_shared<protocol::TProtocolClientMessageProcessor>(translator, m_pStream);
}

ClientWriterTest::~ClientWriterTest() = default;

network::TGameserverNetworkPacket ClientWriterTest::process(const protobuf::protocol::GameclientMessage& Envelope)
{
    return m_pProcessor->processClientMessage(std::make_shared<protobuf::protocol::GameclientMessage>(Envelope));
}

QByteArray ClientWriterTest::decryptBlock(const QByteArray& Encrypted)
{
    CryptoPP::AutoSeededRandomPool random;
    const CryptoPP::Integer cipher(reinterpret_cast<const CryptoPP::byte*>(Encrypted.constData()),
                                   static_cast<size_t>(Encrypted.size()));
    return encodeBigEndian(testKey().CalculateInverse(random, cipher), 128);
}

QString hexOf(const QByteArray& Bytes)
{
    return QString::fromLatin1(Bytes.toHex(' '));
}

QByteArray fromHex(const char* Text)
{
    return QByteArray::fromHex(QByteArray(Text));
}

} // namespace norva::test
