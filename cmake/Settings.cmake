# Settings the build bakes in as defaults; each can be overridden at run time where noted in
# the README.
set(QUINDAR_BACKEND_HOST "" CACHE STRING
    "Back-end base address (scheme and host; empty: none); overridden by QUINDAR_BACKEND_HOST at run time")
# The default used to be a placeholder host that resolves nowhere; build folders made then keep it.
if(QUINDAR_BACKEND_HOST STREQUAL "https://api.quindar.example")
  set_property(CACHE QUINDAR_BACKEND_HOST PROPERTY VALUE "")
endif()
set(QUINDAR_SHARE_APP_KEY "" CACHE STRING
    "The share kit's application key; overridden by QUINDAR_SHARE_APP_KEY at run time")

# The page-encryption key of "gameplay" and "gameA" in five pieces (17 characters in all), which
# the game joins at run time. The default is for development only; release builds take the pieces
# from the environment variable QUINDAR_DATABASE_KEY_PIECES at configure time, which is not
# written to the cache. Neither the build nor the game prints the key.
set(QUINDAR_DATABASE_KEY_PIECES "Qnd1;r4A;dvK3;y9P;z7W" CACHE STRING
    "Database key pieces for development builds (five, separated by ';', 17 characters in all)")
if(DEFINED ENV{QUINDAR_DATABASE_KEY_PIECES})
  set(quindar_key_pieces "$ENV{QUINDAR_DATABASE_KEY_PIECES}")
else()
  set(quindar_key_pieces "${QUINDAR_DATABASE_KEY_PIECES}")
endif()
list(LENGTH quindar_key_pieces quindar_key_piece_count)
string(REPLACE ";" "" quindar_key_joined "${quindar_key_pieces}")
string(LENGTH "${quindar_key_joined}" quindar_key_length)
if(NOT quindar_key_piece_count EQUAL 5 OR NOT quindar_key_length EQUAL 17)
  message(FATAL_ERROR "QUINDAR_DATABASE_KEY_PIECES must hold five pieces of 17 characters in all")
endif()
if(NOT quindar_key_joined MATCHES "^[A-Za-z0-9_.,:!@#%^&*+=/?~-]+$")
  message(FATAL_ERROR "QUINDAR_DATABASE_KEY_PIECES may hold letters, digits and _.,:!@#%^&*+=/?~- only")
endif()
list(GET quindar_key_pieces 0 QUINDAR_KEY_PIECE_1)
list(GET quindar_key_pieces 1 QUINDAR_KEY_PIECE_2)
list(GET quindar_key_pieces 2 QUINDAR_KEY_PIECE_3)
list(GET quindar_key_pieces 3 QUINDAR_KEY_PIECE_4)
list(GET quindar_key_pieces 4 QUINDAR_KEY_PIECE_5)
set(QUINDAR_GENERATED_DIR "${PROJECT_BINARY_DIR}/generated")
configure_file("${CMAKE_CURRENT_LIST_DIR}/DatabaseKeyPieces.h.in"
               "${QUINDAR_GENERATED_DIR}/Data/DatabaseKeyPieces.h" @ONLY)
unset(quindar_key_joined)
unset(quindar_key_pieces)
