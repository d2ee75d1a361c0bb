// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/record_format.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <utility>

#include "rules/file_signature.h"
#include "rules/line_reader.h"

namespace tressette {

namespace {

// Keeps the person's record within fixed limits and carries it to text and back. A finished match
// is first brought into range, then added to the totals and the list of last matches. The writer
// puts the fields out in a set order and closes them with an end line; the reader checks that
// closing first, then takes the same lines in the same order under the same limits. A change to a
// field, its order or its limit therefore has to be made in both.
constexpr std::string_view kIntestazione = "tressette-statistiche 1";
constexpr uint64_t kContoMassimo = UINT32_MAX;
// Within the whole numbers a double holds exactly, which matters where the points are divided for
// a mean.
constexpr uint64_t kPuntiMassimi = uint64_t{1} << 52;
constexpr int kPuntiPartitaMassimi = 255;
constexpr int kAnnoMinimo = 1970, kAnnoMassimo = 9999;

const char* nomeEsito(Esito e) {
    return e == Esito::Vinta ? "vinta" : e == Esito::Persa ? "persa" : "abbandonata";
}

// A number of exactly `cifre` digits, within [minimo, massimo]: a part of a date.
int cifre(const LettoreRighe& l, std::string_view v, size_t cifre, int minimo, int massimo) {
    int n = 0;
    const auto [fine, err] = std::from_chars(v.data(), v.data() + v.size(), n);
    // from_chars stops at the first character that is no digit, so the end check refuses "1x",
    // which would otherwise pass as 1.
    if (v.size() != cifre || err != std::errc() || fine != v.data() + v.size() || n < minimo ||
        n > massimo)
        l.errore("data non valida");
    return n;
}

// A count that stops at the reader's largest value instead of wrapping round to 0.
template <typename T>
void aggiungo(T& conto, uint64_t quanto, uint64_t massimo) {
    // The amount is capped before the sum, so the 64-bit addition cannot wrap. A count 2 below its
    // limit that gains 5 ends at the limit. The limit must fit in T.
    conto = static_cast<T>(
        std::min<uint64_t>(massimo, static_cast<uint64_t>(conto) + std::min(quanto, massimo)));
}

// A date the reader takes: a clock set beyond its years gives the nearest one it takes.
DataOra dataLeggibile(DataOra d) {
    // Each part is clamped on its own: year 10000 becomes 9999 while month and day stay as they
    // are.
    d.anno = std::clamp(d.anno, kAnnoMinimo, kAnnoMassimo);
    d.mese = std::clamp(d.mese, 1, 12);
    d.giorno = std::clamp(d.giorno, 1, 31);
    d.ora = std::clamp(d.ora, 0, 23);
    d.minuto = std::clamp(d.minuto, 0, 59);
    return d;
}

}  // namespace

void registro(Registro& r, const PartitaGiocata& g) {
    // Every value stays within what the reader takes: a count at its largest stays there, so
    // that the file written is always read back.
    PartitaRegistrata p = g.partita;
    // Level and target become array indices below, so both are brought into range first.
    if (p.livello >= kLivelliRegistrati) p.livello = 0;
    p.meta = p.meta ? 1 : 0;
    p.puntiA = std::clamp(p.puntiA, 0, kPuntiPartitaMassimi);
    p.puntiB = std::clamp(p.puntiB, 0, kPuntiPartitaMassimi);
    p.quando = dataLeggibile(p.quando);
    Conteggio& c = r.partite[p.livello][p.meta];
    // A full count no longer grows, won and lost with it, so that they still add up.
    if (c.giocate < kContoMassimo) {
        // Both counters move in the same step because the reader refuses a row where won plus lost
        // differs from played.
        c.giocate += 1;
        (p.esito == Esito::Vinta ? c.vinte : c.perse) += 1;
    }
    if (p.esito == Esito::Vinta) {
        aggiungo(r.serie, 1, kContoMassimo);
        // Raised together with the run, since the reader takes no longest run below the current
        // one.
        r.serieMassima = std::max(r.serieMassima, r.serie);
    } else {
        // A match given up lands here too and ends the run; the longest one is left alone.
        r.serie = 0;
    }
    aggiungo(r.smazzate, g.smazzate, kContoMassimo);
    for (int k = 1; k <= 2; ++k) {
        aggiungo(r.punti[k], g.punti[k], kPuntiMassimi);
        aggiungo(r.accusi[k], g.accusi[k], kContoMassimo);
    }
    r.ultime.push_back(p);
    // One match is added per call, so dropping the first entry is enough to return from 21 to 20.
    if (r.ultime.size() > kUltimePartite) r.ultime.erase(r.ultime.begin());
}

std::string testoRegistro(const Registro& r) {
    std::string t(kIntestazione);
    t += '\n';
    // Writes one line: the key, then each value after a single space.
    auto riga = [&](std::string_view chiave, std::initializer_list<uint64_t> valori) {
        t += chiave;
        for (uint64_t v : valori) t += " " + std::to_string(v);
        t += '\n';
    };
    for (int l = 0; l < kLivelliRegistrati; ++l) {
        for (int m = 0; m < kMeteRegistrate; ++m) {
            const Conteggio& c = r.partite[l][m];
            riga("partite",
                 {static_cast<uint64_t>(l), static_cast<uint64_t>(m), c.giocate, c.vinte, c.perse});
        }
    }
    riga("smazzate", {r.smazzate});
    riga("punti", {r.punti[1], r.punti[2]});
    riga("accusi", {r.accusi[1], r.accusi[2]});
    riga("serie", {r.serie, r.serieMassima});
    // The count goes before the matches because the reader uses it to know how many lines to
    // expect.
    riga("ultime", {r.ultime.size()});
    for (const PartitaRegistrata& p : r.ultime) {
        char data[40];
        // Zero padding gives the fixed widths the reader checks: 10 characters for the date, 5 for
        // the time, so five past nine is 09:05.
        std::snprintf(data, sizeof data, "%04d-%02d-%02d %02d:%02d", p.quando.anno, p.quando.mese,
                      p.quando.giorno, p.quando.ora, p.quando.minuto);
        t += "partita ";
        t += data;
        t += " " + std::to_string(p.puntiA) + " " + std::to_string(p.puntiB) + " " +
             std::to_string(p.livello) + " " + std::to_string(p.meta) + " " + nomeEsito(p.esito) +
             "\n";
    }
    return conRigaFinale(std::move(t));
}

namespace {

// The record's lines in their order; a fault throws ErroreDiRiga.
Registro registroLetto(LettoreRighe& l) {
    Registro r;
    // The heading is split at its space: the first part is read as the line's key, the rest as the
    // version.
    l.riga(kIntestazione.substr(0, kIntestazione.find(' ')));
    if (l.parola() != kIntestazione.substr(kIntestazione.find(' ') + 1)) l.errore("versione");
    l.fineRiga();
    for (int liv = 0; liv < kLivelliRegistrati; ++liv) {
        for (int m = 0; m < kMeteRegistrate; ++m) {
            l.riga("partite");
            // A range of one value accepts just the expected index, so a row missing, repeated or
            // out of order is refused.
            l.numero(liv, liv);
            l.numero(m, m);
            Conteggio& c = r.partite[liv][m];
            c.giocate = static_cast<uint32_t>(l.numero(0, kContoMassimo));
            // Won cannot exceed played, which keeps the unsigned subtraction for the next limit
            // from wrapping. With 10 played and 6 won, lost may be at most 4, and the check after
            // it then demands exactly 4.
            c.vinte = static_cast<uint32_t>(l.numero(0, c.giocate));
            c.perse = static_cast<uint32_t>(l.numero(0, c.giocate - c.vinte));
            if (c.vinte + c.perse != c.giocate) l.errore("partite non coerenti");
            l.fineRiga();
        }
    }
    l.riga("smazzate");
    r.smazzate = static_cast<uint32_t>(l.numero(0, kContoMassimo));
    l.fineRiga();
    l.riga("punti");
    r.punti[1] = l.numero(0, kPuntiMassimi);
    r.punti[2] = l.numero(0, kPuntiMassimi);
    l.fineRiga();
    l.riga("accusi");
    r.accusi[1] = static_cast<uint32_t>(l.numero(0, kContoMassimo));
    r.accusi[2] = static_cast<uint32_t>(l.numero(0, kContoMassimo));
    l.fineRiga();
    l.riga("serie");
    r.serie = static_cast<uint32_t>(l.numero(0, kContoMassimo));
    r.serieMassima = static_cast<uint32_t>(l.numero(r.serie, kContoMassimo));
    l.fineRiga();
    l.riga("ultime");
    const auto n = l.numero(0, kUltimePartite);
    l.fineRiga();
    for (uint64_t i = 0; i < n; ++i) {
        l.riga("partita");
        PartitaRegistrata p;
        const std::string_view data = l.parola(), ora = l.parola();
        // The lengths are tested before the separators, so no character is read past the end of a
        // short word.
        if (data.size() != 10 || data[4] != '-' || data[7] != '-' || ora.size() != 5 ||
            ora[2] != ':')
            l.errore("data non valida");
        p.quando.anno = cifre(l, data.substr(0, 4), 4, kAnnoMinimo, kAnnoMassimo);
        p.quando.mese = cifre(l, data.substr(5, 2), 2, 1, 12);
        p.quando.giorno = cifre(l, data.substr(8, 2), 2, 1, 31);
        p.quando.ora = cifre(l, ora.substr(0, 2), 2, 0, 23);
        p.quando.minuto = cifre(l, ora.substr(3, 2), 2, 0, 59);
        p.puntiA = static_cast<int>(l.numero(0, kPuntiPartitaMassimi));
        p.puntiB = static_cast<int>(l.numero(0, kPuntiPartitaMassimi));
        // The panel uses level and target to index its tables, so their upper limits must follow
        // the array sizes.
        p.livello = static_cast<uint8_t>(l.numero(0, kLivelliRegistrati - 1));
        p.meta = static_cast<uint8_t>(l.numero(0, kMeteRegistrate - 1));
        const std::string_view esito = l.parola();
        if (esito == "vinta")
            p.esito = Esito::Vinta;
        else if (esito == "persa")
            p.esito = Esito::Persa;
        else if (esito == "abbandonata")
            p.esito = Esito::Abbandonata;
        else
            l.errore("esito sconosciuto");
        l.fineRiga();
        r.ultime.push_back(p);
    }
    // Lines beyond the announced number of matches make the whole text invalid.
    if (!l.finito()) l.errore("righe in più");
    return r;
}

}  // namespace

Registro leggiTestoRegistro(std::string_view testo) {
    // The fields are parsed only once the end line has been accepted, and from the body it
    // encloses.
    const std::optional<std::string_view> corpo = corpoFirmato(testo);
    if (!corpo) throw ErroreRegistro("file delle statistiche incompleto o alterato");
    LettoreRighe l(*corpo);
    try {
        return registroLetto(l);
    } catch (const ErroreDiRiga& e) {
        // Line faults are turned into ErroreRegistro, so a caller has one type to catch, with the
        // line number kept in the message.
        throw ErroreRegistro("file delle statistiche non valido alla riga " +
                             std::to_string(e.riga()) + ": " + e.cosa());
    }
}

}  // namespace tressette
