#pragma once

#include <QByteArray>
#include <QString>

#include <string>
#include <vector>

namespace norva::test
{

// What reading one dump came to.
struct TSessiondumpReadOutcome
{
    bool metadataRead = false;
    // Records handed over undecoded by the preprocessing pipeline.
    int preprocessedMessages = 0;
    // Server and client messages the playback pipeline decoded.
    int decodedMessages = 0;
    // The text of the error that ended the reading; empty when none did.
    std::string error;
};

// Reads a dump as the loader does, with its two pipelines on the same bytes: the preprocessing
// one hands every record over undecoded, the playback one decodes them. The bytes arrive in
// pieces of PieceSize (all at once for 0), and after each piece both pipelines go as far as the
// bytes allow. An error of the dump's format ends the reading and becomes the outcome.
TSessiondumpReadOutcome readSessiondump(const QByteArray& Bytes, int PieceSize = 0);

// Well-formed dumps that together use every part of the format: both encodings, old metadata
// versions, client records, empty bodies, several messages per packet and both packet types.
struct TSessiondumpSeed
{
    QString name;
    QByteArray bytes;
    // The messages a complete read decodes.
    int messageCount = 0;
};
std::vector<TSessiondumpSeed> sessiondumpSeeds();

} // namespace norva::test
