#include "fuzz/characterfilepath.h"

#include "fuzz/assetfilepath.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearancesmanager.h"
#include "config/actionbaroptions.h"
#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/sidebaroptions.h"
#include "cyclopedia/cyclopediamapcharacterconfigurationstorage.h"
#include "cyclopedia/damageinputstorage.h"
#include "cyclopedia/gainwastestorage.h"
#include "cyclopedia/huntingsessionstorage.h"
#include "cyclopedia/impactstorage.h"
#include "cyclopedia/itempricestorage.h"
#include "cyclopedia/itemtrackingstorage.h"
#include "cyclopedia/progressstorage.h"
#include "game/outfitdialogstorage.h"
#include "game/statusbarstorage.h"
#include "questlog/questlogstorage.h"
#include "quickloot/quicklootblackwhiteliststorage.h"
#include "shared/clockservice.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <exception>
#include <memory>
#include <stdexcept>

namespace norva::test
{

namespace
{

using norva::config::ICharacterConfigurationBase;
using norva::config::TCharacterConfigurationManager;

constexpr quint32 CharacterId = 1234;

// The session's configuration with every block, made as the session's modules make them.
class TCharacterConfiguration
{
public:
    explicit TCharacterConfiguration(std::shared_ptr<norva::shared::TNorvaFileSystemHelper> pHelper)
    {
        static const std::shared_ptr<norva::appearances::TAppearancesManager> pAppearances =
            generatedAppearancesManager();
        auto pQuickLoot = std::make_shared<norva::quickloot::TQuickLootBlackWhitelistStorage>();
        auto pSidebars = std::make_shared<norva::config::TSidebarOptions>();
        auto pActionBars = std::make_shared<norva::config::TActionBarOptions>();
        auto pStatusbar = std::make_shared<norva::game::TStatusbarStorage>();
        auto pCyclopediaMap = std::make_shared<norva::cyclopedia::TCyclopediaMapCharacterConfigurationStorage>();
        auto pOutfitDialog = std::make_shared<norva::game::TOutfitDialogStorage>();
        m_Blocks = {pQuickLoot, pSidebars, pActionBars, pStatusbar, pCyclopediaMap, pOutfitDialog};
        m_pManager = std::make_unique<TCharacterConfigurationManager>(std::move(pHelper), pQuickLoot, pSidebars,
                                                                      pActionBars, pStatusbar, pCyclopediaMap,
                                                                      pOutfitDialog);
        m_pItemPrices = std::make_shared<norva::cyclopedia::TItemPriceStorage>(pAppearances, nullptr);
        auto pProgress = std::make_shared<norva::cyclopedia::TProgressStorage>();
        for (const std::shared_ptr<ICharacterConfigurationBase>& pBlock :
             std::vector<std::shared_ptr<ICharacterConfigurationBase>>{
                 std::make_shared<norva::questlog::TQuestLogStorage>(),
                 std::make_shared<norva::cyclopedia::TItemTrackingStorage>(
                     std::make_shared<norva::appearances::TAppearanceInstanceFactory>(pAppearances), nullptr, nullptr,
                     nullptr, m_pItemPrices, std::make_shared<::shared::TClockService>()),
                 std::make_shared<norva::cyclopedia::TGainWasteStorage>(m_pItemPrices, nullptr),
                 std::make_shared<norva::cyclopedia::TImpactStorage>(),
                 std::make_shared<norva::cyclopedia::TDamageInputStorage>(), pProgress,
                 std::make_shared<norva::cyclopedia::THuntingSessionStorage>(pProgress)})
        {
            m_pManager->addBlock(pBlock);
            m_Blocks.push_back(pBlock);
        }
    }

    TCharacterConfigurationManager& manager() { return *m_pManager; }

    ICharacterConfigurationBase& block(const QString& Key)
    {
        for (const auto& pBlock : m_Blocks)
        {
            if (pBlock->getJsonKey() == Key)
            {
                return *pBlock;
            }
        }
        throw std::logic_error("no character configuration block " + Key.toStdString());
    }

    // In the order the manager reads and writes them.
    const std::vector<std::shared_ptr<ICharacterConfigurationBase>>& blocks() const { return m_Blocks; }

private:
    std::shared_ptr<norva::cyclopedia::TItemPriceStorage> m_pItemPrices;
    std::vector<std::shared_ptr<ICharacterConfigurationBase>> m_Blocks;
    // Declared last, so it goes first and saves while the blocks still live.
    std::unique_ptr<TCharacterConfigurationManager> m_pManager;
};

// One installation for every call: the fuzzer runs the path many thousand times a second.
class TCharacterFileInstallation
{
public:
    TCharacterFileInstallation()
        : m_pHelper(std::make_shared<norva::shared::TNorvaFileSystemHelper>(
              QDir(m_Root.path()), std::make_shared<::shared::TFileSystemHelper>()))
    {
        if (!m_Root.isValid())
        {
            throw std::runtime_error("no temporary installation for the character files");
        }
    }

    QString folder() const { return m_Root.filePath(QStringLiteral("characterdata/%1").arg(CharacterId)); }
    QString path(const QString& Name) const { return folder() + QLatin1Char('/') + Name; }

    QByteArray read(const QString& Name) const
    {
        QFile file(path(Name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Empties the character's folder and puts one file into it.
    void reset(const QString& Name, const QByteArray& Bytes) const
    {
        QDir(folder()).removeRecursively();
        if (!QDir().mkpath(folder()))
        {
            throw std::runtime_error("the character folder cannot be made");
        }
        QFile file(path(Name));
        if (!file.open(QIODevice::WriteOnly) || file.write(Bytes) != Bytes.size())
        {
            throw std::runtime_error("the character file cannot be written");
        }
    }

    const std::shared_ptr<norva::shared::TNorvaFileSystemHelper>& helper() const { return m_pHelper; }

private:
    QTemporaryDir m_Root;
    std::shared_ptr<norva::shared::TNorvaFileSystemHelper> m_pHelper;
};

TCharacterFileInstallation& installation()
{
    static TCharacterFileInstallation instance;
    return instance;
}

} // namespace

const std::vector<QString>& characterFileKeys()
{
    static const std::vector<QString> keys = []
    {
        TCharacterConfiguration configuration(installation().helper());
        std::vector<QString> all;
        for (const auto& pBlock : configuration.blocks())
        {
            all.push_back(pBlock->getJsonKey());
        }
        return all;
    }();
    return keys;
}

TCharacterFileOutcome readCharacterFile(int KeyIndex, const QByteArray& Bytes)
{
    TCharacterFileOutcome outcome;
    const std::vector<QString>& keys = characterFileKeys();
    const QString& key = keys[static_cast<std::size_t>(KeyIndex) % keys.size()];
    const QString name = key + QStringLiteral(".json");
    const QString asideName = name + QStringLiteral(".bad");
    TCharacterFileInstallation& files = installation();
    try
    {
        files.reset(name, Bytes);
        QJsonObject saved;
        {
            TCharacterConfiguration configuration(files.helper());
            configuration.manager().loadCharacterConfiguration(CharacterId);
            outcome.loaded = !QFile::exists(files.path(asideName));
            outcome.keptAside = !outcome.loaded && files.read(asideName) == Bytes;
            // A change from the player makes the session write every block at its next save.
            emit configuration.block(key).configurationChangedFromUserInput();
            configuration.manager().saveCharacterConfiguration();
            outcome.leftUnchanged = files.read(name) == Bytes;
            if (!outcome.loaded)
            {
                return outcome;
            }
            saved = configuration.block(key).toJson();
            outcome.saved = QJsonDocument::fromJson(files.read(name)).object() == saved;
        }
        TCharacterConfiguration reloaded(files.helper());
        reloaded.manager().loadCharacterConfiguration(CharacterId);
        outcome.savedFileLoads = !QFile::exists(files.path(asideName));
        outcome.savedFileKeepsTheBlock = reloaded.block(key).toJson() == saved;
    }
    catch (const std::exception& Error)
    {
        outcome.exception = Error.what();
        if (outcome.exception.empty())
        {
            outcome.exception = "unnamed exception";
        }
    }
    return outcome;
}

std::vector<TCharacterFileSeed> characterFileSeeds()
{
    std::vector<TCharacterFileSeed> seeds;
    TCharacterConfiguration configuration(installation().helper());
    const std::vector<QString>& keys = characterFileKeys();
    for (std::size_t index = 0; index < keys.size(); ++index)
    {
        seeds.push_back({keys[index], static_cast<int>(index),
                         QJsonDocument(configuration.block(keys[index]).toJson()).toJson()});
    }
    return seeds;
}

} // namespace norva::test
