#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace norva::protobuf::protocol
{
class CharacterInfoOutfitsMountsSummonSkins;
}

namespace norva::cyclopedia
{

// Where the character got an outfit, mount or summon skin from.
enum class EOutfitMountSummonSkinSource : int32_t
{
    Standard = 0,
    Quest = 1,
    Store = 2,
};

struct TCharacterInfoPlayerOutfitData
{
    uint16_t id = 0;
    QString name;
    int32_t offerId = 0;
    // As sent.
    uint8_t addons = 0;
    EOutfitMountSummonSkinSource source = EOutfitMountSummonSkinSource::Standard;
};

struct TCharacterInfoMountData
{
    uint16_t id = 0;
    QString name;
    int32_t offerId = 0;
    EOutfitMountSummonSkinSource source = EOutfitMountSummonSkinSource::Standard;
};

using TCharacterInfoSummonSkinData = TCharacterInfoMountData;

// The outfits, mounts and summon skins the shown character owns, with the colours to draw
// outfits and mounts in (head, torso, legs, detail).
struct TOutfitsMountsSummonSkinsStorage
{
    // Throws std::runtime_error "unhandled enum value" for a source outside 0 to 2.
    static TOutfitsMountsSummonSkinsStorage
    fromMessage(const norva::protobuf::protocol::CharacterInfoOutfitsMountsSummonSkins& Message);

    std::vector<TCharacterInfoPlayerOutfitData> outfits;
    std::array<uint8_t, 4> outfitColors{};
    std::vector<TCharacterInfoMountData> mounts;
    std::array<uint8_t, 4> mountColors{};
    std::vector<TCharacterInfoSummonSkinData> summonSkins;
};

} // namespace norva::cyclopedia
