#pragma once

#include "support/gameserver/localworld/localworldfeature.h"

#include <QByteArray>
#include <QMap>
#include <QString>

#include <cstdint>
#include <vector>

namespace norva::test
{

// The in-game store of the local world: a category tree of two levels, the home page with a
// banner, the offers of each category (two potions whose names differ only in a number, a filter
// tag per kind), a search over the offer names, offer descriptions with a client placeholder, and
// a coin balance sent on entering the world. Purchases and coin transfers are paid from the
// confirmed coins and answered with the server's success or error and the new balance; each one
// opens the coin history, which holds HistoryEntries older entries besides and is sent a page at a
// time. Every picture is named by an identifier that the
// store image server answers (images()); the world's store image base URL (the world description's
// "storeImagesUrl") points the client at it. Every request received and answer sent is written
// into the world's output with its fields ("store: received ...", "store: sent ...").
class TLocalWorldStore : public TLocalWorldFeature
{
public:
    // The coins the character has: total, confirmed (tradable), reserved, tournament coins.
    static constexpr uint32_t TotalCoins = 1250;
    static constexpr uint32_t ConfirmedCoins = 1000;
    static constexpr uint32_t ReservedCoins = 0;
    static constexpr uint32_t TournamentCoins = 30;
    // The entries of the coin history before any purchase of the session.
    static constexpr uint32_t HistoryEntries = 30;

    // One request of the store's offers as the client sent it.
    struct TOffersRequest
    {
        uint8_t openType = 0;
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

    // The pictures of every category, offer and banner, by identifier, as PNG files of Size x Size
    // pixels; a test's image server answers "<base>/<Size>/<identifier>" with them.
    static QMap<QString, QByteArray> images(int Size);

    QString getName() const override { return QStringLiteral("store"); }
    std::vector<TLocalWorldOpcodeClaim> getClientOpcodes() const override;
    std::vector<QByteArray> enterWorld(TLocalWorldServer& Server, TLocalWorldSession& Session) override;
    bool logClientMessage(TLocalWorldServer& Server, const QByteArray& Message) override;
    bool readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                           const QByteArray& Message) override;

private:
    struct THistoryEntry
    {
        uint32_t time = 0;
        int32_t amount = 0;
        QString description;
    };

    QByteArray balanceMessage() const;
    QByteArray historyPage(uint32_t Page, uint32_t EntriesPerPage) const;
    void buyOffer(TLocalWorldServer& Server, TLocalWorldSession& Session, const QByteArray& Message);
    void transferCoins(TLocalWorldServer& Server, TLocalWorldSession& Session, const QByteArray& Message);

    uint32_t m_TotalCoins = TotalCoins;
    uint32_t m_ConfirmedCoins = ConfirmedCoins;
    // Newest first.
    std::vector<THistoryEntry> m_History;
};

} // namespace norva::test
