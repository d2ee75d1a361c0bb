// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers for scenario tests: the whole program on the headless platform, driven by a scripted
// person, stopped when the test has seen what it wanted.

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "automatic_person.h"
#include "headless_match.h"
#include "settings/settings_file.h"

namespace tressette::prova {

// A full deck that starts with the given cards, the other codes following in ascending order.
inline std::array<int16_t, 41> mazzoCheIniziaCon(const std::vector<int>& primi) {
    std::array<int16_t, 41> m{};
    std::vector<bool> usata(41, false);
    int i = 1;
    for (int c : primi) m[i++] = static_cast<int16_t>(c), usata[c] = true;
    for (int c = 1; c <= 40; ++c)
        if (!usata[c]) m[i++] = static_cast<int16_t>(c);
    return m;
}

// The settings file for the given options and stored deck.
struct Opzioni {
    int velocita = 2;
    int fruscio = 1;
    int musica = 0;
    int chiamate = 1;
    int punteggio = 0;
    std::array<int16_t, 41> mazzo{};
    int cartaro = 0;
    int lingua = 0;
    int guida = 0;
    int livello = 0;
};

inline std::string configurazione(const Opzioni& o) {
    Stato s;
    s.Velocita = static_cast<uint8_t>(o.velocita);
    s.Nomi_Giocatori = {"", "Tu", "Bruno", "Carla", "Dario"};
    s.Fruscio = static_cast<uint8_t>(o.fruscio);
    s.Musica = static_cast<uint8_t>(o.musica);
    s.Chiamate_Tutti = static_cast<uint8_t>(o.chiamate);
    s.Punteggio_Scelto = static_cast<uint8_t>(o.punteggio);
    s.Mazzo = o.mazzo;
    s.Cartaro = static_cast<uint8_t>(o.cartaro);
    s.Lingua = static_cast<uint8_t>(o.lingua);
    s.Guida = static_cast<uint8_t>(o.guida);
    s.Livello = static_cast<uint8_t>(o.livello);
    return testoConfigurazione(s);
}

inline ImpostazioniPartita impostazioni(const Opzioni& o) {
    ImpostazioniPartita imp;
    imp.configurazione = configurazione(o);
    return imp;
}

// Effects played, by number, from the recorded stretches.
inline int effetti(PartitaHeadless& partita, int numero) {
    const auto& seg = partita.g.s.Segmenti_Suono;
    return static_cast<int>(std::count(partita.p.effettiRegistrati().suonati.begin(),
                                       partita.p.effettiRegistrati().suonati.end(),
                                       std::pair<int, int>{seg[numero], seg[numero + 1]}));
}

// Calls the observer's hooks through functions, so a test can stop or look at any moment.
struct Spia : Osservatore {
    std::function<void(const Stato&)> distribuita, giocata, presa, saldata, finita;
    void smazzataDistribuita(const Stato& s) override {
        if (distribuita) distribuita(s);
    }
    void cartaGiocata(const Stato& s) override {
        if (giocata) giocata(s);
    }
    void presaChiusa(const Stato& s) override {
        if (presa) presa(s);
    }
    void smazzataSaldata(const Stato& s) override {
        if (saldata) saldata(s);
    }
    void partitaFinita(const Stato& s) override {
        if (finita) finita(s);
    }
};

// Drawn texts equal to the given one.
inline std::vector<Disegno> testi(const FinestraDelGioco& f, const std::string& testo) {
    std::vector<Disegno> out;
    for (const Disegno& d : f.superficie().elenco())
        if (d.tipo == Disegno::Tipo::Testo && d.testo == testo) out.push_back(d);
    return out;
}

}  // namespace tressette::prova
