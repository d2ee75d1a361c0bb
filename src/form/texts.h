// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text the person sees, looked up by name in the catalogue of the language in use: one
// catalogue for Italian (the game's own texts, word for word) and one for English. A text with
// %1, %2, %3 takes the parts componi() puts in their places.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tressette {

enum class Lingua : uint8_t { Italiano = 0, English = 1 };
constexpr int kLingue = 2;

enum class Testo : uint16_t {
    // The window and the menus.
    TitoloFinestra,
    TitoloMessaggi,
    MenuPartita,
    RipetiUltimaMano,
    NuovaPartita,
    Continua,
    MenuRegole,
    MenuOpzioni,
    MenuVelocita,
    VelocitaBassa,
    VelocitaMedia,
    VelocitaAlta,
    MenuNomi,
    MenuChiamate,
    Si,
    No,
    MenuPunteggio,
    A21,
    A31,
    MenuLivello,
    LivelloNormale,
    LivelloEsperto,
    LivelloCampione,
    MenuLingua,
    LinguaItaliano,
    LinguaEnglish,
    MenuSuoni,
    FruscioCarte,
    MenuMusica,
    NessunaMusica,
    ModoSequenziale,
    MenuInfo,
    MenuHelp,
    MenuEsci,
    // The call list and the name editor's button.
    ChiamataNessuna,
    ChiamataVolo,
    ChiamataBusso,
    ChiamataStriscio,
    BottoneOK,
    // Message boxes.
    SchermoTroppoPiccolo,
    RipetereSorteggio,
    NessunaManoGiocata,
    AvvisoRipetizione,
    RispondiAlSeme,               // followed by the suit led
    ConfigurazioneIllegibile,     // %1 file, %2 line, %3 what the line holds
    ConfigurazioneRigaMancante,   // %1 file, %2 line
    ConfigurazioneNonApribile,    // %1 file
    ConfigurazioneNonScrivibile,  // %1 file, %2 the system's reason
    ImpostazioniNonSalvate,
    FileMessoDaParte,  // %1 the file kept aside
    RipartenzaPredefinite,
    CampoVelocita,
    CampoFruscio,
    CampoMusica,
    CampoChiamate,
    CampoPunteggio,
    // Hints on the table.
    SuggerimentoMazzo,
    SuggerimentoChiamata,
    // The score sheet.
    Punteggi,
    SmazzataNumero,  // after the deal's number
    Punti,
    UltimaMano,
    DiAccuso,
    Totale,
    FinePartita,
    // The name editor.
    NomiDeiGiocatori,
    GiocatoreUno,
    Giocatore,  // followed by the seat's number
    // The declarations.
    AccusoQuattro,     // followed by the value's name
    AccusoBuongioco,   // %1 the value's name, %2 the suit missing
    AccusoNapoletana,  // followed by the suit
    NomeAssi,
    NomeDue,
    NomeTre,
    // The panels.
    TitoloAiuto,
    TestoRegole,
    TestoAiuto,
    TestoInformazioni,  // %1 the version
    // The aids: their menu, the last trick, the hint, the keys and the guide for beginners.
    MenuAiuti,
    VoceUltimaPresa,
    VoceSuggerimento,
    MenuGuida,
    NomiDelleCarte,              // the ten values' names, Asso to Re, separated by |
    AvvisoUltimaPresa,           // %1 the winner
    AvvisoSuggerimento,          // %1 the card
    AvvisoSuggerimentoChiamata,  // %1 the card, %2 the call
    CartaDiSeme,                 // %1 the value, %2 the suit
    SenzaChiamata,
    ConChiamata,  // %1 the call
    GuidaSorteggio,
    GuidaCartaro,  // %1 the dealer
    GuidaTuoTurno,
    GuidaApertura,
    GuidaFoglio,
    // The deal review.
    VoceRivedi,
    BottoneIndietro,
    BottoneAvanti,
    BottoneChiudi,
    RevisioneTitolo,  // %1 the trick, %2 the card of the trick
    RevisioneInizio,
    RevisioneGiocata,  // %1 the player, %2 the card, %3 the call or nothing
    RevisioneValore,   // %1 the best result, %2 the result after the card played
    RevisioneCosto,    // %1 what the card cost
    RevisioneMigliore,
    RevisioneInCorso,  // %1 the plays valued, %2 all of them
    RevisionePunti,    // %1 pair A, %2 its points, %3 pair B and its points
    RevisionePersi,    // %1 the points, %2 the tricks
    RevisioneNessunaPerdita,
    RevisioneAiuto,
    UnPunto,
    NumeroPunti,  // %1 the number
    Terzi,        // %1 the number of thirds
    ElencoMani,   // %1 the tricks' numbers
    // The match in progress, kept between two sittings.
    RiprendiPartita,
    PartitaIllegibile,     // %1 file
    PartitaNuova,          // after PartitaIllegibile
    PartitaNonScrivibile,  // %1 file, %2 the system's reason
    // The person's record and its panel.
    MenuStatistiche,
    TitoloStatistiche,
    StatisticheIllegibili,  // %1 file
    StatisticheDaCapo,
    StatisticheNonScrivibili,  // %1 file, %2 the system's reason
    AzzeraStatistiche,         // the panel's button
    ConfermaAzzeramento,
    StatPartite,      // %1 played, %2 won, %3 lost
    StatPerLivello,   // %1 the level, %2 played, %3 won, %4 lost
    StatPerMeta,      // %1 the target, %2 played, %3 won, %4 lost
    StatSmazzate,     // %1 deals played
    StatMedia,        // %1 pair A, %2 its points, %3 pair B, %4 its points
    StatAccusi,       // %1 pair A, %2 its declarations, %3 pair B, %4 theirs
    StatSerie,        // %1 the longest winning run
    StatUltime,       // the title of the last matches
    StatNessuna,      // no match recorded yet
    StatVinta,        // a match won, in the list of the last ones
    StatPersa,        // a match lost
    StatAbbandonata,  // a match given up
    // The aids' lines that speak to the person, in place of the lines naming another seat.
    GuidaCartaroTu,
    AvvisoUltimaPresaTu,
    RevisioneGiocataTu,  // %1 the card, %2 the call or nothing
    GuidaRipetizione,    // the guide's line when the last deal is replayed
    MenuChiamateSulTavolo,
    // Why a file could not be written or copied, in the place of a message's system's reason.
    CausaPermessoNegato,
    CausaSpazioEsaurito,
    CausaFileMancante,
    CausaAltra,                // %1 the system's error number
    ConfigurazioneNonCopiata,  // %1 the installed file, %2 the settings file, %3 the cause
    kNumeroTesti
};

constexpr int kTesti = static_cast<int>(Testo::kNumeroTesti);

// The text in a language.
const std::string& testo(Lingua lingua, Testo t);
inline const std::string& testo(uint8_t lingua, Testo t) {
    return testo(static_cast<Lingua>(lingua < kLingue ? lingua : 0), t);
}

// A text with its parts in place of %1, %2, %3.
std::string componi(std::string_view modello, std::initializer_list<std::string_view> parti);

// A language's catalogue, by text: every entry of both is filled (a test checks it).
const std::string* catalogo(Lingua lingua);

// The program's version, and the information panel that names it.
extern const std::string kVersione;
std::string testoInformazioni(Lingua lingua);

}  // namespace tressette
