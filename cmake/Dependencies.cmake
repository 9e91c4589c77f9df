# Every third-party library comes from Debian packages (scripts/setup installs them).
find_package(PkgConfig REQUIRED)
pkg_check_modules(GMP REQUIRED IMPORTED_TARGET gmpxx gmp)
pkg_check_modules(SQLCIPHER REQUIRED IMPORTED_TARGET sqlcipher)
# The loopback test server of the testkit.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
# The window and the glyphs of the drawing renderer (engine/s2d_sdl).
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
# The placeholder art's captions and bitmap-font glyphs, drawn at build time in the CJK font.
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
find_file(QUINDAR_CJK_FONT wqy-microhei.ttc PATHS /usr/share/fonts/truetype/wqy NO_DEFAULT_PATH REQUIRED)
find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
find_package(CURL REQUIRED)
# The drawing renderer opens SDL (s2d/SharedLibrary) only when a run draws, so only its headers
# are compiled against: a headless run never maps SDL and the window, sound and font libraries.
add_library(quindar_sdl_headers INTERFACE)
foreach(sdl IN ITEMS PkgConfig::SDL2 PkgConfig::SDL2_TTF)
  target_include_directories(quindar_sdl_headers SYSTEM INTERFACE $<TARGET_PROPERTY:${sdl},INTERFACE_INCLUDE_DIRECTORIES>)
  target_compile_options(quindar_sdl_headers INTERFACE $<TARGET_PROPERTY:${sdl},INTERFACE_COMPILE_OPTIONS>)
endforeach()
find_package(Threads REQUIRED)
# FindJNI needs JAVA_HOME to find a JDK 17 in its Debian place; take it from javac when unset.
if(NOT DEFINED ENV{JAVA_HOME})
  find_program(QUINDAR_JAVAC javac REQUIRED)
  file(REAL_PATH "${QUINDAR_JAVAC}" QUINDAR_JAVAC_REAL)
  cmake_path(GET QUINDAR_JAVAC_REAL PARENT_PATH QUINDAR_JDK_BIN)
  cmake_path(GET QUINDAR_JDK_BIN PARENT_PATH QUINDAR_JDK_HOME)
  set(ENV{JAVA_HOME} "${QUINDAR_JDK_HOME}")
endif()
find_package(JNI REQUIRED COMPONENTS JVM)

find_path(RAPIDJSON_INCLUDE_DIR rapidjson/document.h REQUIRED)
add_library(quindar_rapidjson INTERFACE)
target_include_directories(quindar_rapidjson SYSTEM INTERFACE ${RAPIDJSON_INCLUDE_DIR})

# SQLCipher's header declares sqlite3_key only with the codec switch on.
add_library(quindar_sqlcipher INTERFACE)
target_link_libraries(quindar_sqlcipher INTERFACE PkgConfig::SQLCIPHER)
target_compile_definitions(quindar_sqlcipher INTERFACE SQLITE_HAS_CODEC)
# The archive derives each file's SQLCipher key once a run (Data/DerivedKeyCache).
find_package(OpenSSL REQUIRED COMPONENTS Crypto)

if(QUINDAR_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(QUINDAR_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()

# Collects the C++ sources below a folder, picking up new files at the next build.
function(quindar_sources out dir)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp")
  set(${out} ${found} PARENT_SCOPE)
endfunction()
