# Writes to OUTPUT a row for each of SOURCES: its path from ROOT, its digest, and the bake and data headers it includes.

set(rows "")
foreach(source IN LISTS SOURCES)
    file(RELATIVE_PATH path ${ROOT} ${source})
    file(SHA256 ${source} digest)
    file(STRINGS ${source} includes REGEX "^#include \"(bake|data)/")
    list(TRANSFORM includes REPLACE "^#include \"([^\"]+)\".*" "\\1")
    list(JOIN includes " " includes)
    string(APPEND rows "{\"${path}\", \"${digest}\", \"${includes}\"},\n")
endforeach()
file(WRITE ${OUTPUT} "${rows}")
