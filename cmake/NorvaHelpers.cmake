# One place for how a component library, a test executable and a benchmark are declared.

set(NORVA_WARNINGS -Wall -Wextra)
set(NORVA_PCH_HEADER ${CMAKE_SOURCE_DIR}/src/pch/norva_pch.h)

# The precompiled header is compiled once, by norva_pch, and every component and test reuses it.
# GCC takes a precompiled header only where the position-independence flags and the sanitizers
# match and every macro defined when it was made is defined alike; so norva_pch carries only the
# macros that every Qt user has (QT_CORE_LIB, QT_NO_DEBUG, NDEBUG by build type) and the flags that
# apply to all targets. A mismatch shows as a -Winvalid-pch warning.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/norva_pch/norva_pch.cpp CONTENT "// Compiles the shared precompiled header.\n")
add_library(norva_pch OBJECT ${CMAKE_BINARY_DIR}/norva_pch/norva_pch.cpp)
target_compile_options(norva_pch PRIVATE ${NORVA_WARNINGS})
target_link_libraries(norva_pch PRIVATE Qt5::Core)
target_precompile_headers(norva_pch PRIVATE ${NORVA_PCH_HEADER})
set_target_properties(norva_pch PROPERTIES AUTOMOC OFF AUTORCC OFF)

# norva_add_library(<name> SOURCES <files...> [DEPENDS <targets...>] [NO_PCH])
# Creates the static library norva_<name>; src/ is the include root.
function(norva_add_library name)
    cmake_parse_arguments(ARG "NO_PCH" "" "SOURCES;DEPENDS" ${ARGN})
    set(target norva_${name})
    add_library(${target} STATIC ${ARG_SOURCES})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/src)
    target_compile_options(${target} PRIVATE ${NORVA_WARNINGS})
    target_link_libraries(${target} PUBLIC ${ARG_DEPENDS})
    if(NOT ARG_NO_PCH)
        target_precompile_headers(${target} REUSE_FROM norva_pch)
    endif()
endfunction()

# norva_add_test(<name> SOURCES <files...> [DEPENDS <targets...>] [SERIAL])
# SERIAL runs the cases one at a time, for tests that render and wait for frames.
# A GoogleTest executable whose cases are each registered with ctest. The shared test main
# creates the QApplication the Qt classes need.
function(norva_add_test name)
    cmake_parse_arguments(ARG "SERIAL" "" "SOURCES;DEPENDS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_compile_options(${name} PRIVATE ${NORVA_WARNINGS})
    target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} norva_testsupport GTest::gtest GTest::gmock)
    target_precompile_headers(${name} REUSE_FROM norva_pch)
    if(ARG_SERIAL)
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES RUN_SERIAL TRUE)
    else()
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
    endif()
endfunction()

# norva_add_benchmark(<name> SOURCES <files...> [DEPENDS <targets...>])
function(norva_add_benchmark name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_compile_options(${name} PRIVATE ${NORVA_WARNINGS})
    target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# Adds every direct subfolder of the current folder that has a CMakeLists.txt, so components
# and their tests can be added without editing a shared list.
function(norva_add_all_subdirectories)
    file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
    list(SORT children)
    foreach(child ${children})
        if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
            add_subdirectory(${child})
        endif()
    endforeach()
endfunction()
