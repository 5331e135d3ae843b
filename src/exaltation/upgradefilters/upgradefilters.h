#pragma once

#include "appearances/upgradeableappearancetype.h"

#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

namespace norva::game
{
class IGameSession;
}

namespace norva::exaltation
{

// Which upgrade classifications an object list shows. The kinds are numbered as the filter
// options of the object lists number their classification modes.
struct TClassificationFilter
{
    enum EKind : std::int32_t
    {
        // The selectors are off: no filter.
        NoFilter = 0,
        WithoutClassification = 1,
        EveryClassification = 2,
        // Exactly the classification in value.
        OneClassification = 3,
    };

    std::int32_t kind = NoFilter;
    std::int32_t value = 0;

    friend bool operator==(const TClassificationFilter& Left, const TClassificationFilter& Right)
    {
        return Left.kind == Right.kind && Left.value == Right.value;
    }
    friend bool operator!=(const TClassificationFilter& Left, const TClassificationFilter& Right)
    {
        return !(Left == Right);
    }
};

// Which upgrade tier an object list shows.
struct TTierFilter
{
    enum EKind : std::int32_t
    {
        NoFilter = 0,
        // Exactly the tier in tier.
        OneTier = 3,
    };

    std::int32_t kind = NoFilter;
    std::int32_t tier = 0;

    friend bool operator==(const TTierFilter& Left, const TTierFilter& Right)
    {
        return Left.kind == Right.kind && Left.tier == Right.tier;
    }
    friend bool operator!=(const TTierFilter& Left, const TTierFilter& Right) { return !(Left == Right); }
};

// The tier and classification selectors of the object lists (market, depot search), built from
// the session's exaltation storage: which classifications exist and which tiers each has. The
// session may be empty, and a session without the storage counts as one without upgrade data.

// "All", "none", then one text per classification; one empty string while the selector is off,
// so that the combo box keeps one row.
QStringList buildClassificationSelectorTexts(bool Enabled, const std::shared_ptr<norva::game::IGameSession>& pSession);

// One text per tier of the chosen classification (every classification's tiers for "all"); none
// for the other filters; one empty string while the selector is off or without a session.
QStringList buildTierSelectorTexts(bool Enabled, const std::shared_ptr<norva::game::IGameSession>& pSession,
                                   const TClassificationFilter& Classification);

// Index 0 every classification, 1 none, n >= 2 the (n - 2)-th classification; no filter while
// the selector is off, or for an index without a classification.
TClassificationFilter classificationFilterFromSelectionIndex(bool Enabled,
                                                             const std::shared_ptr<norva::game::IGameSession>& pSession,
                                                             int Index);

// The tier at the index of the tier list the selector shows; no filter for an index outside it,
// while the selector is off, without a session or for a classification filter without tiers.
TTierFilter tierFilterFromSelectionIndex(bool Enabled, const std::shared_ptr<norva::game::IGameSession>& pSession,
                                         int Index, const TClassificationFilter& Classification);

// One entry per tier for each type with an upgrade classification (its tiers in ascending order),
// one entry without tier for every other type, and for a type whose classification has no tiers
// (no upgrade data yet, or none for it) so that it is still listed; the order of the types is
// kept.
std::vector<norva::appearances::TUpgradeableAppearanceType>
expandAppearanceTypesByTier(const std::vector<norva::appearances::TAppearanceType>& Types,
                            const std::shared_ptr<norva::game::IGameSession>& pSession);

} // namespace norva::exaltation
