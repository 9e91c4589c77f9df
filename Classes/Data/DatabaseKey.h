#pragma once
#include <array>
#include <cstddef>
#include <string>

// The page-encryption key shared by "gameplay" and "gameA". Its five pieces come from the build
// setting QUINDAR_DATABASE_KEY_PIECES; the packaged-data tool encrypts with key() so the game can
// read what it writes. Never log or print the key or its pieces.
class DatabaseKey {
public:
    static constexpr size_t kPieceCount = 5;
    static constexpr size_t kLength = 17;

    using Pieces = std::array<std::string, kPieceCount>;

    // The pieces in the order the setting lists them (setW's arguments, first to fifth).
    static Pieces pieces();
    // setW's order: fifth, second, fourth, third, first.
    static std::string compose(const Pieces& pieces);
    static std::string key() { return compose(pieces()); }
};
