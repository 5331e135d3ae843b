#pragma once

#include <map>
#include <memory>
#include <typeindex>

namespace norva::test
{

// What the features keep for one session, one slot per type: a feature's state is made on its
// first use and ends with the session (or when the session's link closes), so no feature keeps
// sessions in maps of its own.
class TLocalWorldSessionStates
{
public:
    // The session's T, made on first use.
    template <typename T>
    T& get()
    {
        std::shared_ptr<void>& Slot = m_Slots[std::type_index(typeid(T))];
        if (!Slot)
        {
            Slot = std::make_shared<T>();
        }
        return *static_cast<T*>(Slot.get());
    }

    // The session's T, or null when nothing made it yet.
    template <typename T>
    T* find() const
    {
        const auto Found = m_Slots.find(std::type_index(typeid(T)));
        return Found == m_Slots.end() ? nullptr : static_cast<T*>(Found->second.get());
    }

    // Ends every state.
    void clear() { m_Slots.clear(); }

private:
    // Each slot's shared pointer deletes its state as the type it was made as.
    std::map<std::type_index, std::shared_ptr<void>> m_Slots;
};

} // namespace norva::test
