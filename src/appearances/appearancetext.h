#pragma once

#include <QString>

#include <atomic>

namespace norva::appearances
{

// A text of the appearances asset (a type's name or description), kept as the asset's UTF-8
// bytes and made a QString once, when it is first asked for: most types' texts are never shown.
// Copies share the text, which lies in the storage of the parse that read it: whoever holds a
// text keeps that storage (the type the text belongs to does). Safe to read from several threads
// at once.
class TAppearanceText
{
public:
    // The bytes and, once made, their string. Entries live in blocks of the parse's storage.
    struct TEntry
    {
        TEntry(const char* pUtf8, int Size)
            : pUtf8(pUtf8)
            , Size(Size)
        {
        }
        // For the block's list, which never moves an entry once it holds it.
        TEntry(TEntry&& Other) noexcept
            : pUtf8(Other.pUtf8)
            , Size(Other.Size)
            , Made(Other.Made.load())
            , String(std::move(Other.String))
        {
        }
        // Kept by the block.
        const char* const pUtf8;
        const int Size;
        mutable std::atomic<bool> Made{false};
        mutable QString String;
    };

    // No text: the empty string.
    TAppearanceText() = default;
    explicit TAppearanceText(const TEntry* pEntry)
        : m_pEntry(pEntry)
    {
    }

    const QString& string() const;
    // Whether the text has no characters, without making its string.
    bool isEmpty() const { return !m_pEntry || m_pEntry->Size == 0; }

private:
    const TEntry* m_pEntry = nullptr;
};

} // namespace norva::appearances
