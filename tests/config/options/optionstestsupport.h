#pragma once

#include "config/clientoptions.h"
#include "support/tempinstallation.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QKeySequence>
#include <QString>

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

// The name of a hotkey preset of the player's own.
inline const QString Mine = QStringLiteral("Mine");

// The key sequence written as the player's system shows it, e.g. "Ctrl+F1".
QKeySequence keys(const char* Text);

// A hotkey action setting that names its action and sets nothing else.
norva::config::TNorvaHotkeyActionSetting action(const char* Name);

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
