#pragma once

#include <QByteArray>
#include <QString>

#include <string>
#include <vector>

namespace norva::test
{

// The keys of the per-character files (characterdata/<character>/<key>.json) a game session
// reads, in the order the session's configuration reads and writes them.
const std::vector<QString>& characterFileKeys();

// What the client made of one per-character file.
struct TCharacterFileOutcome
{
    // The file was read without failure (nothing was kept aside).
    bool loaded = false;
    // A file that failed to load lies beside it as <key>.json.bad, byte for byte, and is not
    // written over by the save that follows.
    bool keptAside = false;
    bool leftUnchanged = false;
    // The save after a change wrote the block's file anew (for a file that loaded).
    bool saved = false;
    // The saved file loads again without failure and gives the same block.
    bool savedFileLoads = false;
    bool savedFileKeepsTheBlock = false;
    // The text of an exception that left the path; empty when none did.
    std::string exception;
};

// Binds a game session's character configuration, with every block the session adds, to a
// character whose folder holds the bytes as the file of the block with the key's index (modulo
// the number of keys); marks the configuration changed and saves it as the session does; then
// reads the saved file in a fresh configuration. Not reentrant: one installation serves every call.
TCharacterFileOutcome readCharacterFile(int KeyIndex, const QByteArray& Bytes);

// The files the client writes for each block: the state of a new character, and a state with
// content where a block has one that the client can set up without a game session.
struct TCharacterFileSeed
{
    QString name;
    int keyIndex = 0;
    QByteArray bytes;
};
std::vector<TCharacterFileSeed> characterFileSeeds();

} // namespace norva::test
