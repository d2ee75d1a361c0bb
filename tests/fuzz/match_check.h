// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the match file's reader promises for any bytes: it either refuses them with ErrorePartita,
// or reads a match that writes back to a text which reads to the same match again. Shared by the
// fuzzer and the corpus test.

#include <string_view>

#include "match/match_format.h"

namespace tressette {

enum class EsitoLetturaPartita { Letta, Rifiutata, Violazione };

inline EsitoLetturaPartita controlloPartita(std::string_view testo) {
    PartitaLetta letta;
    try {
        letta = leggiTestoPartita(testo);
    } catch (const ErrorePartita&) {
        return EsitoLetturaPartita::Rifiutata;
    }
    const std::string scritto = testoPartita(letta.s, letta.dati);
    try {
        const PartitaLetta ancora = leggiTestoPartita(scritto);
        if (testoPartita(ancora.s, ancora.dati) != scritto) return EsitoLetturaPartita::Violazione;
    } catch (const ErrorePartita&) {
        return EsitoLetturaPartita::Violazione;
    }
    return EsitoLetturaPartita::Letta;
}

}  // namespace tressette
