// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reader of the program's text files (the match file, the record, the settings file), taken
// one line at a time. The program's own files are made of lines "key value value ...": a key,
// then values each after one space, every line ended by a newline; each value is checked as it
// is read (a number against its range), so that a file is read whole or refused at its first
// fault, never half read. A fault throws ErroreDiRiga, naming the line; each file's reader turns
// it into its own error.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tressette {

class ErroreDiRiga : public std::runtime_error {
  public:
    ErroreDiRiga(int riga, const std::string& cosa);
    int riga() const { return riga_; }  // the line (1..) being read, or missing
    const std::string& cosa() const { return cosa_; }

  private:
    int riga_;
    std::string cosa_;
};

// How the lines of a file end: each with a newline, as the program writes its own files; or, in
// a file a person may also write (the settings file), with CR LF or a newline alone, and the last
// one perhaps with the end of the file.
enum class FineDelleRighe : uint8_t { aCapo, libera };

class LettoreRighe {
  public:
    explicit LettoreRighe(std::string_view testo, FineDelleRighe fine = FineDelleRighe::aCapo)
        : resto_(testo), fine_(fine) {}

    // The next line, which must start with `chiave`, followed by a space or by its end; its
    // values follow.
    void riga(std::string_view chiave);
    // The next line as it stands, without its line end; nothing of it is left to read.
    std::string_view riga();
    // The same, or nothing when the file has no line left. The count goes on either way, so that
    // a file read by the place of its lines names the line it lacks.
    std::optional<std::string_view> rigaSeCe();

    // The next value of the line: the characters up to the next space or the line's end.
    std::string_view parola();
    // The next value as a whole number within [minimo, massimo]: digits only, no sign, no
    // leading zero.
    uint64_t numero(uint64_t minimo, uint64_t massimo);
    template <typename T>
    T numero(long long minimo, long long massimo) {
        return static_cast<T>(
            numero(static_cast<uint64_t>(minimo), static_cast<uint64_t>(massimo)));
    }
    // The rest of the line after one space, spaces and all.
    std::string_view resto();
    // The line must hold no further value.
    void fineRiga();

    bool finito() const { return resto_.empty(); }  // no line left
    size_t letti(std::string_view tutto) const {    // the bytes of `tutto` read so far
        return tutto.size() - resto_.size();
    }
    int numeroRiga() const { return riga_; }  // the line taken last, or found missing

    // Refuses the file at the line being read.
    [[noreturn]] void errore(const std::string& cosa) const;

  private:
    std::string_view resto_;     // the lines not yet taken
    std::string_view corrente_;  // what is left of the line being read
    FineDelleRighe fine_;
    int riga_ = 0;
};

// A value read as a whole number as LettoreRighe reads it (digits only, no sign, no leading
// zero); nothing for anything else or a number beyond 64 bits.
bool numeroIntero(std::string_view v, uint64_t& n);

}  // namespace tressette
