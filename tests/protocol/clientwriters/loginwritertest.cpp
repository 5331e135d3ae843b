// The login messages: plain fields, the RSA block's layout, and refusal of blocks that do not fit.
#include "clientwriterfixture.h"

#include "network/unencryptedrawmessagestream.h"
#include "protocol/clienttype.h"

#include "protobuf/protocol/gameclient_session.pb.h"
#include "protobuf/protocol/gameclientmessage.pb.h"

namespace norva::test
{
namespace
{

using namespace norva::protobuf::protocol;

const QByteArray XteaKey = fromHex("00112233445566778899aabbccddeeff");

GameclientMessageLogin makeLogin(CLIENT_TYPE ClientType)
{
    GameclientMessageLogin login;
    login.set_client_type(ClientType);
    login.set_protocol_version(1285);
    login.set_client_version(1285);
    login.set_client_version_text("12.85.11525");
    login.set_content_version(0xABCD1234);
    login.set_connection_type(CONNECTION_TYPE_UNPROTECTED);
    LoginRSAEncryptedBlock* block = login.mutable_encrypted_block();
    block->set_xtea_key(XteaKey.toStdString());
    block->set_session_key("sk");
    block->set_character_name("Bob");
    block->set_challenge_first_value(0x11223344);
    block->set_challenge_second_value(0x1F5);
    block->set_email_address("e@x");
    block->set_password("pw");
    return login;
}

TEST_F(ClientWriterTest, LoginPlainFieldsAndDecryptedBlock)
{
    const QByteArray bytes = bytesOf(makeLogin(protocol::ClientType));
    const QByteArray plainHeader = fromHex("0a"
                                           "0700"     // client type: this client on Linux
                                           "0505"     // protocol version 1285
                                           "05050000" // client version 1285
                                           "0b00"
                                           "31322e38352e3131353235" // "12.85.11525"
                                           "3412"                   // low 16 bits of field 5
                                           "01");                   // connection type
    ASSERT_EQ(bytes.size(), plainHeader.size() + 128);
    EXPECT_EQ(hexOf(bytes.left(plainHeader.size())), hexOf(plainHeader));

    const QByteArray block = decryptBlock(bytes.mid(plainHeader.size()));
    const QByteArray expectedPlain = fromHex("00") + XteaKey +
                                     fromHex("00"
                                             "0200"
                                             "736b" // session key
                                             "0300"
                                             "426f62"   // character name
                                             "44332211" // challenge value 1
                                             "f5");     // challenge value 2, one byte
    EXPECT_EQ(hexOf(block.left(expectedPlain.size())), hexOf(expectedPlain));
}

TEST_F(ClientWriterTest, LoginOfClientType4CarriesAddressNameAndPassword)
{
    const QByteArray bytes = bytesOf(makeLogin(CLIENT_TYPE_VARNEL));
    const QByteArray block = decryptBlock(bytes.right(128));
    // e-mail address, character name, password and the empty text.
    const QByteArray expected = fromHex("00") + XteaKey + fromHex("00") + fromHex("0300654078") +
                                fromHex("0300426f62") + fromHex("02007077") + fromHex("0000") + fromHex("44332211f5");
    EXPECT_EQ(hexOf(block.left(expected.size())), hexOf(expected));
}

TEST_F(ClientWriterTest, LoginWithoutBlockEncryptsTheEmptyLayout)
{
    GameclientMessageLogin login = makeLogin(protocol::ClientType);
    login.clear_encrypted_block();
    const QByteArray block = decryptBlock(bytesOf(login).right(128));
    // 0, no key, 0, two empty texts, the two challenge values.
    EXPECT_EQ(hexOf(block.left(11)), "00 00 00 00 00 00 00 00 00 00 00");
}

TEST_F(ClientWriterTest, SecondaryLoginWritesConnectionTypeThenBlock)
{
    GameclientMessageSecondaryLogin login;
    login.set_connection_type(CONNECTION_TYPE_PROTECTED);
    login.mutable_encrypted_block()->set_session_key_hash("AB12");
    login.mutable_encrypted_block()->set_ready_for_secondary_connection_text("go");
    const QByteArray bytes = bytesOf(login);
    ASSERT_EQ(bytes.size(), 2 + 128);
    EXPECT_EQ(hexOf(bytes.left(2)), "0b 00");
    const QByteArray block = decryptBlock(bytes.mid(2));
    EXPECT_EQ(hexOf(block.left(11)), "00 04 00 41 42 31 32 02 00 67 6f");
}

TEST_F(ClientWriterTest, CredentialsThatDoNotFitTheKeyAreRefusedWithoutBeingLogged)
{
    struct TCase
    {
        int sessionKeyLength;
        int nameLength;
        bool fits;
    };
    // 27 bytes of layout leave 101 characters for the session key and the name together.
    for (const TCase& testCase : {TCase{60, 41, true}, TCase{60, 42, false}, TCase{200, 3, false}})
    {
        TLogCapture log;
        GameclientMessageLogin login = makeLogin(protocol::ClientType);
        login.mutable_encrypted_block()->set_session_key(std::string(testCase.sessionKeyLength, 'K'));
        login.mutable_encrypted_block()->set_character_name(std::string(testCase.nameLength, 'N'));
        if (testCase.fits)
        {
            const QByteArray block = decryptBlock(bytesOf(login).right(128));
            EXPECT_EQ(block.at(0), '\0');
        }
        else
        {
            EXPECT_THROW(bytesOf(login), std::length_error) << testCase.sessionKeyLength + testCase.nameLength;
            EXPECT_EQ(m_pStream->size(), 0);
        }
        for (const QString& line : log.all())
        {
            EXPECT_FALSE(line.contains("KKKK") || line.contains("NNNN")) << line.toStdString();
        }
    }

    GameclientMessageSecondaryLogin secondary;
    secondary.mutable_encrypted_block()->set_session_key_hash(std::string(100, 'H'));
    secondary.mutable_encrypted_block()->set_ready_for_secondary_connection_text(std::string(24, 'T'));
    EXPECT_THROW(bytesOf(secondary), std::length_error);
    secondary.mutable_encrypted_block()->set_ready_for_secondary_connection_text(std::string(23, 'T'));
    EXPECT_EQ(bytesOf(secondary).size(), 2 + 128);
}

TEST_F(ClientWriterTest, EncryptedBlockDiffersBetweenTwoLoginsOfTheSameCredentials)
{
    // The random padding makes every encryption of the same credentials different.
    const QByteArray first = bytesOf(makeLogin(protocol::ClientType)).right(128);
    const QByteArray second = bytesOf(makeLogin(protocol::ClientType)).right(128);
    EXPECT_NE(first, second);
    // The 32 bytes of the layout are the same; the padding behind them is not.
    EXPECT_EQ(decryptBlock(first).left(32), decryptBlock(second).left(32));
    EXPECT_NE(decryptBlock(first).mid(32), decryptBlock(second).mid(32));
}

} // namespace
} // namespace norva::test
