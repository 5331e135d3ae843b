#pragma once

#include "support/gameserver/localworld/localworldfeature.h"

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

namespace norva::test
{

// The local world's descriptions of objects, of the character and the outfit dialog: an inspect
// request for what the character wears, or for a good of the trader, is answered with the
// object's name, its imbuement icons and a few label and value details (some with characters that
// rich text would take for markup); inspecting the own character lists what it wears by slot and
// its outfit with its level; a request for the outfit dialog brings the character's outfit, two
// outfits, a mount and a familiar to choose from (for a try-on of a look on the character, that
// look; on a hireling, that look and the outfits' male and female forms). Requests for objects it does not know, and
// inspection commands other than inspecting the own character, are only written to the world's
// output; the cyclopedia's request for an object type it describes is answered for the item
// information's window. Written from the wire layouts.
class TLocalWorldInspection : public TLocalWorldFeature
{
public:
    using TDetails = std::vector<std::pair<QString, QString>>;

    // The name and details of an object type of the generated asset set; the name is empty for a
    // type the world does not describe.
    static QString objectName(uint16_t TypeId);
    static TDetails objectDetails(uint16_t TypeId);
    // The imbuement icon ids the world shows on an object type.
    static std::vector<uint16_t> imbuementIcons(uint16_t TypeId);
    // The outfits, mounts and familiars the dialog offers: (look type, name).
    static std::vector<std::pair<uint16_t, QString>> offeredOutfits();
    static std::vector<std::pair<uint16_t, QString>> offeredMounts();
    static std::vector<std::pair<uint16_t, QString>> offeredFamiliars();
    // The offered outfits that are one outfit in a male and a female form: (male, female) look
    // types, as the store pictures its outfit of both genders.
    static std::vector<std::pair<uint16_t, uint16_t>> offeredOutfitForms();
    // The inspection list of the player: what it wears and the player itself.
    static QByteArray playerInspectionMessage(const TLocalWorldSession& Session);

    // A line for the world's output for an inspect or outfit request, e.g. "inspect inventory 6";
    // empty for any other message.
    static QString describeClientMessage(const QByteArray& Message);

    QString getName() const override { return QStringLiteral("inspection"); }
    std::vector<TLocalWorldOpcodeClaim> getClientOpcodes() const override;
    bool logClientMessage(TLocalWorldServer& Server, const QByteArray& Message) override;
    bool readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                           const QByteArray& Message) override;

private:
    static QByteArray inspectionListMessage(uint16_t TypeId, uint8_t Count, uint8_t Window, uint8_t Tier = 0);
    // The dialog in the given mode: the wearer's own selection, or the try-on of TriedLook on the
    // wearer or on a hireling (which also names the outfits' male and female forms).
    static QByteArray outfitMessage(const TLocalWorldCreature& Wearer, uint8_t Mode, uint16_t TriedLook);
};

} // namespace norva::test
