#include "appearances/appearancesmanager.h"

#include "appearances/appearancekind.h"
#include "appearances/appearancetypebuilder.h"
#include "appearances/framegroup.h"
#include "appearances/objectcategory.h"
#include "appearances/specialmeaningappearanceids.h"
#include "protobuf/assets/appearances.pb.h"
#include "shared/threadpooltask.h"
#include "sprites/appearancetypespritesheetmapping.h"
#include "sprites/spritesheetmetadata.h"

#include <google/protobuf/arena.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/parse_context.h>

#include <QHash>
#include <QThreadPool>

#include <algorithm>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace norva::appearances
{

namespace
{

using TSpritesheetFileNames = sprites::TAppearanceTypeSpritesheetMapping::TSpritesheetFileNames;

// The sheets of every sprite of every frame group of a type, one set for all types that name the
// same sheets. The sets are kept from one parse to the next by the names they hold (a parse of the
// same file names the same sheets); within one parse a sheet is one string (the builder's), and its
// data pointer stands for it while the parse's storage is there.
class TSpritesheetSets
{
public:
    // Begins a parse, whose sheets' strings may lie where those of the parse before did. Sets no
    // parse asked for are dropped once they outnumber those the last one used.
    void beginParse()
    {
        constexpr std::size_t SetsKeptBeyondUse = 64;
        if (std::size_t(m_Single.size()) + m_Several.size() > 2 * m_Used + SetsKeptBeyondUse)
        {
            m_Single.clear();
            m_Several.clear();
        }
        m_Used = 0;
        ++m_Parses;
        forgetLastSheet();
    }
    // Forgets the last sheet's string, which may go before the next set is asked for.
    void forgetLastSheet()
    {
        m_Recent.fill({nullptr, nullptr});
        m_NextRecent = 0;
    }

    // Null for a type without sheets. The set is the same in whatever order the sprites are visited.
    std::shared_ptr<const TSpritesheetFileNames> of(const TAppearanceType& Type)
    {
        static const QLatin1String InvalidFileName(sprites::TSpritesheetMetadata::InvalidFileName);
        m_Walked.clear();
        const QChar* pLast = nullptr;
        for (const auto& [Group, Info] : Type.getSpritesInfos())
        {
            (void)Group;
            const TSpriteReferences& Sprites = Info.getSpriteReferences();
            for (std::size_t Index = 0; Index < Sprites.size(); ++Index)
            {
                const QString& Sheet = Sprites.sprite(Index).getSpritesheetFileName();
                // Runs of one sheet share one string: the pointer compare skips them.
                if (Sheet.constData() == pLast)
                {
                    continue;
                }
                pLast = Sheet.constData();
                const bool Known = std::any_of(m_Walked.begin(), m_Walked.end(),
                                               [pLast](const QString* pSheet) { return pSheet->constData() == pLast; });
                // A blank sprite (an inconsistent or missing frame group) needs no sheet.
                if (!Known && !Sheet.isEmpty() && Sheet != InvalidFileName)
                {
                    m_Walked.push_back(&Sheet);
                }
            }
        }
        return of(m_Walked);
    }

    // The same for the distinct sheets a type needs (as the builder gathered them).
    std::shared_ptr<const TSpritesheetFileNames> of(const std::vector<const QString*>& Sheets)
    {
        if (Sheets.empty())
        {
            return nullptr;
        }
        if (Sheets.size() == 1)
        {
            // Types near each other mostly lie in the same few sheets, each one string within a
            // parse: its place finds the set without hashing the name.
            const QChar* pName = Sheets.front()->constData();
            for (const auto& [pRecentName, pRecentSet] : m_Recent)
            {
                if (pRecentName == pName)
                {
                    return pRecentSet->pSet;
                }
            }
            TKeptSet& Kept = m_Single[*Sheets.front()];
            if (!Kept.pSet)
            {
                Kept.pSet = std::make_shared<const TSpritesheetFileNames>(TSpritesheetFileNames{*Sheets.front()});
            }
            // A hash's values keep their places while nothing is removed.
            m_Recent[m_NextRecent] = {pName, &Kept};
            m_NextRecent = (m_NextRecent + 1) % m_Recent.size();
            return used(Kept);
        }
        // The key is sorted in a list kept between types: a known set costs no allocation.
        m_Key.assign(Sheets.begin(), Sheets.end());
        std::sort(m_Key.begin(), m_Key.end(),
                  [](const QString* pFirst, const QString* pSecond) { return *pFirst < *pSecond; });
        const auto Known = m_Several.find(m_Key);
        if (Known != m_Several.end())
        {
            return used(Known->second);
        }
        std::vector<QString> Names;
        Names.reserve(m_Key.size());
        for (const QString* pSheet : m_Key)
        {
            Names.push_back(*pSheet);
        }
        TKeptSet& Kept = m_Several[Names];
        Kept.pSet = std::make_shared<const TSpritesheetFileNames>(Names.begin(), Names.end());
        return used(Kept);
    }

private:
    struct TKeptSet
    {
        std::shared_ptr<const TSpritesheetFileNames> pSet;
        // The last parse that asked for the set.
        std::uint64_t Parse = 0;
    };
    const std::shared_ptr<const TSpritesheetFileNames>& used(TKeptSet& Kept)
    {
        if (Kept.Parse != m_Parses)
        {
            Kept.Parse = m_Parses;
            ++m_Used;
        }
        return Kept.pSet;
    }
    // Orders sorted lists of names, given as the names or as the strings' places.
    struct TNamesLess
    {
        using is_transparent = void;
        static const QString& name(const QString& Name) { return Name; }
        static const QString& name(const QString* pName) { return *pName; }
        template <typename TFirst, typename TSecond>
        bool operator()(const TFirst& First, const TSecond& Second) const
        {
            return std::lexicographical_compare(First.begin(), First.end(), Second.begin(), Second.end(),
                                                [](const auto& Left, const auto& Right)
                                                { return name(Left) < name(Right); });
        }
    };

    std::vector<const QString*> m_Walked;
    std::vector<const QString*> m_Key;
    QHash<QString, TKeptSet> m_Single;
    std::map<std::vector<QString>, TKeptSet, TNamesLess> m_Several;
    // The single sheets' sets last asked for, by the place of the sheet's string; the first entry
    // to be replaced next.
    std::array<std::pair<const QChar*, TKeptSet*>, 4> m_Recent{};
    std::size_t m_NextRecent = 0;
    std::uint64_t m_Parses = 0;
    std::size_t m_Used = 0;
};

using TAppearanceList = google::protobuf::RepeatedPtrField<protobuf::appearances::Appearance>;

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

struct TAppearancesManager::TReplaced
{
    std::array<TTypes, 4> Types;
    std::array<TPendingSpritesheets, 4> PendingSpritesheets;
    std::shared_ptr<std::vector<TAppearanceType>> pMarketTypes;
};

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

struct TAppearancesManager::TScratch
{
    // Where the message's parts lie in the bytes: each of the four lists' entries in runs in the
    // order of the file, with the count of each list's entries, and the special-meaning ids'
    // occurrences (merged in order, as the message's parse does).
    using TSpan = std::pair<const char*, int>;
    // A run of one list's entries with nothing else between them: from the first one's tag to the
    // last one's end.
    struct TRun
    {
        const char* pBegin;
        const char* pEnd;
        std::size_t Entries;
    };
    std::array<std::vector<TRun>, 4> Kinds;
    std::array<std::size_t, 4> KindEntries{};
    // Each list's ids in the order of the file, as each entry's first field gives it, and whether
    // every entry began with its id.
    std::array<std::vector<std::uint16_t>, 4> KindIds;
    std::array<bool, 4> KindIdsKnown{};
    // The place among its kind's types of each entry of the list being converted.
    std::vector<std::uint32_t> Places;
    std::vector<TSpan> SpecialIds;
    // The special sets and the useable objects the parse before left, with their room.
    TSpecialAppearancesForProtocolParsing Special;
    TAppearanceIdSet Useable;
    // The objects' ids of each special set.
    std::vector<std::uint16_t> Cumulative;
    std::vector<std::uint16_t> Liquid;
    std::vector<std::uint16_t> Container;
    std::vector<std::uint16_t> ShowOffSocket;
    std::vector<std::uint16_t> Upgradeable;
    // The order of a kind's types whose ids are out of order.
    std::vector<std::uint64_t> Order;
    // The messages each entry is parsed into, kept from one parse to the next with their
    // sub-messages, lists and strings: after the first parse an entry's parse allocates nothing.
    google::protobuf::Arena Arena;
    protobuf::appearances::SpecialMeaningAppearanceIds& SpecialIdsMessage =
        *google::protobuf::Arena::CreateMessage<protobuf::appearances::SpecialMeaningAppearanceIds>(&Arena);
    // Emptied lists of replaced types, with their room.
    std::array<std::vector<TAppearanceType>, 4> SpareTypes;
    // The NPC texts and the room the conversions gather a type in.
    TAppearanceTypeBuilder::TKept BuilderKept;
    // An emptied record of what a parse replaced, for the next parse.
    std::unique_ptr<TReplaced> pSpareReplaced;
    // The sets of sheets the types name.
    TSpritesheetSets SheetSets;
    protobuf::appearances::Appearance& Entry =
        *google::protobuf::Arena::CreateMessage<protobuf::appearances::Appearance>(&Arena);
};

void TAppearancesManager::release(std::unique_ptr<TReplaced> pReplaced)
{
    // Handing over costs the caller a thread's wake-up: a few types are freed at once.
    constexpr std::size_t TypesWorthAThread = 1000;
    std::size_t Types = 0;
    for (const TTypes& Kind : pReplaced->Types)
    {
        Types += Kind.size();
    }
    if (Types < TypesWorthAThread)
    {
        if (!m_pScratch)
        {
            return;
        }
        // Freed here: the emptied lists keep their room for the next parse's types, and the
        // emptied record serves the next parse.
        for (std::size_t Kind = 0; Kind < pReplaced->Types.size(); ++Kind)
        {
            TTypes& Replaced = pReplaced->Types[Kind];
            Replaced.clear();
            if (Replaced.capacity() > m_pScratch->SpareTypes[Kind].capacity())
            {
                m_pScratch->SpareTypes[Kind].swap(Replaced);
            }
            pReplaced->PendingSpritesheets[Kind].clear();
        }
        pReplaced->pMarketTypes.reset();
        m_pScratch->pSpareReplaced = std::move(pReplaced);
        return;
    }
    // The types share only immutable data with what stays (strings, sprite records, market
    // properties) and only through atomic counts, so another thread may free them.
    // The task holds the only owner: the caller must not be left with the last one when the task
    // has already run.
    std::shared_ptr<TReplaced> pShared = std::move(pReplaced);
    ::shared::startOnThreadPool(*QThreadPool::globalInstance(),
                                [pOwned = std::move(pShared)]() mutable { pOwned.reset(); });
}

namespace
{

// False for anything but a well-formed message of only the five known fields, each as a
// length-delimited entry within the bytes: such bytes take the whole message's parse.
template <typename TSpans>
bool scanAppearances(const QByteArray& Data, TSpans& Spans)
{
    for (auto& Kind : Spans.Kinds)
    {
        Kind.clear();
    }
    Spans.KindEntries.fill(0);
    for (auto& Ids : Spans.KindIds)
    {
        Ids.clear();
    }
    Spans.KindIdsKnown.fill(true);
    Spans.SpecialIds.clear();
    google::protobuf::io::CodedInputStream Input(reinterpret_cast<const std::uint8_t*>(Data.constData()), Data.size());
    constexpr std::uint32_t LengthDelimited = 2;
    int LastKind = -1;
    for (;;)
    {
        const char* pTag = Data.constData() + Input.CurrentPosition();
        const std::uint32_t Tag = Input.ReadTag();
        if (Tag == 0)
        {
            return Input.CurrentPosition() == Data.size();
        }
        std::uint32_t Length = 0;
        if ((Tag & 7) != LengthDelimited || !Input.ReadVarint32(&Length) ||
            Length > std::uint32_t(Data.size() - Input.CurrentPosition()))
        {
            return false;
        }
        int Kind = -1;
        switch (Tag >> 3)
        {
        case protobuf::appearances::Appearances::kObjectFieldNumber:
            Kind = APPEARANCE_KIND_OBJECT;
            break;
        case protobuf::appearances::Appearances::kOutfitFieldNumber:
            Kind = APPEARANCE_KIND_OUTFIT;
            break;
        case protobuf::appearances::Appearances::kEffectFieldNumber:
            Kind = APPEARANCE_KIND_EFFECT;
            break;
        case protobuf::appearances::Appearances::kMissileFieldNumber:
            Kind = APPEARANCE_KIND_MISSILE;
            break;
        case protobuf::appearances::Appearances::kSpecialMeaningAppearanceIdsFieldNumber:
            Spans.SpecialIds.emplace_back(Data.constData() + Input.CurrentPosition(), int(Length));
            break;
        default:
            return false;
        }
        if (Kind >= 0)
        {
            const char* pEnd = Data.constData() + Input.CurrentPosition() + Length;
            auto& Runs = Spans.Kinds[std::size_t(Kind)];
            if (Kind == LastKind)
            {
                Runs.back().pEnd = pEnd;
                ++Runs.back().Entries;
            }
            else
            {
                Runs.push_back({pTag, pEnd, 1});
            }
            ++Spans.KindEntries[std::size_t(Kind)];
            // The id, which a serializer writes first: where the entry's type goes is known before
            // it is converted. An entry without fields is id 0.
            std::uint32_t Id = 0;
            int Read = 0;
            if (Length > 0)
            {
                const int Start = Input.CurrentPosition();
                constexpr std::uint32_t IdTag = protobuf::appearances::Appearance::kIdFieldNumber << 3;
                if (Input.ReadTag() != IdTag || !Input.ReadVarint32(&Id))
                {
                    Spans.KindIdsKnown[std::size_t(Kind)] = false;
                }
                Read = Input.CurrentPosition() - Start;
                if (Read > int(Length))
                {
                    // Not a well-formed entry: the whole message's parse takes the bytes.
                    return false;
                }
            }
            Spans.KindIds[std::size_t(Kind)].push_back(std::uint16_t(Id));
            Length -= std::uint32_t(Read);
        }
        LastKind = Kind;
        if (!Input.Skip(int(Length)))
        {
            return false;
        }
    }
}

void setSpecialMeaningIds(const protobuf::appearances::SpecialMeaningAppearanceIds& Special)
{
    TSpecialMeaningAppearanceIds::GoldCoinId = std::uint16_t(Special.gold_coin_id());
    TSpecialMeaningAppearanceIds::PlatinumCoinId = std::uint16_t(Special.platinum_coin_id());
    TSpecialMeaningAppearanceIds::CrystalCoinId = std::uint16_t(Special.crystal_coin_id());
    TSpecialMeaningAppearanceIds::NorvaCoinId = std::uint16_t(Special.norva_coin_id());
    TSpecialMeaningAppearanceIds::StampedLetterId = std::uint16_t(Special.stamped_letter_id());
    TSpecialMeaningAppearanceIds::SupplyStashId = std::uint16_t(Special.supply_stash_id());
}

// The room of a parse's first block of sprite records: a few per type, and a small file's sprites
// in one block.
std::size_t spritesRoom(std::size_t Appearances)
{
    constexpr std::size_t SpritesPerType = 4;
    constexpr std::size_t SmallFileSprites = 256;
    return std::max(SpritesPerType * Appearances, SmallFileSprites);
}

// The room of a parse's first block of frame groups: one for most types and the groups that
// completing the last type adds, and a small file's groups (its outfits have two or more each)
// in one block.
std::size_t frameGroupsRoom(std::size_t Appearances)
{
    constexpr std::size_t SmallFileGroups = 64;
    return std::max(Appearances + Appearances / 8, SmallFileGroups) + TAppearanceTypeBuilder::GroupsCompletingAdds;
}

// An entry of a well-formed message's list that its own parse rejects: the whole message's
// parse decides then what the message holds.
struct TEntryNotParsed
{
};

// Parses a run of a list's entries one after another into Entry, each converted before the next
// is parsed. One parse context reads the whole run: a context per entry would set itself up and
// copy the entry's last bytes aside once for each. Each entry is parsed as its own parse would
// (cleared first, then read to exactly its length).
template <typename TRun, typename TConvert>
void parseRun(const TRun& Run, protobuf::appearances::Appearance& Entry, const TConvert& convert)
{
    const char* pNext = nullptr;
    google::protobuf::internal::ParseContext Context(google::protobuf::io::CodedInputStream::GetDefaultRecursionLimit(),
                                                     false, &pNext,
                                                     google::protobuf::StringPiece(Run.pBegin, Run.pEnd - Run.pBegin));
    for (std::size_t Index = 0; Index < Run.Entries; ++Index)
    {
        // The scan found each entry's tag and length: what is read here is the entry itself.
        if (Context.Done(&pNext))
        {
            throw TEntryNotParsed();
        }
        std::uint32_t Tag = 0;
        pNext = google::protobuf::internal::ReadTag(pNext, &Tag);
        Entry.Clear();
        pNext = pNext ? Context.ParseMessage(&Entry, pNext) : nullptr;
        if (!pNext)
        {
            throw TEntryNotParsed();
        }
        convert(Entry);
    }
}

// Asks for every line of the object to be brought into the cache.
template <typename T>
void prefetch(const T* pObject)
{
    constexpr std::size_t Line = 64;
    const char* pBytes = reinterpret_cast<const char*>(pObject);
    for (std::size_t Offset = 0; Offset < sizeof(T); Offset += Line)
    {
        __builtin_prefetch(pBytes + Offset);
    }
}

// The entry of Order for the type of the id at the position of its list.
std::uint64_t orderEntry(std::uint16_t Id, std::size_t Position)
{
    return std::uint64_t(Id) << 32 | Position;
}

// Sorts types by ascending id, of equal ids the last in the list kept; Order holds each type's
// id and position (orderEntry), gathered while the types were made, as another walk over the
// large types would read each from memory once more. The order is found on the ids and
// positions, then each type is moved once along its cycle of the permutation, with no second list
// of types.
template <typename TTypes>
void sortKeepingTheLast(TTypes& Types, std::vector<std::uint64_t>& Order)
{
    std::sort(Order.begin(), Order.end());
    // The kept positions first, by ascending id, then those of the earlier types of an id, which are
    // dropped: the source of every place of the list.
    const std::size_t Count = Order.size();
    std::size_t Kept = 0;
    for (std::size_t Index = 0; Index < Count; ++Index)
    {
        const bool Last = Index + 1 == Count || Order[Index + 1] >> 32 != Order[Index] >> 32;
        if (Last)
        {
            Order[Kept++] = Order[Index] & 0xffffffffu;
        }
        else
        {
            Order.push_back(Order[Index] & 0xffffffffu);
        }
    }
    std::copy(Order.begin() + std::ptrdiff_t(Count), Order.end(), Order.begin() + std::ptrdiff_t(Kept));
    Order.resize(Count);
    constexpr std::uint64_t Placed = std::numeric_limits<std::uint64_t>::max();
    for (std::size_t Start = 0; Start < Count; ++Start)
    {
        if (Order[Start] == Placed || Order[Start] == Start)
        {
            continue;
        }
        // The cycle jumps across the list, so each type would wait for memory: a look-ahead
        // walks the same cycle a few places before the moves and asks for the types it meets.
        constexpr int LookAhead = 12;
        std::size_t Ahead = Start;
        const auto lookFurther = [&]
        {
            if (Ahead == Count)
            {
                return;
            }
            const std::size_t Source = std::size_t(Order[Ahead]);
            Ahead = Source == Start ? Count : Source;
            if (Ahead != Count)
            {
                prefetch(&Types[Ahead]);
            }
        };
        for (int Step = 0; Step < LookAhead; ++Step)
        {
            lookFurther();
        }
        auto Carried = std::move(Types[Start]);
        std::size_t Place = Start;
        for (;;)
        {
            const std::size_t Source = std::size_t(Order[Place]);
            Order[Place] = Placed;
            if (Source == Start)
            {
                Types[Place] = std::move(Carried);
                break;
            }
            lookFurther();
            Types[Place] = std::move(Types[Source]);
            Place = Source;
        }
    }
    Types.erase(Types.begin() + std::ptrdiff_t(Kept), Types.end());
}

// One kind's types converted from its entries (forEachAppearance hands each to the function it
// is given, in the order of the list) by ascending id, of equal ids the last one kept.
template <typename TForEachAppearance, typename TTypes, typename TSheets>
void convertKind(int Kind, std::size_t Count, const TForEachAppearance& forEachAppearance,
                 TAppearanceTypeBuilder& Builder, TSpritesheetSets& SheetSets, TTypes& Types, TSheets& Sheets,
                 std::vector<std::uint64_t>& Order)
{
    // Outfit 0 joins the outfits when the appearances are finalized.
    Types.reserve(Count + (Kind == APPEARANCE_KIND_OUTFIT ? 1 : 0));
    Sheets.reserve(Count);
    Order.clear();
    bool Ascending = true;
    forEachAppearance(
        [&](const protobuf::appearances::Appearance& Appearance)
        {
            const auto Id = std::uint16_t(Appearance.id());
            if (!Types.empty() && Id <= Types.back().getId())
            {
                if (Id == Types.back().getId())
                {
                    // A later appearance of the same id replaces the earlier one.
                    Types.back() = TAppearanceType();
                    TAppearanceType::fromProtobuf(Kind, Appearance, Builder, Types.back());
                    Sheets.emplace_back(Id, SheetSets.of(Builder.typeSheets()));
                    return;
                }
                Ascending = false;
            }
            Order.push_back(orderEntry(Id, Types.size()));
            TAppearanceType::fromProtobuf(Kind, Appearance, Builder, Types.emplace_back());
            Sheets.emplace_back(Id, SheetSets.of(Builder.typeSheets()));
        });
    if (!Ascending)
    {
        sortKeepingTheLast(Types, Order);
    }
}

// The same from entries whose ids the scan read (Ids, in the order of the list): each type is
// made in its place by ascending id, so nothing is sorted or moved afterwards. Of equal ids the
// last one is kept; an earlier one is converted all the same (it may fail the parse) and dropped.
// An entry whose parsed id is not the one read fails as one that does not parse.
template <typename TForEachAppearance, typename TTypes, typename TSheets>
void convertKindInPlaces(int Kind, const std::vector<std::uint16_t>& Ids, const TForEachAppearance& forEachAppearance,
                         TAppearanceTypeBuilder& Builder, TSpritesheetSets& SheetSets, TTypes& Types,
                         TSheets& Sheets, std::vector<std::uint64_t>& Order, std::vector<std::uint32_t>& Places)
{
    constexpr std::uint32_t Dropped = std::numeric_limits<std::uint32_t>::max();
    const std::size_t Count = Ids.size();
    Order.clear();
    for (std::size_t Index = 0; Index < Count; ++Index)
    {
        Order.push_back(orderEntry(Ids[Index], Index));
    }
    std::sort(Order.begin(), Order.end());
    Places.assign(Count, Dropped);
    std::uint32_t Kept = 0;
    for (std::size_t Index = 0; Index < Count; ++Index)
    {
        if (Index + 1 == Count || Order[Index + 1] >> 32 != Order[Index] >> 32)
        {
            Places[Order[Index] & 0xffffffffu] = Kept++;
        }
    }
    // Outfit 0 joins the outfits when the appearances are finalized.
    Types.reserve(Kept + (Kind == APPEARANCE_KIND_OUTFIT ? 1 : 0));
    Types.resize(Kept);
    Sheets.resize(Kept);
    std::size_t Entry = 0;
    forEachAppearance(
        [&](const protobuf::appearances::Appearance& Appearance)
        {
            const auto Id = std::uint16_t(Appearance.id());
            const std::uint32_t Place = Places[Entry];
            if (Id != Ids[Entry++])
            {
                throw TEntryNotParsed();
            }
            if (Place == Dropped)
            {
                TAppearanceType Earlier;
                TAppearanceType::fromProtobuf(Kind, Appearance, Builder, Earlier);
                return;
            }
            TAppearanceType::fromProtobuf(Kind, Appearance, Builder, Types[Place]);
            Sheets[Place] = {Id, SheetSets.of(Builder.typeSheets())};
        });
}

} // namespace

void TAppearancesManager::installKind(int Kind, TTypes Types, TPendingSpritesheets Sheets, TReplaced& Replaced)
{
    typesOf(Kind).swap(Replaced.Types[std::size_t(Kind)]);
    typesOf(Kind) = std::move(Types);
    m_PendingSpritesheets[std::size_t(Kind)].swap(Replaced.PendingSpritesheets[std::size_t(Kind)]);
    m_PendingSpritesheets[std::size_t(Kind)] = std::move(Sheets);
}

void TAppearancesManager::parseAppearances(const QByteArray& Data,
                                           const std::shared_ptr<sprites::TSpritesheetsMetadataManager>& pMetadata)
{
    if (!m_pScratch)
    {
        m_pScratch = std::make_unique<TScratch>();
    }
    std::unique_ptr<TReplaced> pReplaced =
        m_pScratch->pSpareReplaced ? std::move(m_pScratch->pSpareReplaced) : std::make_unique<TReplaced>();
    struct TReleaseReplaced
    {
        TAppearancesManager& Manager;
        std::unique_ptr<TReplaced>& pReplaced;
        ~TReleaseReplaced() { Manager.release(std::move(pReplaced)); }
    } ReleaseReplaced{*this, pReplaced};

    // Converted in this order; the kinds converted before a failing one stay replaced.
    constexpr int KindOrder[] = {APPEARANCE_KIND_EFFECT, APPEARANCE_KIND_MISSILE, APPEARANCE_KIND_OBJECT,
                                 APPEARANCE_KIND_OUTFIT};
    TScratch& Spans = *m_pScratch;
    if (scanAppearances(Data, Spans))
    {
        // Entry by entry: each is parsed into one message kept for all of them and converted
        // while its bytes and fields are still in the cache; the message's sub-messages, lists
        // and strings keep their room from one entry to the next.
        auto& Special = Spans.SpecialIdsMessage;
        Special.Clear();
        bool Parsed = true;
        for (const auto& [pBytes, Size] : Spans.SpecialIds)
        {
            google::protobuf::io::CodedInputStream Input(reinterpret_cast<const std::uint8_t*>(pBytes), Size);
            Parsed = Parsed && Special.MergePartialFromCodedStream(&Input) && Input.ConsumedEntireMessage();
        }
        if (Parsed)
        {
            setSpecialMeaningIds(Special);
            std::size_t Appearances = 0;
            for (const std::size_t Entries : Spans.KindEntries)
            {
                Appearances += Entries;
            }
            auto& Entry = Spans.Entry;
            TAppearanceTypeBuilder Builder(pMetadata, spritesRoom(Appearances), frameGroupsRoom(Appearances),
                                           &Spans.BuilderKept);
            TSpritesheetSets& SheetSets = Spans.SheetSets;
            SheetSets.beginParse();
            std::array<TTypes, 4> Types;
            std::array<TPendingSpritesheets, 4> Sheets;
            for (std::size_t Kind = 0; Kind < Sheets.size(); ++Kind)
            {
                Types[Kind].swap(Spans.SpareTypes[Kind]);
                // A finalized parse left its list empty, with room for as many types.
                if (m_PendingSpritesheets[Kind].empty())
                {
                    Sheets[Kind].swap(m_PendingSpritesheets[Kind]);
                }
            }
            try
            {
                for (const int Kind : KindOrder)
                {
                    const auto forEachEntry = [&](const auto& convert)
                    {
                        for (const TScratch::TRun& Run : Spans.Kinds[std::size_t(Kind)])
                        {
                            parseRun(Run, Entry, convert);
                        }
                    };
                    const std::vector<std::uint16_t>& Ids = Spans.KindIds[std::size_t(Kind)];
                    // Ids out of order are placed as they are converted; in order, each type
                    // simply follows the one before.
                    if (Spans.KindIdsKnown[std::size_t(Kind)] &&
                        std::adjacent_find(Ids.begin(), Ids.end(), std::greater_equal<>()) != Ids.end())
                    {
                        convertKindInPlaces(Kind, Ids, forEachEntry, Builder, SheetSets, Types[std::size_t(Kind)],
                                            Sheets[std::size_t(Kind)], Spans.Order, Spans.Places);
                    }
                    else
                    {
                        convertKind(Kind, Spans.KindEntries[std::size_t(Kind)], forEachEntry, Builder, SheetSets,
                                    Types[std::size_t(Kind)], Sheets[std::size_t(Kind)], Spans.Order);
                    }
                }
                            for (const int Kind : KindOrder)
                {
                    installKind(Kind, std::move(Types[std::size_t(Kind)]), std::move(Sheets[std::size_t(Kind)]),
                                *pReplaced);
                }
                            buildSpecialSets(*pReplaced);
                linkExpirePartners();
                return;
            }
            catch (const TEntryNotParsed&)
            {
            }
            catch (const std::runtime_error&)
            {
                // A type that fails to convert: the whole message's conversion below fails at the
                // same type, with the kinds before it replaced.
            }
        }
    }

    // The message lives on an arena: its thousands of sub-messages and strings come from a few
    // blocks and go away with them, instead of one allocation and one free each.
    google::protobuf::Arena Arena;
    auto& Message = *google::protobuf::Arena::CreateMessage<protobuf::appearances::Appearances>(&Arena);
    // Whatever the message holds after a failed parse is used all the same.
    (void)Message.ParseFromArray(Data.constData(), Data.size());
    setSpecialMeaningIds(Message.special_meaning_appearance_ids());

    const std::pair<int, const TAppearanceList*> Lists[] = {
        {APPEARANCE_KIND_EFFECT, &Message.effect()},
        {APPEARANCE_KIND_MISSILE, &Message.missile()},
        {APPEARANCE_KIND_OBJECT, &Message.object()},
        {APPEARANCE_KIND_OUTFIT, &Message.outfit()},
    };
    // The sprites and frame groups of the parse go into a few large blocks: the records are made
    // and freed in a few allocations, not one each.
    std::size_t Appearances = 0;
    for (const auto& [Kind, pList] : Lists)
    {
        Appearances += std::size_t(pList->size());
    }
    TAppearanceTypeBuilder Builder(pMetadata, spritesRoom(Appearances), frameGroupsRoom(Appearances),
                                   &Spans.BuilderKept);
    TSpritesheetSets& SheetSets = Spans.SheetSets;
    SheetSets.beginParse();
    for (const auto& [Kind, pList] : Lists)
    {
        TTypes Types;
        TPendingSpritesheets Sheets;
        convertKind(
            Kind, std::size_t(pList->size()),
            [pList = pList](const auto& convert)
            {
                for (const protobuf::appearances::Appearance& Appearance : *pList)
                {
                    convert(Appearance);
                }
            },
            Builder, SheetSets, Types, Sheets, Spans.Order);
        if (Kind == APPEARANCE_KIND_OBJECT)
        {
            // A later kind may fail to convert, leaving the market types of the objects replaced here.
            keepMarketTypes(*pReplaced);
        }
        installKind(Kind, std::move(Types), std::move(Sheets), *pReplaced);
    }
    buildSpecialSets(*pReplaced);
    linkExpirePartners();
}

void TAppearancesManager::buildSpecialSets(TReplaced& Replaced)
{
    // One walk over the objects: the market types copied and the ids of each set gathered, so
    // every set is sized once for what it holds.
    constexpr std::size_t MarketTypesRoom = 3400;
    const TTypes& Objects = typesOf(APPEARANCE_KIND_OBJECT);
    Replaced.pMarketTypes = std::move(m_pMarketTypes);
    m_MarketObjects.clear();
    // No more market types than objects.
    m_MarketObjects.reserve(std::min(MarketTypesRoom, Objects.size()));
    m_MarketTypesAreObjects = true;
    if (!m_pScratch)
    {
        m_pScratch = std::make_unique<TScratch>();
    }
    TAppearanceIdSet& Useable = m_pScratch->Useable;
    Useable.clear();
    if (!Objects.empty())
    {
        // The objects are in ascending order: the last id is the largest.
        Useable.reserveFor(Objects.back().getId());
    }
    std::vector<std::uint16_t>& Cumulative = m_pScratch->Cumulative;
    std::vector<std::uint16_t>& Liquid = m_pScratch->Liquid;
    std::vector<std::uint16_t>& Container = m_pScratch->Container;
    std::vector<std::uint16_t>& ShowOffSocket = m_pScratch->ShowOffSocket;
    std::vector<std::uint16_t>& Upgradeable = m_pScratch->Upgradeable;
    for (std::vector<std::uint16_t>* pIds : {&Cumulative, &Liquid, &Container, &ShowOffSocket, &Upgradeable})
    {
        pIds->clear();
    }
    for (const TAppearanceType& Type : Objects)
    {
        const std::uint16_t Id = Type.getId();
        if (Type.hasMarketProperties())
        {
            m_MarketObjects.push_back(std::uint32_t(&Type - Objects.data()));
        }
        if (Type.isMultiUse())
        {
            Useable.insert(Id);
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

    // Filled in the room of the sets the parse before replaced; overlapping sets leave the
    // current ones.
    TSpecialAppearancesForProtocolParsing& Special = m_pScratch->Special;
    Special.assign(Cumulative, Liquid, Container, ShowOffSocket, Upgradeable);
    Special.validate();
    m_SpecialAppearances.swap(Special);
    m_pUseableAppearances->swap(Useable);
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
    // Both groups an outfit needs, so the type is complete as it is.
    Outfit.setSpritesInfo({FRAME_GROUP_OUTFIT_IDLE, FRAME_GROUP_OUTFIT_MOVING}, std::move(Info));
    TTypes& Outfits = typesOf(APPEARANCE_KIND_OUTFIT);
    if (!Outfits.empty() && Outfits.front().getId() == 0)
    {
        Outfits.front() = std::move(Outfit);
    }
    else
    {
        Outfits.insert(Outfits.begin(), std::move(Outfit));
    }

    // The mapping already holds the types of earlier finalizings; what was parsed since joins
    // it, then outfit 0 replaces an outfit 0 of the file.
    for (const int Kind :
         {APPEARANCE_KIND_OBJECT, APPEARANCE_KIND_OUTFIT, APPEARANCE_KIND_EFFECT, APPEARANCE_KIND_MISSILE})
    {
        TPendingSpritesheets& Pending = m_PendingSpritesheets[std::size_t(Kind)];
        m_pSpritesheetMapping->addAppearanceTypes(pMetadata, Kind, Pending);
        // Emptied with its room kept: the next parse gathers its sheets there.
        Pending.clear();
    }
    if (!m_pScratch)
    {
        m_pScratch = std::make_unique<TScratch>();
    }
    // Outfit 0's sheets are those of the types now held, which may not be the last parse's.
    m_pScratch->SheetSets.forgetLastSheet();
    m_pSpritesheetMapping->addAppearanceType(pMetadata, APPEARANCE_KIND_OUTFIT, 0,
                                             m_pScratch->SheetSets.of(Outfits.front()));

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
    return m_SpecialAppearances;
}

std::shared_ptr<TUseableAppearances> TAppearancesManager::getUseableAppearances() const
{
    return m_pUseableAppearances;
}

std::vector<TAppearanceType> TAppearancesManager::getMarketAppearanceTypes() const
{
    return marketTypes();
}

std::vector<TAppearanceType> TAppearancesManager::marketTypes() const
{
    if (!m_MarketTypesAreObjects)
    {
        return m_pMarketTypes ? *m_pMarketTypes : std::vector<TAppearanceType>();
    }
    const TTypes& Objects = typesOf(APPEARANCE_KIND_OBJECT);
    std::vector<TAppearanceType> Types;
    Types.reserve(m_MarketObjects.size());
    for (const std::uint32_t Position : m_MarketObjects)
    {
        TAppearanceType& Type = Types.emplace_back(Objects[Position]);
        // As the conversion left it: a market type's category is its market category, and the
        // expire partners are linked after the special sets.
        Type.setObjectCategory(Type.getMarketProperties()->Category);
        Type.clearExpirePartner();
    }
    return Types;
}

void TAppearancesManager::keepMarketTypes(TReplaced& Replaced)
{
    if (!m_MarketTypesAreObjects)
    {
        return;
    }
    Replaced.pMarketTypes = std::move(m_pMarketTypes);
    m_pMarketTypes = std::make_shared<std::vector<TAppearanceType>>(marketTypes());
    m_MarketTypesAreObjects = false;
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
