#pragma once

namespace norva::game
{

// The keys and request types of the client web service's JSON requests and replies.
namespace clientwebservice
{
constexpr char TypeKey[] = "type";
constexpr char BoostedCreatureRequestType[] = "boostedcreature";
constexpr char RaceIdKey[] = "raceid";
constexpr char CacheInfoRequestType[] = "cacheinfo";
constexpr char PlayersOnlineKey[] = "playersonline";
constexpr char TwitchStreamsKey[] = "twitchstreams";
constexpr char TwitchViewerKey[] = "twitchviewer";
constexpr char GamingYoutubeStreamsKey[] = "gamingyoutubestreams";
constexpr char GamingYoutubeViewerKey[] = "gamingyoutubeviewer";
} // namespace clientwebservice

} // namespace norva::game
