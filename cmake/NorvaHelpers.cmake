# One place for how a component library, a test executable and a benchmark are declared.

set(NORVA_WARNINGS -Wall -Wextra)
# Test programs are compiled with light optimization: they compile in about three quarters of the
# time, and their time goes into the libraries under test, which keep the build type's optimization. The tests'
# precompiled header is made with the same level, since GCC takes it only where the levels match.
set(NORVA_TEST_OPTIMIZATION -Og)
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

# The tests' precompiled header adds GoogleTest and Qt's test helpers, compiled once by
# norva_test_pch with what every test links (norva_testsupport and GoogleTest).
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/norva_pch/norva_test_pch.cpp CONTENT "// Compiles the tests' precompiled header.\n")
add_library(norva_test_pch OBJECT ${CMAKE_BINARY_DIR}/norva_pch/norva_test_pch.cpp)
target_compile_options(norva_test_pch PRIVATE ${NORVA_WARNINGS} ${NORVA_TEST_OPTIMIZATION})
target_precompile_headers(norva_test_pch PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/norva_test_pch.h)
set_target_properties(norva_test_pch PROPERTIES AUTOMOC OFF AUTORCC OFF)

# norva_add_library(<name> SOURCES <files...> [PUBLIC <targets...>] [PRIVATE <targets...>] [NO_PCH])
# Creates the library norva_<name> from the current folder (a static library, or an interface
# library when the sources are headers only). A dependency is PUBLIC only where the library's own
# headers include it. The library's include root holds its own folder alone, under its path below
# src/ (src/input/actions is included as "input/actions/..."), so a target sees the headers of
# exactly the libraries it links; the layering test checks the same from the includes.
function(norva_add_library name)
    cmake_parse_arguments(ARG "NO_PCH" "" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
    set(target norva_${name})
    set(compiled ${ARG_SOURCES})
    list(FILTER compiled INCLUDE REGEX "\\.(cpp|qrc)$")
    if(compiled)
        add_library(${target} STATIC ${ARG_SOURCES})
        target_compile_options(${target} PRIVATE ${NORVA_WARNINGS})
        target_link_libraries(${target} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
        if(NOT ARG_NO_PCH)
            target_precompile_headers(${target} REUSE_FROM norva_pch)
        endif()
        set(scope PUBLIC)
    else()
        add_library(${target} INTERFACE ${ARG_SOURCES})
        target_link_libraries(${target} INTERFACE ${ARG_PUBLIC} ${ARG_PRIVATE})
        set(scope INTERFACE)
    endif()
    norva_library_include_root(${target} ${CMAKE_CURRENT_SOURCE_DIR} root)
    target_include_directories(${target} ${scope} ${root})
    set_property(GLOBAL APPEND PROPERTY NORVA_LAYERED_TARGETS ${target})
endfunction()

# Lays out <build>/include/<target>/<path below src>/ with a link to each file and folder of the
# library's source folder, leaving out subfolders that are libraries of their own.
function(norva_library_include_root target folder out)
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR}/src ${folder})
    set(root ${CMAKE_BINARY_DIR}/include/${target})
    set(mirror ${root}/${relative})
    file(REMOVE_RECURSE ${root})
    file(MAKE_DIRECTORY ${mirror})
    file(GLOB entries CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE ${folder} ${folder}/*)
    foreach(entry ${entries})
        if(IS_DIRECTORY ${folder}/${entry} AND EXISTS ${folder}/${entry}/CMakeLists.txt)
            continue()
        endif()
        file(CREATE_LINK ${folder}/${entry} ${mirror}/${entry} SYMBOLIC)
    endforeach()
    set(${out} ${root} PARENT_SCOPE)
endfunction()

# norva_add_test(<name> SOURCES <files...> [DEPENDS <targets...>] [OWN_DISPLAY] [ALONE] [LOCKS <names...>])
# A GoogleTest executable whose cases are each registered with ctest. The shared test main
# creates the QApplication the Qt classes need.
# OWN_DISPLAY: every case runs on an X display of its own (tests/support/owndisplay.sh), for tests
# that show windows and read their pictures back, move the pointer or type keys; such a case counts
# as two processors, since it renders in software beside the program or servers it starts.
# ALONE: the cases run while no other test runs, for tests that follow a wall-clock pace (a replay
# or a walk on the frame timer) that a busy machine would stretch.
# LOCKS: the cases never run at the same time as other tests holding one of these locks (a resource
# that all processes on the shared test display share, such as the system clipboard).
function(norva_add_test name)
    cmake_parse_arguments(ARG "OWN_DISPLAY;ALONE" "" "SOURCES;DEPENDS;LOCKS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_compile_options(${name} PRIVATE ${NORVA_WARNINGS} ${NORVA_TEST_OPTIMIZATION})
    target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} norva_testsupport GTest::gtest GTest::gmock)
    target_precompile_headers(${name} REUSE_FROM norva_test_pch)
    set(properties)
    if(ARG_OWN_DISPLAY)
        # GoogleTest's discovery and every registered case run through the target's emulator.
        set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR ${CMAKE_SOURCE_DIR}/tests/support/owndisplay.sh)
        list(APPEND properties PROCESSORS 2)
    endif()
    if(ARG_ALONE)
        list(APPEND properties RUN_SERIAL TRUE)
    endif()
    if(ARG_LOCKS)
        string(REPLACE ";" "\\;" locks "${ARG_LOCKS}")
        list(APPEND properties RESOURCE_LOCK "${locks}")
    endif()
    if(properties)
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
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
