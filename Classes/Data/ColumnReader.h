#pragma once
#include <string>
#include <vector>

#include "GamePlayData/BigInteger.h"

struct sqlite3_stmt;

// Reads the columns of the current row of a game-data statement by position, in the readings
// every loader uses. A NULL column reads as the empty text, 0 or the empty list; the empty text
// reads as the empty list.
class ColumnReader {
public:
    explicit ColumnReader(sqlite3_stmt* statement) : statement_(statement) {}

    int integer(int column) const;
    int integerFromText(int column) const;  // atoi rules
    bool flag(int column) const;
    double real(int column) const;
    double realFromText(int column) const;  // strtod rules
    BigInteger big(int column) const;
    std::string text(int column) const;

    std::vector<std::string> texts(int column, char separator = '-') const;
    std::vector<int> integers(int column, char separator = '-') const;
    std::vector<double> reals(int column, char separator = '-') const;
    std::vector<float> floats(int column, char separator = '-') const;
    std::vector<BigInteger> bigs(int column, char separator = '-') const;

    // The pieces of a list text; the empty text gives no piece.
    static std::vector<std::string> pieces(const std::string& text, char separator);
    // Piece conversions, shared with the pair and triple readings.
    static int toInteger(const std::string& piece);
    static double toReal(const std::string& piece);
    static BigInteger toBig(const std::string& piece);

private:
    template <class T, class Convert>
    std::vector<T> list(int column, char separator, Convert convert) const;

    sqlite3_stmt* statement_;
};
