#include "contracts/formatting/amountformatters.h"

#include "shared/textformatting.h"

#include <QLocale>
#include <QStringList>

namespace norva::contracts
{

namespace
{

const QLocale& englishLocale()
{
    static const QLocale Locale(QLocale::English, QLocale::AnyCountry);
    return Locale;
}

QString thousandSuffix(int Level, bool WithBlank)
{
    return (WithBlank ? QStringLiteral(" ") : QString()) + QString(Level, QLatin1Char('k'));
}

} // namespace

QString formatNumberWithThousandSeparators(std::int64_t Value)
{
    return englishLocale().toString(qlonglong(Value));
}

QString formatNumberWithThousandSeparators(std::uint16_t Value)
{
    return englishLocale().toString(qulonglong(Value));
}

QString formatNumberWithThousandSeparators(std::uint32_t Value)
{
    return englishLocale().toString(qulonglong(Value));
}

QString formatNumberWithThousandSeparators(quint64 Value)
{
    return englishLocale().toString(qulonglong(Value));
}

QString formatNumberWithThousandSeparators(double Value)
{
    return englishLocale().toString(Value, 'f', 0);
}

QString formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(std::int64_t Value,
                                                                            bool WithPlusForPositiveValues)
{
    // Negative values carry the locale's minus sign.
    const QString Prefix = WithPlusForPositiveValues && Value > 0 ? QStringLiteral("+") : QString();
    QStringList Renderings{Prefix + formatNumberWithThousandSeparators(Value)};
    std::int64_t Power = 1;
    for (int Level = 1; Level <= 6; ++Level)
    {
        Power *= 1000;
        if (Value < Power && Value > -Power)
        {
            break;
        }
        const QString Quotient = Prefix + formatNumberWithThousandSeparators(std::int64_t(Value / Power));
        Renderings << Quotient + thousandSuffix(Level, true) << Quotient + thousandSuffix(Level, false);
    }
    return shared::joinTextVariants(Renderings);
}

QString buildLargeAmountSearchText(quint64 Amount)
{
    QStringList Renderings{formatNumberWithThousandSeparators(Amount)};
    quint64 Power = 1;
    for (int Level = 1; Level <= 6; ++Level)
    {
        Power *= 1000;
        if (Amount < Power)
        {
            break;
        }
        const QString Quotient = formatNumberWithThousandSeparators(quint64(Amount / Power));
        Renderings << Quotient + thousandSuffix(Level, true) << Quotient + thousandSuffix(Level, false);
    }
    return shared::joinTextVariants(Renderings);
}

QString formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(std::uint32_t Value)
{
    QStringList Renderings{formatNumberWithThousandSeparators(Value)};
    std::uint32_t Power = 1;
    for (int Level = 1; Level <= 3; ++Level)
    {
        Power *= 1000;
        if (Value < Power)
        {
            break;
        }
        const QString Quotient = formatNumberWithThousandSeparators(std::uint32_t(Value / Power));
        Renderings << Quotient + thousandSuffix(Level, true) << Quotient + thousandSuffix(Level, false);
    }
    return shared::joinTextVariants(Renderings);
}

QString buildLargeValueSearchText(double Value)
{
    QStringList Renderings{formatNumberWithThousandSeparators(Value)};
    double Power = 1;
    for (int Level = 1; Level <= 6; ++Level)
    {
        Power *= 1000;
        if (Value < Power && Value > -Power)
        {
            break;
        }
        const QString Quotient = formatNumberWithThousandSeparators(Value / Power);
        Renderings << Quotient + thousandSuffix(Level, true) << Quotient + thousandSuffix(Level, false);
    }
    return shared::joinTextVariants(Renderings);
}

QString buildAmountSearchText(std::uint32_t Amount)
{
    return shared::joinTextVariants({formatNumberWithThousandSeparators(Amount), QString::number(Amount),
                                     QString::number(Amount / 1000) + QStringLiteral("k"),
                                     QString::number(Amount / 1000000) + QStringLiteral("kk")});
}

} // namespace norva::contracts
