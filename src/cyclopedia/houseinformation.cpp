#include "cyclopedia/houseinformation.h"

#include "shared/textformatting.h"

#include <QColor>
#include <QStringList>

namespace norva::cyclopedia
{

void THouseInformation::clear()
{
    state = HouseStateUnknown;
    auction.reset();
    rent.reset();
    transfer.reset();
    moveOut.reset();
}

QString THouseInformation::getShortStatusString() const
{
    if (!isRentable)
    {
        return qtTrId("houses_scheduled_for_renovation");
    }
    QStringList Pieces;
    switch (state)
    {
    case HouseStateAuctioned:
    {
        QString Auctioned = qtTrId("houses_state_auctioned");
        ::shared::wrapInFontColor(Auctioned, QColor(0, 240, 0));
        Pieces << Auctioned;
        if (getAuctionInformation().highestBidderName.isEmpty())
        {
            Pieces << qtTrId("houses_state_auctioned_no_bits");
        }
        break;
    }
    case HouseStateUnoccupied:
        Pieces << qtTrId("houses_state_unoccupied");
        break;
    case HouseStateRented:
    case HouseStateTransferPending:
    case HouseStateMoveOutPending:
        // A character's name is text, never markup.
        Pieces << qtTrId("houses_state_rented_by") << getRentInformation().renterName.toHtmlEscaped();
        break;
    case HouseStateUnknown:
        Pieces << qtTrId("updating");
        break;
    default:
        break;
    }
    return Pieces.join(QLatin1Char(' '));
}

} // namespace norva::cyclopedia
