# Each layer's libraries. The packages that hold them are listed in packages.txt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(Everywhere REQUIRED IMPORTED_TARGET fmt)
pkg_check_modules(Engine REQUIRED IMPORTED_TARGET
                  sdl2 glesv2 bullet freetype2 harfbuzz fribidi openal sndfile libenet spdlog stb)
pkg_check_modules(Platform REQUIRED IMPORTED_TARGET libcurl libcrypto libmongoc-1.0 stb)
pkg_check_modules(Art REQUIRED IMPORTED_TARGET cairo freetype2)
pkg_check_modules(Server REQUIRED IMPORTED_TARGET cpp-httplib sqlite3)
pkg_check_modules(Testing IMPORTED_TARGET gmock_main gmock gtest)

find_library(RECAST Recast REQUIRED)
find_library(DETOUR Detour REQUIRED)
set(RUVO_NAV ${RECAST} ${DETOUR})
