# Libraries that Debian ships as sources only; compiled once into static libraries.

# easylogging++: Debian ships the implementation file beside the header.
find_file(EASYLOGGINGPP_SOURCE easylogging++.cc PATHS /usr/include /usr/share/easyloggingpp REQUIRED)
add_library(norva_easylogging STATIC ${EASYLOGGINGPP_SOURCE})
target_compile_definitions(norva_easylogging PUBLIC
    ELPP_THREAD_SAFE ELPP_NO_DEFAULT_LOG_FILE ELPP_DISABLE_DEFAULT_CRASH_HANDLING ELPP_NO_CHECK_MACROS
    ELPP_FEATURE_CRASH_LOG=0)
target_link_libraries(norva_easylogging PUBLIC Threads::Threads)
target_compile_options(norva_easylogging PRIVATE -w)

# libzpaq from Debian's zpaq source package (fetched by scripts/setup.sh). The program supplies
# libzpaq::error, which must throw.
set(NORVA_LIBZPAQ_DIR ${CMAKE_SOURCE_DIR}/third_party/zpaq CACHE PATH "Folder holding libzpaq.cpp and libzpaq.h")
if(NOT EXISTS ${NORVA_LIBZPAQ_DIR}/libzpaq.cpp)
    message(FATAL_ERROR "libzpaq.cpp not found in ${NORVA_LIBZPAQ_DIR}: run scripts/setup.sh")
endif()
add_library(norva_libzpaq STATIC ${NORVA_LIBZPAQ_DIR}/libzpaq.cpp)
target_include_directories(norva_libzpaq SYSTEM PUBLIC ${NORVA_LIBZPAQ_DIR})
target_compile_definitions(norva_libzpaq PRIVATE unix)
target_compile_options(norva_libzpaq PRIVATE -w)
