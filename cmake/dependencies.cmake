# The outside libraries the game builds on, and the fonts it draws text with.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
find_package(box2d REQUIRED)
find_package(nlohmann_json REQUIRED)
if(TB_TESTS)
  find_package(GTest REQUIRED)
endif()
if(TB_BENCH)
  find_package(benchmark REQUIRED)
endif()
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIB Recast REQUIRED)
find_library(DETOUR_LIB Detour REQUIRED)
find_library(DETOUR_CROWD_LIB DetourCrowd REQUIRED)
add_library(recast INTERFACE)
target_include_directories(recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(recast INTERFACE ${DETOUR_CROWD_LIB} ${DETOUR_LIB} ${RECAST_LIB})

# DejaVu Sans in the folders where Linux distributions, Homebrew and users keep fonts; set
# TB_FONT_FILE and TB_FONT_BOLD_FILE to use other files.
set(tb_font_folders /usr/share/fonts /usr/local/share/fonts /opt/homebrew/share/fonts $ENV{HOME}/.local/share/fonts
  $ENV{HOME}/.fonts $ENV{HOME}/Library/Fonts /Library/Fonts)
set(tb_font_suffixes truetype/dejavu dejavu TTF dejavu-sans-fonts truetype .)
find_file(TB_FONT_FILE DejaVuSans.ttf PATHS ${tb_font_folders} PATH_SUFFIXES ${tb_font_suffixes}
  DOC "The regular font text is drawn with" NO_DEFAULT_PATH)
find_file(TB_FONT_BOLD_FILE DejaVuSans-Bold.ttf PATHS ${tb_font_folders} PATH_SUFFIXES ${tb_font_suffixes}
  DOC "The bold font text is drawn with" NO_DEFAULT_PATH)
foreach(font TB_FONT_FILE TB_FONT_BOLD_FILE)
  if(NOT ${font})
    message(FATAL_ERROR "The DejaVu Sans fonts were not found (searched ${tb_font_folders}). Install them "
      "(Debian: fonts-dejavu-core) or point -D${font}=<file.ttf> at the font.")
  endif()
endforeach()

set(TB_DATA_DIR "${CMAKE_SOURCE_DIR}/data")
