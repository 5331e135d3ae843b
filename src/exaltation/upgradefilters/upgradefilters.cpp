#include "exaltation/upgradefilters/upgradefilters.h"

#include "appearances/appearancetype.h"
#include "exaltation/exaltationstorage.h"
#include "game/sessioninterface/sessionparts.h"

namespace norva::exaltation
{

namespace
{

// The one part of the session the selectors read.
using TSessionParts = norva::game::TSessionParts<TExaltationStorage>;

std::shared_ptr<TExaltationStorage> upgradeData(const std::shared_ptr<norva::game::IGameSession>& pSession)
{
    return TSessionParts(pSession).get<TExaltationStorage>();
}

// The tiers the tier selector lists for a classification filter; none for a filter without tiers.
std::vector<std::uint8_t> selectableTiers(const TExaltationStorage& Storage,
                                          const TClassificationFilter& Classification)
{
    switch (Classification.kind)
    {
    case TClassificationFilter::OneClassification:
        return Storage.getUpgradeTiers(static_cast<std::uint8_t>(Classification.value));
    case TClassificationFilter::EveryClassification:
        return Storage.getAllUpgradeTiers();
    default:
        return {};
    }
}

QString numbered(const char* Id, int Value)
{
    return qtTrId(Id).arg(Value, 0, 10, QLatin1Char(' '));
}

} // namespace

QStringList buildClassificationSelectorTexts(bool Enabled, const std::shared_ptr<norva::game::IGameSession>& pSession)
{
    if (!Enabled)
        return {QString()};
    QStringList Texts{qtTrId("market_filter_class_all"), qtTrId("market_filter_class_none")};
    if (const auto pStorage = upgradeData(pSession))
    {
        for (const std::uint8_t Classification : pStorage->getUpgradeClassifications())
            Texts.append(numbered("market_filter_class", Classification));
    }
    return Texts;
}

QStringList buildTierSelectorTexts(bool Enabled, const std::shared_ptr<norva::game::IGameSession>& pSession,
                                   const TClassificationFilter& Classification)
{
    if (!Enabled || !pSession)
        return {QString()};
    QStringList Texts;
    if (const auto pStorage = upgradeData(pSession))
    {
        for (const std::uint8_t Tier : selectableTiers(*pStorage, Classification))
            Texts.append(numbered("market_filter_tier", Tier));
    }
    return Texts;
}

TClassificationFilter classificationFilterFromSelectionIndex(bool Enabled,
                                                             const std::shared_ptr<norva::game::IGameSession>& pSession,
                                                             int Index)
{
    if (!Enabled || Index < 0)
        return {};
    if (Index == 0)
        return {TClassificationFilter::EveryClassification, 0};
    if (Index == 1)
        return {TClassificationFilter::WithoutClassification, 0};
    const auto pStorage = upgradeData(pSession);
    if (!pStorage)
        return {};
    const std::vector<std::uint8_t> Classifications = pStorage->getUpgradeClassifications();
    const auto Position = static_cast<std::size_t>(Index - 2);
    if (Position >= Classifications.size())
        return {};
    return {TClassificationFilter::OneClassification, Classifications[Position]};
}

TTierFilter tierFilterFromSelectionIndex(bool Enabled, const std::shared_ptr<norva::game::IGameSession>& pSession,
                                         int Index, const TClassificationFilter& Classification)
{
    const auto pStorage = upgradeData(pSession);
    if (!Enabled || !pStorage || Index < 0)
        return {};
    const std::vector<std::uint8_t> Tiers = selectableTiers(*pStorage, Classification);
    if (static_cast<std::size_t>(Index) >= Tiers.size())
        return {};
    return {TTierFilter::OneTier, Tiers[static_cast<std::size_t>(Index)]};
}

std::vector<norva::appearances::TUpgradeableAppearanceType>
expandAppearanceTypesByTier(const std::vector<norva::appearances::TAppearanceType>& Types,
                            const std::shared_ptr<norva::game::IGameSession>& pSession)
{
    const auto pStorage = upgradeData(pSession);
    std::vector<norva::appearances::TUpgradeableAppearanceType> Entries;
    Entries.reserve(Types.size());
    for (const auto& Type : Types)
    {
        const std::uint8_t Classification = Type.getUpgradeClassification().value_or(0);
        const std::vector<std::uint8_t> Tiers =
            Classification != 0 && pStorage ? pStorage->getUpgradeTiers(Classification) : std::vector<std::uint8_t>();
        // A classification the server sent no tiers for keeps its objects listed, without a tier.
        if (Tiers.empty())
        {
            Entries.push_back({Type, std::nullopt});
            continue;
        }
        for (const std::uint8_t Tier : Tiers)
            Entries.push_back({Type, Tier});
    }
    return Entries;
}

} // namespace norva::exaltation
