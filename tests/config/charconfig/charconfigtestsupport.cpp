#include "charconfigtestsupport.h"

#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>

#include <stdexcept>

namespace norva::test
{

QJsonObject parseObject(const QByteArray& Json)
{
    QJsonParseError Error;
    const QJsonDocument Document = QJsonDocument::fromJson(Json, &Error);
    if (Error.error != QJsonParseError::NoError || !Document.isObject())
    {
        throw std::runtime_error("test JSON is not an object: " + Json.toStdString());
    }
    return Document.object();
}

TCharacterDataInstallation::TCharacterDataInstallation()
    : m_pHelper(std::make_shared<norva::shared::TNorvaFileSystemHelper>(
          m_Installation.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>()))
{
}

bool TCharacterDataInstallation::exists(const QString& RelativePath) const
{
    return QFileInfo::exists(path(RelativePath));
}

QStringList TCharacterDataInstallation::fileNames(const QString& RelativeFolder) const
{
    return QDir(path(RelativeFolder)).entryList(QDir::Files, QDir::Name);
}

TCharacterBlocks::TCharacterBlocks()
    : quickLoot(std::make_shared<norva::quickloot::TQuickLootBlackWhitelistStorage>())
    , sidebar(std::make_shared<norva::config::TSidebarOptions>())
    , actionBars(std::make_shared<norva::config::TActionBarOptions>())
    , statusBar(std::make_shared<norva::game::TStatusbarStorage>())
    , cyclopediaMap(std::make_shared<norva::cyclopedia::TCyclopediaMapCharacterConfigurationStorage>())
    , outfitDialog(std::make_shared<norva::game::TOutfitDialogStorage>())
{
}

std::unique_ptr<norva::config::TCharacterConfigurationManager>
TCharacterBlocks::makeManager(const std::shared_ptr<norva::shared::TNorvaFileSystemHelper>& Helper) const
{
    return std::make_unique<norva::config::TCharacterConfigurationManager>(Helper, quickLoot, sidebar, actionBars,
                                                                           statusBar, cyclopediaMap, outfitDialog);
}

std::vector<QString> TCharacterBlocks::fileNames() const
{
    return {QStringLiteral("lootBlackWhitelist.json"),
            QStringLiteral("sidebars.json"),
            QStringLiteral("actionbars.json"),
            QStringLiteral("statusBarData.json"),
            QStringLiteral("cyclopediaMapConfiguration.json"),
            QStringLiteral("outfitdialog.json")};
}

TSignalRecorder::TSignalRecorder(QObject* pObject)
{
    const QMetaObject* pMeta = pObject->metaObject();
    for (int Index = QObject::staticMetaObject.methodCount(); Index < pMeta->methodCount(); ++Index)
    {
        const QMetaMethod Method = pMeta->method(Index);
        if (Method.methodType() == QMetaMethod::Signal)
        {
            QMetaObject::connect(pObject, Index, this,
                                 QObject::staticMetaObject.methodCount() + static_cast<int>(m_Signals.size()),
                                 Qt::DirectConnection);
            m_Signals.push_back(Method);
        }
    }
}

int TSignalRecorder::qt_metacall(QMetaObject::Call Call, int Id, void** ppArguments)
{
    Id = QObject::qt_metacall(Call, Id, ppArguments);
    if (Id < 0 || Call != QMetaObject::InvokeMetaMethod)
    {
        return Id;
    }
    if (static_cast<std::size_t>(Id) < m_Signals.size())
    {
        const QMetaMethod& Signal = m_Signals[static_cast<std::size_t>(Id)];
        if (Signal.name() == "battleListWidgetOptionsChanged")
        {
            m_Names << QStringLiteral("battleList%1").arg(*reinterpret_cast<const quint8*>(ppArguments[1]));
        }
        else
        {
            m_Names << QString::fromLatin1(Signal.name());
        }
    }
    return -1;
}

} // namespace norva::test
