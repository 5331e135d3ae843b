#include "client/installedlauncher.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QProcess>

namespace norva::client
{

QString findInstalledLauncher(const QDir& ApplicationDirectory)
{
    QDir Directory(ApplicationDirectory.absolutePath());
    for (int Level = 0; Level < 2; ++Level)
    {
        const QString Candidate = Directory.absoluteFilePath(QString::fromLatin1(norva::shared::filenames::Launcher));
        const QFileInfo Info(Candidate);
        if (Info.isFile() && Info.isExecutable())
        {
            return Candidate;
        }
        if (!Directory.cdUp())
        {
            break;
        }
    }
    return QString();
}

bool startInstalledLauncher(norva::shared::ELauncherStartMode Mode, const QString& PatchPath)
{
    const QString Program = findInstalledLauncher(QDir(QCoreApplication::applicationDirPath()));
    if (Program.isEmpty())
    {
        qWarning() << "Launcher" << norva::shared::filenames::Launcher << "not found in the installation";
        return false;
    }
    const QStringList Arguments = norva::shared::getLauncherArguments(Mode, PatchPath);
    if (!QProcess::startDetached(Program, Arguments, QFileInfo(Program).absolutePath()))
    {
        qWarning().noquote() << "Launcher" << Program << "could not be started";
        return false;
    }
    qInfo().noquote() << "Launcher started:" << Program << Arguments.join(QLatin1Char(' '));
    return true;
}

} // namespace norva::client
