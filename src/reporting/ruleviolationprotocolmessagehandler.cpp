#include "reporting/ruleviolationprotocolmessagehandler.h"

#include "input/actions/gameactiongettextforreport.h"
#include "input/actions/gameactionreportcharacter.h"
#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameclient_report.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_inspection.pb.h"
#include "protocol/gameactioncontexthelper.h"

#include <stdexcept>

namespace norva::reporting
{

namespace pb = norva::protobuf::protocol;

TRuleViolationProtocolMessageHandler::TRuleViolationProtocolMessageHandler(
    std::shared_ptr<norva::protocol::TGameActionContextHelper> pContextHelper)
    : m_pContextHelper(pContextHelper ? std::move(pContextHelper)
                                      : std::make_shared<norva::protocol::TGameActionContextHelper>())
{
}

TRuleViolationProtocolMessageHandler::~TRuleViolationProtocolMessageHandler() = default;

void TRuleViolationProtocolMessageHandler::sendGetTextForReport(
    const norva::input::TGameActionGetTextForReport& GameAction)
{
    pb::GameclientMessageGetTextForReport Message;
    m_pContextHelper->fillObjectPosition(GameAction.getLocation(), *Message.mutable_object_position());
    m_pContextHelper->fillObjectIdentifier(GameAction.getObject(), *Message.mutable_object_identifier());
    emit sendGetTextForReport(Message);
}

void TRuleViolationProtocolMessageHandler::sendRuleViolationReport(int Kind, int ReasonCode,
                                                                   const QString& CharacterName, const QString& Comment,
                                                                   const QString& Translation, uint32_t StatementId,
                                                                   uint32_t HirelingId, uint32_t TextId)
{
    if (Kind < pb::RULEVIOLATION_NAME_REPORT || Kind > pb::RULEVIOLATION_TEXT_REPORT)
    {
        throw std::logic_error("unhandled enum value");
    }
    if (ReasonCode < pb::RULEVIOLATION_REASON_NAME_OFFENSIVE ||
        ReasonCode > pb::RULEVIOLATION_REASON_LEGAL_LAW_REGULATIONS)
    {
        throw std::invalid_argument("Invalid enum value");
    }
    pb::GameclientMessageRuleViolationReport Message;
    Message.set_report_type(static_cast<pb::RULEVIOLATION_REPORT_TYPE>(Kind));
    Message.set_reason(uint32_t(ReasonCode));
    Message.set_character_name(CharacterName.toStdString());
    Message.set_comment(Comment.toStdString());
    Message.set_translation(Translation.toStdString());
    Message.set_statement_id(StatementId);
    Message.set_hireling_creature_id(HirelingId);
    Message.set_text_id(TextId);
    emit sendRuleViolationReport(Message);
}

void TRuleViolationProtocolMessageHandler::handleMessageMessage(const pb::GameserverMessageMessage& MessageMessage)
{
    if (MessageMessage.mode() == pb::CHATMESSAGE_MODE_REPORT)
    {
        emit ruleViolationReportConfirmed();
    }
}

void TRuleViolationProtocolMessageHandler::handleTextForReportMessage(const pb::GameserverMessageTextForReport& Message)
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionReportText>(
        QString::fromStdString(Message.character_name()), Message.text_id(), QString::fromStdString(Message.text())));
}

} // namespace norva::reporting

#include "moc_ruleviolationprotocolmessagehandler.cpp"
