# Generated message classes. Every .proto file of a folder is picked up, so schema files can be
# added without editing a list. Shared libraries keep every static registration (extensions,
# descriptors) alive however little of it a program references.
set(NORVA_PROTO_DIR ${CMAKE_SOURCE_DIR}/proto)

# Sets <out> to the .proto files that <proto> imports, directly or through other imports, as
# absolute paths; the imports are looked up in the folders <searchpath>, in protoc's order. The
# files are read at configure time and each is a configure dependency, so an import added or
# removed configures again.
function(norva_proto_imports proto searchpath out)
    set(pending ${proto})
    set(seen ${proto})
    set(imports)
    while(pending)
        list(POP_FRONT pending current)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${current})
        file(STRINGS ${current} lines REGEX "^[ \t]*import[ \t]")
        foreach(line ${lines})
            if(NOT line MATCHES "^[ \t]*import[ \t]+(public[ \t]+|weak[ \t]+)?\"([^\"]+)\"")
                continue()
            endif()
            set(name ${CMAKE_MATCH_2})
            set(found)
            foreach(dir ${searchpath})
                if(EXISTS ${dir}/${name})
                    set(found ${dir}/${name})
                    break()
                endif()
            endforeach()
            if(NOT found)
                message(FATAL_ERROR "${current} imports ${name}, which is in none of ${searchpath}")
            endif()
            if(NOT found IN_LIST seen)
                list(APPEND seen ${found})
                list(APPEND imports ${found})
                list(APPEND pending ${found})
            endif()
        endforeach()
    endwhile()
    set(${out} ${imports} PARENT_SCOPE)
endfunction()

# Generates the message classes of every .proto file in the folder <sourcedir> into the library
# <target>, included as "protobuf/<family>/<name>.pb.h". A file may import the game protocol's and
# the assets' schema files by bare name.
function(norva_generate_protobuf target sourcedir family)
    file(GLOB protos CONFIGURE_DEPENDS ${sourcedir}/*.proto)
    set(searchpath ${sourcedir} ${NORVA_PROTO_DIR}/protocol ${NORVA_PROTO_DIR}/assets)
    list(REMOVE_DUPLICATES searchpath)
    set(includes ${searchpath})
    list(TRANSFORM includes PREPEND -I)
    set(generated)
    set(outdir ${CMAKE_BINARY_DIR}/src/protobuf/${family})
    file(MAKE_DIRECTORY ${outdir})
    foreach(proto ${protos})
        get_filename_component(stem ${proto} NAME_WE)
        set(cc ${outdir}/${stem}.pb.cc)
        set(h ${outdir}/${stem}.pb.h)
        # A family is generated again when its own file or one that it imports changes.
        norva_proto_imports(${proto} "${searchpath}" imports)
        add_custom_command(
            OUTPUT ${cc} ${h}
            COMMAND protobuf::protoc
                    --cpp_out=${outdir}
                    ${includes}
                    ${proto}
            COMMAND ${CMAKE_COMMAND} -DHEADER=${h} -P ${NORVA_PROTO_DIR}/stripenumasserts.cmake
            DEPENDS ${proto} ${imports} ${NORVA_PROTO_DIR}/stripenumasserts.cmake
            COMMENT "Generating ${family}/${stem}.pb.cc"
            VERBATIM)
        list(APPEND generated ${cc} ${h})
    endforeach()
    if(NOT generated)
        return()
    endif()
    add_library(${target} SHARED ${generated})
    # Included as "protobuf/<family>/<name>.pb.h"; the folder itself is on the path too because
    # generated files include their imports by bare name.
    target_include_directories(${target} SYSTEM PUBLIC ${CMAKE_BINARY_DIR}/src ${outdir})
    target_link_libraries(${target} PUBLIC protobuf::libprotobuf)
    target_compile_options(${target} PRIVATE -w)
    # Generated code has no Qt classes: keep moc and rcc out of it.
    set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET default AUTOMOC OFF AUTORCC OFF)
    # The lite runtime's files compile together as every target's do; with reflection, each file
    # defines its tables under the same file-scope names.
    set(lite TRUE)
    foreach(proto ${protos})
        file(STRINGS ${proto} lite_option REGEX "option optimize_for = LITE_RUNTIME")
        if(NOT lite_option)
            set(lite FALSE)
        endif()
    endforeach()
    if(NOT lite)
        set_target_properties(${target} PROPERTIES UNITY_BUILD OFF)
    endif()
endfunction()


# The schema of the server messages that a feature adds to the game protocol: every .proto file
# of the calling folder, a folder named proto in the feature's home, into the shared library
# norva_protobuf_<family>, included as "protobuf/<family>/<file>.pb.h". The payloads extend the
# protocol's envelope, whose library it links.
function(norva_add_protobuf family)
    set(target norva_protobuf_${family})
    norva_generate_protobuf(${target} ${CMAKE_CURRENT_SOURCE_DIR} ${family})
    target_link_libraries(${target} PUBLIC norva_protobuf)
    # Compiled without optimization in the test build, as the protocol's own schema is.
    target_compile_options(${target} PRIVATE $<$<CONFIG:Test>:-O0>)
endfunction()
