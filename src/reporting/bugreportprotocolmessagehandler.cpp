#include "reporting/bugreportprotocolmessagehandler.h"

#include "protobuf/protocol/gameclient_report.pb.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "protobuf/protocol/objectrecords.pb.h"
#include "worldmap/worldmapcoordinate.h"

#include <stdexcept>

namespace norva::reporting
{

namespace pb = norva::protobuf::protocol;

namespace
{

// The classification by its number (0 map, 1 typo, 2 technical, 3 other) and the comment.
pb::GameclientMessageBugReport makeReport(int Classification, const QString& Comment)
{
    if (!pb::BUG_REPORT_CLASSIFICATION_IsValid(Classification))
    {
        throw std::invalid_argument("Invalid enum value");
    }
    pb::GameclientMessageBugReport Message;
    Message.set_classification(static_cast<pb::BUG_REPORT_CLASSIFICATION>(Classification));
    Message.set_comment(Comment.toStdString());
    return Message;
}

} // namespace

TBugReportProtocolMessageHandler::~TBugReportProtocolMessageHandler() = default;

void TBugReportProtocolMessageHandler::sendMapBugReport(const QString& Comment,
                                                        const norva::worldmap::TWorldMapCoordinate& Position)
{
    pb::GameclientMessageBugReport Message = makeReport(pb::BUG_REPORT_CLASSIFICATION_MAP, Comment);
    pb::Coordinate* pCoordinate = Message.mutable_position();
    pCoordinate->set_x(uint32_t(Position.getX()));
    pCoordinate->set_y(uint32_t(Position.getY()));
    pCoordinate->set_z(uint32_t(Position.getZ()));
    emit sendBugReport(Message);
}

void TBugReportProtocolMessageHandler::sendTypoReport(const QString& Comment, const QString& SpeakerName,
                                                      const QString& Text)
{
    pb::GameclientMessageBugReport Message = makeReport(pb::BUG_REPORT_CLASSIFICATION_TYPO, Comment);
    pb::TypoReport* pTypo = Message.mutable_typo();
    pTypo->set_speaker_name(SpeakerName.toStdString());
    pTypo->set_text(Text.toStdString());
    emit sendBugReport(Message);
}

void TBugReportProtocolMessageHandler::sendTechnicalBugReport(const QString& Comment)
{
    emit sendBugReport(makeReport(pb::BUG_REPORT_CLASSIFICATION_TECHNICAL, Comment));
}

void TBugReportProtocolMessageHandler::sendOtherBugReport(const QString& Comment)
{
    emit sendBugReport(makeReport(pb::BUG_REPORT_CLASSIFICATION_OTHER, Comment));
}

} // namespace norva::reporting

#include "moc_bugreportprotocolmessagehandler.cpp"
