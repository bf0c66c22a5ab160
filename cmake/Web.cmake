# The web build (emscripten, see scripts/web.sh): the libraries come from the prefix that
# scripts/web-deps.sh fills, the game becomes a page, and the unit tests run under node.
if(NOT EMSCRIPTEN)
  return()
endif()

# Static libraries only: a pkg-config module must bring the libraries it links in turn.
set(PKG_CONFIG_ARGN --static)
set(BARBER_BENCH OFF CACHE BOOL "" FORCE)

# The code throws and catches (JSON errors); emscripten's default would abort at the throw.
add_compile_options(-fexceptions)
# Coroutines come from <experimental/coroutine> here (engine/core/coroutine.h); clang warns at every
# co_await that this will go with LLVM 15, which this toolchain is not.
add_compile_options(-Wno-deprecated-experimental-coroutine)
# SDL's audio code calls library functions of emscripten's that nothing else pulls in; their names
# start with '$', which the build tools would expand, so they are read from a file.
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1
                 "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_LIST_DIR}/web/library_funcs.json")

# barber_web_test(TARGET): a unit test program that runs under node, with the real file system
# (assets, fonts, temporary folders) and environment, its exit code passed on to ctest.
set(BARBER_WEB_NODE_PRE_JS "${CMAKE_CURRENT_LIST_DIR}/web/node_environment.js")
function(barber_web_test target)
  target_link_options(${target} PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node -sEXIT_RUNTIME=1
                      "SHELL:--pre-js ${BARBER_WEB_NODE_PRE_JS}")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${BARBER_WEB_NODE_PRE_JS}")
endfunction()

# The fonts the page ships, found where Debian's font packages put them (fonts-quicksand): Text
# looks for the default fonts' file names in the page's font folder first.
set(BARBER_WEB_FONTS /usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf
    CACHE STRING "Font files bundled with the page")

# barber_web_page(TARGET): the program as barber.js + barber.wasm + barber.data (assets and
# fonts), with the game's own page beside it.
function(barber_web_page target)
  set(page_dir "${PROJECT_SOURCE_DIR}/app/web")
  set(package_args "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets")
  foreach(font ${BARBER_WEB_FONTS})
    if(NOT EXISTS "${font}")
      message(FATAL_ERROR "${font}: font missing (install fonts-quicksand)")
    endif()
    get_filename_component(font_name "${font}" NAME)
    list(APPEND package_args "SHELL:--preload-file ${font}@/fonts/${font_name}")
  endforeach()
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  target_link_options(${target} PRIVATE ${package_args}
    -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -lidbfs.js
    "-sEXPORTED_RUNTIME_METHODS=[ccall,UTF8ToString,FS]"
    -sINITIAL_MEMORY=67108864)
  # The package is rebuilt when an asset changes.
  file(GLOB_RECURSE assets CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/assets/*")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${assets} ${BARBER_WEB_FONTS})
  # Copied again whenever it changes (CMake re-runs for a changed configure_file input).
  configure_file("${page_dir}/index.html" "${CMAKE_CURRENT_BINARY_DIR}/index.html" COPYONLY)
endfunction()
