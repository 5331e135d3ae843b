#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace norva::shared
{
class TNorvaFileSystemHelper;
}

namespace norva::input
{
class IGameAction;
}

namespace norva::quickloot
{
class TQuickLootBlackWhitelistStorage;
}

namespace norva::game
{
class TStatusbarStorage;
class TOutfitDialogStorage;
} // namespace norva::game

namespace norva::cyclopedia
{
class TCyclopediaMapCharacterConfigurationStorage;
}

namespace norva::creatures
{
class TCreature;
}

namespace norva::config
{

class ICharacterConfigurationBase;
class TSidebarOptions;
class TActionBarOptions;

// Owns the per-character configuration blocks of one game session: reads their files from the
// character's folder ("characterdata/<creature id>/<key>.json") when the player's character
// appears, remembers whether any block changed since, and writes every block again at the next
// save. A block whose file exists but cannot be loaded keeps its state; its file is copied to
// "<key>.json.bad", the player is told in the console, and the file is not written while the
// character stays bound, so the player can still repair it. An empty file is told in the console
// too, and a save that cannot write a file is reported to the save-failure reporter.
// GUI thread only.
class TCharacterConfigurationManager : public QObject
{
    Q_OBJECT

public:
    // All pointers must be set; the manager keeps them for its whole life.
    TCharacterConfigurationManager(
        std::shared_ptr<norva::shared::TNorvaFileSystemHelper> FileSystemHelper,
        std::shared_ptr<norva::quickloot::TQuickLootBlackWhitelistStorage> QuickLootBlackWhitelistStorage,
        std::shared_ptr<TSidebarOptions> SidebarOptions, std::shared_ptr<TActionBarOptions> ActionBarOptions,
        std::shared_ptr<norva::game::TStatusbarStorage> StatusbarStorage,
        std::shared_ptr<norva::cyclopedia::TCyclopediaMapCharacterConfigurationStorage>
            CyclopediaMapCharacterConfigurationStorage,
        std::shared_ptr<norva::game::TOutfitDialogStorage> OutfitDialogStorage);
    // Saves once more when something is unsaved.
    ~TCharacterConfigurationManager() override;
    TCharacterConfigurationManager(const TCharacterConfigurationManager&) = delete;
    TCharacterConfigurationManager& operator=(const TCharacterConfigurationManager&) = delete;

    // Writes every block when the configuration is bound to a character and has unsaved changes,
    // except the blocks whose file failed to load. The unsaved-changes flag is cleared only when
    // every block to write was written.
    virtual void saveCharacterConfiguration();
    // Binds the configuration to the character and reads every block's file; a missing, empty,
    // unreadable or corrupt file leaves its block as it is.
    virtual void loadCharacterConfiguration(quint32 CharacterId);
    virtual bool isCharacterConfigurationLoaded() const;
    virtual std::shared_ptr<norva::quickloot::TQuickLootBlackWhitelistStorage>
    getQuickLootBlackWhitelistStorage() const;
    virtual std::shared_ptr<TSidebarOptions> getSidebarOptions() const;
    virtual std::shared_ptr<TActionBarOptions> getActionBarOptions() const;
    virtual std::shared_ptr<norva::game::TStatusbarStorage> getStatusbarStorage() const;
    virtual std::shared_ptr<norva::cyclopedia::TCyclopediaMapCharacterConfigurationStorage>
    getCyclopediaMapCharacterConfigurationStorage() const;

    // Adds a block that a feature of the session owns, read and written after the manager's own
    // blocks in the order of adding; when a character is already bound the block's file is read
    // at once. An empty pointer or a block whose key is taken throws std::invalid_argument.
    virtual void addBlock(std::shared_ptr<ICharacterConfigurationBase> pBlock);
    // The first added block of type T, or an empty pointer.
    template <typename T>
    std::shared_ptr<T> findCharacterConfigurationBlock() const
    {
        for (const auto& pBlock : m_AddedBlocks)
        {
            if (auto pTyped = std::dynamic_pointer_cast<T>(pBlock))
            {
                return pTyped;
            }
        }
        return {};
    }

    // The player's character has appeared: saves what is unsaved, then loads the character's
    // configuration unless it is the character already bound.
    void onPlayerCharacterLoaded(quint32 CharacterId);

    quint32 getCharacterId() const { return m_CharacterId; }
    bool isConfigurationDirty() const { return m_ConfigurationDirty; }

    // Told when a save left files unwritten (a read-only folder, a full disk): the player's text,
    // naming the character's folder and the first reason. The files of the last save stay as they
    // were. A plain callback rather than a signal, so the meta-object interface stays as it is.
    using TSaveFailureReporter = std::function<void(const QString& Text)>;
    void setSaveFailureReporter(TSaveFailureReporter Reporter) { m_SaveFailureReporter = std::move(Reporter); }

public slots:
    // The player's creature has appeared: as onPlayerCharacterLoaded for the creature's id. A
    // creature that is already gone only saves.
    virtual void onPlayerCreatureLoaded(std::weak_ptr<norva::creatures::TCreature> pPlayer);

signals:
    void configurationLoadedForCharacter();
    void configurationChangedFromUserInput();
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

private slots:
    void onConfigurationChanged();

private:
    // The blocks in the order they are read and written.
    std::vector<ICharacterConfigurationBase*> blocksInFileOrder() const;
    QString characterDirectoryName() const;
    // Shows the text in the console and logs it.
    void reportCharacterFolderError(const QString& Text);
    void loadBlock(ICharacterConfigurationBase& Block);
    // Copies a file that failed to load aside, keeps the block from being written over it and
    // tells the player.
    void keepUnloadableBlockFile(const ICharacterConfigurationBase& Block, const QString& Path, const QString& Reason);
    // Writes the block's file; the reason when it could not, else an empty text.
    QString saveBlock(ICharacterConfigurationBase& Block);
    // The character's folder, also when it cannot be made.
    QString characterDataPath() const;

    std::shared_ptr<norva::shared::TNorvaFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<norva::quickloot::TQuickLootBlackWhitelistStorage> m_pQuickLootBlackWhitelistStorage;
    std::shared_ptr<TSidebarOptions> m_pSidebarOptions;
    std::shared_ptr<TActionBarOptions> m_pActionBarOptions;
    std::shared_ptr<norva::game::TStatusbarStorage> m_pStatusbarStorage;
    std::shared_ptr<norva::cyclopedia::TCyclopediaMapCharacterConfigurationStorage>
        m_pCyclopediaMapCharacterConfigurationStorage;
    std::shared_ptr<norva::game::TOutfitDialogStorage> m_pOutfitDialogStorage;
    std::vector<std::shared_ptr<ICharacterConfigurationBase>> m_AddedBlocks;
    quint32 m_CharacterId = 0;
    bool m_ConfigurationLoaded = false;
    bool m_ConfigurationDirty = false;
    // The blocks of the bound character whose file failed to load and which are not written.
    std::set<const ICharacterConfigurationBase*> m_UnloadableBlocks;
    TSaveFailureReporter m_SaveFailureReporter;
};

} // namespace norva::config
