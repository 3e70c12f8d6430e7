# Modules: one library per source folder, each with its own include root.
#
# Include strings name the file from the top of the tree ("game/tanks/tank.hpp"), but no target sees
# the whole tree. Each module gets a folder in the build tree, include/<target>, that holds only a
# link to its own source folder; it reaches other modules through the roots of the modules it
# declares (PUBLIC, so transitively). Including a header of an undeclared module fails to compile
# ("No such file or directory").
#
# A dependency must be a module defined before it, so the definition order is a topological order
# of the graph and a cycle stops the configure step with an error.
#
# Sources are found by globbing: a new .cpp or .hpp in a module's folder joins the module at the
# next build, with no edit here.

# Links `dir` (a folder below the source tree) into `root`, keeping its path: the whole folder, or
# with FLAT only the headers directly in it (its subfolders are modules of their own).
function(_tb_link_include_root root dir flat)
  if(flat)
    file(MAKE_DIRECTORY ${root}/${dir})
    file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.hpp)
    foreach(header IN LISTS headers)
      get_filename_component(file_name ${header} NAME)
      file(CREATE_LINK ${header} ${root}/${dir}/${file_name} SYMBOLIC)
    endforeach()
  else()
    get_filename_component(parent ${root}/${dir} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${dir} ${root}/${dir} SYMBOLIC)
  endif()
endfunction()

# Stops the configure step unless every entry of `deps` is a module defined earlier.
function(_tb_check_deps name deps)
  foreach(dep IN LISTS deps)
    if(NOT TARGET ${dep})
      message(FATAL_ERROR "${name} depends on ${dep}, which is not defined before it. Modules are "
        "defined in dependency order, so this is a dependency on a later module or a cycle.")
    endif()
    get_target_property(is_module ${dep} TB_MODULE)
    if(NOT is_module)
      message(FATAL_ERROR "${name}: ${dep} is not a module; list outside libraries under LIBS")
    endif()
  endforeach()
endfunction()

# tb_module(<target> <folder> [FLAT] [DEPS <modules>...] [LIBS <outside libraries>...]
#           [EXCLUDE <files below the folder>...] [PCH <precompiled header host>])
# A static library of every .cpp below <folder> (only those directly in it with FLAT), or a
# header-only module when there is none. Its files are compiled with the common precompiled header
# unless PCH names another (cmake/tb_pch.cmake).
function(tb_module name dir)
  cmake_parse_arguments(PARSE_ARGV 2 M "FLAT" "PCH" "DEPS;LIBS;EXCLUDE")
  _tb_check_deps(${name} "${M_DEPS}")
  if(M_FLAT)
    file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  else()
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  endif()
  foreach(excluded IN LISTS M_EXCLUDE)
    list(REMOVE_ITEM srcs ${CMAKE_SOURCE_DIR}/${dir}/${excluded})
  endforeach()
  set(root ${CMAKE_BINARY_DIR}/include/${name})
  _tb_link_include_root(${root} ${dir} "${M_FLAT}")
  if(srcs)
    add_library(${name} STATIC ${srcs})
    tb_use_pch(${name} ${M_PCH})
    set(scope PUBLIC)
  else()
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${name} ${scope} ${root})
  target_link_libraries(${name} ${scope} ${M_DEPS} ${M_LIBS})
  set_target_properties(${name} PROPERTIES TB_MODULE TRUE TB_MODULE_DIR ${dir})
endfunction()

# tb_program(<target> <folder> [DEPS <modules>...] [LIBS <outside libraries>...]
#            [FOLDERS <more folders to see>...] [PCH <precompiled header host>])
# An executable of every .cpp below <folder>, which sees its own folder, FOLDERS (shared fixtures)
# and its modules, compiled with the common precompiled header unless PCH names another. Returns
# nothing when the folder has no sources.
function(tb_program name dir)
  cmake_parse_arguments(PARSE_ARGV 2 P "" "PCH" "DEPS;LIBS;FOLDERS")
  _tb_check_deps(${name} "${P_DEPS}")
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  set(root ${CMAKE_BINARY_DIR}/include/${name})
  foreach(folder IN ITEMS ${dir} ${P_FOLDERS})
    _tb_link_include_root(${root} ${folder} FALSE)
  endforeach()
  add_executable(${name} ${srcs})
  tb_use_pch(${name} ${P_PCH})
  target_include_directories(${name} PRIVATE ${root})
  target_link_libraries(${name} PRIVATE ${P_DEPS} ${P_LIBS})
endfunction()

# tb_module_set(<target> DEPS <modules>...): one name for several modules.
function(tb_module_set name)
  cmake_parse_arguments(PARSE_ARGV 1 S "" "" "DEPS")
  _tb_check_deps(${name} "${S_DEPS}")
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE ${S_DEPS})
  set_target_properties(${name} PROPERTIES TB_MODULE TRUE)
endfunction()
