# The game is built in layers, lowest first. Each library compiles against an
# include folder of its own under the build tree (layers/<library>/) that links
# only its own source folders; a library sees its own headers and, through what
# it links, those of the layers below it. A header of a higher layer is simply
# not there, so an include that climbs a layer fails to compile.
#
# The sources of a library are picked up by glob, so that adding a class is
# adding its two files. DIRS are folders of src/; a folder inside another
# library's folder (engine/sdl) shares that library's headers. EXCLUDE names
# folders or files of src/ whose sources belong elsewhere. PRIVATE_LINK is
# linked without handing its include paths on (SDL to the SDL backend only).
function(moltrax_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;EXCLUDE;LINK;PRIVATE_LINK" ${ARGN})
  set(srcs)
  set(layer "${CMAKE_BINARY_DIR}/layers/${name}")
  file(REMOVE_RECURSE "${layer}")
  file(MAKE_DIRECTORY "${layer}")
  set(own_headers OFF)
  foreach(dir ${ARG_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp")
    foreach(excluded ${ARG_EXCLUDE})
      list(FILTER found EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/src/${excluded}(/|$)")
    endforeach()
    list(APPEND srcs ${found})
    if(NOT dir MATCHES "/")
      file(CREATE_LINK "${CMAKE_SOURCE_DIR}/src/${dir}" "${layer}/${dir}" SYMBOLIC)
      set(own_headers ON)
    endif()
  endforeach()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    set(scope PUBLIC)
  else()
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  if(own_headers)
    target_include_directories(${name} ${scope} "${layer}")
  endif()
  if(ARG_LINK)
    target_link_libraries(${name} ${scope} ${ARG_LINK})
  endif()
  if(ARG_PRIVATE_LINK)
    target_link_libraries(${name} PRIVATE ${ARG_PRIVATE_LINK})
  endif()
endfunction()

# One test executable per folder of tests/, registered with CTest, on the
# tests' own main and support (tests/support/) unless LINK names another main.
# A folder with no tests yet builds nothing. DIRS takes only those subfolders
# of the folder; EXCLUDE leaves subfolders out.
function(moltrax_tests name dir)
  cmake_parse_arguments(ARG "" "" "DIRS;EXCLUDE;LINK" ${ARGN})
  set(srcs)
  if(ARG_DIRS)
    foreach(sub ${ARG_DIRS})
      file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/${dir}/${sub}/*.cpp")
      list(APPEND srcs ${found})
    endforeach()
  else()
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp")
  endif()
  foreach(excluded ${ARG_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/tests/${dir}/${excluded}/")
  endforeach()
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARG_LINK})
  moltrax_test_paths(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;SDL_RENDER_DRIVER=software")
endfunction()

# Tests and benchmarks read the shipped assets and the save fixtures of the
# source tree directly.
function(moltrax_test_paths name)
  target_compile_definitions(${name} PRIVATE MOLTRAX_ASSET_DIR="${CMAKE_SOURCE_DIR}/assets"
    MOLTRAX_TEST_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures")
endfunction()
