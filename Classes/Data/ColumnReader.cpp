/*
 * Turns columns of the statement's current row into numbers, text and lists. Scalar readings
 * either take SQLite's own number or fetch the text and parse it here; list readings run text(),
 * then pieces(), then one converter per piece. Nothing is cached, so the statement must stand on a
 * row at each call.
 */
#include "Data/ColumnReader.h"

#include <sqlcipher/sqlite3.h>

#include <cstdlib>

#include "Common/DateHelper.h"

int ColumnReader::integer(int column) const { return sqlite3_column_int(statement_, column); }

int ColumnReader::integerFromText(int column) const { return toInteger(text(column)); }

bool ColumnReader::flag(int column) const { return integer(column) != 0; }

double ColumnReader::real(int column) const { return sqlite3_column_double(statement_, column); }

double ColumnReader::realFromText(int column) const { return toReal(text(column)); }

BigInteger ColumnReader::big(int column) const { return toBig(text(column)); }

std::string ColumnReader::text(int column) const {
    const unsigned char* value = sqlite3_column_text(statement_, column);
    if (value == nullptr) return {};
    // The length is asked for after the text, so it counts the bytes of the UTF-8 form just
    // fetched. The string copies them, since SQLite's pointer does not outlive the next step.
    return std::string(reinterpret_cast<const char*>(value), sqlite3_column_bytes(statement_, column));
}

std::vector<std::string> ColumnReader::pieces(const std::string& text, char separator) {
    // split_by_subchar gives one empty piece for the empty text; a list column means none.
    if (text.empty()) return {};
    return split_by_subchar(text, separator);
}

// Parsing stops at the first character that does not fit: "12x" gives 12, "x" gives 0. The number
// must fit an int.
int ColumnReader::toInteger(const std::string& piece) { return std::atoi(piece.c_str()); }

// The decimal point follows the C locale in force.
double ColumnReader::toReal(const std::string& piece) { return std::strtod(piece.c_str(), nullptr); }

BigInteger ColumnReader::toBig(const std::string& piece) {
    // The empty text is 0 without the reader's complaint about text that is not a number.
    if (piece.empty()) return BigInteger();
    return stringToBigInteger(piece);
}

// Keeps the order of the pieces: "3-5" split at '-' and read with toInteger gives 3, then 5.
template <class T, class Convert>
std::vector<T> ColumnReader::list(int column, char separator, Convert convert) const {
    std::vector<T> result;
    for (const std::string& piece : pieces(text(column), separator)) result.push_back(convert(piece));
    return result;
}

std::vector<std::string> ColumnReader::texts(int column, char separator) const {
    return pieces(text(column), separator);
}

std::vector<int> ColumnReader::integers(int column, char separator) const {
    return list<int>(column, separator, toInteger);
}

std::vector<double> ColumnReader::reals(int column, char separator) const {
    return list<double>(column, separator, toReal);
}

std::vector<float> ColumnReader::floats(int column, char separator) const {
    return list<float>(column, separator, [](const std::string& p) { return static_cast<float>(toReal(p)); });
}

std::vector<BigInteger> ColumnReader::bigs(int column, char separator) const {
    return list<BigInteger>(column, separator, toBig);
}
