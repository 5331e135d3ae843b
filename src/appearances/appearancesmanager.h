#pragma once

#include "appearances/appearancetype.h"
#include "appearances/specialappearancesforprotocolparsing.h"
#include "appearances/useableappearances.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace norva::sprites
{
class TAppearanceTypeSpritesheetMapping;
class TSpritesheetsMetadataManager;
} // namespace norva::sprites

namespace norva::appearances
{

// Every appearance type of the game once the appearances asset has been read, with the id
// sets the server-message readers need, the marketable object types and the sprite sheets of
// every type. GUI thread only; not a QObject.
class TAppearancesManager
{
public:
    TAppearancesManager();
    virtual ~TAppearancesManager();
    TAppearancesManager(const TAppearancesManager&) = delete;
    TAppearancesManager& operator=(const TAppearancesManager&) = delete;

    // Replaces every kind from the asset bytes. Damaged bytes are not detected. Throws
    // std::runtime_error "unhandled enum value" for an unconvertible appearance,
    // std::invalid_argument for overlapping protocol sets and std::out_of_range for an expiring
    // object whose former type does not exist.
    virtual void parseAppearances(const QByteArray& Data,
                                  const std::shared_ptr<sprites::TSpritesheetsMetadataManager>& pMetadata);
    // Adds outfit 0 (effect 13's sprites, looping and synchronized), fills the sprite-sheet
    // mapping and puts the coins the file defines into their category. Throws
    // std::invalid_argument when effect 13 does not exist.
    virtual void finalizeAppearances(sprites::TSpritesheetsMetadataManager* pMetadata);
    // Throws std::invalid_argument "The TAppearanceType::ID <id> does not exist in <KIND>!" for a
    // missing id and std::out_of_range for a kind outside 0 to 3.
    virtual const TAppearanceType& getAppearanceType(int Kind, const std::uint16_t& Id) const;
    virtual bool hasAppearanceType(int Kind, const std::uint16_t& Id) const;
    virtual const TSpecialAppearancesForProtocolParsing& getSpecialAppearancesForProtocolParsing() const;
    virtual std::shared_ptr<TUseableAppearances> getUseableAppearances() const;
    virtual std::vector<TAppearanceType> getMarketAppearanceTypes() const;
    virtual std::vector<TAppearanceType> getNpcTradeAppearanceTypes() const;
    virtual std::vector<TAppearanceType> getCyclopediaAppearanceTypes() const;
    // Objects, outfits, effects, missiles, each by ascending id, until Visit answers false.
    virtual void forEachAppearanceType(const std::function<bool(const TAppearanceType&)>& Visit) const;
    virtual std::shared_ptr<sprites::TAppearanceTypeSpritesheetMapping> getAppearanceTypeSpritesheetMapping() const;

    // The kind's name in the text of a failed look-up: "OBJECTS", "OUTFITS", "EFFECTS", "MISSILES".
    static const std::map<int, QString>& kindNames();

    // Outfit 0 borrows the sprites of this effect.
    static constexpr std::uint16_t SyntheticOutfitEffectId = 13;

private:
    // One kind's types by ascending id, each id once: a look-up is a binary search and a walk
    // is a plain loop, and the types need no node of their own.
    using TTypes = std::vector<TAppearanceType>;

    // Throws std::out_of_range for a kind outside 0 to 3.
    TTypes& typesOf(int Kind);
    const TTypes& typesOf(int Kind) const;
    // The type of the id, or null.
    static TAppearanceType* find(TTypes& Types, std::uint16_t Id);
    static const TAppearanceType* find(const TTypes& Types, std::uint16_t Id);

    // What a parse replaces: freed on a pool thread once the parse is done, so the caller waits for
    // the new types only.
    struct TReplaced;
    void release(std::unique_ptr<TReplaced> pReplaced);

    // The lists a parse fills and empties again (where the file's entries lie, the ids of the
    // special sets), kept with their room from one parse to the next.
    struct TScratch;
    std::unique_ptr<TScratch> m_pScratch;

    void buildSpecialSets(TReplaced& Replaced);
    void linkExpirePartners();

    std::array<TTypes, 4> m_Types;
    // The sheets of every type parsed since the last finalizing, per kind in file order (a later
    // entry of an id replaces an earlier one in the mapping), gathered while each type is fresh
    // in memory instead of in a second walk over all of them.
    using TPendingSpritesheets = std::vector<std::pair<std::uint16_t, std::shared_ptr<const std::set<QString>>>>;
    std::array<TPendingSpritesheets, 4> m_PendingSpritesheets;
    // The kind's new types and their sheets in place of the old, which go into Replaced.
    void installKind(int Kind, TTypes Types, TPendingSpritesheets Sheets, TReplaced& Replaced);
    std::shared_ptr<sprites::TAppearanceTypeSpritesheetMapping> m_pSpritesheetMapping;
    std::shared_ptr<TUseableAppearances> m_pUseableAppearances;
    TSpecialAppearancesForProtocolParsing m_SpecialAppearances;
    // The market types as the special sets found them, before the expire partners and the coins'
    // category: the positions of the objects with market properties among the objects...
    std::vector<std::uint32_t> m_MarketObjects;
    bool m_MarketTypesAreObjects = false;
    // ...or, once the objects were replaced without new special sets, their copies.
    std::shared_ptr<std::vector<TAppearanceType>> m_pMarketTypes;
    // The market types as copies, from the objects they refer to or kept before.
    std::vector<TAppearanceType> marketTypes() const;
    // Copies the market types that refer to the objects, which are about to be replaced.
    void keepMarketTypes(TReplaced& Replaced);
};

} // namespace norva::appearances
