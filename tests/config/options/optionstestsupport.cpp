#include "optionstestsupport.h"

#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

#include <stdexcept>

namespace norva::test
{

void runEventLoopTurn()
{
    QEventLoop Loop;
    QTimer::singleShot(5, &Loop, &QEventLoop::quit);
    Loop.exec();
}

QJsonObject parseJsonObject(const QByteArray& Json)
{
    QJsonParseError Error;
    const QJsonDocument Document = QJsonDocument::fromJson(Json, &Error);
    if (Error.error != QJsonParseError::NoError)
    {
        throw std::runtime_error("test JSON does not parse: " + Error.errorString().toStdString());
    }
    return Document.object();
}

QKeySequence keys(const char* Text)
{
    return QKeySequence::fromString(QString::fromLatin1(Text), QKeySequence::NativeText);
}

norva::config::TNorvaHotkeyActionSetting action(const char* Name)
{
    norva::config::TNorvaHotkeyActionSetting Setting;
    Setting.action = QString::fromLatin1(Name);
    return Setting;
}

TOptionsInstallation::TOptionsInstallation()
    : m_pHelper(std::make_shared<norva::shared::TNorvaFileSystemHelper>(
          m_Installation.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>()))
{
}

void TOptionsInstallation::writeOptionsFile(const QByteArray& Content) const
{
    m_Installation.writeFile(QStringLiteral("conf/clientoptions.json"), Content);
}

void TOptionsInstallation::writeOptionsFile(const QJsonObject& Document) const
{
    writeOptionsFile(QJsonDocument(Document).toJson());
}

QByteArray TOptionsInstallation::readOptionsFile() const
{
    return m_Installation.readFile(QStringLiteral("conf/clientoptions.json"));
}

QJsonObject TOptionsInstallation::readOptionsDocument() const
{
    return parseJsonObject(readOptionsFile());
}

bool TOptionsInstallation::optionsFileExists() const
{
    return QFileInfo::exists(m_Installation.path(QStringLiteral("conf/clientoptions.json")));
}

std::unique_ptr<norva::config::TClientOptions> TOptionsInstallation::loadOptions() const
{
    return std::make_unique<norva::config::TClientOptions>(m_pHelper);
}

} // namespace norva::test
