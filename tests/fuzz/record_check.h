// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the record's reader promises for any bytes: it either refuses them with ErroreRegistro,
// or reads a record whose counts add up and which writes back to a text that reads to the same
// record. Shared by the fuzzer and the corpus test.

#include <string_view>

#include "record/record_format.h"

namespace tressette {

enum class EsitoLetturaRegistro { Letto, Rifiutato, Violazione };

inline EsitoLetturaRegistro controlloRegistro(std::string_view testo) {
    Registro r;
    try {
        r = leggiTestoRegistro(testo);
    } catch (const ErroreRegistro&) {
        return EsitoLetturaRegistro::Rifiutato;
    }
    for (const auto& perMeta : r.partite) {
        for (const Conteggio& c : perMeta) {
            if (c.vinte + c.perse != c.giocate) return EsitoLetturaRegistro::Violazione;
        }
    }
    if (r.ultime.size() > kUltimePartite || r.serie > r.serieMassima)
        return EsitoLetturaRegistro::Violazione;
    try {
        if (leggiTestoRegistro(testoRegistro(r)) != r) return EsitoLetturaRegistro::Violazione;
    } catch (const ErroreRegistro&) {
        return EsitoLetturaRegistro::Violazione;
    }
    return EsitoLetturaRegistro::Letto;
}

}  // namespace tressette
