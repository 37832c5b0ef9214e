# thirdtouch-bake, and the `resources` target that runs it.


# Baked files do not depend on compiler settings, so all presets share them.
set(THIRDTOUCH_RESOURCES ${PROJECT_SOURCE_DIR}/build/resources CACHE PATH "Where the content is baked to")

file(GLOB_RECURSE digested_sources CONFIGURE_DEPENDS
    src/bake/*.h src/bake/*.cpp src/data/enums/*.h src/data/tables/*.h src/data/tables/*.cpp
    src/engine/core/*.h src/engine/core/*.cpp src/engine/skeleton/*.h src/engine/skeleton/*.cpp
    src/engine/render/bitmap.* src/engine/render/picture_decoder.* src/engine/render/ready_picture.*)
set(source_digests ${PROJECT_BINARY_DIR}/generated/bake_sources.inc)
add_custom_command(
    OUTPUT ${source_digests}
    COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR}/src "-DSOURCES=${digested_sources}"
            -DOUTPUT=${source_digests} -P ${CMAKE_CURRENT_LIST_DIR}/source_digests.cmake
    DEPENDS ${digested_sources} ${CMAKE_CURRENT_LIST_DIR}/source_digests.cmake
    COMMENT "Digesting the bake's sources"
    VERBATIM)

sources_in(bake_sources src/bake)
add_library(bake STATIC ${bake_sources} ${source_digests})
target_include_directories(bake PRIVATE ${PROJECT_BINARY_DIR}/generated)
target_link_libraries(bake PUBLIC engine_core engine_rig engine_pictures game_tables pugixml::pugixml
    PRIVATE PkgConfig::rsvg PNG::PNG)

add_executable(thirdtouch-bake tools/bake/main.cpp)
target_link_libraries(thirdtouch-bake PRIVATE bake CLI11::CLI11)

# Runs on every build: the bake itself knows best what is out of date, and finds out in a moment.
add_custom_target(resources ALL
    COMMAND thirdtouch-bake --content ${PROJECT_SOURCE_DIR}/content --resources ${THIRDTOUCH_RESOURCES}
    COMMENT "Baking the content"
    VERBATIM)
