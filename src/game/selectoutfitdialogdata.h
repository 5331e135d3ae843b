#pragma once

#include "worldmap/worldmapcoordinate.h"

#include <QMetaType>
#include <QString>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace norva::protobuf::protocol
{
class GameserverMessageOutfit;
}

namespace norva::game
{

// What the outfit dialog shows when the server opens it: the current outfit, mount and familiar,
// the outfits, mounts and familiars to choose from, what the dialog is opened for and, for a
// show-off socket, which socket it configures. Built once from the server's message and held by
// shared pointer; the dialog only reads it.
class TSelectOutfitDialogData
{
public:
    // What the dialog is opened for. CharacterInfoShowSelection is the client's own mode, which
    // the server never asks for.
    enum class EDialogMode : int
    {
        SelectOutfit = 0,
        TryOutfit = 1,
        TryMount = 2,
        HirelingSelectOutfit = 3,
        HirelingTryOutfit = 4,
        CharacterInfoShowSelection = 5,
        ConfigureShowOffSocket = 6,
    };

    struct TCurrentOutfit
    {
        uint16_t lookType = 0;
        uint8_t head = 0;
        uint8_t torso = 0;
        uint8_t legs = 0;
        uint8_t detail = 0;
        // Bit 0 the first addon, bit 1 the second.
        uint8_t addons = 0;
    };

    struct TCurrentMount
    {
        uint16_t lookType = 0;
        uint8_t head = 0;
        uint8_t torso = 0;
        uint8_t legs = 0;
        uint8_t detail = 0;
    };

    // One outfit to choose from. The source is how the player came by it or could (0 to 3); the
    // store offer id is set only for source 1, the outfits sold in the store.
    struct TOutfit
    {
        uint16_t lookType = 0;
        QString name;
        uint32_t storeOfferId = 0;
        uint8_t addons = 0;
        uint32_t source = 0;
    };

    // One mount or familiar to choose from.
    struct TMount
    {
        uint16_t lookType = 0;
        QString name;
        uint32_t storeOfferId = 0;
        uint32_t source = 0;
    };

    // The show-off socket the dialog configures; the dialog passes the coordinate, the stack
    // position and the type id back unchanged with the chosen outfit.
    struct TShowOffSocket
    {
        norva::worldmap::TWorldMapCoordinate coordinate;
        uint8_t stackPosition = 0;
        uint16_t typeId = 0;
        uint8_t showSocket = 0;
        uint8_t showOutfit = 0;
        // The direction the outfit on the socket faces; south unless the server says otherwise.
        uint8_t direction = 2;
    };

    // The current outfit's colours and addons as a preset of the dialog holds them.
    struct TPresetColorsAndAddons
    {
        uint8_t head = 0;
        uint8_t torso = 0;
        uint8_t legs = 0;
        uint8_t detail = 0;
        bool firstAddon = false;
        bool secondAddon = false;
    };

    TSelectOutfitDialogData() = default;
    // Throws std::runtime_error "unhandled enum value" for a source or dialog type the client does
    // not know.
    explicit TSelectOutfitDialogData(const norva::protobuf::protocol::GameserverMessageOutfit& Message);

    // The current outfit's colours, each a valid palette index (an index past the palette is
    // white, index 0), and its two addon flags.
    TPresetColorsAndAddons presetColorsAndAddons() const;

    TCurrentOutfit currentOutfit;
    TCurrentMount currentMount;
    uint16_t currentFamiliarLookType = 0;
    EDialogMode dialogMode = EDialogMode::SelectOutfit;
    bool isMounted = true;
    bool randomMount = false;
    uint32_t hirelingId = 0;
    // The two gender variants of one outfit each, every pair once.
    std::vector<std::pair<uint16_t, uint16_t>> outfitGenderPairs;
    std::vector<TOutfit> outfits;
    std::vector<TMount> mounts;
    std::vector<TMount> familiars;
    TShowOffSocket showOffSocket;
};

} // namespace norva::game

Q_DECLARE_METATYPE(std::shared_ptr<norva::game::TSelectOutfitDialogData>)
