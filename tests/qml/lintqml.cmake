# Runs qmllint on every QML and JavaScript file below the folders given in FOLDERS (separated by
# "|"), found when the test runs so that new files are covered, and fails when qmllint rejects a
# file or has anything to say about it.
# Usage: cmake -DQMLLINT=<qmllint> -DFOLDERS=<folder>|<folder> -P lintqml.cmake
cmake_minimum_required(VERSION 3.18)
if(NOT QMLLINT OR NOT EXISTS "${QMLLINT}")
    message(FATAL_ERROR "qmllint was not found (\"${QMLLINT}\"); it comes with qtdeclarative5-dev-tools.")
endif()

string(REPLACE "|" ";" folders "${FOLDERS}")
set(files)
foreach(folder ${folders})
    file(GLOB_RECURSE found LIST_DIRECTORIES false "${folder}/*.qml" "${folder}/*.js" "${folder}/*.mjs")
    list(APPEND files ${found})
endforeach()
list(SORT files)
list(LENGTH files count)
if(count EQUAL 0)
    message(FATAL_ERROR "No QML file found below ${FOLDERS}.")
endif()

set(rejected)
foreach(file ${files})
    execute_process(COMMAND ${QMLLINT} ${file} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0 OR NOT output STREQUAL "")
        get_filename_component(name ${file} NAME)
        list(APPEND rejected ${name})
        message("${file} (exit code ${result}):\n${output}")
    endif()
endforeach()

list(LENGTH rejected rejected_count)
if(rejected_count GREATER 0)
    string(REPLACE ";" ", " rejected "${rejected}")
    message(FATAL_ERROR "qmllint found problems in ${rejected_count} of ${count} QML files: ${rejected}")
endif()
message("qmllint accepted all ${count} QML files.")
