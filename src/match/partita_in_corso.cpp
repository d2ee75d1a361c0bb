// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/partita_in_corso.h"

#include "events/pump.h"
#include "platform/platform.h"
#include "settings/settings_file.h"

namespace tressette {

// Carries the match between memory and its file, and turns what is found at start-up into at most
// one of three offers: resume, given up, or count to finish. Saves and closing marks share one
// write path, whose flag limits how often a failure is reported. The declaration table is filled
// deal by deal, goes out with each save, and comes back only when the person resumes.
LetturaPartita leggoPartita(Archivio& archivio, const std::filesystem::path& file) {
    LetturaPartita esito;
    const std::optional<std::string> testo = archivio.leggi(file);
    if (!testo) {
        // An absent file means no match; one that exists but could not be read falls through and
        // is set aside as damaged.
        if (!archivio.esiste(file)) return esito;
    } else if (testo->empty()) {
        archivio.elimina(file);
        return esito;
    } else {
        try {
            esito.partita = leggiTestoPartita(*testo);
            return esito;
        } catch (const ErrorePartita&) {
        }
    }
    esito.guasta = true;
    esito.aParte = mettoDaParte(archivio, file);
    return esito;
}

// Counts the non-zero entries, not their sum: two values and one suit declared give 3.
int accusiDelPosto(const Stato& s, int posto) {
    const Dichiarazione& d = s.Accuso_Dichiarato[posto];
    int n = 0;
    for (int v = 1; v <= 3; ++v) n += d.valore[v] != 0 ? 1 : 0;
    for (int seme = 1; seme <= kSemi; ++seme) n += d.seme[seme] != 0 ? 1 : 0;
    return n;
}

void PartitaInCorso::contoAccusi() {
    // Deals index the table directly, so deal 2 on an empty table makes three entries, with entry
    // 0 unused.
    if (accusi.size() <= s.Smazzata) accusi.resize(s.Smazzata + 1u, {});
    PerLato<uint8_t>& perLato = accusi[s.Smazzata];
    // Starting from zero lets the same deal be counted again without doubling.
    perLato = {};
    for (int posto = 1; posto <= kPosti; ++posto) {
        // Side 0 is a seat not at the table.
        if (const int lato = latoDi(s.Regole, posto); lato != 0)
            perLato[lato] = static_cast<uint8_t>(perLato[lato] + accusiDelPosto(s, posto));
    }
}

void PartitaInCorso::salvo(PuntoSicuro punto, const Casuale& casuale) {
    scrivo(testoPartita(s, DatiPartita{punto, casuale.posizione(), accusi, std::nullopt}));
}

bool PartitaInCorso::segnoChiusura(const Stato& st, const DatiPartita& d) {
    return scrivo(testoPartita(st, d));
}

bool PartitaInCorso::scrivo(const std::string& testo) {
    const ErroreFile errore = p.archivio().scrivi(file, testo);
    if (!errore) {
        // A good write rearms the message, so a later failure is reported again.
        scritturaFallita_ = false;
        return true;
    }
    // A match that cannot be saved goes on all the same; the person hears of it once.
    if (scritturaFallita_) return false;
    scritturaFallita_ = true;
    eventi.MsgBox(
        componi(tr(Testo::PartitaNonScrivibile), {file.string(), causaDelFile(s.Lingua, errore)}),
        tr(Testo::TitoloMessaggi));
    return false;
}

void PartitaInCorso::chiudo() {
    accusi.clear();
    p.archivio().elimina(file);
}

PartitaInCorso::Offerta PartitaInCorso::offroRipresa() {
    LetturaPartita letta = leggoPartita(p.archivio(), file);
    if (letta.guasta) {
        std::string testo = componi(tr(Testo::PartitaIllegibile), {file.string()}) + "\r";
        if (!letta.aParte.empty())
            testo += componi(tr(Testo::FileMessoDaParte), {letta.aParte.string()}) + "\r";
        testo += tr(Testo::PartitaNuova);
        eventi.MsgBox(testo, tr(Testo::TitoloMessaggi));
        return {};
    }
    if (!letta.partita) return {};
    // Checked before the question, since a marked match must not be resumed.
    if (letta.partita->dati.chiusura) return {std::nullopt, std::nullopt, std::move(letta.partita)};
    if (!eventi.domanda(tr(Testo::RiprendiPartita), tr(Testo::TitoloMessaggi), tr(Testo::Si),
                        tr(Testo::No))) {
        // The file stays until the match given up is counted.
        return {std::nullopt, std::move(letta.partita), std::nullopt};
    }
    accusi = letta.partita->dati.accusi;
    return {std::move(letta.partita), std::nullopt, std::nullopt};
}

}  // namespace tressette
