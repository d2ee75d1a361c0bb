// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/statistiche.h"

#include <cstdio>

#include "events/pump.h"
#include "platform/platform.h"
#include "rules/file_signature.h"
#include "settings/settings_file.h"

namespace tressette {

namespace {

// A mean with one decimal.
std::string media(uint64_t somma, uint32_t n) {
    char buf[32];
    // With no deals the mean is 0.0 instead of a division by zero; 25 points over 2 deals give
    // 12.5.
    std::snprintf(buf, sizeof buf, "%.1f", n ? static_cast<double>(somma) / n : 0.0);
    return buf;
}

// Indexed by the recorded level, so the order must match the level numbers in the file.
const Testo kNomiLivelli[kLivelliRegistrati] = {Testo::LivelloNormale, Testo::LivelloEsperto,
                                                Testo::LivelloCampione};

}  // namespace

void Statistiche::leggo() {
    Archivio& a = p.archivio();
    // The record is emptied first, so every way out other than a successful read leaves a new one.
    r = {};
    const std::optional<std::string> testo = a.leggi(file);
    // No write leaves an empty file: one is taken for no record at all, as a missing one is.
    if ((!testo && !a.esiste(file)) || (testo && testo->empty())) return;
    // Without text here, the file exists but could not be read; it is treated like a damaged one.
    // When the reader throws, the assignment does not happen and the record stays empty.
    try {
        if (testo) {
            r = leggiTestoRegistro(*testo);
            return;
        }
    } catch (const ErroreRegistro&) {
    }
    // An empty path means there is no new place to name, so that line is left out of the message.
    const std::filesystem::path aParte = mettoDaParte(a, file);
    std::string avviso = componi(tr(Testo::StatisticheIllegibili), {file.string()}) + "\r";
    if (!aParte.empty()) avviso += componi(tr(Testo::FileMessoDaParte), {aParte.string()}) + "\r";
    avviso += tr(Testo::StatisticheDaCapo);
    eventi.MsgBox(avviso, tr(Testo::TitoloMessaggi));
}

bool Statistiche::scrivo() {
    const ErroreFile errore = p.archivio().scrivi(file, testoRegistro(r));
    if (!errore) {
        // A successful save arms the warning again: of fail, fail, success, fail, the first and
        // the last are reported.
        scritturaFallita_ = false;
        return true;
    }
    if (scritturaFallita_) return false;
    // Set before the box opens, so that a further failed save while it is up would not open
    // another.
    scritturaFallita_ = true;
    eventi.MsgBox(componi(tr(Testo::StatisticheNonScrivibili),
                          {file.string(), causaDelFile(s.Lingua, errore)}),
                  tr(Testo::TitoloMessaggi));
    return false;
}

bool Statistiche::registroPartita(const PartitaGiocata& g) {
    // The match stays counted in memory even if the save fails, so the next successful save
    // includes it.
    registro(r, g);
    const bool scritto = scrivo();
    // A panel already open is refreshed at once; a hidden one gets its text when it is opened.
    if (f.c(Ctl::TxtStatistiche).visibile) f.testo({Ctl::TxtStatistiche}, testoPannello());
    return scritto;
}

std::string Statistiche::impronta() const {
    // Made on the text that would be saved, so equal records give the same result. The namespace
    // is spelled out because the member hides the free function of that name.
    return tressette::impronta(testoRegistro(r));
}

std::string Statistiche::testoPannello() const {
    const std::string coppiaA = s.Nomi_Giocatori[1] + "-" + s.Nomi_Giocatori[3];
    const std::string coppiaB = s.Nomi_Giocatori[2] + "-" + s.Nomi_Giocatori[4];
    Conteggio tutte;
    std::array<Conteggio, kLivelliRegistrati> perLivello{};
    std::array<Conteggio, kMeteRegistrate> perMeta{};
    for (int l = 0; l < kLivelliRegistrati; ++l) {
        for (int m = 0; m < kMeteRegistrate; ++m) {
            // Each cell feeds three sums: 4 matches at level 1 with target index 0 go to the
            // overall count, perLivello[1] and perMeta[0].
            for (Conteggio* c : {&tutte, &perLivello[l], &perMeta[m]}) {
                c->giocate += r.partite[l][m].giocate;
                c->vinte += r.partite[l][m].vinte;
                c->perse += r.partite[l][m].perse;
            }
        }
    }
    const auto n = [](uint64_t v) { return std::to_string(v); };
    std::string t = tr(Testo::TitoloStatistiche) + "\n\n";
    t += componi(tr(Testo::StatPartite), {n(tutte.giocate), n(tutte.vinte), n(tutte.perse)}) + "\n";
    for (int l = 0; l < kLivelliRegistrati; ++l) {
        const Conteggio& c = perLivello[l];
        // Levels without matches get no line, and the same holds for targets below.
        if (c.giocate == 0) continue;
        t += componi(tr(Testo::StatPerLivello),
                     {tr(kNomiLivelli[l]), n(c.giocate), n(c.vinte), n(c.perse)}) +
             "\n";
    }
    for (int m = 0; m < kMeteRegistrate; ++m) {
        const Conteggio& c = perMeta[m];
        if (c.giocate == 0) continue;
        t += componi(tr(Testo::StatPerMeta),
                     {n(kMeteDelRegistro[m]), n(c.giocate), n(c.vinte), n(c.perse)}) +
             "\n";
    }
    t += componi(tr(Testo::StatSmazzate), {n(r.smazzate)}) + "\n";
    t += componi(tr(Testo::StatMedia),
                 {coppiaA, media(r.punti[1], r.smazzate), coppiaB, media(r.punti[2], r.smazzate)}) +
         "\n";
    t += componi(tr(Testo::StatAccusi), {coppiaA, n(r.accusi[1]), coppiaB, n(r.accusi[2])}) + "\n";
    t += componi(tr(Testo::StatSerie), {n(r.serieMassima)}) + "\n\n";
    t += tr(Testo::StatUltime) + "\n";
    if (r.ultime.empty()) t += tr(Testo::StatNessuna) + "\n";
    // The newest first.
    for (auto it = r.ultime.rbegin(); it != r.ultime.rend(); ++it) {
        const PartitaRegistrata& g = *it;
        char riga[96];
        // The scores are padded on their outer sides, so the dash stays in one column for scores
        // of up to three digits.
        std::snprintf(riga, sizeof riga, "%02d/%02d/%04d %02d:%02d   %3d - %-3d   %d   ",
                      g.quando.giorno, g.quando.mese, g.quando.anno, g.quando.ora, g.quando.minuto,
                      g.puntiA, g.puntiB, kMeteDelRegistro[g.meta]);
        t += riga + tr(kNomiLivelli[g.livello]) + "   " +
             tr(g.esito == Esito::Vinta   ? Testo::StatVinta
                : g.esito == Esito::Persa ? Testo::StatPersa
                                          : Testo::StatAbbandonata) +
             "\n";
    }
    return t;
}

void Statistiche::menu_statistiche_Click() {
    if (f.c(Ctl::TxtStatistiche).visibile) {
        nascondo();
        return;
    }
    // The text is rebuilt at each opening, before the panel is shown, so it follows the current
    // record, names and language.
    f.testo({Ctl::TxtStatistiche}, testoPannello());
    f.inPrimoPiano({Ctl::TxtStatistiche});
    // Raised after the panel, so the button lies above it.
    f.inPrimoPiano({Ctl::CMDAzzera});
    f.visibile({Ctl::TxtStatistiche}, true);
    f.visibile({Ctl::CMDAzzera}, true);
}

void Statistiche::TxtStatistiche_Click() {
    nascondo();
}

void Statistiche::nascondo() {
    // Panel and button are hidden together, as they are shown together.
    f.visibile({Ctl::TxtStatistiche}, false);
    f.visibile({Ctl::CMDAzzera}, false);
}

void Statistiche::CMDAzzera_Click() {
    // Emptying the record cannot be undone: Invio keeps it.
    if (!eventi.domanda(tr(Testo::ConfermaAzzeramento), tr(Testo::TitoloMessaggi), tr(Testo::Si),
                        tr(Testo::No), Predefinita::No))
        return;
    r = {};
    // The result is not needed here: scrivo reports a failure itself, and the record in memory is
    // emptied either way.
    scrivo();
    f.testo({Ctl::TxtStatistiche}, testoPannello());
}

}  // namespace tressette
