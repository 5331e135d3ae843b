#pragma once

#include <QByteArray>
#include <QString>

#include <string>
#include <vector>

namespace norva::test
{

// What the web services send the client and what it keeps of them on disk, by reader family. An
// input's first byte picks the reader within its family; the rest is the reply body or the file.
enum class EWebInput
{
    // 0: the news service's reply, through the news uploader into the news storage; 1: the
    // compendium file (cache/compendium.json) read at the start. Either way what the storage
    // then holds is saved as the compendium and must load again whole.
    News,
    // 0: the events service's reply, which the uploader keeps as the event schedule file, which
    // must then give the same events; 1: the event schedule file read at the start.
    Events,
    // 0: the start screen's hints document; 1: a tutorial's hints document with the game actions
    // of its hints.
    Hints,
    // 0: the boosted creature reply; 1: the live information (community figures) reply; 2: the
    // tutorial progress service's reply. Each ends in exactly one signal of its uploader.
    Replies,
    // 0: a session-dump catalog through its loader; 1: the tutorial catalog.
    Catalogs,
    // 0: the crash information (<id>.dmp.json) read at the start, made into the report's form;
    // 1: the dump (<id>.dmp), read and made into what the upload carries.
    CrashReport,
};

// Runs one input through its family's readers; what went wrong, empty when nothing did. An
// exception that leaves a reader (it would cross a slot) is a fault too.
std::string readWebInput(EWebInput Family, const QByteArray& Input);

struct TWebInputSeed
{
    QString name;
    // With the reader's byte in front.
    QByteArray input;
};
// The family's seeds: the local world's client web service, hints and tutorial, the files the
// client writes of them, and documents in the format of each reader.
std::vector<TWebInputSeed> webInputSeeds(EWebInput Family);

} // namespace norva::test
