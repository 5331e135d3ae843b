#pragma once

#include "config/clientoption.h"
#include "config/clientoptions.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <vector>

namespace norva::config
{

// The rules that every option page shares, for the pages' sources only.

// One bool member of a page and the client option it copies. A page lists its bindings in the
// order of its table in a private static function (a member pointer needs the page's access).
template <typename TPage>
struct TBoolOptionBinding
{
    EClientOption Option;
    bool TPage::*Member;
};

// Reads the options in table order into the page's members.
template <typename TPage>
void loadBoolOptions(TPage& Page, const std::vector<TBoolOptionBinding<TPage>>& Bindings,
                     const TClientOptions& ClientOptions)
{
    for (const TBoolOptionBinding<TPage>& Binding : Bindings)
    {
        Page.*Binding.Member = ClientOptions.getBoolOption(Binding.Option);
    }
}

// Writes the page's members in table order; the client options tell the changed ones apart.
template <typename TPage>
void applyBoolOptions(const TPage& Page, const std::vector<TBoolOptionBinding<TPage>>& Bindings,
                      TClientOptions& ClientOptions)
{
    for (const TBoolOptionBinding<TPage>& Binding : Bindings)
    {
        ClientOptions.setBoolOption(Binding.Option, Page.*Binding.Member);
    }
}

// Stores Value when it differs from Member; true when it did, so the caller emits changed().
template <typename T>
bool assignIfDifferent(T& Member, const T& Value)
{
    if (Member == Value)
    {
        return false;
    }
    Member = Value;
    return true;
}

// Index properties over translated lists map rows to values by their texts, never by position,
// so a value keeps its meaning when rows are left out or reordered.

// The first row whose text is Text; 0 when no row is.
inline uint listRowOfText(const QStringList& Rows, const QString& Text)
{
    const int Row = Rows.indexOf(Text);
    return Row < 0 ? 0u : uint(Row);
}

// The first of the candidate values whose text equals the text of Row; 0 when Row is outside the
// list or no candidate matches.
template <typename TTextOf>
int listValueOfRow(const QStringList& Rows, uint Row, std::initializer_list<int> Candidates, TTextOf TextOf)
{
    if (Row >= uint(Rows.size()))
    {
        return 0;
    }
    const QString& Text = Rows.at(int(Row));
    for (const int Candidate : Candidates)
    {
        if (TextOf(Candidate) == Text)
        {
            return Candidate;
        }
    }
    return 0;
}

} // namespace norva::config
