#pragma once

#include "support/gameserver/localworld/localworldfeature.h"

#include <QByteArray>
#include <QMap>
#include <QString>

#include <cstdint>
#include <vector>

namespace norva::test
{

class THttpTestServer;

// The in-game store of the local world: a category tree of two levels, the home page with a
// banner, the offers of each category (two potions whose names differ only in a number, a filter
// tag per kind), a search over the offer names, offer descriptions with a client placeholder, and
// a coin balance sent on entering the world (with the categories and the home page when the world
// description says the store opens on entry); the coins and their history belong to the account,
// so every character of it sees what another spent. The fixed offer links (prey wildcards, an
// instant reward access, a prey or hunting task slot) open their offers in the extras; those of the
// eight blessings, and the blessings' fixed category link, the blessings category. A purchase
// of an offer that can be bought and that the coins pay for, and a transfer of confirmed coins to a
// named character, succeed, change the balance and add an entry to the coin history (newest first,
// "entries per page" as the client asks); anything else is refused with the store's error. Premium
// time bought makes the account premium for the offer's days more (see TLocalWorldPremium) and
// sends the player's basic data again, with the premium and its end, to each of the account's
// characters in the world. A blessing bought is held by the character (and told in its blessings),
// and one it holds is not sold again: its offer is listed as one it cannot buy, with the reason.
// Potions and a bundle's objects bought are delivered into the character's store inbox. Every picture is named by an identifier that the store image server
// answers (images()); the world's store image base URL (the world description's "storeImagesUrl")
// points the client at it. Every request received and answer sent is written into the world's
// output with its fields ("store: received ...", "store: sent ...").
class TLocalWorldStore : public TLocalWorldFeature
{
public:
    // The coins the character has: total, confirmed (tradable), reserved, tournament coins.
    static constexpr uint32_t TotalCoins = 1250;
    static constexpr uint32_t ConfirmedCoins = 1000;
    static constexpr uint32_t ReservedCoins = 0;
    static constexpr uint32_t TournamentCoins = 30;
    // The offer of prey wildcards, which the prey dialog's offer link opens; buying it adds them to
    // the character's prey wildcards.
    static constexpr uint32_t PreyWildcardsOfferId = 5001;
    // The offer of 30 days of premium time: buying it makes the account premium, for all its
    // characters, 30 days longer.
    static constexpr uint32_t PremiumTimeOfferId = 1001;
    static constexpr uint32_t PremiumTimeOfferDays = 30;

    // One request of the store's offers as the client sent it.
    struct TOffersRequest
    {
        uint8_t openType = 0;
        // The fixed category of a category deep link (0 premium time), the fixed offer of an
        // offer deep link.
        uint8_t deeplink = 0;
        QString categoryName;
        QString filterName;
        uint32_t offerId = 0;
        QString searchText;
        uint8_t sortOrder = 0;
        uint8_t source = 0;
    };
    // Reads a client message of the store (opcode first); throws std::runtime_error when it cannot.
    static TOffersRequest readOffersRequest(const QByteArray& Message);
    static QString describe(const TOffersRequest& Request);
    // The offer a purchase named, its kind and its texts, "-" where the kind has none.
    static QString describePurchase(const QByteArray& Message);

    // The pictures of every category, offer and banner, by identifier, as PNG files of Size x Size
    // pixels; a test's image server answers "<base>/<Size>/<identifier>" with them.
    static QMap<QString, QByteArray> images(int Size);
    // Has Server answer "/store/<size>/<identifier>" with the pictures of every size the client
    // asks for (13, 32 and 64 pixels) and "/store/<identifier>" with the featured offer's banner,
    // and returns the base URL to name in the world description.
    static QString serveImages(THttpTestServer& Server);

    TLocalWorldStore();

    QString getName() const override { return QStringLiteral("store"); }
    std::vector<TLocalWorldOpcodeClaim> getClientOpcodes() const override;
    std::vector<QByteArray> enterWorld(TLocalWorldServer& Server, TLocalWorldSession& Session) override;
    bool logClientMessage(TLocalWorldServer& Server, const QByteArray& Message) override;
    bool readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                           const QByteArray& Message) override;
    void keepCharacter(const TLocalWorldCharacter& Character, TLocalWorldSessionStates& Kept) override;
    void restoreCharacter(TLocalWorldCharacter& Character, const TLocalWorldSessionStates& Kept) override;

private:
    // When the sales of the world's run end, in seconds since the epoch: a few days after the
    // world started, the same for every opening of the store.
    uint32_t m_SaleEnd = 0;
};

} // namespace norva::test
