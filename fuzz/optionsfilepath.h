#pragma once

#include <QByteArray>
#include <QString>

#include <string>
#include <vector>

namespace norva::test
{

// What the client made of one options file (conf/clientoptions.json).
struct TOptionsFileOutcome
{
    bool loadingFailed = false;
    // A file that failed to load lies beside it as clientoptions.json.bad, byte for byte.
    bool keptAside = false;
    // The client's save after the load wrote a file.
    bool saved = false;
    // That file loads again without failure and gives the same options.
    bool savedFileLoads = false;
    bool savedFileKeepsTheOptions = false;
    // The text of an exception that left the path; empty when none did.
    std::string exception;
};

// Starts the client's options store on an installation whose options file holds the bytes, as
// the client does at its start (migration, reading over the defaults, repair of the hotkey
// presets, keeping a failed file aside), saves the options as the client does when it ends, and
// loads the saved file once more. Not reentrant: one installation serves every call.
TOptionsFileOutcome readOptionsFile(const QByteArray& Bytes);

// Options files the client itself writes: the defaults, options changed in each value type and
// section, and files of the earlier versions that the migration reads.
struct TOptionsFileSeed
{
    QString name;
    QByteArray bytes;
};
std::vector<TOptionsFileSeed> optionsFileSeeds();

} // namespace norva::test
