#include "gamewindow/optionsmenu/nativeoptionsmenufiledialogs.h"

#include "shared/norvafilesystemhelper.h"

#include <QFileDialog>

namespace norva::gamewindow
{

TNativeOptionsMenuFileDialogs::TNativeOptionsMenuFileDialogs(
    std::shared_ptr<norva::shared::TNorvaFileSystemHelper> pFileSystemHelper)
    : m_pFileSystemHelper(std::move(pFileSystemHelper))
{
}

QString TNativeOptionsMenuFileDialogs::getOpenFileName(const QString& Caption, const QString& Filter)
{
    return QFileDialog::getOpenFileName(nullptr, Caption, QString(), Filter);
}

QString TNativeOptionsMenuFileDialogs::getSaveFileName(const QString& Caption, const QString& Filter)
{
    return QFileDialog::getSaveFileName(nullptr, Caption, QString(), Filter);
}

QString TNativeOptionsMenuFileDialogs::getExistingDirectory(const QString& Caption)
{
    return QFileDialog::getExistingDirectory(nullptr, Caption, QString(), QFileDialog::ShowDirsOnly);
}

void TNativeOptionsMenuFileDialogs::openDirectoryInFileBrowser(const QDir& Directory)
{
    if (m_pFileSystemHelper)
    {
        m_pFileSystemHelper->openDirectoryInFileBrowser(Directory);
    }
}

} // namespace norva::gamewindow
