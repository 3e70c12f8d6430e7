# The browser build's toolchain: Debian's emscripten, with the libraries web/build-libraries.sh built
# into its cache. Configure with
#   cmake -S . -B build-web -DCMAKE_TOOLCHAIN_FILE=cmake/web-toolchain.cmake -DTB_WEB_LIBS=<folder>
# after sourcing web/toolchain.sh (`make web` does both).
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

set(TB_WEB_LIBS "$ENV{TB_WEB_LIBS}" CACHE PATH "Folder of the browser build's libraries")
list(APPEND CMAKE_FIND_ROOT_PATH "${TB_WEB_LIBS}")
list(APPEND CMAKE_PREFIX_PATH "${TB_WEB_LIBS}")
set(ENV{PKG_CONFIG_LIBDIR} "${TB_WEB_LIBS}/lib/pkgconfig:${TB_WEB_LIBS}/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# emcc runs with its writable cache and Debian's node modules, at configure time and in every
# compile and link step.
foreach(var EM_CACHE EM_FROZEN_CACHE NODE_PATH)
  if(DEFINED ENV{${var}})
    set(TB_WEB_${var} "$ENV{${var}}" CACHE INTERNAL "")
  endif()
  set(ENV{${var}} "${TB_WEB_${var}}")
endforeach()
set(tb_web_env ${CMAKE_COMMAND} -E env EM_CACHE=${TB_WEB_EM_CACHE} EM_FROZEN_CACHE=${TB_WEB_EM_FROZEN_CACHE}
  NODE_PATH=${TB_WEB_NODE_PATH})
set(CMAKE_C_COMPILER_LAUNCHER ${tb_web_env})
set(CMAKE_CXX_COMPILER_LAUNCHER ${tb_web_env})
set(CMAKE_CXX_LINKER_LAUNCHER ${tb_web_env})

# The few standard headers emscripten's libc++ 13 lacks come from web/compat; wasm exceptions for
# the game's catch sites, tail calls for coroutine hand-overs.
get_filename_component(tb_web_compat "${CMAKE_CURRENT_LIST_DIR}/../web/compat" ABSOLUTE)
set(CMAKE_CXX_FLAGS_INIT "-isystem ${tb_web_compat} -fwasm-exceptions -mtail-call")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fwasm-exceptions -mtail-call")

# The tests and benchmarks stay native; the fonts are packed into the page's data at these paths.
set(TB_TESTS OFF CACHE BOOL "")
set(TB_BENCH OFF CACHE BOOL "")
set(TB_FONT_FILE /fonts/DejaVuSans.ttf CACHE FILEPATH "")
set(TB_FONT_BOLD_FILE /fonts/DejaVuSans-Bold.ttf CACHE FILEPATH "")
