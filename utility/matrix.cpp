// The matrix instances and the matrix reader.
#include "utility/matrix.h"

#include <cctype>
#include <string>

#include "utility/array_text.h"
#include "utility/decimal.h"
#include "utility/string.h"

namespace {

constexpr size_t header_limit = 2048;

// A whole line without its line end; at most its first 2048 characters count.
std::string header_line(std::istream& s) {
    std::string line;
    std::getline(s, line);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Cut only after the whole line is read, so the next read still starts on the following line.
    if (line.size() > header_limit) line.resize(header_limit);
    return line;
}

bool starts_with_matrix(const std::string& line) {
    static const char word[] = "matrix";
    if (line.size() < 6) return false;
    for (size_t i = 0; i < 6; ++i)
        if (std::tolower(static_cast<unsigned char>(line[i])) != word[i]) return false;
    return true;
}

// No data left to read (also for a failed stream).
bool at_end(std::istream& s) { return s.peek() == std::char_traits<char>::eof(); }

// A dimension read from text, or -1 when it is negative or too large for a block.
int32_t dimension(const String& token, int32_t limit) {
    const double v = decimal_value(token.c_str());
    // Written as a negated test so that NaN, which fails both comparisons, also gives -1.
    if (!(v > -1.0 && v < double(limit) + 1.0)) return -1;
    return ftoi32(v);
}

}  // namespace

template <class T>
std::istream& operator>>(std::istream& s, Matrix<T>& mat) {
    if (at_end(s)) return s;
    const std::string line = header_line(s);
    // The line is consumed even when it is no header; the matrix then keeps its old shape and
    // rows.
    if (!starts_with_matrix(line)) return s;
    List<String> tokens;
    // Skips seven characters, the word and its bracket: "Matrix(3, 4)" leaves "3, 4)", which
    // splits into 3 and 4. A bare six-letter word has nothing to split.
    String(line.size() > 6 ? line.c_str() + 7 : "").split(tokens, ", )");
    if (tokens.count != 2) {
        report("error", "matrix dimensions not found, expectet Matrix(m, n)");
        return s;
    }
    const int32_t m = dimension(*tokens.at(0), matrix_max_rows);
    const int32_t n = dimension(*tokens.at(1), matrix_max_columns<T>);
    if (m < 0 || n < 0) {
        report("error", "Matrix >>: Invalid dimensions: %s, %s", tokens.at(0)->c_str(), tokens.at(1)->c_str());
        return s;
    }
    mat.resize(uint16_t(m), uint16_t(n), 0, 1);
    for (int32_t r = 0; r < m; ++r) {
        // The loop goes on at the end of data, so each missing row gets its own report: with m = 3
        // and one row line, rows 1 and 2.
        if (at_end(s)) {
            report("error", "Matrix >>: EOD found after row %d, expected %d", r, m);
            continue;
        }
        String row_line;
        getline(s, row_line);
        // The 16-bit result can equal any accepted n: with two-byte elements the limit is 65535 /
        // 2 = 32767, the largest int16_t.
        const int16_t len = int16_t(ftou16(decimal_value(row_line.c_str())));
        if (len != n) {
            report("error", "Matrix >>: Invalid row length: %d, expected %d", len, n);
            continue;
        }
        mat.rows[r] = Array<T>(uint16_t(n), 0);
    }
    return s;
}

template class Matrix<int16_t>;
template class Matrix<float>;
template class Matrix<uint16_t>;
// The reader's body is only in this file, so a further element type needs its own line here.
template std::istream& operator>>(std::istream&, Matrix<int16_t>&);
template std::istream& operator>>(std::istream&, Matrix<float>&);
template std::istream& operator>>(std::istream&, Matrix<uint16_t>&);

template class Array<Matrix<float>>;
template std::istream& operator>>(std::istream&, Array<Matrix<float>>&);
