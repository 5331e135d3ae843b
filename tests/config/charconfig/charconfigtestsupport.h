#pragma once

#include "config/actionbaroptions.h"
#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/sidebaroptions.h"
#include "cyclopedia/cyclopediamapcharacterconfigurationstorage.h"
#include "game/outfitdialogstorage.h"
#include "game/statusbarstorage.h"
#include "quickloot/quicklootblackwhiteliststorage.h"
#include "support/tempinstallation.h"

#include <QJsonObject>
#include <QMetaMethod>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace norva::shared
{
class TNorvaFileSystemHelper;
}

namespace norva::test
{

QJsonObject parseObject(const QByteArray& Json);

// A temporary installation with the real file-system helpers over it.
class TCharacterDataInstallation
{
public:
    TCharacterDataInstallation();

    const std::shared_ptr<norva::shared::TNorvaFileSystemHelper>& helper() const { return m_pHelper; }
    const TTempInstallation& installation() const { return m_Installation; }
    QString path(const QString& RelativePath) const { return m_Installation.path(RelativePath); }
    void writeFile(const QString& RelativePath, const QByteArray& Content) const
    {
        m_Installation.writeFile(RelativePath, Content);
    }
    QByteArray readFile(const QString& RelativePath) const { return m_Installation.readFile(RelativePath); }
    bool exists(const QString& RelativePath) const;
    // The names of the files in a folder of the installation, sorted.
    QStringList fileNames(const QString& RelativeFolder) const;

private:
    TTempInstallation m_Installation;
    std::shared_ptr<norva::shared::TNorvaFileSystemHelper> m_pHelper;
};

// The blocks that exist, each new, and a manager over them.
struct TCharacterBlocks
{
    TCharacterBlocks();

    std::unique_ptr<norva::config::TCharacterConfigurationManager>
    makeManager(const std::shared_ptr<norva::shared::TNorvaFileSystemHelper>& Helper) const;

    std::shared_ptr<norva::quickloot::TQuickLootBlackWhitelistStorage> quickLoot;
    std::shared_ptr<norva::config::TSidebarOptions> sidebar;
    std::shared_ptr<norva::config::TActionBarOptions> actionBars;
    std::shared_ptr<norva::game::TStatusbarStorage> statusBar;
    std::shared_ptr<norva::cyclopedia::TCyclopediaMapCharacterConfigurationStorage> cyclopediaMap;
    std::shared_ptr<norva::game::TOutfitDialogStorage> outfitDialog;

    // The file names the manager writes, in its order.
    std::vector<QString> fileNames() const;
};

// Counts the emissions of one signal.
class TSignalCounter
{
public:
    template <typename TSender, typename TSignal>
    TSignalCounter(TSender* pSender, TSignal Signal)
    {
        m_Connection = QObject::connect(pSender, Signal, [this]() { ++m_Count; });
    }
    ~TSignalCounter() { QObject::disconnect(m_Connection); }
    TSignalCounter(const TSignalCounter&) = delete;
    TSignalCounter& operator=(const TSignalCounter&) = delete;

    int count() const { return m_Count; }

private:
    QMetaObject::Connection m_Connection;
    int m_Count = 0;
};

// Records the signals of an object, in the order they arrive, by name; the battle-list signal
// as "battleList<id>". Works like QSignalSpy, for all signals of the object at once.
class TSignalRecorder : public QObject
{
public:
    explicit TSignalRecorder(QObject* pObject);

    const QStringList& names() const { return m_Names; }
    void clear() { m_Names.clear(); }

    int qt_metacall(QMetaObject::Call Call, int Id, void** ppArguments) override;

private:
    std::vector<QMetaMethod> m_Signals;
    QStringList m_Names;
};

} // namespace norva::test
