#include "config/characterconfiguration/characterconfigurationmanager.h"

#include "config/actionbaroptions.h"
#include "config/sidebaroptions.h"
#include "cyclopedia/cyclopediamapcharacterconfigurationstorage.h"
#include "game/outfitdialogstorage.h"
#include "game/statusbarstorage.h"
#include "quickloot/quicklootblackwhiteliststorage.h"

#include "creatures/creature.h"
#include "input/actions/gameactionaddtextmessage.h"
#include "shared/norvafilesystemhelper.h"

#include <QDebug>
#include <QJsonDocument>

#include <stdexcept>

namespace norva::config
{

TCharacterConfigurationManager::TCharacterConfigurationManager(
    std::shared_ptr<norva::shared::TNorvaFileSystemHelper> FileSystemHelper,
    std::shared_ptr<norva::quickloot::TQuickLootBlackWhitelistStorage> QuickLootBlackWhitelistStorage,
    std::shared_ptr<TSidebarOptions> SidebarOptions, std::shared_ptr<TActionBarOptions> ActionBarOptions,
    std::shared_ptr<norva::game::TStatusbarStorage> StatusbarStorage,
    std::shared_ptr<norva::cyclopedia::TCyclopediaMapCharacterConfigurationStorage>
        CyclopediaMapCharacterConfigurationStorage,
    std::shared_ptr<norva::game::TOutfitDialogStorage> OutfitDialogStorage)
    : m_pFileSystemHelper(std::move(FileSystemHelper))
    , m_pQuickLootBlackWhitelistStorage(std::move(QuickLootBlackWhitelistStorage))
    , m_pSidebarOptions(std::move(SidebarOptions))
    , m_pActionBarOptions(std::move(ActionBarOptions))
    , m_pStatusbarStorage(std::move(StatusbarStorage))
    , m_pCyclopediaMapCharacterConfigurationStorage(std::move(CyclopediaMapCharacterConfigurationStorage))
    , m_pOutfitDialogStorage(std::move(OutfitDialogStorage))
{
    if (!m_pFileSystemHelper)
    {
        throw std::invalid_argument("the character configuration needs a file-system helper");
    }
    for (ICharacterConfigurationBase* pBlock : blocksInFileOrder())
    {
        if (pBlock == nullptr)
        {
            throw std::invalid_argument("a character configuration block is missing");
        }
    }
    // In member order; a change of any block makes the configuration dirty.
    for (ICharacterConfigurationBase* pBlock : std::vector<ICharacterConfigurationBase*>{
             m_pQuickLootBlackWhitelistStorage.get(), m_pSidebarOptions.get(), m_pActionBarOptions.get(),
             m_pStatusbarStorage.get(), m_pCyclopediaMapCharacterConfigurationStorage.get(),
             m_pOutfitDialogStorage.get()})
    {
        connect(pBlock, &ICharacterConfigurationBase::configurationChangedFromUserInput, this,
                &TCharacterConfigurationManager::onConfigurationChanged);
    }
    connect(m_pSidebarOptions.get(), &TSidebarOptions::publishGameAction, this,
            &TCharacterConfigurationManager::publishGameAction);
}

TCharacterConfigurationManager::~TCharacterConfigurationManager()
{
    try
    {
        saveCharacterConfiguration();
    }
    catch (const std::exception& Error)
    {
        // Nothing may leave a destructor; what could not be saved is lost with the session.
        qCritical() << "Could not save the character configuration:" << Error.what();
    }
}

std::vector<ICharacterConfigurationBase*> TCharacterConfigurationManager::blocksInFileOrder() const
{
    return {m_pQuickLootBlackWhitelistStorage.get(),
            m_pSidebarOptions.get(),
            m_pActionBarOptions.get(),
            m_pStatusbarStorage.get(),
            m_pCyclopediaMapCharacterConfigurationStorage.get(),
            m_pOutfitDialogStorage.get()};
}

QString TCharacterConfigurationManager::characterDirectoryName() const
{
    return QString::number(m_CharacterId);
}

void TCharacterConfigurationManager::onPlayerCharacterLoaded(quint32 CharacterId)
{
    saveCharacterConfiguration();
    if (CharacterId != m_CharacterId)
    {
        loadCharacterConfiguration(CharacterId);
    }
}

void TCharacterConfigurationManager::onPlayerCreatureLoaded(std::weak_ptr<norva::creatures::TCreature> pPlayer)
{
    if (const auto pCreature = pPlayer.lock())
    {
        onPlayerCharacterLoaded(pCreature->getId());
    }
    else
    {
        saveCharacterConfiguration();
    }
}

void TCharacterConfigurationManager::loadCharacterConfiguration(quint32 CharacterId)
{
    m_CharacterId = CharacterId;
    if (CharacterId != 0)
    {
        try
        {
            m_pFileSystemHelper->getCharacterDataDirectory(characterDirectoryName());
        }
        catch (const std::runtime_error& Error)
        {
            reportCharacterFolderError(
                QStringLiteral("Error while reading character configuration. %1").arg(QString::fromUtf8(Error.what())));
        }
        for (ICharacterConfigurationBase* pBlock : blocksInFileOrder())
        {
            loadBlock(*pBlock);
        }
    }
    m_ConfigurationLoaded = true;
    emit configurationLoadedForCharacter();
}

void TCharacterConfigurationManager::reportCharacterFolderError(const QString& Text)
{
    // The player sees it in the console: without the folder nothing of the character is kept.
    emit publishGameAction(std::make_shared<norva::input::TGameActionAddTextMessage>(Text));
    qCritical().noquote() << Text;
}

void TCharacterConfigurationManager::loadBlock(ICharacterConfigurationBase& Block)
{
    try
    {
        const QString Name = Block.getJsonKey() + QStringLiteral(".json");
        const QDir Directory = m_pFileSystemHelper->getCharacterDataDirectory(characterDirectoryName());
        const QString Path = m_pFileSystemHelper->getFilePathInDirectory(Directory, Name);
        const QJsonDocument Document = m_pFileSystemHelper->readJsonFile(Path);
        if (Document.isObject())
        {
            Block.fromJson(Document.object());
        }
    }
    catch (const std::runtime_error&)
    {
        // The block keeps its state; a corrupt file was logged where it was read.
    }
}

void TCharacterConfigurationManager::saveCharacterConfiguration()
{
    if (!m_ConfigurationDirty || m_CharacterId == 0)
    {
        return;
    }
    bool AllWritten = true;
    try
    {
        m_pFileSystemHelper->getCharacterDataDirectory(characterDirectoryName());
    }
    catch (const std::runtime_error& Error)
    {
        reportCharacterFolderError(
            QStringLiteral("Error while writing character configuration. %1").arg(QString::fromUtf8(Error.what())));
        AllWritten = false;
    }
    for (ICharacterConfigurationBase* pBlock : blocksInFileOrder())
    {
        AllWritten = saveBlock(*pBlock) && AllWritten;
    }
    // What could not be written stays unsaved, so the next save tries again.
    m_ConfigurationDirty = !AllWritten;
}

bool TCharacterConfigurationManager::saveBlock(ICharacterConfigurationBase& Block)
{
    try
    {
        const QString Name = Block.getJsonKey() + QStringLiteral(".json");
        const QDir Directory = m_pFileSystemHelper->getCharacterDataDirectory(characterDirectoryName());
        const QString Path = m_pFileSystemHelper->getFilePathInDirectory(Directory, Name);
        m_pFileSystemHelper->writeJsonFile(Path, QJsonDocument(Block.toJson()));
        return true;
    }
    catch (const std::runtime_error& Error)
    {
        qWarning().noquote() << "Could not save the character configuration block" << Block.getJsonKey() << ":"
                             << QString::fromUtf8(Error.what());
        return false;
    }
}

bool TCharacterConfigurationManager::isCharacterConfigurationLoaded() const
{
    return m_ConfigurationLoaded;
}

std::shared_ptr<norva::quickloot::TQuickLootBlackWhitelistStorage>
TCharacterConfigurationManager::getQuickLootBlackWhitelistStorage() const
{
    return m_pQuickLootBlackWhitelistStorage;
}

std::shared_ptr<TSidebarOptions> TCharacterConfigurationManager::getSidebarOptions() const
{
    return m_pSidebarOptions;
}

std::shared_ptr<TActionBarOptions> TCharacterConfigurationManager::getActionBarOptions() const
{
    return m_pActionBarOptions;
}

std::shared_ptr<norva::game::TStatusbarStorage> TCharacterConfigurationManager::getStatusbarStorage() const
{
    return m_pStatusbarStorage;
}

std::shared_ptr<norva::cyclopedia::TCyclopediaMapCharacterConfigurationStorage>
TCharacterConfigurationManager::getCyclopediaMapCharacterConfigurationStorage() const
{
    return m_pCyclopediaMapCharacterConfigurationStorage;
}

void TCharacterConfigurationManager::onConfigurationChanged()
{
    m_ConfigurationDirty = true;
    emit configurationChangedFromUserInput();
}

} // namespace norva::config

#include "moc_characterconfigurationmanager.cpp"
