# The browser build (configured with emcmake): the libraries come from the prefix that
# web/deps/build-prefix.sh makes (CHOMP_WEB_PREFIX), as imported targets with the names the
# native build finds; the game links into a page module and a node module.
if(NOT CHOMP_WEB_PREFIX)
  message(FATAL_ERROR "CHOMP_WEB_PREFIX: the folder that web/deps/build-prefix.sh made")
endif()

function(chomp_web_library target)
  cmake_parse_arguments(ARG "" "" "LIBS;INCLUDES;DEFINES" ${ARGN})
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set(libs)
  foreach(lib IN LISTS ARG_LIBS)
    list(APPEND libs ${CHOMP_WEB_PREFIX}/lib/lib${lib}.a)
  endforeach()
  set(includes ${CHOMP_WEB_PREFIX}/include)
  foreach(dir IN LISTS ARG_INCLUDES)
    list(APPEND includes ${CHOMP_WEB_PREFIX}/include/${dir})
  endforeach()
  set_target_properties(${target} PROPERTIES INTERFACE_LINK_LIBRARIES "${libs}"
    INTERFACE_INCLUDE_DIRECTORIES "${includes}"
    INTERFACE_COMPILE_DEFINITIONS "${ARG_DEFINES}")
endfunction()

chomp_web_library(SDL2::SDL2 LIBS SDL2 INCLUDES SDL2)
chomp_web_library(SDL2_ttf::SDL2_ttf LIBS SDL2_ttf freetype INCLUDES SDL2 freetype2)
chomp_web_library(SDL2_mixer::SDL2_mixer LIBS SDL2_mixer INCLUDES SDL2)
chomp_web_library(SDL2_image::SDL2_image LIBS SDL2_image INCLUDES SDL2)
chomp_web_library(box2d::box2d LIBS box2d)
chomp_web_library(PkgConfig::CAIRO LIBS cairo pixman-1 freetype INCLUDES cairo pixman-1 freetype2)
chomp_web_library(PkgConfig::FREETYPE LIBS freetype INCLUDES freetype2)
chomp_web_library(SQLite::SQLite3 LIBS sqlite3)
chomp_web_library(nlohmann_json::nlohmann_json)
chomp_web_library(spdlog::spdlog DEFINES SPDLOG_HEADER_ONLY FMT_HEADER_ONLY)
chomp_web_library(fmt::fmt-header-only DEFINES FMT_HEADER_ONLY)
chomp_web_library(CLI11::CLI11)
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

# Sources that only the native build has; the web build compiles the web/ folders beside
# them instead.
set(CHOMP_NATIVE_ONLY_SOURCES
  src/app/qa/LineReader.cpp
  src/app/shell/WindowBackend.cpp
  src/engine/render/PngFile.cpp
  src/platform/host/Host.cpp
  src/platform/services/ConfigFetcher.cpp
  src/platform/services/PendingFetch.cpp)

# The game reports bad data files with exceptions: the compiler's JavaScript-based ones,
# or WebAssembly's own (-fwasm-exceptions).
set(CHOMP_WEB_EXCEPTIONS -fexceptions CACHE STRING "How the browser build throws")
set(CHOMP_WEB_COMPILE_OPTIONS
  ${CHOMP_WEB_EXCEPTIONS}
  -mtail-call    # routines hand over to each other without growing the stack
  -Wno-dollar-in-identifier-extension  # the page's script reads arguments as $0, $1
  # The toolchain's standard library has no <coroutine>; web/include has ours.
  -isystem ${CMAKE_CURRENT_SOURCE_DIR}/web/include)
set(CHOMP_WEB_LINK_OPTIONS
  ${CHOMP_WEB_EXCEPTIONS} -mtail-call
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  -sFETCH=1 -lidbfs.js
  # SDL's audio needs these two; their names start with "$", hence the file.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_SOURCE_DIR}/web/page/library-funcs.json
  # htons/ntohs: the C library's interface listing asks for them (natively only used).
  "-sEXPORTED_RUNTIME_METHODS=ccall,FS,IDBFS,callMain"
  -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2)

# Everything the page loads besides the module: the data file and the UI font, at the
# paths the native build reads them from.
set(CHOMP_WEB_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)

# A page: served with our own index.html (web/page), data packed beside the module. Only
# the test page (`control` TRUE) takes control lines (chomp_control, `?control`); the
# players' page has no such entry point.
function(chomp_web_page target folder control)
  if(control)
    set(exports _main,_chomp_control,_htons,_ntohs)
    set(CHOMP_PAGE_CONTROL true)
  else()
    set(exports _main,_htons,_ntohs)
    set(CHOMP_PAGE_CONTROL false)
  endif()
  add_executable(${target} src/main.cpp)
  target_link_libraries(${target} PRIVATE chomp_app)
  target_link_options(${target} PRIVATE ${CHOMP_WEB_LINK_OPTIONS} "-sEXPORTED_FUNCTIONS=${exports}"
    -sENVIRONMENT=web -sMODULARIZE=1 -sEXPORT_NAME=ChompArena
    "SHELL:--preload-file ${CMAKE_CURRENT_SOURCE_DIR}/data/game.json@/game/game.json"
    "SHELL:--preload-file ${CHOMP_WEB_FONT}@${CHOMP_WEB_FONT}"
    --pre-js ${CMAKE_CURRENT_SOURCE_DIR}/web/page/pre.js)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME chomp-arena SUFFIX .js
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/${folder}
    LINK_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/web/page/pre.js;${CMAKE_CURRENT_SOURCE_DIR}/data/game.json")
  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/web/page/index.html
    ${CMAKE_BINARY_DIR}/${folder}/index.html @ONLY)
endfunction()

function(chomp_web_targets)
  chomp_web_page(chomp-arena-web page FALSE)
  chomp_web_page(chomp-arena-web-test test-page TRUE)

  # Headless under node, on the machine's own files: the same game, for the replay check
  # and the frame benchmark.
  add_executable(chomp-arena-node src/main.cpp)
  target_link_libraries(chomp-arena-node PRIVATE chomp_app)
  target_link_options(chomp-arena-node PRIVATE ${CHOMP_WEB_LINK_OPTIONS}
    "-sEXPORTED_FUNCTIONS=_main,_htons,_ntohs" -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1
    --pre-js ${CMAKE_CURRENT_SOURCE_DIR}/web/node-pre.js)
  set_target_properties(chomp-arena-node PROPERTIES OUTPUT_NAME chomp-arena-node SUFFIX .js
    LINK_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/node-pre.js)
endfunction()
