#pragma once

#include "config/clientoptions.h"
#include "support/tempinstallation.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

namespace norva::shared
{
class TNorvaFileSystemHelper;
}

namespace norva::test
{

// Lets every 0 ms timer that is due fire, as one turn of the event loop does.
void runEventLoopTurn();

QJsonObject parseJsonObject(const QByteArray& Json);

// A temporary installation with the real file-system helper over it.
class TOptionsInstallation
{
public:
    TOptionsInstallation();

    const std::shared_ptr<norva::shared::TNorvaFileSystemHelper>& helper() const { return m_pHelper; }
    void writeOptionsFile(const QByteArray& Content) const;
    void writeOptionsFile(const QJsonObject& Document) const;
    QByteArray readOptionsFile() const;
    QJsonObject readOptionsDocument() const;
    bool optionsFileExists() const;
    QByteArray readFile(const QString& RelativePath) const { return m_Installation.readFile(RelativePath); }
    std::unique_ptr<norva::config::TClientOptions> loadOptions() const;

private:
    TTempInstallation m_Installation;
    std::shared_ptr<norva::shared::TNorvaFileSystemHelper> m_pHelper;
};

} // namespace norva::test
