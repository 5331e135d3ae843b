#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

namespace norva::input
{
class IGameAction;
class TGameActionGetTextForReport;
} // namespace norva::input
namespace norva::protocol
{
class TGameActionContextHelper;
}
namespace norva::protobuf::protocol
{
class GameclientMessageGetTextForReport;
class GameclientMessageRuleViolationReport;
class GameserverMessageMessage;
class GameserverMessageTextForReport;
} // namespace norva::protobuf::protocol

namespace norva::reporting
{

// The live session's side of rule-violation reports: builds the report the server receives,
// tells the dialog when the server confirmed the last one (a message of mode 38), and opens the
// dialog for a text the server sent for reporting; asks the server for the text written on an
// object. Each operation emits the message of the signal with its name. GUI thread only.
class TRuleViolationProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    // The helper turns an action's object location and identity into the message's records; the
    // session shares its own.
    explicit TRuleViolationProtocolMessageHandler(
        std::shared_ptr<norva::protocol::TGameActionContextHelper> pContextHelper = nullptr);
    ~TRuleViolationProtocolMessageHandler() override;

    // Kind 0 to 4 (name, statement, bot, hireling, text), else std::logic_error "unhandled enum
    // value"; reason code 0 to 20, else std::invalid_argument "Invalid enum value". Nothing is
    // sent when either is rejected.
    virtual void sendRuleViolationReport(int Kind, int ReasonCode, const QString& CharacterName, const QString& Comment,
                                         const QString& Translation, uint32_t StatementId, uint32_t HirelingId,
                                         uint32_t TextId);
    // Game action 151: the object's position and identity.
    virtual void sendGetTextForReport(const norva::input::TGameActionGetTextForReport& GameAction);

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void ruleViolationReportConfirmed();
    void sendRuleViolationReport(
        const norva::protobuf::protocol::GameclientMessageRuleViolationReport& RuleViolationReportMessage);
    void
    sendGetTextForReport(const norva::protobuf::protocol::GameclientMessageGetTextForReport& GetTextForReportMessage);

public slots:
    void handleMessageMessage(const norva::protobuf::protocol::GameserverMessageMessage& MessageMessage);
    void handleTextForReportMessage(const norva::protobuf::protocol::GameserverMessageTextForReport& Message);

private:
    std::shared_ptr<norva::protocol::TGameActionContextHelper> m_pContextHelper;
};

} // namespace norva::reporting
