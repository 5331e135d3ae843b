#pragma once

#include "fuzz/receivedpacketpath.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace norva::test
{

// The bytes a session's two connections receive, in the order they arrive, with the time that
// passes between them, as one input: a run of records, each a header byte and what it names:
// - 0x00 to 0x7f: bit 0 names the connection; the next byte is a length, the length's bytes
//   follow and are that connection's next bytes;
// - 0x80 to 0xff: the session's clock moves on by the low seven bits times 250 ms, and the tick's
//   check of a missing packet's deadline runs.
// A record cut short ends the input.
TReceivedPacketOutcome receiveOnTwoConnections(const QByteArray& Input);

// Records that hand Bytes to a connection, in pieces of at most 255 bytes.
QByteArray connectionRecords(int Connection, const QByteArray& Bytes);
// A record that moves the clock on by Quarters times 250 ms (at most 127).
QByteArray clockRecord(int Quarters);

// Inputs from the local world's traffic after a login: in order on one connection, on both,
// out of order, with a packet lost on one connection and sent on the other, with copies on one
// connection, and with a packet that never comes.
struct TSequenceFlowSeed
{
    QString name;
    QByteArray bytes;
};
std::vector<TSequenceFlowSeed> sequenceFlowSeeds();

} // namespace norva::test
