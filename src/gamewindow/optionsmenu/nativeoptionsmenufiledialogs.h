#pragma once

#include "gamewindow/optionsmenu/ioptionsmenufiledialogs.h"

#include <memory>

namespace norva::shared
{
class TNorvaFileSystemHelper;
}

namespace norva::gamewindow
{

// The system's own file dialogs (without a parent, starting nowhere in particular) and its file
// browser, through the file-system helper.
class TNativeOptionsMenuFileDialogs : public IOptionsMenuFileDialogs
{
public:
    explicit TNativeOptionsMenuFileDialogs(std::shared_ptr<norva::shared::TNorvaFileSystemHelper> pFileSystemHelper);

    QString getOpenFileName(const QString& Caption, const QString& Filter) override;
    QString getSaveFileName(const QString& Caption, const QString& Filter) override;
    QString getExistingDirectory(const QString& Caption) override;
    void openDirectoryInFileBrowser(const QDir& Directory) override;

private:
    std::shared_ptr<norva::shared::TNorvaFileSystemHelper> m_pFileSystemHelper;
};

} // namespace norva::gamewindow
