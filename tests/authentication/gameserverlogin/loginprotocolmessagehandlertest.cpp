// The login protocol handler on its own: what it answers to a challenge, and what the server's
// login replies turn into.
#include "authentication/gameserverlogin/loginprotocolmessagehandler.h"
#include "authentication/gameserverlogin/authenticationandencryptioninfo.h"
#include "shared/xteahelper.h"

#include "protobuf/protocol/gameclient_session.pb.h"
#include "protobuf/protocol/gameserver_session.pb.h"
#include "protobuf/protocol/gameservermessage.pb.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace norva::authentication;
namespace pb = norva::protobuf::protocol;

namespace
{

std::shared_ptr<pb::GameserverMessage> challengeEnvelope(uint32_t First, uint32_t Second, int ConnectionType)
{
    auto envelope = std::make_shared<pb::GameserverMessage>();
    envelope->set_message_type(pb::GAMESERVER_MESSAGE_TYPE_LOGINCHALLENGE);
    auto* challenge = envelope->MutableExtension(pb::GameserverMessageLoginChallenge::extension);
    challenge->set_challenge_value_1(First);
    challenge->set_challenge_value_2(Second);
    envelope->mutable_meta_data()->set_connection_type(static_cast<pb::MessageConnectionType>(ConnectionType));
    return envelope;
}

class LoginProtocolMessageHandler : public testing::Test
{
protected:
    explicit LoginProtocolMessageHandler(uint8_t ClientType = TLoginProtocolMessageHandler::CLIENT_TYPE_LINUX)
        : info(std::make_shared<TAuthenticationAndEncryptionInfo>())
        , handler(info, ClientType)
    {
        info->setCharacterName(QStringLiteral("Mira Stonehand"));
        info->setSessionKey(QStringLiteral("session-key-1234"));
        info->setSessionKeyHash(QStringLiteral("ABCDEF"));
        info->setAppearancesVersion(4321);
        QObject::connect(&handler, &TLoginProtocolMessageHandler::gameLoginChallengeMessage,
                         [this] { events.push_back("challenge"); });
        QObject::connect(&handler, &TLoginProtocolMessageHandler::sendLoginMessage,
                         [this](const pb::GameclientMessageLogin& Message)
                         {
                             events.push_back("login");
                             logins.push_back(Message);
                         });
        QObject::connect(&handler, &TLoginProtocolMessageHandler::sendSecondaryLoginMessage,
                         [this](const pb::GameclientMessageSecondaryLogin& Message)
                         {
                             events.push_back("secondary");
                             secondaryLogins.push_back(Message);
                         });
    }

    std::shared_ptr<TAuthenticationAndEncryptionInfo> info;
    TLoginProtocolMessageHandler handler;
    std::vector<std::string> events;
    std::vector<pb::GameclientMessageLogin> logins;
    std::vector<pb::GameclientMessageSecondaryLogin> secondaryLogins;
};

TEST_F(LoginProtocolMessageHandler, AnswersAChallengeWithTheLoginAndAFreshKey)
{
    handler.handleAnyMessage(challengeEnvelope(0xDEADBEEF, 200, 1));

    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(events, (std::vector<std::string>{"challenge", "login"}));
    const pb::GameclientMessageLogin& login = logins.front();
    EXPECT_EQ(login.client_type(), pb::CLIENT_TYPE_QT_CLIENT_LINUX);
    EXPECT_EQ(login.protocol_version(), 1285u);
    EXPECT_EQ(login.client_version(), 1285u);
    EXPECT_EQ(login.client_version_text(), "12.85.11525");
    EXPECT_EQ(login.content_version(), 4321u);
    EXPECT_EQ(login.connection_type(), pb::CONNECTION_TYPE_UNPROTECTED);
    const pb::LoginRSAEncryptedBlock& block = login.encrypted_block();
    EXPECT_EQ(block.character_name(), "Mira Stonehand");
    EXPECT_EQ(block.session_key(), "session-key-1234");
    EXPECT_EQ(block.challenge_first_value(), 0xDEADBEEFu);
    EXPECT_EQ(block.challenge_second_value(), 200u);
    EXPECT_FALSE(block.has_email_address());
    EXPECT_FALSE(block.has_password());

    // The key in the block is the one the shared XTEA helper now encrypts with.
    const QByteArray key = QByteArray::fromStdString(block.xtea_key());
    ASSERT_EQ(key.size(), 16);
    EXPECT_EQ(key, info->getEncryptionKey());
    EXPECT_NE(key, QByteArray(16, '\0'));
    ::shared::TXteaHelper reference(1);
    reference.setKey(key);
    const QByteArray plain("eight by", 8);
    EXPECT_EQ(info->getXteaHelper()->encrypt(plain), reference.encrypt(plain));
}

// The client type that logs in with the account's e-mail address and password.
class LoginProtocolMessageHandlerEmailClient : public LoginProtocolMessageHandler
{
protected:
    LoginProtocolMessageHandlerEmailClient()
        : LoginProtocolMessageHandler(static_cast<uint8_t>(pb::CLIENT_TYPE_VARNEL))
    {
        info->setEmail(QStringLiteral("mira@example.org"));
        info->setPassword(QStringLiteral("secret-words"));
    }
};

TEST_F(LoginProtocolMessageHandlerEmailClient, LogsInWithTheAddressAndPasswordInPlaceOfTheSessionKey)
{
    handler.handleAnyMessage(challengeEnvelope(7, 8, 0));

    ASSERT_EQ(logins.size(), 1u);
    const pb::GameclientMessageLogin& login = logins.front();
    EXPECT_EQ(login.client_type(), pb::CLIENT_TYPE_VARNEL);
    const pb::LoginRSAEncryptedBlock& block = login.encrypted_block();
    EXPECT_EQ(block.character_name(), "Mira Stonehand");
    EXPECT_EQ(block.email_address(), "mira@example.org");
    EXPECT_EQ(block.password(), "secret-words");
    EXPECT_FALSE(block.has_session_key());
    EXPECT_EQ(block.challenge_first_value(), 7u);
    EXPECT_EQ(block.challenge_second_value(), 8u);
    EXPECT_EQ(QByteArray::fromStdString(block.xtea_key()), info->getEncryptionKey());
}

TEST_F(LoginProtocolMessageHandler, AnAddressAndPasswordInTheStoreStayOutOfASessionKeyLogin)
{
    info->setEmail(QStringLiteral("mira@example.org"));
    info->setPassword(QStringLiteral("secret-words"));
    handler.handleAnyMessage(challengeEnvelope(1, 2, 0));

    ASSERT_EQ(logins.size(), 1u);
    const pb::LoginRSAEncryptedBlock& block = logins.front().encrypted_block();
    EXPECT_EQ(block.session_key(), "session-key-1234");
    EXPECT_FALSE(block.has_email_address());
    EXPECT_FALSE(block.has_password());
}

TEST_F(LoginProtocolMessageHandler, EveryChallengeGetsANewKeyThatReplacesTheLastOne)
{
    handler.handleAnyMessage(challengeEnvelope(1, 2, 0));
    handler.handleAnyMessage(challengeEnvelope(3, 4, 0));

    ASSERT_EQ(logins.size(), 2u);
    const QByteArray first = QByteArray::fromStdString(logins[0].encrypted_block().xtea_key());
    const QByteArray second = QByteArray::fromStdString(logins[1].encrypted_block().xtea_key());
    EXPECT_NE(first, second);
    EXPECT_EQ(info->getEncryptionKey(), second);
    ::shared::TXteaHelper reference(1);
    reference.setKey(second);
    EXPECT_EQ(info->getXteaHelper()->encrypt(QByteArray(8, 'x')), reference.encrypt(QByteArray(8, 'x')));
}

TEST_F(LoginProtocolMessageHandler, OtherMessagesAreNotAnswered)
{
    auto envelope = std::make_shared<pb::GameserverMessage>();
    envelope->set_message_type(pb::GAMESERVER_MESSAGE_TYPE_LOGINERROR);
    envelope->MutableExtension(pb::GameserverMessageLoginError::extension)->set_text("no");
    handler.handleAnyMessage(envelope);
    handler.handleAnyMessage(nullptr);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(info->getEncryptionKey(), QByteArray(16, '\0'));
}

TEST_F(LoginProtocolMessageHandler, AfterTheOfferEveryChallengeGetsTheSecondaryLogin)
{
    handler.handleAnyMessage(challengeEnvelope(1, 2, 0));
    const QByteArray key = info->getEncryptionKey();
    int offers = 0;
    QObject::connect(&handler, &TLoginProtocolMessageHandler::gameReadyForSecondaryConnection, [&offers] { ++offers; });

    pb::GameserverMessageReadyForSecondaryConnection ready;
    ready.set_secondary_login_text("token-77");
    handler.handleReadyForSecondaryConnectionMessage(ready);
    EXPECT_EQ(offers, 1);
    EXPECT_TRUE(info->isSecondaryConnectionReady());

    events.clear();
    handler.handleAnyMessage(challengeEnvelope(5, 6, 1));
    handler.handleAnyMessage(challengeEnvelope(7, 8, 0));

    EXPECT_EQ(events, (std::vector<std::string>{"secondary", "secondary"}));
    ASSERT_EQ(secondaryLogins.size(), 2u);
    EXPECT_EQ(secondaryLogins[0].connection_type(), pb::CONNECTION_TYPE_UNPROTECTED);
    EXPECT_EQ(secondaryLogins[1].connection_type(), pb::CONNECTION_TYPE_PROTECTED);
    EXPECT_EQ(secondaryLogins[0].encrypted_block().session_key_hash(), "ABCDEF");
    EXPECT_EQ(secondaryLogins[0].encrypted_block().ready_for_secondary_connection_text(), "token-77");
    EXPECT_EQ(info->getEncryptionKey(), key);
    EXPECT_EQ(logins.size(), 1u);
}

TEST_F(LoginProtocolMessageHandler, LoginRepliesBecomeSignalsAndOnlySuccessLogsIn)
{
    QStringList texts;
    std::vector<::shared::TSeconds> waits;
    QObject::connect(&handler, &TLoginProtocolMessageHandler::gameLoginErrorMessage,
                     [&texts](const QString& Text) { texts << "error:" + Text; });
    QObject::connect(&handler, &TLoginProtocolMessageHandler::gameLoginAdviceMessage,
                     [&texts](const QString& Text) { texts << "advice:" + Text; });
    QObject::connect(&handler, &TLoginProtocolMessageHandler::gameLoginWaitMessage,
                     [&texts, &waits](const QString& Text, ::shared::TSeconds Seconds)
                     {
                         texts << "wait:" + Text;
                         waits.push_back(Seconds);
                     });

    pb::GameserverMessageLoginWait wait;
    wait.set_text("Too many players online.");
    wait.set_seconds_until_next_try(30);
    handler.handleLoginWaitMessage(wait);
    pb::GameserverMessageLoginError error;
    error.set_text("<b>Wrong</b> character");
    handler.handleLoginErrorMessage(error);
    pb::GameserverMessageLoginAdvice advice;
    advice.set_text("Server save soon.");
    handler.handleLoginAdviceMessage(advice);

    EXPECT_EQ(texts, (QStringList{"wait:Too many players online.", "error:<b>Wrong</b> character",
                                  "advice:Server save soon."}));
    EXPECT_EQ(waits, (std::vector<::shared::TSeconds>{30}));
    EXPECT_FALSE(handler.isLoginSuccessful());

    handler.handleLoginSuccessMessage(pb::GameserverMessageLoginSuccess());
    EXPECT_TRUE(handler.isLoginSuccessful());
    // A new primary login starts over.
    handler.handleAnyMessage(challengeEnvelope(1, 2, 0));
    EXPECT_FALSE(handler.isLoginSuccessful());
}

TEST(LoginProtocolMessageHandlerClientType, TheClientTypeByteGoesOutThroughTheProtocolTable)
{
    struct TCase
    {
        uint8_t byte;
        pb::CLIENT_TYPE expected;
    };
    for (const TCase& testCase :
         {TCase{5, pb::CLIENT_TYPE_QT_CLIENT_WINDOWS}, TCase{6, pb::CLIENT_TYPE_QT_CLIENT_MACOSX},
          TCase{7, pb::CLIENT_TYPE_QT_CLIENT_LINUX}})
    {
        TLoginProtocolMessageHandler handler(std::make_shared<TAuthenticationAndEncryptionInfo>(), testCase.byte);
        std::vector<pb::GameclientMessageLogin> logins;
        QObject::connect(&handler, &TLoginProtocolMessageHandler::sendLoginMessage,
                         [&logins](const pb::GameclientMessageLogin& Message) { logins.push_back(Message); });
        handler.handleAnyMessage(challengeEnvelope(1, 2, 0));
        ASSERT_EQ(logins.size(), 1u);
        EXPECT_EQ(logins.front().client_type(), testCase.expected) << int(testCase.byte);
    }

    TLoginProtocolMessageHandler unknown(std::make_shared<TAuthenticationAndEncryptionInfo>(), 8);
    bool sent = false;
    QObject::connect(&unknown, &TLoginProtocolMessageHandler::sendLoginMessage, [&sent] { sent = true; });
    try
    {
        unknown.handleAnyMessage(challengeEnvelope(1, 2, 0));
        FAIL() << "client type 8 was sent";
    }
    catch (const std::runtime_error& Error)
    {
        EXPECT_STREQ(Error.what(), "unhandled enum value");
    }
    EXPECT_FALSE(sent);
    EXPECT_EQ(TLoginProtocolMessageHandler::clientTypeOfThisSystem(), TLoginProtocolMessageHandler::CLIENT_TYPE_LINUX);
}

TEST(LoginProtocolMessageHandlerVersion, TheNumericVersionIsTheFirstFourDigits)
{
    EXPECT_EQ(TLoginProtocolMessageHandler::numericClientVersion(QStringLiteral("12.85")), 1285u);
    EXPECT_EQ(TLoginProtocolMessageHandler::numericClientVersion(QStringLiteral("1.2.3.4.5")), 1234u);
    EXPECT_EQ(TLoginProtocolMessageHandler::numericClientVersion(QStringLiteral("v10-beta")), 10u);
}

} // namespace
