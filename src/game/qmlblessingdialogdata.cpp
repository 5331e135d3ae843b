#include "game/qmlblessingdialogdata.h"

#include "game/qmlblessinghistoryentry.h"
#include "game/qmlblessingwithcharges.h"

namespace norva::game
{

namespace
{

constexpr int AdventurersBlessing = 1;

// One text id with one number, or with two when they differ.
QString textForOneOrTwoValues(const char* SingleTextId, const char* PairTextId, int First, int Second)
{
    if (First == Second)
    {
        return qtTrId(SingleTextId).arg(First);
    }
    return qtTrId(PairTextId).arg(QString::number(First), QString::number(Second));
}

} // namespace

TQmlBlessingDialogData::TQmlBlessingDialogData(TBlessingDialogData&& Data, bool IsPremium)
    : m_Data(std::move(Data))
    , m_IsPremium(IsPremium)
{
    for (const TBlessingDialogData::TBlessingWithCharges& Blessing : m_Data.blessings)
    {
        // The adventurer's blessing shows as a line of the death penalty, not as a blessing.
        if (Blessing.blessing != AdventurersBlessing)
        {
            m_BlessingsWithCharges.append(
                new TQmlBlessingWithCharges(Blessing.blessing, Blessing.charges, Blessing.chargesFromStore));
        }
    }
    for (const TBlessingDialogData::THistoryEntry& Entry : m_Data.history)
    {
        m_BlessingHistory.append(new TQmlBlessingHistoryEntry(Entry.time, Entry.usage, Entry.text));
    }
}

TQmlBlessingDialogData::~TQmlBlessingDialogData()
{
    qDeleteAll(m_BlessingsWithCharges);
    qDeleteAll(m_BlessingHistory);
}

void TQmlBlessingDialogData::setPremium(bool IsPremium)
{
    if (m_IsPremium != IsPremium)
    {
        m_IsPremium = IsPremium;
        emit premiumStatusChanged();
    }
}

QString TQmlBlessingDialogData::getPromotionLossReductionText() const
{
    const char* TextId = nullptr;
    if (m_IsPremium)
    {
        TextId = m_Data.promoted ? QT_TRID_NOOP("blessings_dialog_premium_promoted")
                                 : QT_TRID_NOOP("blessings_dialog_premium_unpromoted");
    }
    else
    {
        TextId = m_Data.promoted ? QT_TRID_NOOP("blessings_dialog_nopremium_promoted")
                                 : QT_TRID_NOOP("blessings_dialog_nopremium_unpromoted");
    }
    return qtTrId(TextId).arg(int(m_Data.promotionLossReduction));
}

QStringList TQmlBlessingDialogData::getDeathPenaltyText() const
{
    QStringList Lines;
    Lines.append(textForOneOrTwoValues(QT_TRID_NOOP("blessings_dialog_pvp_death_single_chance"),
                                       QT_TRID_NOOP("blessings_dialog_pvp_death_range_chance"), m_Data.pvpDeathValueLow,
                                       m_Data.pvpDeathValueHigh));
    Lines.append(qtTrId("blessings_dialog_pve_death").arg(int(m_Data.pveDeathValue)));
    Lines.append(textForOneOrTwoValues(QT_TRID_NOOP("blessings_dialog_backpack_loss"),
                                       QT_TRID_NOOP("blessings_dialog_backpack_loss_pvp_pve"),
                                       m_Data.backpackLossFirstValue, m_Data.backpackLossSecondValue));
    Lines.append(textForOneOrTwoValues(QT_TRID_NOOP("blessings_dialog_items_loss"),
                                       QT_TRID_NOOP("blessings_dialog_items_loss_pvp_pve"), m_Data.itemsLossFirstValue,
                                       m_Data.itemsLossSecondValue));
    for (const TBlessingDialogData::TBlessingWithCharges& Blessing : m_Data.blessings)
    {
        if (Blessing.blessing == AdventurersBlessing && Blessing.charges > 0)
        {
            Lines.append(qtTrId("blessings_dialog_adventurers_blessing"));
            break;
        }
    }
    if (m_Data.amuletOfLossEquipped)
    {
        Lines.append(m_Data.hasSkull ? qtTrId("blessings_dialog_amulet_of_loss_disabled_by_skull")
                                     : qtTrId("blessings_dialog_amulet_of_loss"));
    }
    if (m_Data.hasSkull)
    {
        Lines.append(qtTrId("blessings_dialog_has_skull"));
    }
    return Lines;
}

} // namespace norva::game

#include "moc_qmlblessingdialogdata.cpp"
