#pragma once

#include <QString>

#include <cstdint>

namespace norva::contracts
{

// Numbers for display. The multi-length texts hold several renderings of one value, longest
// first, joined by U+009C (shared::TEXT_VARIANT_SEPARATOR); an eliding text item shows the first
// that fits, so a narrow column shows an abbreviated amount.

// The English text of the number with comma group separators: 1234567 gives "1,234,567".
QString formatNumberWithThousandSeparators(std::int64_t Value);
QString formatNumberWithThousandSeparators(std::uint16_t Value);
QString formatNumberWithThousandSeparators(std::uint32_t Value);
QString formatNumberWithThousandSeparators(quint64 Value);
// The value rounded to a whole number, with group separators.
QString formatNumberWithThousandSeparators(double Value);

// The full number, then for each power of 1,000 the value reaches (up to 1000^6) the truncated
// quotient with " k" and "k" (" kk" and "kk", ...). 1234567 gives 1,234,567; 1,234 k; 1,234k;
// 1 kk; 1kk. With WithPlusForPositiveValues a value above 0 carries a leading "+".
QString formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(std::int64_t Value,
                                                                            bool WithPlusForPositiveValues = false);
// The same for an unsigned amount, with at most three levels (k, kk, kkk).
QString formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(std::uint32_t Value);
// The same for a double value; each quotient is rounded, not truncated.
QString buildLargeValueSearchText(double Value);

// The full number, then for each power of 1,000 from 10^3 to 10^18 that the amount reaches the
// truncated quotient with " k" and "k" (" kk" and "kk", ...), for the full range of an unsigned
// 64-bit amount.
QString buildLargeAmountSearchText(quint64 Amount);

// Always four renderings: with group separators, plain, thousands (truncated) with "k",
// millions (truncated) with "kk". Lets a search field match any way of writing the amount.
QString buildAmountSearchText(std::uint32_t Amount);

} // namespace norva::contracts
