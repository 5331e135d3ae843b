#include "game/premiummessage.h"

#include "game/premiumfeature.h"
#include "shared/imageproviders.h"

namespace norva::game
{

namespace
{

// By feature id.
const char* const FeatureTextIds[PremiumFeatureCount] = {
    QT_TRID_NOOP("premium_feature_areas"),
    QT_TRID_NOOP("premium_feature_offlinetraining"),
    QT_TRID_NOOP("premium_feature_spells"),
    QT_TRID_NOOP("premium_feature_travel_by_boat"),
    QT_TRID_NOOP("premium_feature_mounts"),
    QT_TRID_NOOP("premium_feature_outfits"),
    QT_TRID_NOOP("premium_feature_xp_boost"),
    QT_TRID_NOOP("premium_feature_death_penalty"),
    QT_TRID_NOOP("premium_feature_market"),
    QT_TRID_NOOP("premium_feature_house"),
    QT_TRID_NOOP("premium_feature_large_vip_list"),
    QT_TRID_NOOP("premium_feature_depot"),
    QT_TRID_NOOP("premium_feature_private_chat"),
    QT_TRID_NOOP("premium_feature_promotion"),
    // Renewing premium has a text of its own, with the remaining days.
    QT_TRID_NOOP("dummy_unknown"),
    QT_TRID_NOOP("premium_feature_arena"),
    QT_TRID_NOOP("premium_feature_prey_slots"),
    QT_TRID_NOOP("premium_feature_imbuing"),
    QT_TRID_NOOP("premium_feature_daily_reward"),
    QT_TRID_NOOP("premium_feature_analysers"),
    QT_TRID_NOOP("premium_all_quests"),
    QT_TRID_NOOP("premium_no_login_queue"),
    QT_TRID_NOOP("premium_powerful_summons"),
    QT_TRID_NOOP("premium_guild_management"),
    QT_TRID_NOOP("premium_outfit_addons"),
    QT_TRID_NOOP("premium_premium_only_worlds"),
    QT_TRID_NOOP("premium_regenerate_faster"),
    QT_TRID_NOOP("premium_loyalty_system"),
    QT_TRID_NOOP("premium_track_more_items"),
    QT_TRID_NOOP("premium_more_soul_points"),
    QT_TRID_NOOP("premium_more_vip_groups"),
    QT_TRID_NOOP("premium_track_more_quests"),
    QT_TRID_NOOP("premium_refined_quick_loot"),
    QT_TRID_NOOP("premium_more_charms"),
    QT_TRID_NOOP("premium_stash"),
    QT_TRID_NOOP("premium_tournament"),
    QT_TRID_NOOP("premium_party_list"),
    QT_TRID_NOOP("premium_secondary_battle_lists"),
    QT_TRID_NOOP("premium_prey_hunting_task_slots"),
    QT_TRID_NOOP("premium_use_team_finder"),
};

} // namespace

TPremiumMessage::TPremiumMessage(std::uint8_t Feature, bool BigIcons)
    : m_Feature(Feature)
{
    if (const char* TextId = textIdOfFeature(Feature))
    {
        m_Message = qtTrId(TextId);
    }
    m_ImageUrl = ::shared::IMAGE_PROVIDER_URL_FORMAT
                     .arg(BigIcons ? QStringLiteral("premium-icons-32x32") : QStringLiteral("premium-icons-20x20"))
                     .arg(static_cast<int>(Feature));
}

TPremiumMessage::~TPremiumMessage() = default;

std::uint8_t TPremiumMessage::getFeature() const
{
    return m_Feature;
}

QString TPremiumMessage::getMessage() const
{
    return m_Message;
}

QString TPremiumMessage::getImageUrl() const
{
    return m_ImageUrl;
}

const char* TPremiumMessage::textIdOfFeature(std::uint8_t Feature)
{
    return Feature < PremiumFeatureCount ? FeatureTextIds[Feature] : nullptr;
}

} // namespace norva::game

#include "moc_premiummessage.cpp"
