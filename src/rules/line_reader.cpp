// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/line_reader.h"

#include <algorithm>
#include <charconv>

namespace tressette {

// cosa is also kept apart from what(), so a caller can use the text without the line prefix.
ErroreDiRiga::ErroreDiRiga(int riga, const std::string& cosa)
    : std::runtime_error("riga " + std::to_string(riga) + ": " + cosa), riga_(riga), cosa_(cosa) {}

void LettoreRighe::errore(const std::string& cosa) const {
    throw ErroreDiRiga(riga_, cosa);
}

std::optional<std::string_view> LettoreRighe::rigaSeCe() {
    ++riga_;
    // Values left unread on the previous line are dropped without an error; fineRiga must be
    // called before moving on to have them refused.
    corrente_ = {};
    if (resto_.empty()) return std::nullopt;
    size_t fine = resto_.find('\n');
    if (fine == std::string_view::npos) {
        if (fine_ == FineDelleRighe::aCapo) errore("riga senza fine");
        fine = resto_.size();  // the last line ends with the file
    }
    std::string_view r = resto_.substr(0, fine);
    // A last line without a newline has fine equal to the size, so fine + 1 would pass the end.
    resto_.remove_prefix(std::min(fine + 1, resto_.size()));
    // A CR at the end of a line written by hand belongs to the line's end.
    if (fine_ == FineDelleRighe::libera && !r.empty() && r.back() == '\r') r.remove_suffix(1);
    return r;
}

std::string_view LettoreRighe::riga() {
    const std::optional<std::string_view> r = rigaSeCe();
    if (!r) errore("manca una riga");
    return *r;
}

void LettoreRighe::riga(std::string_view chiave) {
    const std::optional<std::string_view> r = rigaSeCe();
    if (!r) errore("manca la riga " + std::string(chiave));
    // The character after the key is checked too, so the key "ab" does not accept a line "abc 1".
    if (r->substr(0, chiave.size()) != chiave ||
        (r->size() > chiave.size() && (*r)[chiave.size()] != ' '))
        errore("attesa la riga " + std::string(chiave));
    // The space before the first value stays, because parola and resto both expect it.
    corrente_ = r->substr(chiave.size());
}

std::string_view LettoreRighe::parola() {
    if (corrente_.empty() || corrente_[0] != ' ') errore("valore mancante");
    corrente_.remove_prefix(1);
    // From " 12 7" this takes "12" and leaves " 7". Two spaces in a row give an empty value, which
    // numero refuses.
    const std::string_view v = corrente_.substr(0, corrente_.find(' '));
    corrente_.remove_prefix(v.size());
    return v;
}

bool numeroIntero(std::string_view v, uint64_t& n) {
    const auto [fine, err] = std::from_chars(v.data(), v.data() + v.size(), n);
    // from_chars stops at the first character that isn't a digit, so the end is compared to refuse
    // "12a". "0" passes and "007" does not, yet n may already have been written: use it only on
    // true.
    return !v.empty() && err == std::errc() && fine == v.data() + v.size() &&
           (v.size() == 1 || v[0] != '0');
}

uint64_t LettoreRighe::numero(uint64_t minimo, uint64_t massimo) {
    uint64_t n = 0;
    if (!numeroIntero(parola(), n)) errore("numero non valido");
    if (n < minimo || n > massimo) errore("numero fuori intervallo");
    return n;
}

std::string_view LettoreRighe::resto() {
    if (corrente_.empty() || corrente_[0] != ' ') errore("valore mancante");
    const std::string_view v = corrente_.substr(1);
    corrente_ = {};
    return v;
}

void LettoreRighe::fineRiga() {
    // A single trailing space is enough to be refused.
    if (!corrente_.empty()) errore("valori in più");
}

}  // namespace tressette
