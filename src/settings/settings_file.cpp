// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_file.h"

namespace tressette {

// Keeps the configuration file usable through an Archivio: loading it into the state, moving a
// damaged one aside and wording the cause of a failure. The functions hold no state of their own.
std::filesystem::path mettoDaParte(Archivio& archivio, const std::filesystem::path& file) {
    constexpr int kTentativiMassimi = 1000;
    for (int n = 1; n <= kTentativiMassimi; ++n) {
        std::filesystem::path aParte = file;
        aParte += kSuffissoGuasto;
        if (n > 1) aParte += "." + std::to_string(n);
        if (archivio.esiste(aParte)) continue;
        // The first free name is tried once: a failed rename gives the empty path at once, as does
        // finding all 1000 names taken.
        return archivio.rinomina(file, aParte) ? aParte : std::filesystem::path{};
    }
    return {};
}

void leggoImpostazioni(Stato& s, const Archivio& archivio, const std::filesystem::path& file) {
    const std::optional<std::string> testo = archivio.leggi(file);
    if (!testo) {
        throw ErroreConfigurazione("Impossibile aprire il file di configurazione " + file.string());
    }
    leggiTestoConfigurazione(*testo, s, file.string());
}

bool fileVuoto(const Archivio& archivio, const std::filesystem::path& file) {
    const std::optional<std::string> testo = archivio.leggi(file);
    // An unreadable file gives false, so only one that was read and found empty counts.
    return testo && testo->empty();
}

std::string causaDelFile(uint8_t lingua, const ErroreFile& errore) {
    switch (errore.causa) {
        case Causa::PermessoNegato:
            return testo(lingua, Testo::CausaPermessoNegato);
        case Causa::SpazioEsaurito:
            return testo(lingua, Testo::CausaSpazioEsaurito);
        case Causa::FileMancante:
            return testo(lingua, Testo::CausaFileMancante);
        case Causa::Nessuna:
        case Causa::Altra:
            break;
    }
    // Nessuna ends here too; the message carries the numeric code.
    return componi(testo(lingua, Testo::CausaAltra), {std::to_string(errore.codice)});
}

}  // namespace tressette
