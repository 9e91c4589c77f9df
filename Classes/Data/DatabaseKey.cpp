/*
 * Joins five macro pieces into the database key; existing encrypted files open only under this
 * joining order.
 */
#include "Data/DatabaseKey.h"

#include "Data/DatabaseKeyPieces.h"

DatabaseKey::Pieces DatabaseKey::pieces() {
    return {QUINDAR_KEY_PIECE_1, QUINDAR_KEY_PIECE_2, QUINDAR_KEY_PIECE_3, QUINDAR_KEY_PIECE_4, QUINDAR_KEY_PIECE_5};
}

std::string DatabaseKey::compose(const Pieces& pieces) {
    return pieces[4] + pieces[1] + pieces[3] + pieces[2] + pieces[0];
}
