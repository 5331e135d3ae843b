#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace norva::test
{

// What the store's image manager made of one download.
struct TStoreImageOutcome
{
    int images = 0;
    int errors = 0;
    // A picture handed out that is larger than its request.
    bool tooLarge = false;
    // No result came within the wait.
    bool unanswered = false;
};

// Requests a store picture of the size (13, 32 or 64 by the size index modulo three) from the
// client's image manager, whose download answers with the bytes, and waits for its one result:
// the picture decoded on the manager's decoder, or its error. A QCoreApplication must exist.
TStoreImageOutcome loadStoreImage(int SizeIndex, const QByteArray& Bytes);

// The pictures the local world's image server serves, in each of their sizes.
struct TStoreImageSeed
{
    QString name;
    int sizeIndex = 0;
    QByteArray bytes;
};
std::vector<TStoreImageSeed> storeImageSeeds();

} // namespace norva::test
