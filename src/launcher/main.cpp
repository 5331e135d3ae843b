// The stand-in for the launcher program: it accepts the launcher's command line, removes the
// "FORCE_PATCH" request of a patch run and starts the client beside it again, telling it that
// the installation is up to date. Exit codes: 0 started, 1 the client did not start, 2 a bad
// command line.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTextStream>

namespace
{

constexpr char ForcePatchMarker[] = "FORCE_PATCH";
constexpr char ClientProgram[] = "client";
constexpr char PackageIsUpToDate[] = "--package-is-up-to-date";

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication Application(argc, argv);
    QTextStream Error(stderr);

    QCommandLineParser Parser;
    const QCommandLineOption ShowUi(QStringLiteral("show-ui"));
    const QCommandLineOption Patch(QStringLiteral("patch"), QStringLiteral("The installation's updater."),
                                   QStringLiteral("path"));
    const QCommandLineOption FirstLaunch(QStringLiteral("first-launch"));
    const QCommandLineOption SkipSelfUpdate(QStringLiteral("skip-selfupdate"));
    Parser.addOptions({ShowUi, Patch, FirstLaunch, SkipSelfUpdate});
    if (!Parser.parse(QCoreApplication::arguments()) || !Parser.positionalArguments().isEmpty())
    {
        Error << "usage: " << QCoreApplication::arguments().value(0)
              << " [--show-ui | --patch <path> | --first-launch | --skip-selfupdate]\n";
        return 2;
    }

    const QDir BinDirectory(QCoreApplication::applicationDirPath());
    QDir BaseDirectory(BinDirectory);
    BaseDirectory.cdUp();

    if (Parser.isSet(Patch))
    {
        // The files are whatever this installation holds: the patch request is answered by
        // clearing it. The updater named on the command line is never run.
        const QString Marker = BaseDirectory.filePath(QString::fromLatin1(ForcePatchMarker));
        if (QFile::exists(Marker) && !QFile::remove(Marker))
        {
            Error << "could not remove " << Marker << "\n";
        }
    }

    const QString Client = BinDirectory.filePath(QString::fromLatin1(ClientProgram));
    if (!QProcess::startDetached(Client, {QString::fromLatin1(PackageIsUpToDate)}, BaseDirectory.absolutePath()))
    {
        Error << "could not start " << Client << "\n";
        return 1;
    }
    return 0;
}
