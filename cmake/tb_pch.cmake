# Precompiled headers: the standard headers most files include and the engine core
# (cmake/pch/common.hpp) are parsed once per build instead of once in every file, and once more with
# GoogleTest for the tests (cmake/pch/tests.hpp). Each is compiled by a small target of its own and
# reused by every module and program (REUSE_FROM), so the whole build has two of them.
# nlohmann::json stays out: a precompiled header makes every file instantiate the templates its
# headers use, which costs the many files without JSON more than it saves the few with it.
#
# GCC uses a precompiled header only in a compile with the same macros that reach it; CMake adds
# -Winvalid-pch, which -Werror turns into an error, so a mismatch fails the build instead of silently
# parsing the headers again. SDL's packages ask for feature macros (-pthread -D_REENTRANT
# -D_DEFAULT_SOURCE -D_XOPEN_SOURCE=600) that would otherwise reach only the SDL modules; every
# target gets them, so one set of macros holds for the whole build.
#
# Every file still includes what it uses: a build with -DTB_PCH=OFF shows a missing include.
option(TB_PCH "Precompile the headers most files include" ON)

set(tb_feature_flags ${SDL2_CFLAGS_OTHER} ${SDL2_MIXER_CFLAGS_OTHER} ${SDL2_TTF_CFLAGS_OTHER}
  ${SDL2_IMAGE_CFLAGS_OTHER})
list(REMOVE_DUPLICATES tb_feature_flags)
add_compile_options(${tb_feature_flags})

# libstdc++ turns off -Warray-bounds, -Wstringop-overflow and -Wstringop-overread around its
# char_traits (a #pragma in bits/char_traits.h), whose inlined copies they misjudge. GCC 12 does not
# keep #pragma diagnostic states in a precompiled header, so with one it reports those false
# positives wherever a chain of std::string + is inlined (std::string("a") + b + "c"). So with a
# precompiled header, GCC before 13 gets those three warnings off on the command line.
if(TB_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
endif()

# _tb_pch_host(<target> <header> [LIBS <outside libraries the header needs>...])
function(_tb_pch_host name header)
  cmake_parse_arguments(PARSE_ARGV 2 H "" "" "LIBS")
  set(source ${CMAKE_BINARY_DIR}/pch/${name}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// Compiles the precompiled header of ${name}.\n")
  add_library(${name} OBJECT ${source})
  target_include_directories(${name} PRIVATE $<TARGET_PROPERTY:tb_engine_core,INTERFACE_INCLUDE_DIRECTORIES>)
  target_link_libraries(${name} PRIVATE ${H_LIBS})
  target_precompile_headers(${name} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch/${header})
endfunction()

if(TB_PCH)
  _tb_pch_host(tb_pch common.hpp)
  if(TB_TESTS)
    _tb_pch_host(tb_pch_tests tests.hpp LIBS GTest::gtest)
  endif()
endif()

# tb_use_pch(<target> [<host>]): compiles <target> with the precompiled header of <host>, by default
# the common one.
function(tb_use_pch name)
  set(host ${ARGN})
  if(NOT host)
    set(host tb_pch)
  endif()
  if(TB_PCH)
    target_precompile_headers(${name} REUSE_FROM ${host})
  endif()
endfunction()
