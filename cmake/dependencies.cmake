# The libraries of packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(box2d REQUIRED)
find_package(Boost 1.74 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(date REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(PNG REQUIRED)
find_package(pugixml REQUIRED)
find_package(PostgreSQL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(ZLIB REQUIRED)

pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 glesv2)
# Only its declarations: the game loads it when it opens the sound card, after its first frame.
pkg_check_modules(mixer REQUIRED SDL2_mixer)
pkg_check_modules(pango REQUIRED IMPORTED_TARGET pangocairo fontconfig)
pkg_check_modules(rsvg REQUIRED IMPORTED_TARGET librsvg-2.0)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(zstd REQUIRED IMPORTED_TARGET libzstd)
