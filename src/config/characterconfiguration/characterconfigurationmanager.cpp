#include "config/characterconfiguration/characterconfigurationmanager.h"

#include "config/actionbaroptions.h"
#include "config/sidebaroptions.h"
#include "cyclopedia/cyclopediamapcharacterconfigurationstorage.h"
#include "game/outfitdialogstorage.h"
#include "game/statusbarstorage.h"
#include "quickloot/quicklootblackwhiteliststorage.h"

#include "creatures/creature.h"
#include "input/actions/gameactionaddtextmessage.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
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
    std::vector<ICharacterConfigurationBase*> Blocks{m_pQuickLootBlackWhitelistStorage.get(),
                                                     m_pSidebarOptions.get(),
                                                     m_pActionBarOptions.get(),
                                                     m_pStatusbarStorage.get(),
                                                     m_pCyclopediaMapCharacterConfigurationStorage.get(),
                                                     m_pOutfitDialogStorage.get()};
    for (const auto& pBlock : m_AddedBlocks)
    {
        Blocks.push_back(pBlock.get());
    }
    return Blocks;
}

void TCharacterConfigurationManager::addBlock(std::shared_ptr<ICharacterConfigurationBase> pBlock)
{
    if (!pBlock)
    {
        throw std::invalid_argument("a character configuration block is missing");
    }
    // Two blocks with one key would write the same file.
    const QString Key = pBlock->getJsonKey();
    for (const ICharacterConfigurationBase* pExisting : blocksInFileOrder())
    {
        if (pExisting->getJsonKey() == Key)
        {
            throw std::invalid_argument("a character configuration block with this key exists");
        }
    }
    connect(pBlock.get(), &ICharacterConfigurationBase::configurationChangedFromUserInput, this,
            &TCharacterConfigurationManager::onConfigurationChanged);
    m_AddedBlocks.push_back(pBlock);
    if (m_ConfigurationLoaded && m_CharacterId != 0)
    {
        loadBlock(*pBlock);
    }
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
    m_UnloadableBlocks.clear();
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
    QString Path;
    try
    {
        const QString Name = Block.getJsonKey() + QStringLiteral(".json");
        const QDir Directory = m_pFileSystemHelper->getCharacterDataDirectory(characterDirectoryName());
        Path = m_pFileSystemHelper->getFilePathInDirectory(Directory, Name);
        const QJsonDocument Document = m_pFileSystemHelper->readJsonFile(Path);
        if (Document.isObject())
        {
            Block.fromJson(Document.object());
            return;
        }
        if (!Document.isNull())
        {
            throw std::runtime_error("The file does not hold a JSON object.");
        }
        // A file with content that reads as nothing could not be opened. An empty file holds
        // nothing to keep (an earlier write that never finished leaves one), but the player learns
        // that these settings start again from their defaults.
        const QFileInfo File(Path);
        if (File.size() > 0)
        {
            throw std::runtime_error("The file could not be read.");
        }
        if (File.exists())
        {
            qWarning().noquote() << "The character configuration file" << Path << "is empty";
            emit publishGameAction(std::make_shared<norva::input::TGameActionAddTextMessage>(
                qtTrId("character_configuration_file_empty").arg(QDir::toNativeSeparators(Path))));
        }
    }
    catch (const std::runtime_error& Error)
    {
        // Without a path the character folder itself failed, which was reported where it was made.
        if (!Path.isEmpty())
        {
            keepUnloadableBlockFile(Block, Path, QString::fromUtf8(Error.what()));
        }
    }
}

void TCharacterConfigurationManager::keepUnloadableBlockFile(const ICharacterConfigurationBase& Block,
                                                             const QString& Path, const QString& Reason)
{
    qCritical().noquote() << "The character configuration block" << Block.getJsonKey() << "failed to load:" << Reason;
    const QString AsidePath = Path + QStringLiteral(".bad");
    bool Kept = false;
    try
    {
        const auto FileSystemHelper = m_pFileSystemHelper->getFileSystemHelper();
        const QByteArray Content = FileSystemHelper->readFileIfExists(Path);
        if (!Content.isEmpty())
        {
            FileSystemHelper->writeFile(AsidePath, Content);
            Kept = true;
        }
    }
    catch (const std::exception& Error)
    {
        qWarning() << "Could not keep the character configuration file that failed to load:" << Error.what();
    }
    m_UnloadableBlocks.insert(&Block);
    const QString Text =
        Kept ? qtTrId("character_configuration_file_kept_aside")
                   .arg(QDir::toNativeSeparators(Path), QDir::toNativeSeparators(AsidePath))
             : qtTrId("character_configuration_file_left_unchanged").arg(QDir::toNativeSeparators(Path));
    emit publishGameAction(std::make_shared<norva::input::TGameActionAddTextMessage>(Text));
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
    QString FirstFailure;
    for (ICharacterConfigurationBase* pBlock : blocksInFileOrder())
    {
        // The file of a block that failed to load stays as it is while the character is bound: the
        // block holds defaults or what the session changed from them, never what the file held.
        if (m_UnloadableBlocks.count(pBlock) == 0)
        {
            const QString Failure = saveBlock(*pBlock);
            if (!Failure.isEmpty() && FirstFailure.isEmpty())
            {
                FirstFailure = Failure;
            }
            AllWritten = Failure.isEmpty() && AllWritten;
        }
    }
    // What could not be written stays unsaved, so the next save tries again. Each file is written
    // whole or not at all, so the files of the last save stay where a write failed.
    m_ConfigurationDirty = !AllWritten;
    if (!FirstFailure.isEmpty() && m_SaveFailureReporter)
    {
        // Most saves happen as the session ends, when the console is gone: the player reads it
        // from whoever shows the client's errors.
        m_SaveFailureReporter(qtTrId("character_configuration_not_saved")
                                  .arg(QDir::toNativeSeparators(characterDataPath()), FirstFailure));
    }
}

QString TCharacterConfigurationManager::characterDataPath() const
{
    return QDir(m_pFileSystemHelper->getDirectoryPath(norva::shared::EDirectory::CharacterData))
        .filePath(characterDirectoryName());
}

QString TCharacterConfigurationManager::saveBlock(ICharacterConfigurationBase& Block)
{
    try
    {
        const QString Name = Block.getJsonKey() + QStringLiteral(".json");
        const QDir Directory = m_pFileSystemHelper->getCharacterDataDirectory(characterDirectoryName());
        const QString Path = m_pFileSystemHelper->getFilePathInDirectory(Directory, Name);
        m_pFileSystemHelper->writeJsonFile(Path, QJsonDocument(Block.toJson()));
        return QString();
    }
    catch (const std::runtime_error& Error)
    {
        const QString Reason = QString::fromUtf8(Error.what());
        qWarning().noquote() << "Could not save the character configuration block" << Block.getJsonKey() << ":"
                             << Reason;
        return Reason;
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
