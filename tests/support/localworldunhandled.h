#pragma once

#include <QRegularExpression>
#include <QString>

#include <vector>

namespace norva::test
{

// The opcodes of the client messages the local world had no answer for, in the order of the
// world's output (the world program's standard output, or the server's logLine lines joined by
// line breaks): each such message is a line "client message <opcode>" of its own. A test of a
// screen checks that what it made the client send found an answer.
inline std::vector<int> unhandledClientMessages(const QString& WorldOutput)
{
    static const QRegularExpression Unhandled(QStringLiteral("^client message (\\d+)\\r?$"),
                                              QRegularExpression::MultilineOption);
    std::vector<int> Opcodes;
    auto Matches = Unhandled.globalMatch(WorldOutput);
    while (Matches.hasNext())
    {
        Opcodes.push_back(Matches.next().captured(1).toInt());
    }
    return Opcodes;
}

} // namespace norva::test
