#pragma once

#include <QObject>
#include <QString>

namespace norva::protobuf::protocol
{
class GameclientMessageBugReport;
}
namespace norva::worldmap
{
class TWorldMapCoordinate;
}

namespace norva::reporting
{

// Builds the bug reports a live session sends to the game server: a map bug at a field, a typo in
// a text someone said, a technical problem or anything else, each with the player's comment. The
// session wires sendBugReport to its message queue. GUI thread only.
class TBugReportProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TBugReportProtocolMessageHandler() = default;
    ~TBugReportProtocolMessageHandler() override;

    virtual void sendMapBugReport(const QString& Comment, const norva::worldmap::TWorldMapCoordinate& Position);
    virtual void sendTypoReport(const QString& Comment, const QString& SpeakerName, const QString& Text);
    virtual void sendTechnicalBugReport(const QString& Comment);
    virtual void sendOtherBugReport(const QString& Comment);

signals:
    void sendBugReport(const norva::protobuf::protocol::GameclientMessageBugReport& BugReportMessage);
};

} // namespace norva::reporting
