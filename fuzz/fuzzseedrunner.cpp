// The main of a fuzz target built without libFuzzer: it runs the target's entry over files, as
// libFuzzer runs a corpus without mutating it. Each argument is a file or a folder, whose files run
// in the order of their names. A fault aborts or reports as it would under the fuzzer; the run
// fails when it finds no input at all, so that an empty corpus cannot pass.
// Usage: norva_fuzz_<target> <file or folder>...
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size);

namespace
{

QStringList inputFiles(int argc, char** argv)
{
    QStringList files;
    for (int index = 1; index < argc; ++index)
    {
        const QString argument = QString::fromLocal8Bit(argv[index]);
        if (QFileInfo(argument).isDir())
        {
            const QDir folder(argument);
            for (const QString& name : folder.entryList(QDir::Files, QDir::Name))
            {
                files.append(folder.filePath(name));
            }
        }
        else
        {
            files.append(argument);
        }
    }
    return files;
}

} // namespace

int main(int argc, char** argv)
{
    LLVMFuzzerInitialize(&argc, &argv);
    const QStringList files = inputFiles(argc, argv);
    if (files.isEmpty())
    {
        std::fprintf(stderr, "no input files\n");
        return 1;
    }
    for (const QString& path : files)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
        {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
            return 1;
        }
        const QByteArray bytes = file.readAll();
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size()));
    }
    std::printf("%d inputs ran\n", static_cast<int>(files.size()));
    return 0;
}
