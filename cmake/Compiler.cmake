# Compiler settings and the helper that every target of ours is declared with.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Line tables (-g1) are enough for the traces in error reports.
set(CMAKE_CXX_FLAGS_PLAY "-O2 -g1")
set(CMAKE_CXX_FLAGS_QUICK "-O0 -g1")
set(CMAKE_CXX_FLAGS_SANITIZE "-O0 -g1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS \
-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all")

# Warnings are errors in the presets (CMAKE_COMPILE_WARNING_AS_ERROR), and only warnings elsewhere,
# as a newer compiler or library may find something new.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Woverloaded-virtual
                    -Wsuggest-override)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # Clang knows neither: one silences false alarms of GCC 12, the other lets ccache cache its
    # precompiled headers.
    add_compile_options(-Wno-restrict -fpch-preprocess)
endif()

# ccache is left out where it cannot keep its cache, as where the home folder cannot be written.
find_program(CCACHE ccache)
if(CCACHE)
    foreach(key cache_dir temporary_dir)
        execute_process(COMMAND ${CCACHE} --get-config ${key} OUTPUT_VARIABLE folder
                        OUTPUT_STRIP_TRAILING_WHITESPACE)
        # The folder is made if need be, and written to once, as a folder that is there may still
        # be read-only.
        set(probe ${folder}/daytrip-probe)
        execute_process(COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
                        RESULT_VARIABLE failed ERROR_QUIET)
        if(NOT failed)
            execute_process(COMMAND ${CMAKE_COMMAND} -E touch ${probe}
                            RESULT_VARIABLE failed ERROR_QUIET)
            execute_process(COMMAND ${CMAKE_COMMAND} -E rm -f ${probe} ERROR_QUIET)
        endif()
        if(NOT folder OR failed)
            message(STATUS "Not using ccache, which cannot write to ${folder}")
            set(CCACHE OFF)
            break()
        endif()
    endforeach()
endif()
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# The sources below the given folders; a new file needs no entry anywhere.
function(daytrip_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

set(DAYTRIP_PRECOMPILED <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional>
    <span> <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h>)
