// The tutorial's actions: the hints processor on the session's router, the tutorial's own action
// handler with its progress upload to a real HTTP peer, and the server's tutorial hints.
#include "tutorial/sessiondumphints.h"
#include "tutorial/sessiondumphintsprocessor.h"
#include "tutorial/tutorialprogressuploader.h"
#include "tutorial/tutorialprotocolmessagehandler.h"
#include "tutorial/tutorialsessiondumpgameactionhandler.h"

#include "input/actions/gameactionchangeenabled.h"
#include "input/actions/gameactionfinishedtutorialforcharacter.h"
#include "input/actions/gameactionsendchatmessage.h"
#include "input/actions/gameactionsessiondumpskipto.h"
#include "input/actions/gameactionswitchclientoptions.h"
#include "input/actions/gameactiontutorialhints.h"
#include "input/actions/gameactiontype.h"
#include "shared/jsondocumenthttppostsender.h"
#include "support/httpserver/httptestserver.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

using namespace norva::tutorial;
using namespace norva::input;
using norva::test::THttpRequest;
using norva::test::THttpTestServer;

// Spies read the published actions through Qt's meta types.
const bool MetaTypesRegistered = (registerGameActionMetaType(), true);

// Conditions "hi" at 100 and "bye" at 300, progress "mid" at 200.
std::shared_ptr<TSessiondumpHints> makeHints()
{
    return std::make_shared<TSessiondumpHints>(QJsonDocument::fromJson(R"({
        "outfit": {"male": {"id": 1, "head": 0, "torso": 0, "legs": 0, "detail": 0, "addons": 0},
                   "female": {"id": 2, "head": 0, "torso": 0, "legs": 0, "detail": 0, "addons": 0}},
        "actions": {
            "100": [{"type": "CONDITION", "conditiontype": "TALK", "conditiondata": {"text": "hi"}}],
            "200": [{"type": "TUTORIAL_PROGRESS", "tutorialprogress": "mid"}],
            "300": [{"type": "CONDITION", "conditiontype": "TALK", "conditiondata": {"text": "bye"}}]}})"));
}

std::shared_ptr<IGameAction> say(const QString& Text)
{
    return std::make_shared<TGameActionSendChatMessageToNpc>(Text, QString(), 0);
}

std::vector<int32_t> typesOf(const QSignalSpy& Spy)
{
    std::vector<int32_t> Types;
    for (const auto& Arguments : Spy)
    {
        Types.push_back(Arguments.at(0).value<std::shared_ptr<IGameAction>>()->getType());
    }
    return Types;
}

template <typename T>
const T& argumentAt(const QSignalSpy& Spy, int Index)
{
    return dynamic_cast<const T&>(*Spy.at(Index).at(0).value<std::shared_ptr<IGameAction>>());
}

TEST(SessiondumpHintsProcessor, PassesThePlayersActionsToTheWaitingCondition)
{
    const auto pHints = makeHints();
    TSessiondumpHintsProcessor Processor(pHints);
    EXPECT_EQ(Processor.currentHint(), nullptr) << "no hint before the first advance";
    Processor.advanceToNextHint();
    const auto pFirst = std::dynamic_pointer_cast<TSessiondumpHintCondition>(Processor.currentHint());
    ASSERT_TRUE(pFirst);
    pFirst->takeGameActions();

    Processor.handleGameAction(say("bye"));
    Processor.handleGameAction(nullptr);
    EXPECT_EQ(pFirst->getState(), TSessiondumpHintCondition::Waiting);
    Processor.handleGameAction(say("hi"));
    EXPECT_EQ(pFirst->getState(), TSessiondumpHintCondition::Fulfilled);
    pFirst->takeGameActions();
    Processor.advanceToNextHint();
    EXPECT_EQ(Processor.currentHint()->getHintType(), TSessiondumpHintBase::TutorialProgress);
}

TEST(SessiondumpHintsProcessor, ASkipMarksTheHintsItJumpsOverProcessed)
{
    const auto pHints = makeHints();
    const auto List = pHints->getHints();
    TSessiondumpHintsProcessor Processor(pHints);
    Processor.advanceToNextHint();
    const auto pFirst = std::dynamic_pointer_cast<TSessiondumpHintCondition>(List[0]);
    pFirst->takeGameActions();

    // A target before the current hint changes nothing.
    Processor.handleGameAction(std::make_shared<TGameActionSessiondumpSkipTo>(50));
    EXPECT_EQ(Processor.currentHint(), List[0]);
    EXPECT_FALSE(List[0]->isProcessed());

    // Past the waiting condition and the progress: both processed, the condition publishes nothing
    // more, and the next hint becomes current.
    Processor.handleGameAction(std::make_shared<TGameActionSessiondumpSkipTo>(250));
    EXPECT_TRUE(List[0]->isProcessed());
    EXPECT_TRUE(List[1]->isProcessed());
    EXPECT_EQ(Processor.currentHint(), List[2]);
    Processor.handleGameAction(say("hi"));
    EXPECT_EQ(pFirst->getState(), TSessiondumpHintCondition::Waiting) << "the skipped condition is no longer current";

    Processor.handleGameAction(std::make_shared<TGameActionSessiondumpSkipTo>(1000));
    EXPECT_EQ(Processor.currentHint(), nullptr);
}

TEST(TutorialSessiondumpGameActionHandler, SwitchesOptionsAndContextMenusWithTheTutorialMode)
{
    TTutorialSessiondumpGameActionHandler Handler(nullptr, "Ann");
    QSignalSpy Published(&Handler, &TTutorialSessiondumpGameActionHandler::publishGameAction);

    Handler.handleGameAction(std::make_shared<TGameActionChangeTutorialModeEnabled>(true));
    Handler.handleGameAction(std::make_shared<TGameActionChangeTutorialModeEnabled>(true));
    Handler.handleGameAction(std::make_shared<TGameActionChangeTutorialModeEnabled>(false));
    Handler.handleGameAction(std::make_shared<TGameActionSimple>(GameActionType::Use));
    const std::vector<int32_t> Expected = {
        GameActionType::SwitchClientOptions,      GameActionType::ChangeContextMenuEnabled,
        GameActionType::SwitchClientOptions,      GameActionType::ChangeContextMenuEnabled,
        GameActionType::ChangeContextMenuEnabled, GameActionType::SwitchClientOptions};
    ASSERT_EQ(typesOf(Published), Expected);
    EXPECT_EQ(argumentAt<TGameActionSwitchClientOptions>(Published, 0).getOptionsMode(), 1);
    EXPECT_FALSE(argumentAt<TGameActionChangeContextMenuEnabled>(Published, 1).isEnabled());
    EXPECT_TRUE(argumentAt<TGameActionChangeContextMenuEnabled>(Published, 4).isEnabled());
    EXPECT_EQ(argumentAt<TGameActionSwitchClientOptions>(Published, 5).getOptionsMode(), 0);
}

TEST(TutorialProgress, EachStepIsPostedAndTheEndAnnouncesTheFinishedCharacter)
{
    THttpTestServer Server;
    ASSERT_TRUE(Server.isListening());
    Server.setRoute("/progress", 200, R"({"errorCode":0})");
    auto pUploader = std::make_shared<TTutorialProgressUploader>(
        std::make_shared<shared::TJsonDocumentHttpPostSender>(), Server.url("/progress"), "session-1",
        QString::fromUtf8("Ann \"the\" Brave \xc3\x9c"));
    QSignalSpy Errors(pUploader.get(), &TTutorialProgressUploader::onTutorialProgressError);
    QSignalSpy Finished(pUploader.get(), &shared::TJsonDocumentUploaderBase::finished);
    TTutorialSessiondumpGameActionHandler Handler(pUploader, "Ann");
    QSignalSpy Published(&Handler, &TTutorialSessiondumpGameActionHandler::publishGameAction);

    Handler.handleGameAction(std::make_shared<TGameActionTutorialProgress>("tutorialend"));
    Handler.handleGameAction(std::make_shared<TGameActionTutorialProgress>("TutorialEnd"));
    ASSERT_TRUE(Server.waitForRequests(2));

    ASSERT_EQ(Published.size(), 1) << "only the exact text ends the tutorial";
    EXPECT_EQ(argumentAt<TGameActionFinishedTutorialForCharacter>(Published, 0).getCharacterName(), "Ann");

    // Each step goes out at once on a connection of its own, so they may arrive in either order.
    const auto& Requests = Server.requests();
    ASSERT_EQ(Requests.size(), 2u);
    const bool InOrder = Requests[0].body.endsWith(R"("progress":"tutorialend"})");
    const THttpRequest& Lower = Requests[InOrder ? 0 : 1];
    const THttpRequest& Exact = Requests[InOrder ? 1 : 0];
    EXPECT_EQ(Lower.method, "POST");
    EXPECT_EQ(Lower.body, QByteArray(R"({"charactername":"Ann \"the\" Brave )") + "\xc3\x9c" +
                              R"(","clientsessionid":"session-1","progress":"tutorialend"})");
    EXPECT_TRUE(Exact.body.endsWith(R"("progress":"TutorialEnd"})")) << Exact.body.toStdString();
    // Both answers have been read, and both were successes.
    ASSERT_TRUE(QTest::qWaitFor([&Finished] { return Finished.size() == 2; }, 10000)) << Finished.size();
    for (const QList<QVariant>& Arguments : Finished)
    {
        EXPECT_TRUE(Arguments.at(0).toBool());
    }
    EXPECT_EQ(Errors.size(), 0);
}

TEST(TutorialProgress, AFailedUploadIsSignalled)
{
    THttpTestServer Server;
    ASSERT_TRUE(Server.isListening());
    Server.setRoute("/refused", 200, R"({"errorCode":3,"errorMessage":"no"})");
    Server.setRoute("/garbled", 200, "<html>");
    Server.setRoute("/ok", 200, R"({"errorCode":0})");
    for (const QUrl& Url : {Server.url("/refused"), Server.url("/garbled"), Server.url("/ok"), QUrl()})
    {
        TTutorialProgressUploader Uploader(std::make_shared<shared::TJsonDocumentHttpPostSender>(), Url, "s", "c");
        QSignalSpy Errors(&Uploader, &TTutorialProgressUploader::onTutorialProgressError);
        QSignalSpy Finished(&Uploader, &shared::TJsonDocumentUploaderBase::finished);
        Uploader.uploadProgress("step");
        ASSERT_TRUE(Finished.wait(10000)) << Url.toString().toStdString();
        EXPECT_EQ(Errors.size(), Url.path() == "/ok" ? 0 : 1) << Url.toString().toStdString();
    }
}

TEST(TutorialProtocolMessageHandler, ServerHintsOneToSixOpenHintsZeroToFive)
{
    TTutorialProtocolMessageHandler Handler;
    QSignalSpy Published(&Handler, &TTutorialProtocolMessageHandler::publishGameAction);
    for (uint32_t Value : {0u, 1u, 3u, 6u, 7u, 300u})
    {
        norva::protobuf::protocol::GameserverMessageTutorialHint Message;
        Message.set_hint_id(Value);
        Handler.handleTutorialHintMessage(Message);
    }
    ASSERT_EQ(Published.size(), 3);
    EXPECT_EQ(argumentAt<TGameActionShowTutorialHint>(Published, 0).getHintIndex(), 0);
    EXPECT_EQ(argumentAt<TGameActionShowTutorialHint>(Published, 1).getHintIndex(), 2);
    EXPECT_EQ(argumentAt<TGameActionShowTutorialHint>(Published, 2).getHintIndex(), 5);
}

} // namespace
