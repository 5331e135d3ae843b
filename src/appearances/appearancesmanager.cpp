#include "appearances/appearancesmanager.h"

#include "appearances/appearancekind.h"
#include "appearances/framegroup.h"
#include "appearances/objectcategory.h"
#include "appearances/specialmeaningappearanceids.h"
#include "protobuf/assets/appearances.pb.h"
#include "sprites/appearancetypespritesheetmapping.h"
#include "sprites/spritesheetmetadata.h"

#include <google/protobuf/arena.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace norva::appearances
{

namespace
{

// The sheets of every sprite of every frame group of the type; the set is the same in whatever
// order the sprites are visited.
sprites::TAppearanceTypeSpritesheetMapping::TSpritesheetFileNames spritesheetsOf(const TAppearanceType& Type)
{
    static const QLatin1String InvalidFileName(sprites::TSpritesheetMetadata::InvalidFileName);
    sprites::TAppearanceTypeSpritesheetMapping::TSpritesheetFileNames FileNames;
    for (const auto& [Group, Info] : Type.getSpritesInfos())
    {
        (void)Group;
        for (const QString& Sheet : Info.getSpritesheetFileNames())
        {
            // A blank sprite (an inconsistent or missing frame group) needs no sheet.
            if (!Sheet.isEmpty() && Sheet != InvalidFileName)
            {
                FileNames.insert(Sheet);
            }
        }
    }
    return FileNames;
}

constexpr std::size_t ExpectedMarketTypes = 3400;
constexpr std::size_t ExpectedUseable = 1550;
constexpr std::size_t ExpectedCumulative = 1400;
constexpr std::size_t ExpectedLiquid = 50;
constexpr std::size_t ExpectedContainers = 2650;
constexpr std::size_t ExpectedShowOffSockets = 2;
constexpr std::size_t ExpectedUpgradeable = 700;

} // namespace

TAppearancesManager::TAppearancesManager()
    : m_pSpritesheetMapping(std::make_shared<sprites::TAppearanceTypeSpritesheetMapping>())
    , m_pUseableAppearances(std::make_shared<TUseableAppearances>())
{
    for (const int Kind :
         {APPEARANCE_KIND_OBJECT, APPEARANCE_KIND_OUTFIT, APPEARANCE_KIND_EFFECT, APPEARANCE_KIND_MISSILE})
    {
        m_Types[Kind];
    }
}

TAppearancesManager::~TAppearancesManager() = default;

const std::map<int, QString>& TAppearancesManager::kindNames()
{
    static const std::map<int, QString> Names = {
        {APPEARANCE_KIND_OBJECT, QStringLiteral("OBJECTS")},
        {APPEARANCE_KIND_OUTFIT, QStringLiteral("OUTFITS")},
        {APPEARANCE_KIND_EFFECT, QStringLiteral("EFFECTS")},
        {APPEARANCE_KIND_MISSILE, QStringLiteral("MISSILES")},
    };
    return Names;
}

void TAppearancesManager::parseAppearances(const QByteArray& Data,
                                           const std::shared_ptr<sprites::TSpritesheetsMetadataManager>& pMetadata)
{
    // The message lives on an arena: its thousands of sub-messages and strings come from a few
    // blocks and go away with them, instead of one allocation and one free each.
    google::protobuf::Arena Arena;
    auto& Message = *google::protobuf::Arena::CreateMessage<protobuf::appearances::Appearances>(&Arena);
    // Whatever the message holds after a failed parse is used all the same.
    (void)Message.ParseFromArray(Data.constData(), Data.size());

    const auto& Special = Message.special_meaning_appearance_ids();
    TSpecialMeaningAppearanceIds::GoldCoinId = std::uint16_t(Special.gold_coin_id());
    TSpecialMeaningAppearanceIds::PlatinumCoinId = std::uint16_t(Special.platinum_coin_id());
    TSpecialMeaningAppearanceIds::CrystalCoinId = std::uint16_t(Special.crystal_coin_id());
    TSpecialMeaningAppearanceIds::NorvaCoinId = std::uint16_t(Special.norva_coin_id());
    TSpecialMeaningAppearanceIds::StampedLetterId = std::uint16_t(Special.stamped_letter_id());
    TSpecialMeaningAppearanceIds::SupplyStashId = std::uint16_t(Special.supply_stash_id());

    using TList = google::protobuf::RepeatedPtrField<protobuf::appearances::Appearance>;
    const std::pair<int, const TList*> Lists[] = {
        {APPEARANCE_KIND_EFFECT, &Message.effect()},
        {APPEARANCE_KIND_MISSILE, &Message.missile()},
        {APPEARANCE_KIND_OBJECT, &Message.object()},
        {APPEARANCE_KIND_OUTFIT, &Message.outfit()},
    };
    for (const auto& [Kind, pList] : Lists)
    {
        std::map<std::uint16_t, TAppearanceType> Types;
        for (const auto& Appearance : *pList)
        {
            // The ids usually come ascending, so the end is the place to look first; a later
            // appearance of the same id replaces the earlier one.
            Types.insert_or_assign(Types.end(), std::uint16_t(Appearance.id()),
                                   TAppearanceType::fromProtobuf(Kind, Appearance, pMetadata));
        }
        m_Types[Kind] = std::move(Types);
    }
    buildSpecialSets();
    linkExpirePartners();
}

void TAppearancesManager::buildSpecialSets()
{
    m_pMarketTypes = std::make_shared<std::vector<TAppearanceType>>();
    m_pMarketTypes->reserve(ExpectedMarketTypes);

    std::unordered_set<std::uint16_t> Useable(ExpectedUseable);
    TSpecialAppearancesForProtocolParsing::TIdSet Cumulative(ExpectedCumulative);
    TSpecialAppearancesForProtocolParsing::TIdSet Liquid(ExpectedLiquid);
    TSpecialAppearancesForProtocolParsing::TIdSet Container(ExpectedContainers);
    TSpecialAppearancesForProtocolParsing::TIdSet ShowOffSocket(ExpectedShowOffSockets);
    TSpecialAppearancesForProtocolParsing::TIdSet Upgradeable(ExpectedUpgradeable);

    for (const auto& [Id, Type] : m_Types.at(APPEARANCE_KIND_OBJECT))
    {
        if (Type.getMarketProperties())
        {
            m_pMarketTypes->push_back(Type);
        }
        if (Type.isMultiUse())
        {
            Useable.insert(Id);
        }
        if (Type.isCumulative())
        {
            Cumulative.insert(Id);
        }
        if (Type.isLiquidPool() || Type.isLiquidContainer())
        {
            Liquid.insert(Id);
        }
        if (Type.isContainer())
        {
            Container.insert(Id);
        }
        if (Type.isShowOffSocket())
        {
            ShowOffSocket.insert(Id);
        }
        if (Type.getUpgradeClassification())
        {
            Upgradeable.insert(Id);
        }
    }

    auto pSpecial = std::make_shared<TSpecialAppearancesForProtocolParsing>(
        std::move(Cumulative), std::move(Liquid), std::move(Container), std::move(ShowOffSocket),
        std::move(Upgradeable));
    pSpecial->validate();
    m_pSpecialAppearances = pSpecial;
    m_pUseableAppearances->assign(std::move(Useable));
}

void TAppearancesManager::linkExpirePartners()
{
    auto& Objects = m_Types.at(APPEARANCE_KIND_OBJECT);
    for (auto& [Id, Type] : Objects)
    {
        const auto Former = Type.getFormerObjectTypeId();
        if (!Former)
        {
            continue;
        }
        TAppearanceType& FormerType = Objects.at(*Former);
        Type.setExpirePartner(*Former);
        FormerType.setExpirePartner(Id);
    }
}

void TAppearancesManager::finalizeAppearances(sprites::TSpritesheetsMetadataManager* pMetadata)
{
    TAppearanceTypeSpritesInfo Info =
        getAppearanceType(APPEARANCE_KIND_EFFECT, SyntheticOutfitEffectId).getSpritesInfo(FRAME_GROUP_OBJECT_INITIAL);
    Info.getAnimation().setLoopType(TSpriteAnimation::LOOP_TYPE_INFINITE);
    Info.getAnimation().setSynchronized(true);

    TAppearanceType Outfit;
    Outfit.setId(0);
    Outfit.setKind(APPEARANCE_KIND_OUTFIT);
    Outfit.setShift(8, 8);
    Outfit.setSpritesInfo(FRAME_GROUP_OUTFIT_IDLE, Info);
    m_Types.at(APPEARANCE_KIND_OUTFIT)[0] = Outfit.takeNormalized();

    forEachAppearanceType(
        [this, pMetadata](const TAppearanceType& Type)
        {
            m_pSpritesheetMapping->addAppearanceType(pMetadata, Type.getKind(), Type.getId(), spritesheetsOf(Type));
            return true;
        });

    auto& Objects = m_Types.at(APPEARANCE_KIND_OBJECT);
    for (const std::uint16_t Coin :
         {TSpecialMeaningAppearanceIds::GoldCoinId, TSpecialMeaningAppearanceIds::PlatinumCoinId,
          TSpecialMeaningAppearanceIds::CrystalCoinId})
    {
        // Only coins the file defines: inserting a blank type under a missing id would make a
        // type exist that the file never had (object 0 when the ids are unset).
        const auto Found = Objects.find(Coin);
        if (Found != Objects.end())
        {
            Found->second.setObjectCategory(OBJECT_CATEGORY_GOLD);
        }
    }
}

const TAppearanceType& TAppearancesManager::getAppearanceType(int Kind, const std::uint16_t& Id) const
{
    const auto& Types = m_Types.at(Kind);
    const auto Found = Types.find(Id);
    if (Found == Types.end())
    {
        throw std::invalid_argument(QStringLiteral("The TAppearanceType::ID %1 does not exist in %2!")
                                        .arg(Id)
                                        .arg(kindNames().at(Kind))
                                        .toStdString());
    }
    return Found->second;
}

bool TAppearancesManager::hasAppearanceType(int Kind, const std::uint16_t& Id) const
{
    return m_Types.at(Kind).count(Id) != 0;
}

const TSpecialAppearancesForProtocolParsing& TAppearancesManager::getSpecialAppearancesForProtocolParsing() const
{
    static const TSpecialAppearancesForProtocolParsing Empty;
    return m_pSpecialAppearances ? *m_pSpecialAppearances : Empty;
}

std::shared_ptr<TUseableAppearances> TAppearancesManager::getUseableAppearances() const
{
    return m_pUseableAppearances;
}

std::vector<TAppearanceType> TAppearancesManager::getMarketAppearanceTypes() const
{
    return m_pMarketTypes ? *m_pMarketTypes : std::vector<TAppearanceType>();
}

std::vector<TAppearanceType> TAppearancesManager::getNpcTradeAppearanceTypes() const
{
    std::vector<TAppearanceType> Result;
    for (const auto& [Id, Type] : m_Types.at(APPEARANCE_KIND_OBJECT))
    {
        (void)Id;
        if (Type.getNpcTradeData())
        {
            Result.push_back(Type);
        }
    }
    return Result;
}

std::vector<TAppearanceType> TAppearancesManager::getCyclopediaAppearanceTypes() const
{
    std::vector<TAppearanceType> Result;
    for (const auto& [Id, Type] : m_Types.at(APPEARANCE_KIND_OBJECT))
    {
        if (Type.getCyclopediaType() == Id)
        {
            Result.push_back(Type);
        }
    }
    return Result;
}

void TAppearancesManager::forEachAppearanceType(const std::function<bool(const TAppearanceType&)>& Visit) const
{
    for (const int Kind :
         {APPEARANCE_KIND_OBJECT, APPEARANCE_KIND_OUTFIT, APPEARANCE_KIND_EFFECT, APPEARANCE_KIND_MISSILE})
    {
        for (const auto& [Id, Type] : m_Types.at(Kind))
        {
            (void)Id;
            if (!Visit(Type))
            {
                return;
            }
        }
    }
}

std::shared_ptr<sprites::TAppearanceTypeSpritesheetMapping>
TAppearancesManager::getAppearanceTypeSpritesheetMapping() const
{
    return m_pSpritesheetMapping;
}

} // namespace norva::appearances
