// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/settings_format.h"

#include <charconv>
#include <optional>

#include "rules/line_reader.h"
#include "rules/player_names.h"

namespace tressette {

namespace {

// Converts the settings between Stato and a text with one value on each line, where a value is
// known only by its line number. testoConfigurazione writes the lines in a fixed order and
// leggiTestoConfigurazione asks Lettore for them by the same numbers, so both must change
// together. The first nine lines are required and raise ErroreConfigurazione when missing or, for
// the numbers, unreadable; later ones are optional.
constexpr std::string_view kFineRiga = "\r\n";
constexpr std::string_view kSpazi = " \t";

// The lines are written and read one after the other, in the order of their numbers.
static_assert(kRigaVelocita == 1 && kPrimaRigaNomi == kRigaVelocita + 1 &&
              kUltimaRigaNomi == kPrimaRigaNomi + 3 && kRigaFruscio == kUltimaRigaNomi + 1 &&
              kRigaMusica == kRigaFruscio + 1 && kRigaChiamate == kRigaMusica + 1 &&
              kRigaPunteggio == kRigaChiamate + 1 && kRigaMazzo == kRigaPunteggio + 1 &&
              kRigaCartaro == kRigaMazzo + kCarte && kRigaLivello == kRigaCartaro + 1 &&
              kRigaLingua == kRigaLivello + 1 && kRigaGuida == kRigaLingua + 1 &&
              kRigaChiamateSulTavolo == kRigaGuida + 1 &&
              kRigheConfigurazione == kRigaChiamateSulTavolo);

std::string numero(long v) {
    return " " + std::to_string(v) + " ";
}

// A whole number with spaces around it, or nothing when the line holds anything else.
std::optional<long> leggiNumero(std::string_view riga) {
    const size_t inizio = riga.find_first_not_of(kSpazi);
    if (inizio == std::string_view::npos) return std::nullopt;
    riga.remove_prefix(inizio);
    // The search cannot fail here, because a character other than a space or tab was found above.
    riga.remove_suffix(riga.size() - (riga.find_last_not_of(kSpazi) + 1));
    // std::from_chars does not accept a leading plus sign.
    if (!riga.empty() && riga.front() == '+') riga.remove_prefix(1);
    long v = 0;
    const auto [fine, errore] = std::from_chars(riga.data(), riga.data() + riga.size(), v);
    // The number must use up the whole line, so "12a" is refused, as is a value too large for
    // long.
    if (errore != std::errc() || fine != riga.data() + riga.size()) return std::nullopt;
    return v;
}

// A name loses its leading spaces and ends at the end of its line or at the first comma; it is
// then kept as the name editor would admit it, so that any file's name can be saved and read
// back in the match file too.
std::string leggiNome(std::string_view riga) {
    const size_t inizio = riga.find_first_not_of(' ');
    if (inizio == std::string_view::npos) return {};
    riga.remove_prefix(inizio);
    return nomeAmmesso(riga.substr(0, riga.find(',')));
}

// One of the first nine lines that cannot be read, named with what it holds.
[[noreturn]] void illeggibile(const std::string& nomeFile, int riga, std::string_view cosa,
                              std::string_view difetto) {
    throw ErroreConfigurazione("Il file di configurazione " + nomeFile + " non è leggibile: riga " +
                                   std::to_string(riga) + " (" + std::string(cosa) + ") " +
                                   std::string(difetto),
                               riga);
}

// One of the first nine lines: it must hold a number within a byte.
uint8_t byteObbligatorio(LettoreRighe& l, const std::string& nomeFile, const char* cosa) {
    const std::optional<std::string_view> riga = l.rigaSeCe();
    const std::optional<long> v = riga ? leggiNumero(*riga) : std::nullopt;
    if (!v || *v < 0 || *v > 255)
        illeggibile(nomeFile, l.numeroRiga(), cosa, "mancante o non valida");
    return static_cast<uint8_t>(*v);
}

std::string nomeObbligatorio(LettoreRighe& l, const std::string& nomeFile) {
    const std::optional<std::string_view> riga = l.rigaSeCe();
    if (!riga) illeggibile(nomeFile, l.numeroRiga(), "nome del giocatore", "mancante");
    return leggiNome(*riga);
}

// A later line: nothing when missing or unreadable within [lo, hi].
std::optional<long> facoltativo(LettoreRighe& l, long lo, long hi) {
    const std::optional<std::string_view> riga = l.rigaSeCe();
    const std::optional<long> v = riga ? leggiNumero(*riga) : std::nullopt;
    if (!v || *v < lo || *v > hi) return std::nullopt;
    return v;
}

// Replaces an out-of-range byte with the default instead of refusing the file: a speed of 7 gives
// kVelocitaPredefinita.
uint8_t scelta(uint8_t v, uint8_t lo, uint8_t hi, uint8_t predefinito) {
    return v >= lo && v <= hi ? v : predefinito;
}

}  // namespace

void impostazioniPredefinite(Stato& s) {
    s.Velocita = kVelocitaPredefinita;
    s.Nomi_Giocatori = kNomiPredefiniti;
    s.Fruscio = kFruscioPredefinito;
    s.Musica = kMusicaPredefinita;
    s.Musica_Sequenziale = false;
    s.Chiamate_Tutti = kChiamatePredefinite;
    s.Punteggio_Scelto = kPunteggioPredefinito;
    s.Livello = kLivelloNormale;
    s.Lingua = kLinguaItaliana;
    s.Guida = 1;
    s.Chiamate_Sul_Tavolo = 0;
    s.Mazzo = {};
    s.Cartaro = 0;
    s.Ripeti_Attivo = kFalso;
}

std::string testoConfigurazione(const Stato& s) {
    std::string t;
    auto riga = [&](const std::string& v) { t += v, t += kFineRiga; };
    riga(numero(s.Velocita));
    for (int i = 1; i <= 4; ++i) riga(s.Nomi_Giocatori[i]);
    riga(numero(s.Fruscio));
    riga(numero(s.Musica_Sequenziale ? kMusicaSequenziale : s.Musica));
    riga(numero(s.Chiamate_Tutti));
    riga(numero(s.Punteggio_Scelto));
    for (int i = 1; i <= kCarte; ++i) riga(numero(s.Mazzo[i]));
    riga(numero(s.Cartaro));
    riga(numero(s.Livello));
    riga(numero(s.Lingua));
    riga(numero(s.Guida));
    riga(numero(s.Chiamate_Sul_Tavolo));
    return t;
}

void leggiTestoConfigurazione(std::string_view testo, Stato& s, const std::string& nomeFile) {
    // The lines are read in their order, each by its place in the file.
    LettoreRighe l(testo, FineDelleRighe::libera);
    s.Ripeti_Attivo = kFalso;
    const uint8_t velocita = byteObbligatorio(l, nomeFile, "velocità");
    std::array<std::string, 5> nomi;
    for (int i = 1; i <= 4; ++i) nomi[i] = nomeObbligatorio(l, nomeFile);
    const uint8_t fruscio = byteObbligatorio(l, nomeFile, "fruscio delle carte");
    const uint8_t musica = byteObbligatorio(l, nomeFile, "musica");
    const uint8_t chiamate = byteObbligatorio(l, nomeFile, "chiamate");
    const uint8_t punteggio = byteObbligatorio(l, nomeFile, "punteggio");

    s.Velocita = scelta(velocita, 1, 3, kVelocitaPredefinita);
    for (int i = 1; i <= 4; ++i) s.Nomi_Giocatori[i] = nomi[i];
    s.Fruscio = scelta(fruscio, 0, 1, kFruscioPredefinito);
    s.Musica = musica == kMusicaSequenziale ? kMusicaSequenziale : kMusicaPredefinita;
    s.Chiamate_Tutti = scelta(chiamate, 1, 2, kChiamatePredefinite);
    s.Punteggio_Scelto = scelta(punteggio, 0, 1, kPunteggioPredefinito);

    for (int i = 1; i <= kCarte; ++i) {
        if (auto v = facoltativo(l, INT16_MIN, INT16_MAX)) s.Mazzo[i] = static_cast<int16_t>(*v);
    }
    if (s.Mazzo[1] != 0) s.Ripeti_Attivo = kVero;
    if (auto v = facoltativo(l, 0, 4)) s.Cartaro = static_cast<uint8_t>(*v);
    if (auto v = facoltativo(l, kLivelloNormale, kLivelloCampione))
        s.Livello = static_cast<uint8_t>(*v);
    if (auto v = facoltativo(l, kLinguaItaliana, kLinguaInglese))
        s.Lingua = static_cast<uint8_t>(*v);
    // A file written before the guide existed belongs to someone who has played already.
    s.Guida = static_cast<uint8_t>(facoltativo(l, 0, 1).value_or(0));
    s.Chiamate_Sul_Tavolo = static_cast<uint8_t>(facoltativo(l, 0, 1).value_or(0));
}

}  // namespace tressette
