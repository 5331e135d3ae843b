#include "contracts/module/clientserviceregistry.h"

#include <algorithm>
#include <stdexcept>

namespace norva::contracts
{

TClientServiceRegistry::~TClientServiceRegistry()
{
    clear();
}

void TClientServiceRegistry::declareEntry(TTypeKey Key, const char* Name)
{
    if (entry(Key) != nullptr)
    {
        throw std::logic_error(std::string(Name) + " is declared twice");
    }
    TEntry NewEntry;
    NewEntry.key = Key;
    NewEntry.name = Name;
    m_Entries.push_back(std::move(NewEntry));
}

void TClientServiceRegistry::publishEntry(TTypeKey Key, std::shared_ptr<void> pService)
{
    TEntry* pEntry = entry(Key);
    if (pEntry == nullptr)
    {
        throw std::logic_error("a service without a declaration was published");
    }
    // The replaced service goes only after the entry holds the new one, so that its destructor
    // never sees a half-updated registry.
    std::shared_ptr<void> pReplaced = std::move(pEntry->pService);
    pEntry->pService = std::move(pService);
    pEntry->publication = pEntry->pService ? ++m_LastPublication : 0;
    pReplaced.reset();
}

std::shared_ptr<void> TClientServiceRegistry::findEntry(TTypeKey Key) const
{
    const TEntry* pEntry = entry(Key);
    return pEntry != nullptr ? pEntry->pService : nullptr;
}

std::shared_ptr<void> TClientServiceRegistry::requireEntry(TTypeKey Key) const
{
    const TEntry* pEntry = entry(Key);
    if (pEntry == nullptr)
    {
        throw std::logic_error("a service without a declaration was required");
    }
    if (!pEntry->pService)
    {
        throw std::logic_error(pEntry->name + " was not initialized yet");
    }
    return pEntry->pService;
}

std::string TClientServiceRegistry::nameOf(TServiceKey Key) const
{
    const TEntry* pEntry = entry(Key);
    return pEntry != nullptr ? pEntry->name : std::string();
}

std::vector<TClientServiceRegistry::TServiceKey> TClientServiceRegistry::getDeclaredKeys() const
{
    std::vector<TServiceKey> Keys;
    Keys.reserve(m_Entries.size());
    for (const TEntry& Entry : m_Entries)
    {
        Keys.push_back(Entry.key);
    }
    return Keys;
}

std::vector<std::string> TClientServiceRegistry::getPublishedNames() const
{
    std::vector<const TEntry*> Published;
    for (const TEntry& Entry : m_Entries)
    {
        if (Entry.pService)
        {
            Published.push_back(&Entry);
        }
    }
    std::sort(Published.begin(), Published.end(),
              [](const TEntry* pLeft, const TEntry* pRight) { return pLeft->publication < pRight->publication; });
    std::vector<std::string> Names;
    Names.reserve(Published.size());
    for (const TEntry* pEntry : Published)
    {
        Names.push_back(pEntry->name);
    }
    return Names;
}

void TClientServiceRegistry::clear()
{
    // A service may hold others: the newest go first, as members go in reverse order.
    while (true)
    {
        TEntry* pNewest = nullptr;
        for (TEntry& Entry : m_Entries)
        {
            if (Entry.pService && (pNewest == nullptr || Entry.publication > pNewest->publication))
            {
                pNewest = &Entry;
            }
        }
        if (pNewest == nullptr)
        {
            return;
        }
        std::shared_ptr<void> pReleased = std::move(pNewest->pService);
        pNewest->publication = 0;
        pReleased.reset();
    }
}

const TClientServiceRegistry::TEntry* TClientServiceRegistry::entry(TTypeKey Key) const
{
    const auto Found =
        std::find_if(m_Entries.begin(), m_Entries.end(), [Key](const TEntry& Entry) { return Entry.key == Key; });
    return Found != m_Entries.end() ? &*Found : nullptr;
}

TClientServiceRegistry::TEntry* TClientServiceRegistry::entry(TTypeKey Key)
{
    return const_cast<TEntry*>(static_cast<const TClientServiceRegistry*>(this)->entry(Key));
}

} // namespace norva::contracts
