#include "reporting/session/reportingsessionmodule.h"

#include "client/module/phaseservices.h"
#include "game/sessionmodule/gamesessionmodulecontext.h"
#include "game/sessionmodule/servermessageconnection.h"
#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameclient_report.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_inspection.pb.h"
#include "protocol/gameactioncontexthelper.h"
#include "protocol/protocolmessagequeue.h"
#include "reporting/bugreportprotocolmessagehandler.h"
#include "reporting/ruleviolationprotocolmessagehandler.h"

namespace norva::reporting
{

namespace pb = norva::protobuf::protocol;
using Queue = norva::protocol::TProtocolMessageQueue;

void TReportingSessionModule::declareParts(norva::client::TClientServiceRegistry& Parts)
{
    Parts.declare<TBugReportProtocolMessageHandler>("BugReportProtocolMessageHandler");
    Parts.declare<TRuleViolationProtocolMessageHandler>("RuleViolationProtocolMessageHandler");
}

void TReportingSessionModule::declarePhase(int Phase, norva::client::TPhaseServices& Parts) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case ProtocolMessageHandlers:
        Parts.provides<TBugReportProtocolMessageHandler, TRuleViolationProtocolMessageHandler>();
        return;
    case ServerMessages:
        Parts.needs<TRuleViolationProtocolMessageHandler, norva::protocol::TProtocolMessageQueue>();
        return;
    case ClientMessages:
        Parts.needs<TBugReportProtocolMessageHandler, TRuleViolationProtocolMessageHandler,
                    norva::protocol::TProtocolMessageQueue>();
        return;
    default:
        return;
    }
}

void TReportingSessionModule::runPhase(norva::game::TGameSessionModuleContext& Context, int Phase)
{
    switch (static_cast<EPhase>(Phase))
    {
    case ProtocolMessageHandlers:
    {
        Context.publish(std::make_shared<TBugReportProtocolMessageHandler>());
        const auto pRuleViolations = std::make_shared<TRuleViolationProtocolMessageHandler>(
            Context.find<norva::protocol::TGameActionContextHelper>());
        Context.publish(pRuleViolations);
        Context.addGameActionPublisher(pRuleViolations.get());
        return;
    }
    case ServerMessages:
    {
        using Handler = TRuleViolationProtocolMessageHandler;
        const auto pQueue = Context.require<Queue>();
        const auto pHandler = Context.require<Handler>();
        norva::game::connectServerMessage(pQueue.get(), &Queue::receivedMessageMessage, pHandler.get(),
                                          &Handler::handleMessageMessage, "Message");
        norva::game::connectServerMessage(pQueue.get(), &Queue::receivedTextForReportMessage, pHandler.get(),
                                          &Handler::handleTextForReportMessage, "TextForReport");
        return;
    }
    case ClientMessages:
    {
        Queue* pQueue = Context.require<Queue>().get();
        QObject::connect(Context.require<TBugReportProtocolMessageHandler>().get(),
                         &TBugReportProtocolMessageHandler::sendBugReport, pQueue, &Queue::sendBugReport);
        const TRuleViolationProtocolMessageHandler* pRuleViolations =
            Context.require<TRuleViolationProtocolMessageHandler>().get();
        QObject::connect(pRuleViolations,
                         qOverload<const pb::GameclientMessageRuleViolationReport&>(
                             &TRuleViolationProtocolMessageHandler::sendRuleViolationReport),
                         pQueue, &Queue::sendRuleViolationReport);
        QObject::connect(pRuleViolations,
                         qOverload<const pb::GameclientMessageGetTextForReport&>(
                             &TRuleViolationProtocolMessageHandler::sendGetTextForReport),
                         pQueue, &Queue::sendGetTextForReport);
        return;
    }
    }
}

} // namespace norva::reporting
