#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace norva::contracts
{

// The long-lived services of one owner (the game client), at most one per type, held by shared
// pointer. Each service is declared once, before anything is created, under the name that the
// owner's guarded getter reports; a module then publishes it when it creates it, and the modules
// after it find it by type. A service is released when it is replaced or when the registry is
// cleared or destroyed, in the reverse order of publication. The types need not be complete
// where they are only declared, published or looked up. GUI thread only.
class TClientServiceRegistry
{
public:
    // Stands for one service type; the same in every translation unit.
    using TServiceKey = const void*;

    template <typename T>
    static TServiceKey keyOf()
    {
        return &TTypeTag<std::remove_cv_t<T>>::tag;
    }

    TClientServiceRegistry() = default;
    TClientServiceRegistry(const TClientServiceRegistry&) = delete;
    TClientServiceRegistry& operator=(const TClientServiceRegistry&) = delete;
    ~TClientServiceRegistry();

    // Names the service of type T ("m_pAssetManager"). A second declaration of the same type
    // throws std::logic_error "<name> is declared twice".
    template <typename T>
    void declare(const char* Name)
    {
        declareEntry(typeKey<T>(), Name);
    }

    // Makes pService the service of type T, releasing the one it replaces; an empty pointer
    // leaves no service of that type. Throws std::logic_error "a service without a declaration
    // was published" when T was not declared.
    template <typename T>
    void publish(std::shared_ptr<T> pService)
    {
        publishEntry(typeKey<T>(), std::shared_ptr<void>(std::move(pService)));
    }

    // The service of type T, or an empty pointer.
    template <typename T>
    std::shared_ptr<T> find() const
    {
        return std::static_pointer_cast<T>(findEntry(typeKey<T>()));
    }

    // The service of type T; throws std::logic_error "<name> was not initialized yet" while it
    // does not exist, and "a service without a declaration was required" for an undeclared type.
    template <typename T>
    std::shared_ptr<T> require() const
    {
        return std::static_pointer_cast<T>(requireEntry(typeKey<T>()));
    }

    // The name under which Key was declared; empty when it was not.
    std::string nameOf(TServiceKey Key) const;

    // The services declared so far, in the order they were declared.
    std::vector<TServiceKey> getDeclaredKeys() const;

    // The names of the services that exist, in the order they were published.
    std::vector<std::string> getPublishedNames() const;

    // Releases every service, the last published first; the declarations stay.
    void clear();

private:
    using TTypeKey = TServiceKey;

    // One address per type, the same in every translation unit.
    template <typename T>
    struct TTypeTag
    {
        static constexpr char tag = 0;
    };

    template <typename T>
    static TTypeKey typeKey()
    {
        return keyOf<T>();
    }

    struct TEntry
    {
        TTypeKey key = nullptr;
        std::string name;
        std::shared_ptr<void> pService;
        // When the service was published; orders the release.
        unsigned long long publication = 0;
    };

    void declareEntry(TTypeKey Key, const char* Name);
    void publishEntry(TTypeKey Key, std::shared_ptr<void> pService);
    std::shared_ptr<void> findEntry(TTypeKey Key) const;
    std::shared_ptr<void> requireEntry(TTypeKey Key) const;
    const TEntry* entry(TTypeKey Key) const;
    TEntry* entry(TTypeKey Key);

    std::vector<TEntry> m_Entries;
    unsigned long long m_LastPublication = 0;
};

} // namespace norva::contracts
