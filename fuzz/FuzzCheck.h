/*
 * Checks that print the file, line and failed expression to stderr and then abort the process.
 * FUZZ_CHECK_EQ binds each side once to a const reference, compares them with ==, and prints both
 * through the dump overloads below. The overloads cover strings, byte arrays and string lists, and
 * a template handles numbers.
 */
#pragma once
// What a fuzz target asserts: a failed check prints where and why, then
// aborts so that libFuzzer keeps the input.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

// The do/while(false) wrapper makes the macro act as one statement, so it works after an unbraced
// if and takes a trailing semicolon.
#define FUZZ_CHECK(cond)                                                                                     \
  do {                                                                                                       \
    if (!(cond)) {                                                                                           \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond);                          \
      std::abort();                                                                                          \
    }                                                                                                        \
  } while (false)

// Both sides shown, as UTF-16 units in hex, when they differ.
#define FUZZ_CHECK_EQ(a, b)                                                                                  \
  do {                                                                                                       \
    const auto &fuzzA_ = (a);                                                                                \
    const auto &fuzzB_ = (b);                                                                                \
    if (!(fuzzA_ == fuzzB_)) {                                                                               \
      std::fprintf(stderr, "%s:%d: check failed: %s == %s\n  left:  %s\n  right: %s\n", __FILE__, __LINE__,  \
                   #a, #b, corkle_fuzz::dump(fuzzA_).constData(), corkle_fuzz::dump(fuzzB_).constData());    \
      std::abort();                                                                                          \
    }                                                                                                        \
  } while (false)

namespace corkle_fuzz {

inline QByteArray dump(const QString &s) {
  QByteArray out = "\"";
  for (const QChar c : s) {
    const char16_t u = c.unicode();
    if (u >= 0x20 && u < 0x7F && u != u'\\')
      out += char(u);
    else
      out += "\\u" + QByteArray::number(uint(u), 16).rightJustified(4, '0');
  }
  return out + '"';
}

inline QByteArray dump(const QByteArray &b) {
  // Space-separated hex bytes with no quotes, for example "ab 01".
  return b.toHex(' ');
}

inline QByteArray dump(const QStringList &l) {
  QByteArray out = "[";
  // Each element is followed by a space, so a list of a and b prints as ["a" "b" ].
  for (const QString &s : l)
    out += dump(s) + ' ';
  return out + ']';
}

// Only types that QByteArray::number accepts compile here, such as sizes and counts. The exact
// non-template overloads above win for strings and lists.
template <class T> QByteArray dump(const T &v) {
  return QByteArray::number(v);
}

} // namespace corkle_fuzz
