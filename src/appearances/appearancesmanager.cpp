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
#include <iterator>
#include <limits>
#include <stdexcept>
#include <unordered_set>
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
    const QChar* pLast = nullptr;
    for (const auto& [Group, Info] : Type.getSpritesInfos())
    {
        (void)Group;
        for (const TSpriteReference& pSprite : Info.getSpriteReferences())
        {
            const QString& Sheet = pSprite->getSpritesheetFileName();
            // Runs of one sheet share one string: the pointer compare skips them.
            if (Sheet.constData() == pLast)
            {
                continue;
            }
            pLast = Sheet.constData();
            // A blank sprite (an inconsistent or missing frame group) needs no sheet.
            if (!Sheet.isEmpty() && Sheet != InvalidFileName)
            {
                FileNames.insert(Sheet);
            }
        }
    }
    return FileNames;
}

// The kinds are 0 to 3; anything else is no index (std::array::at throws std::out_of_range).
std::size_t kindIndex(int Kind)
{
    return Kind < 0 ? std::numeric_limits<std::size_t>::max() : std::size_t(Kind);
}

// The type of the id in a list by ascending id, or null.
template <typename TList>
auto findIn(TList& Types, std::uint16_t Id) -> decltype(&Types.front())
{
    const auto Found =
        std::lower_bound(Types.begin(), Types.end(), Id,
                         [](const TAppearanceType& Type, std::uint16_t Wanted) { return Type.getId() < Wanted; });
    return Found != Types.end() && Found->getId() == Id ? &*Found : nullptr;
}

} // namespace

TAppearancesManager::TAppearancesManager()
    : m_pSpritesheetMapping(std::make_shared<sprites::TAppearanceTypeSpritesheetMapping>())
    , m_pUseableAppearances(std::make_shared<TUseableAppearances>())
{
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
        TTypes Types;
        // Outfit 0 joins the outfits when the appearances are finalized.
        Types.reserve(std::size_t(pList->size()) + (Kind == APPEARANCE_KIND_OUTFIT ? 1 : 0));
        TPendingSpritesheets Sheets;
        Sheets.reserve(std::size_t(pList->size()));
        bool Ascending = true;
        for (const auto& Appearance : *pList)
        {
            const auto Id = std::uint16_t(Appearance.id());
            if (!Types.empty() && Id <= Types.back().getId())
            {
                if (Id == Types.back().getId())
                {
                    // A later appearance of the same id replaces the earlier one.
                    Types.back() = TAppearanceType::fromProtobuf(Kind, Appearance, pMetadata);
                    Sheets.emplace_back(Id, spritesheetsOf(Types.back()));
                    continue;
                }
                Ascending = false;
            }
            Types.push_back(TAppearanceType::fromProtobuf(Kind, Appearance, pMetadata));
            Sheets.emplace_back(Id, spritesheetsOf(Types.back()));
        }
        if (!Ascending)
        {
            // Ids out of order: sorted, and of equal ids the last in the file kept.
            std::stable_sort(Types.begin(), Types.end(),
                             [](const TAppearanceType& First, const TAppearanceType& Second)
                             { return First.getId() < Second.getId(); });
            auto Kept = Types.begin();
            for (auto Run = Types.begin(); Run != Types.end();)
            {
                const std::uint16_t Id = Run->getId();
                auto Last = Run;
                while (std::next(Last) != Types.end() && std::next(Last)->getId() == Id)
                {
                    ++Last;
                }
                if (Kept != Last)
                {
                    *Kept = std::move(*Last);
                }
                ++Kept;
                Run = std::next(Last);
            }
            Types.erase(Kept, Types.end());
        }
        typesOf(Kind) = std::move(Types);
        m_PendingSpritesheets[std::size_t(Kind)] = std::move(Sheets);
    }
    buildSpecialSets();
    linkExpirePartners();
}

void TAppearancesManager::buildSpecialSets()
{
    // The ids of each set gathered first, so every set is sized once for what it holds.
    std::size_t MarketTypes = 0;
    std::vector<std::uint16_t> Useable;
    std::vector<std::uint16_t> Cumulative;
    std::vector<std::uint16_t> Liquid;
    std::vector<std::uint16_t> Container;
    std::vector<std::uint16_t> ShowOffSocket;
    std::vector<std::uint16_t> Upgradeable;
    const TTypes& Objects = typesOf(APPEARANCE_KIND_OBJECT);
    for (const TAppearanceType& Type : Objects)
    {
        const std::uint16_t Id = Type.getId();
        if (Type.getMarketProperties())
        {
            ++MarketTypes;
        }
        if (Type.isMultiUse())
        {
            Useable.push_back(Id);
        }
        if (Type.isCumulative())
        {
            Cumulative.push_back(Id);
        }
        if (Type.isLiquidPool() || Type.isLiquidContainer())
        {
            Liquid.push_back(Id);
        }
        if (Type.isContainer())
        {
            Container.push_back(Id);
        }
        if (Type.isShowOffSocket())
        {
            ShowOffSocket.push_back(Id);
        }
        if (Type.getUpgradeClassification())
        {
            Upgradeable.push_back(Id);
        }
    }

    m_pMarketTypes = std::make_shared<std::vector<TAppearanceType>>();
    m_pMarketTypes->reserve(MarketTypes);
    for (const TAppearanceType& Type : Objects)
    {
        if (Type.getMarketProperties())
        {
            m_pMarketTypes->push_back(Type);
        }
    }

    const auto toSet = [](const std::vector<std::uint16_t>& Ids)
    { return TSpecialAppearancesForProtocolParsing::TIdSet(Ids.begin(), Ids.end(), Ids.size()); };
    auto pSpecial = std::make_shared<TSpecialAppearancesForProtocolParsing>(
        toSet(Cumulative), toSet(Liquid), toSet(Container), toSet(ShowOffSocket), toSet(Upgradeable));
    pSpecial->validate();
    m_pSpecialAppearances = pSpecial;
    m_pUseableAppearances->assign(std::unordered_set<std::uint16_t>(Useable.begin(), Useable.end(), Useable.size()));
}

void TAppearancesManager::linkExpirePartners()
{
    TTypes& Objects = typesOf(APPEARANCE_KIND_OBJECT);
    for (TAppearanceType& Type : Objects)
    {
        const auto Former = Type.getFormerObjectTypeId();
        if (!Former)
        {
            continue;
        }
        TAppearanceType* pFormer = find(Objects, *Former);
        if (!pFormer)
        {
            throw std::out_of_range("the former type of an expiring object does not exist");
        }
        Type.setExpirePartner(*Former);
        pFormer->setExpirePartner(Type.getId());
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
    TTypes& Outfits = typesOf(APPEARANCE_KIND_OUTFIT);
    if (!Outfits.empty() && Outfits.front().getId() == 0)
    {
        Outfits.front() = Outfit.takeNormalized();
    }
    else
    {
        Outfits.insert(Outfits.begin(), Outfit.takeNormalized());
    }

    // The mapping already holds the types of earlier finalizings; what was parsed since joins
    // it, then outfit 0 replaces an outfit 0 of the file.
    for (const int Kind :
         {APPEARANCE_KIND_OBJECT, APPEARANCE_KIND_OUTFIT, APPEARANCE_KIND_EFFECT, APPEARANCE_KIND_MISSILE})
    {
        TPendingSpritesheets& Pending = m_PendingSpritesheets[std::size_t(Kind)];
        for (auto& [Id, FileNames] : Pending)
        {
            m_pSpritesheetMapping->addAppearanceType(pMetadata, Kind, Id, std::move(FileNames));
        }
        TPendingSpritesheets().swap(Pending);
    }
    m_pSpritesheetMapping->addAppearanceType(pMetadata, APPEARANCE_KIND_OUTFIT, 0, spritesheetsOf(Outfits.front()));

    TTypes& Objects = typesOf(APPEARANCE_KIND_OBJECT);
    for (const std::uint16_t Coin :
         {TSpecialMeaningAppearanceIds::GoldCoinId, TSpecialMeaningAppearanceIds::PlatinumCoinId,
          TSpecialMeaningAppearanceIds::CrystalCoinId})
    {
        // Only coins the file defines: inserting a blank type under a missing id would make a
        // type exist that the file never had (object 0 when the ids are unset).
        if (TAppearanceType* pCoin = find(Objects, Coin))
        {
            pCoin->setObjectCategory(OBJECT_CATEGORY_GOLD);
        }
    }
}

TAppearancesManager::TTypes& TAppearancesManager::typesOf(int Kind)
{
    return m_Types.at(kindIndex(Kind));
}

const TAppearancesManager::TTypes& TAppearancesManager::typesOf(int Kind) const
{
    return m_Types.at(kindIndex(Kind));
}

TAppearanceType* TAppearancesManager::find(TTypes& Types, std::uint16_t Id)
{
    return findIn(Types, Id);
}

const TAppearanceType* TAppearancesManager::find(const TTypes& Types, std::uint16_t Id)
{
    return findIn(Types, Id);
}

const TAppearanceType& TAppearancesManager::getAppearanceType(int Kind, const std::uint16_t& Id) const
{
    const auto* pType = find(typesOf(Kind), Id);
    if (!pType)
    {
        throw std::invalid_argument(QStringLiteral("The TAppearanceType::ID %1 does not exist in %2!")
                                        .arg(Id)
                                        .arg(kindNames().at(Kind))
                                        .toStdString());
    }
    return *pType;
}

bool TAppearancesManager::hasAppearanceType(int Kind, const std::uint16_t& Id) const
{
    return find(typesOf(Kind), Id) != nullptr;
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
    for (const TAppearanceType& Type : typesOf(APPEARANCE_KIND_OBJECT))
    {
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
    for (const TAppearanceType& Type : typesOf(APPEARANCE_KIND_OBJECT))
    {
        if (Type.getCyclopediaType() == Type.getId())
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
        for (const TAppearanceType& Type : typesOf(Kind))
        {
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
