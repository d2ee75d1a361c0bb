// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the settings reader promises for any bytes: it either refuses them with
// ErroreConfigurazione, or reads a state whose options lie within their choices and which
// writes back to a text that reads to the same state, with names the match file keeps as they
// are. Shared by the fuzzer and the corpus test.

#include <string_view>

#include "rules/player_names.h"
#include "rules/settings_format.h"

namespace tressette {

enum class EsitoLettura { Letto, Rifiutato, Violazione };

inline EsitoLettura controlloConfigurazione(std::string_view testo) {
    Stato s;
    try {
        leggiTestoConfigurazione(testo, s);
    } catch (const ErroreConfigurazione&) {
        return EsitoLettura::Rifiutato;
    }
    const bool valido = s.Velocita >= 1 && s.Velocita <= 3 && s.Fruscio <= 1 &&
                        (s.Musica == 0 || s.Musica == kMusicaSequenziale) &&
                        s.Chiamate_Tutti >= 1 && s.Chiamate_Tutti <= 2 && s.Punteggio_Scelto <= 1 &&
                        s.Cartaro <= 4 && s.Livello <= kLivelloCampione;
    if (!valido) return EsitoLettura::Violazione;
    // A name read is one the editor admits: the match file gives it back unchanged.
    for (int i = 1; i <= 4; ++i)
        if (nomeAmmesso(s.Nomi_Giocatori[i]) != s.Nomi_Giocatori[i])
            return EsitoLettura::Violazione;
    Stato ancora;
    try {
        leggiTestoConfigurazione(testoConfigurazione(s), ancora);
    } catch (const ErroreConfigurazione&) {
        return EsitoLettura::Violazione;
    }
    const bool uguale = ancora.Nomi_Giocatori == s.Nomi_Giocatori && ancora.Mazzo == s.Mazzo &&
                        ancora.Velocita == s.Velocita && ancora.Fruscio == s.Fruscio &&
                        ancora.Musica == s.Musica && ancora.Chiamate_Tutti == s.Chiamate_Tutti &&
                        ancora.Punteggio_Scelto == s.Punteggio_Scelto &&
                        ancora.Cartaro == s.Cartaro && ancora.Livello == s.Livello &&
                        ancora.Ripeti_Attivo == s.Ripeti_Attivo;
    return uguale ? EsitoLettura::Letto : EsitoLettura::Violazione;
}

}  // namespace tressette
