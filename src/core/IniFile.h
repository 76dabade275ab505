#pragma once
// The profile (INI) file as the workspace needs it: sections and keys found
// without regard to case, values trimmed of blanks and of one pair of
// quotes, integers with an optional 0x prefix, booleans as integers, values
// replaced in place, new keys at the end of their section and new sections
// at the end of the file. The file is read once into memory; writing goes
// to memory and reaches the disk only through save(), which replaces the
// file whole (a crash leaves either the old or the new file).

#include <QHash>
#include <QString>
#include <QStringList>
#include <atomic>
#include <optional>
#include <vector>

namespace corkle {

// A section or key name compared and hashed without regard to case, with
// no folded copy made for each look-up.
struct CaselessName {
  QString text;
  bool operator==(const CaselessName &other) const {
    return text.compare(other.text, Qt::CaseInsensitive) == 0;
  }
};
size_t qHash(const CaselessName &name, size_t seed = 0) noexcept;

class IniFile {
public:
  IniFile() = default;

  // Reads the file (CP932, or UTF-8 when it is valid non-ASCII UTF-8).
  // A missing or unreadable file, or one larger than the workspace file's
  // limit, gives an empty profile; *tooLarge tells the last.
  static IniFile load(const QString &path, bool *tooLarge = nullptr);
  static IniFile parse(const QByteArray &bytes);

  // CP932 with CR LF, every section followed by its keys.
  QByteArray serialize() const;
  // Writes the file whole to a temporary name, flushes it and renames it
  // into place. Returns false with a message on failure.
  bool save(const QString &path, QString *error = nullptr) const;

  bool hasSection(const QString &section) const;
  bool hasKey(const QString &section, const QString &key) const;
  QStringList sections() const;
  QStringList keys(const QString &section) const;

  QString readString(const QString &section, const QString &key, const QString &def) const;
  int readInteger(const QString &section, const QString &key, int def) const;
  bool readBool(const QString &section, const QString &key, bool def) const;
  // Decimal number in any usual notation ("2", "2.5", " 1.00000000000000E+0000").
  double readFloat(const QString &section, const QString &key, double def) const;

  void writeString(const QString &section, const QString &key, const QString &value);
  void writeInteger(const QString &section, const QString &key, int value);
  void writeBool(const QString &section, const QString &key, bool value);

  void eraseSection(const QString &section);
  void clear();

private:
  struct Entry {
    // Read from a file, the value is a view into m_text: a board's file has
    // tens of thousands of them, and one copy each would double its memory.
    QString value;
    int keyId = -1;    // the same for every spelling of the name
    int spelling = -1; // the name as written: m_spellings
  };
  struct Section {
    QString name;
    std::vector<Entry> entries;
    // The first section of its name is the one read; later ones are kept.
    bool first = true;
    // Key id -> first entry with it; built on the first look-up of a long
    // section so that thousands of keys stay fast.
    mutable QHash<int, int> keyIndex;
    mutable bool indexed = false;
    int indexOf(int keyId) const;
    void append(Entry entry);
  };
  const Entry *find(const QString &section, const QString &key) const;
  Section &sectionFor(const QString &section);
  // Key names are compared once, here: sections then compare whole numbers.
  int keyIdOf(const QString &cleanKey) const;
  int addKeyId(const QString &cleanKey);
  int addSpelling(const QString &cleanKey, int keyId);

  std::vector<Section> m_sections;
  QHash<CaselessName, int> m_index; // section name -> index of its first section
  // The section found last: a clip's keys are read one after the other.
  // Checked before use, so a copy starts without one.
  struct LastFound {
    std::atomic<int> index{-1};
    LastFound() = default;
    LastFound(const LastFound &) {}
    LastFound &operator=(const LastFound &) {
      index.store(-1, std::memory_order_relaxed);
      return *this;
    }
  };
  mutable LastFound m_lastFound;
  int m_lastWritten = -1; // the section written last
  QHash<CaselessName, int> m_keyIds; // every key name held -> its id
  std::vector<QString> m_spellings;  // every key name as written
  std::vector<int> m_spellingKeyIds; // the key id of each of them
  QHash<QString, int> m_spellingIds;
  // The text of the file read; never changed while entries point into it.
  QString m_text;
};

// Parses an integer as the profile reader does: optional sign, decimal, or
// hexadecimal after "0x"/"0X" when the text is longer than two characters.
// Decimal text outside the int range is no integer; hexadecimal takes 32
// bits, so 0xFFFFFFFF is -1.
bool parseProfileInt(QStringView text, int *value);

// Parses a decimal number of a file, "." as its point whatever the locale.
// One "," in place of the point is read as the point: boards that followed
// a decimal-comma locale wrote " 1,50000000000000E+0000".
std::optional<double> parseFileNumber(const QString &text);

} // namespace corkle
