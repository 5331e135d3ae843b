#pragma once

#include <QString>

// The keys of the web pages in the [URLS] section of config.ini.
namespace norva::input::WebsiteUrlKeys
{

inline const QString GetPremiumUrl = QStringLiteral("getPremiumUrl");
inline const QString NorvaStoreGetCoinsUrl = QStringLiteral("norvaStoreGetCoinsUrl");
inline const QString NorvaPageUrl = QStringLiteral("norvaPageUrl");
inline const QString CreateAccountUrl = QStringLiteral("createAccountUrl");
inline const QString AccessAccountUrl = QStringLiteral("accessAccountUrl");
inline const QString OrlwickUrl = QStringLiteral("orlwickUrl");
inline const QString ManualUrl = QStringLiteral("manualUrl");
inline const QString FaqUrl = QStringLiteral("faqUrl");
inline const QString LimesurveyUrl = QStringLiteral("limesurveyUrl");
inline const QString LostAccountUrl = QStringLiteral("lostAccountUrl");
inline const QString PremiumFeaturesUrl = QStringLiteral("premiumFeaturesUrl");
inline const QString TwitchNorvaUrl = QStringLiteral("twitchNorvaUrl");
inline const QString YouTubeNorvaUrl = QStringLiteral("youTubeNorvaUrl");
inline const QString CreateTournamentCharacterUrl = QStringLiteral("createTournamentCharacterUrl");
inline const QString TournamentDetailsUrl = QStringLiteral("tournamentDetailsUrl");

} // namespace norva::input::WebsiteUrlKeys
