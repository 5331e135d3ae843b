#include "reporting/session/reportingsessionmodule.h"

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

namespace
{

namespace pb = norva::protobuf::protocol;
using Queue = norva::protocol::TProtocolMessageQueue;
using RuleViolations = TRuleViolationProtocolMessageHandler;

void connectRuleViolationMessages(Queue* pQueue, RuleViolations* pHandler)
{
    norva::game::connectServerMessage(pQueue, &Queue::receivedMessageMessage, pHandler,
                                      &RuleViolations::handleMessageMessage, "Message");
    norva::game::connectServerMessage(pQueue, &Queue::receivedTextForReportMessage, pHandler,
                                      &RuleViolations::handleTextForReportMessage, "TextForReport");
}

void connectRuleViolationSends(Queue* pQueue, RuleViolations* pRuleViolations)
{
    QObject::connect(
        pRuleViolations,
        qOverload<const pb::GameclientMessageRuleViolationReport&>(&RuleViolations::sendRuleViolationReport), pQueue,
        &Queue::sendRuleViolationReport);
    QObject::connect(pRuleViolations,
                     qOverload<const pb::GameclientMessageGetTextForReport&>(&RuleViolations::sendGetTextForReport),
                     pQueue, &Queue::sendGetTextForReport);
}

} // namespace

TReportingSessionModule::TReportingSessionModule()
{
    using norva::game::TGameSessionModuleContext;
    partFrom<TBugReportProtocolMessageHandler>("BugReportProtocolMessageHandler", ProtocolMessageHandlers);
    part<RuleViolations>(
        "RuleViolationProtocolMessageHandler", ProtocolMessageHandlers,
        [](TGameSessionModuleContext& Context)
        { return std::make_shared<RuleViolations>(Context.find<norva::protocol::TGameActionContextHelper>()); });
    step(ProtocolMessageHandlers, [](TGameSessionModuleContext& Context)
         { Context.addGameActionPublisher(Context.find<RuleViolations>().get()); });
    connects(ServerMessages, &connectRuleViolationMessages);
    relays<TBugReportProtocolMessageHandler, Queue>(ClientMessages, &TBugReportProtocolMessageHandler::sendBugReport,
                                                    &Queue::sendBugReport);
    connects(ClientMessages, &connectRuleViolationSends);
}

} // namespace norva::reporting
