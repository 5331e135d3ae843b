#pragma once

#include <QColor>
#include <QKeySequence>
#include <QString>
#include <QStringList>

#include <functional>

namespace shared
{

// HTML fragments of the rich-text chat view and the braces of the game's text markup.
extern const QString HTML_HANGING_INDENT_PARAGRAPH_BEGIN;
extern const QString HTML_PARAGRAPH_END;
extern const QString HTML_FONT_COLOR_BEGIN;
extern const QString HTML_FONT_END;
extern const QString HTML_LINK_BEGIN;
extern const QString HTML_LINK_END;
extern const QString MARKUP_BRACE_OPEN;
extern const QString MARKUP_BRACE_CLOSE;
// Separates the length variants of one text, longest first; a text item shows the longest
// variant that fits.
extern const QString TEXT_VARIANT_SEPARATOR;
// Completes the client version in the login message and the version texts.
extern const QString CLIENT_BUILD_NUMBER;

using TNumberMarkupReplacement = std::function<QString(const quint16 Number, const QString& InnerText)>;
using TColorMarkupReplacement = std::function<QString(const QColor& Color, const QString& InnerText)>;

void wrapInFontColor(QString& Text, const QColor& Color);
void convertNewlinesToHtmlBreaks(QString& Text);
// "{keyword}" becomes a link to the keyword in the link colour; "{a} {b}" joins into "{a b}".
void convertBracedKeywordsToLinks(QString& Text, const QColor& LinkColor);
// "{<number>|<text>}" is replaced by what Replacement returns for the low 16 bits of the number
// and the text. Returned text is never scanned again.
void replaceNumberMarkup(QString& Text, const TNumberMarkupReplacement& Replacement);
// "{#rrggbb|<text>}" is replaced by what Replacement returns; returned text is never scanned
// again.
void replaceColorMarkup(QString& Text, const TColorMarkupReplacement& Replacement);
QString fontColorReplacement(const QColor& Color, const QString& InnerText);
QString formatBulletLine(const QString& Text);
QString capitalizeWords(const QString& Text);
QString versionWithBuildNumber(const QString& Version);
QString damageTypeText(unsigned Type);
QString formatCompactCount(unsigned Count);
QString joinTextVariants(const QStringList& Variants);
// "Ctrl+Shift+F1" gives "CSF1"; a null text for an empty sequence.
QString keySequenceShortText(const QKeySequence& Sequence);

} // namespace shared
