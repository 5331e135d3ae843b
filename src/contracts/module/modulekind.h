#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace norva::contracts
{

// A module's phases are an enumeration nested in its class, which ties them to itself with a
// friend that is declared and never defined:
//     friend TMyModule* moduleOfPhase(EPhase);
// A table row that names a phase thereby names its module, so a module joins a table with its
// rows alone.
template <typename EPhase>
using TModuleOfPhase = std::remove_pointer_t<decltype(moduleOfPhase(std::declval<EPhase>()))>;

// How a table makes one kind of module for its owner.
template <typename TInterface, typename TOwner>
struct TModuleKind
{
    const std::type_info& type;
    std::unique_ptr<TInterface> (*make)(TOwner& Owner);
};

// Makes a module with its owner when its constructor takes one, else with none. A module that is
// made with more specialises this beside its table.
template <typename TModule>
struct TModuleMaker
{
    template <typename TInterface, typename TOwner>
    static std::unique_ptr<TInterface> make(TOwner& Owner)
    {
        if constexpr (std::is_constructible_v<TModule, TOwner&>)
        {
            return std::make_unique<TModule>(Owner);
        }
        else
        {
            static_cast<void>(Owner);
            return std::make_unique<TModule>();
        }
    }
};

// The one kind of the module class TModule in tables of TInterface modules owned by TOwner.
template <typename TModule, typename TInterface, typename TOwner>
const TModuleKind<TInterface, TOwner>& moduleKind()
{
    static const TModuleKind<TInterface, TOwner> Kind{typeid(TModule),
                                                      &TModuleMaker<TModule>::template make<TInterface, TOwner>};
    return Kind;
}

// The readable name of a module class ("norva::chat::TChatClientModule").
std::string moduleTypeName(const std::type_info& Type);

} // namespace norva::contracts
