find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
find_package(JNI REQUIRED COMPONENTS JVM)

pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(ENGINE_LIBRARIES REQUIRED IMPORTED_TARGET
                  SDL2_mixer alsa freetype2 libdeflate libjpeg libpng libunibreak libxml-2.0 sqlite3)
# Only the tests and the bench programs read and write pictures with SDL_image; the game has its own readers.
pkg_check_modules(SDL_IMAGE IMPORTED_TARGET SDL2_image)
pkg_check_modules(RAPIDJSON REQUIRED IMPORTED_TARGET RapidJSON)
find_library(CHIPMUNK chipmunk REQUIRED)
