#pragma once

#include <QString>
#include <QUrl>

namespace norva::shared
{

// Whether an address from outside the program's code (a server, a web service, a file of the
// installation) may be opened in the browser or fetched: only http and https addresses may.
bool isWebAddress(const QUrl& Url);
// The address when it is empty or a web address; otherwise none, with a log line naming what it
// was for.
QUrl webAddressOrNone(const QUrl& Url, const QString& What);

// Neutralises text written by other players before it reaches the clipboard: inside dotted,
// domain-like words every character outside a small URL-safe set becomes "?", so look-alike
// addresses cannot be pasted into a browser unnoticed.
class TNorvaUrlTools
{
public:
    TNorvaUrlTools() = default;
    virtual ~TNorvaUrlTools() = default;

    virtual bool containsNonUrlCharacter(const QString& Text) const;
    // An item weight such as "12.50 oz" alone is no dotted word.
    virtual bool containsDottedWord(const QString& Text) const;
    virtual void replaceNonUrlCharacters(QString& Text) const;
    virtual QString neutraliseDottedWords(const QString& Text) const;
};

} // namespace norva::shared
