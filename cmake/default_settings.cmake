# Turns content/settings.ini into a string literal, so that every program knows the defaults without a file.

set(settings_file ${PROJECT_SOURCE_DIR}/content/settings.ini)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${settings_file})
file(READ ${settings_file} settings_text)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/default_settings.inc CONTENT [[R"ini(@settings_text@)ini"]] @ONLY)
set_source_files_properties(src/engine/core/settings.cpp PROPERTIES INCLUDE_DIRECTORIES ${PROJECT_BINARY_DIR}/generated)
