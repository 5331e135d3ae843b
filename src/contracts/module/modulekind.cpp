#include "contracts/module/modulekind.h"

#include <cxxabi.h>

#include <cstdlib>

namespace norva::contracts
{

std::string moduleTypeName(const std::type_info& Type)
{
    int Status = 0;
    char* pDemangled = abi::__cxa_demangle(Type.name(), nullptr, nullptr, &Status);
    std::string Name = Status == 0 && pDemangled != nullptr ? pDemangled : Type.name();
    std::free(pDemangled);
    return Name;
}

} // namespace norva::contracts
