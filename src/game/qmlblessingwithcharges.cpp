#include "game/qmlblessingwithcharges.h"

#include "shared/imageproviders.h"

namespace norva::game
{

namespace
{

struct TBlessingPresentation
{
    int blessing;
    const char* nameId;
    int iconIndex;
};

// By blessing bit: the name and the icon's index in the strip.
const TBlessingPresentation Presentations[] = {
    {1, QT_TRID_NOOP("blessing_adventurers_blessing"), 0}, {2, QT_TRID_NOOP("blessing_turn_of_fortune"), 8},
    {4, QT_TRID_NOOP("blessing_calm_of_the_hermit"), 3},   {8, QT_TRID_NOOP("blessing_spark_of_renewal"), 5},
    {16, QT_TRID_NOOP("blessing_ember_of_dawn"), 2},       {32, QT_TRID_NOOP("blessing_soul_ward"), 4},
    {64, QT_TRID_NOOP("blessing_embrace_of_norva"), 1},    {128, QT_TRID_NOOP("blessing_core_of_the_peak"), 6},
    {256, QT_TRID_NOOP("blessing_vein_of_the_peak"), 7},
};

const TBlessingPresentation* findPresentation(int Blessing)
{
    for (const TBlessingPresentation& Presentation : Presentations)
    {
        if (Presentation.blessing == Blessing)
        {
            return &Presentation;
        }
    }
    return nullptr;
}

} // namespace

TQmlBlessingWithCharges::TQmlBlessingWithCharges(int Blessing, int Charges, int ChargesFromStore)
    : m_Blessing(Blessing)
    , m_Charges(Charges)
    , m_ChargesFromStore(ChargesFromStore)
{
}

TQmlBlessingWithCharges::~TQmlBlessingWithCharges() = default;

QString TQmlBlessingWithCharges::getBlessingName() const
{
    const TBlessingPresentation* pPresentation = findPresentation(m_Blessing);
    return pPresentation != nullptr ? qtTrId(pPresentation->nameId) : qtTrId("dummy_unknown");
}

QString TQmlBlessingWithCharges::getBlessingImage() const
{
    const TBlessingPresentation* pPresentation = findPresentation(m_Blessing);
    return ::shared::IMAGE_PROVIDER_URL_FORMAT.arg(QStringLiteral("blessings-icons"))
        .arg(pPresentation != nullptr ? pPresentation->iconIndex : 0);
}

} // namespace norva::game

#include "moc_qmlblessingwithcharges.cpp"
