// Writes the seed corpus of one family of web-service inputs (webinputpath.h; NORVA_WEB_INPUT
// names the family), each seed with its reader's byte in front.
// Usage: norva_fuzz_<family>seedcorpus <folder>
#include "fuzz/webinputpath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral(".")))
    {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    try
    {
        for (const norva::test::TWebInputSeed& seed :
             norva::test::webInputSeeds(norva::test::EWebInput::NORVA_WEB_INPUT))
        {
            QFile file(folder.filePath(seed.name));
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(seed.input) != seed.input.size())
            {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
                return 1;
            }
        }
    }
    catch (const std::exception& Error)
    {
        std::fprintf(stderr, "%s\n", Error.what());
        return 1;
    }
    return 0;
}
