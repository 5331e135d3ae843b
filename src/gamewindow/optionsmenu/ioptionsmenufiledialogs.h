#pragma once

#include <QDir>
#include <QString>

namespace norva::gamewindow
{

// What the options menu asks of the desktop: the native dialogs that pick a file or a folder of
// an older client, and the file browser on the screenshots folder.
class IOptionsMenuFileDialogs
{
public:
    virtual ~IOptionsMenuFileDialogs() = default;

    // The chosen file; empty when the player cancels.
    virtual QString getOpenFileName(const QString& Caption, const QString& Filter) = 0;
    // The file to write; empty when the player cancels.
    virtual QString getSaveFileName(const QString& Caption, const QString& Filter) = 0;
    // The chosen folder; empty when the player cancels.
    virtual QString getExistingDirectory(const QString& Caption) = 0;
    virtual void openDirectoryInFileBrowser(const QDir& Directory) = 0;
};

} // namespace norva::gamewindow
