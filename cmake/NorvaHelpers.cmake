# One place for how a component library, a test executable and a benchmark are declared.

set(NORVA_WARNINGS -Wall -Wextra)
# Test programs are compiled without optimization: their time goes into the libraries under test,
# which keep the build type's optimization, and their own code compiles in well under the time it
# takes with -Og. The tests' precompiled headers are made with the same level, since the compiler
# takes one only where the levels match.
set(NORVA_TEST_OPTIMIZATION -O0)
# The time one test program may take for all its cases together.
set(NORVA_TEST_PROGRAM_TIMEOUT 1500)
set(NORVA_PCH_HEADER ${CMAKE_SOURCE_DIR}/src/pch/norva_pch.h)

# The precompiled header is compiled once, by norva_pch, and every component and test reuses it.
# The compiler takes a precompiled header only where the position-independence flags and the
# sanitizers match and every macro defined when it was made is defined alike; so norva_pch carries
# only the macros that every Qt user has (QT_CORE_LIB, QT_NO_DEBUG, NDEBUG by build type) and the
# flags that apply to all targets. A mismatch fails the compile (clang) or shows as a -Winvalid-pch
# warning (GCC).
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/norva_pch/norva_pch.cpp CONTENT "// Compiles the shared precompiled header.\n")
add_library(norva_pch OBJECT ${CMAKE_BINARY_DIR}/norva_pch/norva_pch.cpp)
target_compile_options(norva_pch PRIVATE ${NORVA_WARNINGS})
target_link_libraries(norva_pch PRIVATE Qt5::Core)
target_precompile_headers(norva_pch PRIVATE ${NORVA_PCH_HEADER})
set_target_properties(norva_pch PROPERTIES AUTOMOC OFF AUTORCC OFF)

# The protocol's generated message headers (<build>/src/protobuf/protocol/<family>.pb.h), several
# megabytes of declarations that most users of the protocol include by the dozen.
function(norva_protocol_headers out)
    file(GLOB protos CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/proto/protocol/*.proto)
    set(headers)
    foreach(proto ${protos})
        get_filename_component(stem ${proto} NAME_WE)
        list(APPEND headers ${CMAKE_BINARY_DIR}/src/protobuf/protocol/${stem}.pb.h)
    endforeach()
    set(${out} ${headers} PARENT_SCOPE)
endfunction()

# The components that can include the protocol's messages take a precompiled header that holds
# them too, made once by norva_protocol_pch: each would otherwise parse those it includes anew,
# which costs such a component more than loading all of them (norva_use_protocol_pch picks them).
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/norva_pch/norva_protocol_pch.cpp CONTENT "// Compiles the protocol components' precompiled header.\n")
add_library(norva_protocol_pch OBJECT ${CMAKE_BINARY_DIR}/norva_pch/norva_protocol_pch.cpp)
target_compile_options(norva_protocol_pch PRIVATE ${NORVA_WARNINGS})
target_link_libraries(norva_protocol_pch PRIVATE Qt5::Core norva_protobuf)
norva_protocol_headers(protocol_headers)
target_precompile_headers(norva_protocol_pch PRIVATE ${NORVA_PCH_HEADER} ${protocol_headers})
set_target_properties(norva_protocol_pch PROPERTIES AUTOMOC OFF AUTORCC OFF)

# Whether <target> passes <wanted>'s headers on to what links it: its usage requirements name
# <wanted> or a target that passes it on. Answers are kept per target for the run.
function(norva_passes_on_target target wanted out)
    get_property(known GLOBAL PROPERTY NORVA_PASSES_ON_${wanted}_${target} SET)
    if(known)
        get_property(answer GLOBAL PROPERTY NORVA_PASSES_ON_${wanted}_${target})
        set(${out} ${answer} PARENT_SCOPE)
        return()
    endif()
    get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
    norva_names_target("${interface}" ${wanted} answer)
    set_property(GLOBAL PROPERTY NORVA_PASSES_ON_${wanted}_${target} ${answer})
    set(${out} ${answer} PARENT_SCOPE)
endfunction()

# Whether one of <links> is <wanted> or passes it on; link-only entries give no headers.
function(norva_names_target links wanted out)
    foreach(linked ${links})
        if(linked MATCHES "^\\$<" OR NOT TARGET ${linked})
            continue()
        endif()
        if(linked STREQUAL wanted)
            set(${out} TRUE PARENT_SCOPE)
            return()
        endif()
        get_target_property(imported ${linked} IMPORTED)
        if(NOT imported)
            norva_passes_on_target(${linked} ${wanted} passed)
            if(passed)
                set(${out} TRUE PARENT_SCOPE)
                return()
            endif()
        endif()
    endforeach()
    set(${out} FALSE PARENT_SCOPE)
endfunction()

# Gives every component and test program that sees the protocol's messages the precompiled header
# that holds them in place of the plain one. Runs once all targets are defined and linked.
function(norva_use_protocol_pch)
    norva_collect_targets(${CMAKE_SOURCE_DIR} targets)
    foreach(target ${targets})
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
            continue()
        endif()
        get_target_property(reuse ${target} PRECOMPILE_HEADERS_REUSE_FROM)
        if(reuse STREQUAL "norva_pch")
            set(protocol_pch norva_protocol_pch)
        elseif(reuse STREQUAL "norva_test_pch")
            set(protocol_pch norva_test_protocol_pch)
        else()
            continue()
        endif()
        get_target_property(links ${target} LINK_LIBRARIES)
        norva_names_target("${links}" norva_protobuf seen)
        if(seen)
            set_target_properties(${target} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM ${protocol_pch})
        endif()
    endforeach()
endfunction()

# The tests' precompiled header adds GoogleTest and Qt's test helpers, compiled once by
# norva_test_pch with what every test links (norva_testsupport and GoogleTest).
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/norva_pch/norva_test_pch.cpp CONTENT "// Compiles the tests' precompiled header.\n")
add_library(norva_test_pch OBJECT ${CMAKE_BINARY_DIR}/norva_pch/norva_test_pch.cpp)
target_compile_options(norva_test_pch PRIVATE ${NORVA_WARNINGS} ${NORVA_TEST_OPTIMIZATION})
target_precompile_headers(norva_test_pch PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/norva_test_pch.h)
set_target_properties(norva_test_pch PROPERTIES AUTOMOC OFF AUTORCC OFF)

# Qt's code generation costs a step and a translation unit per target. norva_limit_autogen turns
# AUTOMOC off for each target of the build none of whose files needs moc (its sources and the
# headers beside them), and compiles the moc collection without the precompiled header where it
# stays empty because every class that needs moc is in a source file that includes its ".moc" or
# in a header whose source includes its "moc_<name>.cpp".
# Every target that keeps AUTOMOC runs moc through norva_moc.sh (cmake/norva_moc.sh.in), which
# hands moc the include folders below the source and build folders and Qt's, and no others.
# Runs once all targets are defined; norva_collect_targets is in NorvaLayering.cmake.
function(norva_limit_autogen)
    get_target_property(moc Qt5::moc IMPORTED_LOCATION)
    get_target_property(qt_folders Qt5::Core INTERFACE_INCLUDE_DIRECTORIES)
    set(patterns)
    foreach(folder ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR} ${qt_folders})
        cmake_path(SET folder NORMALIZE "${folder}")
        string(REGEX REPLACE "/+$" "" folder "${folder}")
        list(APPEND patterns "-I'${folder}'" "-I'${folder}'/*")
    endforeach()
    list(REMOVE_DUPLICATES patterns)
    list(JOIN patterns "|" NORVA_MOC_KEPT_FOLDERS)
    set(NORVA_MOC_EXECUTABLE ${moc})
    set(moc_wrapper ${CMAKE_BINARY_DIR}/norva_moc.sh)
    configure_file(${CMAKE_SOURCE_DIR}/cmake/norva_moc.sh.in ${moc_wrapper} @ONLY
                   FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    norva_collect_targets(${CMAKE_SOURCE_DIR} targets)
    foreach(target ${targets})
        get_target_property(type ${target} TYPE)
        get_target_property(automoc ${target} AUTOMOC)
        if(NOT automoc OR type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
            continue()
        endif()
        get_target_property(sources ${target} SOURCES)
        get_target_property(source_dir ${target} SOURCE_DIR)
        set(headers_need_moc FALSE)
        set(sources_need_moc FALSE)
        foreach(source ${sources})
            get_filename_component(path ${source} ABSOLUTE BASE_DIR ${source_dir})
            set(candidates ${path})
            if(path MATCHES "\\.cpp$")
                string(REGEX REPLACE "\\.cpp$" ".h" header ${path})
                list(APPEND candidates ${header})
            endif()
            foreach(candidate ${candidates})
                if(NOT EXISTS ${candidate})
                    continue()
                endif()
                file(STRINGS ${candidate} hits REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE|Q_PLUGIN_METADATA" LIMIT_COUNT 1)
                if(hits AND candidate MATCHES "\\.cpp$")
                    set(sources_need_moc TRUE)
                elseif(hits)
                    # A header whose moc output its own source includes compiles with that source,
                    # in the source's batch; any other lands in mocs_compilation.cpp.
                    string(REGEX REPLACE "\\.h$" ".cpp" own_source ${candidate})
                    get_filename_component(base ${candidate} NAME_WE)
                    set(included)
                    if(EXISTS ${own_source})
                        file(STRINGS ${own_source} included REGEX "^#include \"moc_${base}\\.cpp\"" LIMIT_COUNT 1)
                    endif()
                    if(included)
                        set(sources_need_moc TRUE)
                    else()
                        set(headers_need_moc TRUE)
                    endif()
                endif()
            endforeach()
        endforeach()
        if(NOT headers_need_moc AND NOT sources_need_moc)
            set_target_properties(${target} PROPERTIES AUTOMOC OFF)
            continue()
        endif()
        set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${moc_wrapper})
        if(NOT headers_need_moc)
            get_target_property(binary_dir ${target} BINARY_DIR)
            set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp
                TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
        endif()
    endforeach()
endfunction()

# norva_add_library(<name> SOURCES <files...> [PUBLIC <targets...>] [PRIVATE <targets...>] [NO_PCH])
# Creates the library norva_<name> from the current folder (a static library, or an interface
# library when the sources are headers only). A dependency is PUBLIC only where the library's own
# headers include it. The library's include root holds its own folder alone, under its path below
# src/ (src/input/actions is included as "input/actions/..."), so a target sees the headers of
# exactly the libraries it links; the layering test checks the same from the includes.
function(norva_add_library name)
    cmake_parse_arguments(ARG "NO_PCH;CLIENT_MODULE;SESSION_MODULE" "" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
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
    if(ARG_CLIENT_MODULE)
        set_property(GLOBAL APPEND PROPERTY NORVA_CLIENT_MODULE_LIBRARIES ${target})
    endif()
    if(ARG_SESSION_MODULE)
        set_property(GLOBAL APPEND PROPERTY NORVA_SESSION_MODULE_LIBRARIES ${target})
    endif()
endfunction()

# The game client's module table (src/client) makes the modules of every library declared with
# CLIENT_MODULE, the game session's table (src/client/session) those declared with SESSION_MODULE:
# once all libraries are declared, each links them all, so a feature's module joins with its rows
# in the table and its own library's declaration. The tests declared with CLIENT_MODULES or
# SESSION_MODULES, which look at what the tables made, link the same libraries.
function(norva_link_module_libraries)
    foreach(kind CLIENT SESSION)
        get_property(libraries GLOBAL PROPERTY NORVA_${kind}_MODULE_LIBRARIES)
        if(kind STREQUAL "CLIENT")
            target_link_libraries(norva_client PRIVATE ${libraries})
        else()
            target_link_libraries(norva_client_session PRIVATE ${libraries})
        endif()
        get_property(tests GLOBAL PROPERTY NORVA_${kind}_MODULE_TESTS)
        foreach(test ${tests})
            get_target_property(type ${test} TYPE)
            if(type STREQUAL "INTERFACE_LIBRARY")
                target_link_libraries(${test} INTERFACE ${libraries})
            else()
                target_link_libraries(${test} PRIVATE ${libraries})
            endif()
        endforeach()
    endforeach()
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

# norva_add_test(<name> SOURCES <files...> [DEPENDS <targets...>] [OWN_DISPLAY] [ALONE] [EACH_CASE]
#                [OWN_PROGRAM] [CLIENT_MODULES] [SESSION_MODULES] [LOCKS <names...>])
# The GoogleTest cases of one folder. The shared test main creates the QApplication the Qt classes
# need. The cases of all folders of one area (the first folder below tests/) build into one
# program, <area>_test_program, since each program costs its own moc step, precompiled-header use,
# batches and link. Each folder's cases run in one process of that program, registered with ctest
# under <name>: starting a process with Qt, an X connection and maybe a display of its own costs
# more than most cases, and a folder's cases never meet another folder's in a process.
# <name> is then an interface library that lends the area's program its links; set its include
# folders, definitions and build dependencies with INTERFACE.
# EACH_CASE: a program of its own, each of whose cases runs in a process of its own and is
# registered under its own name. A test of the real program in the local world (one that links
# norva_testrealprogram) always is: each case starts the program, its servers and its display anew
# and must not see what the last left.
# OWN_PROGRAM: a program of its own, registered under <name>, for cases that build the same
# sources as another folder's with other definitions.
# OWN_DISPLAY: the program runs on an X display of its own (tests/support/owndisplay.sh), for tests
# that show windows and read their pictures back, move the pointer or type keys; it counts as two
# processors, since it renders in software beside the program or servers it starts. An area's
# cases that need it build into <area>_window_test_program.
# ALONE: it runs while no other test runs, for tests that follow a wall-clock pace (a replay or a
# walk on the frame timer) that a busy machine would stretch.
# LOCKS: it never runs at the same time as other tests holding one of these locks (a resource
# that all processes on the shared test display share, such as the system clipboard).
# CLIENT_MODULES, SESSION_MODULES: it also links every library of the game client's or the game
# session's module table (norva_link_module_libraries), for cases that reach every module's parts.
function(norva_add_test name)
    cmake_parse_arguments(ARG "OWN_DISPLAY;ALONE;EACH_CASE;OWN_PROGRAM;CLIENT_MODULES;SESSION_MODULES" ""
                          "SOURCES;DEPENDS;LOCKS" ${ARGN})
    foreach(kind CLIENT SESSION)
        if(ARG_${kind}_MODULES)
            set_property(GLOBAL APPEND PROPERTY NORVA_${kind}_MODULE_TESTS ${name})
        endif()
    endforeach()
    set(flags)
    if(ARG_OWN_DISPLAY)
        list(APPEND flags OWN_DISPLAY)
    endif()
    if(ARG_ALONE)
        list(APPEND flags ALONE)
    endif()
    if(ARG_LOCKS)
        list(APPEND flags LOCKS ${ARG_LOCKS})
    endif()
    if(ARG_EACH_CASE OR norva_testrealprogram IN_LIST ARG_DEPENDS)
        norva_add_test_program(${name} SOURCES ${ARG_SOURCES} DEPENDS ${ARG_DEPENDS} ${flags} EACH_CASE)
        return()
    endif()
    if(ARG_OWN_PROGRAM)
        norva_add_test_program(${name} SOURCES ${ARG_SOURCES} DEPENDS ${ARG_DEPENDS} ${flags})
        return()
    endif()
    file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX REPLACE "/.*" "" area "${folder}")
    if(ARG_OWN_DISPLAY)
        set(program ${area}_window_test_program)
    else()
        set(program ${area}_test_program)
    endif()
    # The program lists the sources itself, so that Qt's code generation sees them.
    set(sources)
    foreach(source ${ARG_SOURCES})
        get_filename_component(path ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
        list(APPEND sources ${path})
    endforeach()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_DEPENDS} norva_testsupport)
    set_target_properties(${name} PROPERTIES NORVA_TEST_PROGRAM ${program} NORVA_TEST_SOURCES "${sources}"
                                             NORVA_TEST_DEPENDS "${ARG_DEPENDS}")
    get_property(programs GLOBAL PROPERTY NORVA_TEST_PROGRAMS)
    if(NOT program IN_LIST programs)
        set_property(GLOBAL APPEND PROPERTY NORVA_TEST_PROGRAMS ${program})
    endif()
    set_property(GLOBAL APPEND PROPERTY NORVA_TEST_PROGRAM_PARTS_${program} ${name})

    # The folder's cases run in a process of their own, as the folder's program would, chosen from
    # the area's program by their names.
    norva_test_case_filter(filter ${sources})
    add_test(NAME ${name} COMMAND ${program} --gtest_filter=${filter})
    norva_set_process_test_properties(${name} ${flags})
endfunction()

# The ctest properties of a test whose cases share one process; takes the options of
# norva_add_test_program.
function(norva_set_process_test_properties test)
    cmake_parse_arguments(ARG "OWN_DISPLAY;ALONE;EACH_CASE;NO_TEST" "" "SOURCES;DEPENDS;LOCKS" ${ARGN})
    # The cases add up; the run's default of 300 s stays for a single case.
    set_tests_properties(${test} PROPERTIES TIMEOUT ${NORVA_TEST_PROGRAM_TIMEOUT})
    if(ARG_OWN_DISPLAY)
        set_tests_properties(${test} PROPERTIES PROCESSORS 2)
    endif()
    if(ARG_ALONE)
        set_tests_properties(${test} PROPERTIES RUN_SERIAL TRUE)
    endif()
    if(ARG_LOCKS)
        set_tests_properties(${test} PROPERTIES RESOURCE_LOCK "${ARG_LOCKS}")
    endif()
endfunction()

# The GoogleTest filter that selects the cases the sources define: TEST and TEST_F by their full
# names, value-parameterized cases under any instantiation and parameter, typed cases under any
# type.
function(norva_test_case_filter out)
    set(patterns)
    foreach(source ${ARGN})
        if(NOT source MATCHES "\\.cpp$")
            continue()
        endif()
        file(STRINGS ${source} lines REGEX "^[ \t]*(TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)\\(")
        # A case added to the file changes the filter: the build configures again.
        get_filename_component(source_path ${source} ABSOLUTE)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source_path})
        foreach(line ${lines})
            if(NOT line MATCHES "^[ \t]*(TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)\\([ \t]*([A-Za-z0-9_]+)[ \t]*,[ \t]*([A-Za-z0-9_]+)")
                message(FATAL_ERROR "${source}: a test case whose names are not on its first line: ${line}")
            endif()
            set(kind ${CMAKE_MATCH_1})
            set(suite ${CMAKE_MATCH_2})
            set(case ${CMAKE_MATCH_3})
            if(kind STREQUAL "TEST_P")
                list(APPEND patterns "*/${suite}.${case}/*")
            elseif(kind STREQUAL "TYPED_TEST")
                list(APPEND patterns "${suite}/*.${case}")
            elseif(kind STREQUAL "TYPED_TEST_P")
                list(APPEND patterns "*/${suite}/*.${case}")
            else()
                list(APPEND patterns "${suite}.${case}")
            endif()
        endforeach()
    endforeach()
    if(NOT patterns)
        message(FATAL_ERROR "no test case found in ${ARGN}")
    endif()
    list(JOIN patterns ":" filter)
    set(${out} ${filter} PARENT_SCOPE)
endfunction()

# Builds each area's program from the folders that norva_add_test gave it; called once every
# test folder is added. Source file properties meant for an area program's build are set in
# this folder's scope (DIRECTORY ${CMAKE_SOURCE_DIR}/tests).
function(norva_add_area_test_programs)
    get_property(programs GLOBAL PROPERTY NORVA_TEST_PROGRAMS)
    foreach(program ${programs})
        get_property(parts GLOBAL PROPERTY NORVA_TEST_PROGRAM_PARTS_${program})
        # The program links what the folders link itself: an object library's objects (the
        # compiled QML) reach only the targets that link it directly.
        set(sources)
        set(depends)
        foreach(part ${parts})
            get_target_property(part_sources ${part} NORVA_TEST_SOURCES)
            get_target_property(part_depends ${part} NORVA_TEST_DEPENDS)
            list(APPEND sources ${part_sources})
            list(APPEND depends ${part_depends})
        endforeach()
        list(REMOVE_DUPLICATES sources)
        list(REMOVE_DUPLICATES depends)
        set(options)
        if(program MATCHES "_window_test_program$")
            set(options OWN_DISPLAY)
        endif()
        norva_add_test_program(${program} SOURCES ${sources} DEPENDS ${parts} ${depends} ${options} NO_TEST)
        set_target_properties(${program} PROPERTIES NORVA_TEST_AREA_PROGRAM TRUE UNITY_BUILD_BATCH_SIZE 0)
    endforeach()
endfunction()

# One test executable and its ctest registration; see norva_add_test.
function(norva_add_test_program name)
    cmake_parse_arguments(ARG "OWN_DISPLAY;ALONE;EACH_CASE;NO_TEST" "" "SOURCES;DEPENDS;LOCKS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    # A test program of its own compiles its files in batches of 16: their helpers, private to each
    # file, need names of their own only among the files of a batch. An area program compiles as
    # one unit, a third quicker than in batches, so its files' helpers need names of their own in
    # the whole area.
    set_target_properties(${name} PROPERTIES UNITY_BUILD_BATCH_SIZE 16)
    target_compile_options(${name} PRIVATE ${NORVA_WARNINGS} ${NORVA_TEST_OPTIMIZATION})
    target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} norva_testsupport GTest::gtest)
    target_precompile_headers(${name} REUSE_FROM norva_test_pch)
    set(properties)
    if(ARG_OWN_DISPLAY)
        # ctest and GoogleTest's discovery run the program through the target's emulator.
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
    if(ARG_NO_TEST)
        return()
    elseif(ARG_EACH_CASE)
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
    else()
        add_test(NAME ${name} COMMAND ${name})
        norva_set_process_test_properties(${name} ${ARGN})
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
