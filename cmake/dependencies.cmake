# The installed libraries that the project builds on.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)

pkg_check_modules(Media REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer glesv2 x11)
pkg_check_modules(Text REQUIRED IMPORTED_TARGET freetype2 harfbuzz fribidi)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Server REQUIRED IMPORTED_TARGET cpp-httplib sqlite3 libsodium)

# Recast ships neither a CMake nor a pkg-config file.
find_path(RECAST_INCLUDE_DIR DetourCrowd.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(recast INTERFACE)
target_include_directories(recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
foreach(library Recast Detour DetourCrowd)
  find_library(${library}_LIBRARY ${library} REQUIRED)
  target_link_libraries(recast INTERFACE ${${library}_LIBRARY})
endforeach()
