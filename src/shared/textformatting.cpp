#include "shared/textformatting.h"

#include <QRegExp>
#include <QRegularExpression>

namespace shared
{

const QString HTML_HANGING_INDENT_PARAGRAPH_BEGIN = QStringLiteral("<p style=\"margin-left:%1px; text-indent:-%1px\">");
const QString HTML_PARAGRAPH_END = QStringLiteral("</p>");
const QString HTML_FONT_COLOR_BEGIN = QStringLiteral("<font color=\"%1\">");
const QString HTML_FONT_END = QStringLiteral("</font>");
const QString HTML_LINK_BEGIN = QStringLiteral("<a href=\"\\1\" style=\"color:%1; text-decoration:none\">");
const QString HTML_LINK_END = QStringLiteral("</a>");
const QString MARKUP_BRACE_OPEN = QStringLiteral("{");
const QString MARKUP_BRACE_CLOSE = QStringLiteral("}");
const QString TEXT_VARIANT_SEPARATOR = QString::fromUtf8("\xC2\x9C");
const QString CLIENT_BUILD_NUMBER = QStringLiteral("11525");

namespace
{

// Replaces every match from left to right; the scan goes on behind the returned text, so a
// replacement that itself looks like markup stays as it was returned.
void replaceMarkup(QString& Text, const QRegularExpression& Pattern,
                   const std::function<QString(const QRegularExpressionMatch&)>& Replace)
{
    QString copy(Text);
    int offset = 0;
    for (;;)
    {
        const QRegularExpressionMatch match = Pattern.match(copy, offset);
        if (!match.hasMatch())
        {
            break;
        }
        const QString replacement = Replace(match);
        copy.replace(match.capturedStart(), match.capturedLength(), replacement);
        offset = match.capturedStart() + replacement.size();
    }
    Text = copy;
}

} // namespace

void wrapInFontColor(QString& Text, const QColor& Color)
{
    Text.prepend(HTML_FONT_COLOR_BEGIN.arg(Color.name()));
    Text.append(HTML_FONT_END);
}

void convertNewlinesToHtmlBreaks(QString& Text)
{
    Text.replace(QStringLiteral("\n"), QStringLiteral("<br>\n"), Qt::CaseSensitive);
}

void convertBracedKeywordsToLinks(QString& Text, const QColor& LinkColor)
{
    const QString linkBegin = HTML_LINK_BEGIN.arg(LinkColor.name());
    Text.replace(QRegExp(QStringLiteral("\\}(\\s*)\\{")), QStringLiteral("\\1"));
    Text.replace(QRegExp(QStringLiteral("\\{([^\\}]*)\\}")), QStringLiteral("%1\\1%2").arg(linkBegin, HTML_LINK_END));
}

void replaceNumberMarkup(QString& Text, const TNumberMarkupReplacement& Replacement)
{
    static const QRegularExpression pattern(QStringLiteral("\\{([0-9]+)\\|([^\\}]*)\\}"));
    replaceMarkup(Text, pattern,
                  [&Replacement](const QRegularExpressionMatch& Match)
                  {
                      const auto number = static_cast<quint16>(Match.captured(1).toInt());
                      return Replacement(number, Match.captured(2));
                  });
}

void replaceColorMarkup(QString& Text, const TColorMarkupReplacement& Replacement)
{
    static const QRegularExpression pattern(QStringLiteral("\\{(#[0-9a-fA-F]{6})\\|([^\\}]*)\\}"));
    replaceMarkup(Text, pattern,
                  [&Replacement](const QRegularExpressionMatch& Match)
                  { return Replacement(QColor(Match.captured(1)), Match.captured(2)); });
}

QString fontColorReplacement(const QColor& Color, const QString& InnerText)
{
    return HTML_FONT_COLOR_BEGIN.arg(Color.name()) + InnerText + HTML_FONT_END;
}

QString formatBulletLine(const QString& Text)
{
    return QStringLiteral("&bull; %1<br>").arg(Text);
}

QString capitalizeWords(const QString& Text)
{
    if (Text.isEmpty())
    {
        return QString();
    }
    QStringList words = Text.split(QStringLiteral(" "), Qt::KeepEmptyParts, Qt::CaseSensitive);
    for (QString& word : words)
    {
        if (!word.isEmpty())
        {
            word[0] = word.at(0).toUpper();
        }
    }
    return words.join(QStringLiteral(" "));
}

QString versionWithBuildNumber(const QString& Version)
{
    if (CLIENT_BUILD_NUMBER.isEmpty())
    {
        return Version;
    }
    return Version + QStringLiteral(".") + CLIENT_BUILD_NUMBER;
}

QString damageTypeText(unsigned Type)
{
    switch (Type)
    {
    case 1:
        return qtTrId("damagetype_fire");
    case 2:
        return qtTrId("damagetype_earth");
    case 3:
        return qtTrId("damagetype_energy");
    case 4:
        return qtTrId("damagetype_ice");
    case 5:
        return qtTrId("damagetype_holy");
    case 6:
        return qtTrId("damagetype_death");
    case 7:
        return qtTrId("damagetype_healing");
    case 8:
        return qtTrId("damagetype_drowning");
    case 9:
        return qtTrId("damagetype_lifeleech");
    case 10:
        return qtTrId("damagetype_manadrain");
    default:
        return qtTrId("damagetype_physical");
    }
}

QString formatCompactCount(unsigned Count)
{
    if (Count < 10000)
    {
        return QString::number(Count);
    }
    if (Count < 65000)
    {
        return QStringLiteral("%1k").arg(Count / 1000);
    }
    return QStringLiteral("65k+");
}

QString joinTextVariants(const QStringList& Variants)
{
    return Variants.join(TEXT_VARIANT_SEPARATOR);
}

QString keySequenceShortText(const QKeySequence& Sequence)
{
    if (Sequence.isEmpty())
    {
        return QString();
    }
    const QString portableText = Sequence.toString(QKeySequence::PortableText);
    QStringList parts = portableText.split(QStringLiteral("+"), Qt::KeepEmptyParts);
    if (portableText.endsWith(QLatin1Char('+')))
    {
        if (portableText.toUpper().endsWith(QLatin1String("N+")))
        {
            parts.last() = QStringLiteral("N+");
        }
        else
        {
            parts.append(QStringLiteral("+"));
        }
    }
    QString result;
    for (int index = 0; index + 1 < parts.size(); ++index)
    {
        if (!parts.at(index).isEmpty())
        {
            result.append(parts.at(index).at(0).toUpper());
        }
    }
    result.append(parts.last());
    return result;
}

} // namespace shared
