// Records the tutorial of the local world. Usage: norva_tutorialrecorder <output folder>
// Writes "tutorial-1.dmp" and "tutorial-1-hints.json" (see tutorialrecording.h) and prints the
// dump's size and the time of the tutorial's end step.
#include "support/tutorialrecorder/tutorialrecording.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace
{

bool writeFile(const QString& Name, const QByteArray& Bytes)
{
    QFile File(Name);
    return File.open(QIODevice::WriteOnly | QIODevice::Truncate) && File.write(Bytes) == Bytes.size();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication Application(argc, argv);
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: norva_tutorialrecorder <output folder>\n");
        return 2;
    }
    const QDir Output(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(Output.absolutePath());

    const norva::test::TLocalWorldTutorial Tutorial = norva::test::recordLocalWorldTutorial();
    if (!Tutorial.error.isEmpty())
    {
        std::fprintf(stderr, "%s\n", qPrintable(Tutorial.error));
        return 1;
    }
    if (!writeFile(Output.filePath(QStringLiteral("tutorial-1.dmp")), Tutorial.dump) ||
        !writeFile(Output.filePath(QStringLiteral("tutorial-1-hints.json")),
                   Tutorial.hints.toJson(QJsonDocument::Indented)))
    {
        std::fprintf(stderr, "cannot write into %s\n", argv[1]);
        return 1;
    }
    std::printf("tutorial of %lld bytes, its end at %lld ms, in %s\n", static_cast<long long>(Tutorial.dump.size()),
                static_cast<long long>(Tutorial.end), qPrintable(Output.absolutePath()));
    return 0;
}
