// SPDX-License-Identifier: GPL-3.0-or-later
#include "headless_match.h"

#include <unistd.h>

#include <atomic>
#include <fstream>

namespace tressette {

namespace {
std::filesystem::path preparoCartella(const ImpostazioniPartita& imp) {
    static std::atomic<int> contatore{0};
    const std::filesystem::path radice =
        imp.radice.empty() ? std::filesystem::temp_directory_path() : imp.radice;
    const std::filesystem::path cartella =
        radice / ("tressette-" + std::to_string(::getpid()) + "-" + std::to_string(contatore++));
    std::filesystem::remove_all(cartella);
    std::filesystem::create_directories(cartella / "music");
    std::filesystem::create_directories(cartella / "sounds");
    std::ofstream(cartella / "config.qdt", std::ios::binary)
        << (imp.configurazione.empty() ? configurazioneStandard() : imp.configurazione);
    // The recording players only need the files to exist.
    if (imp.effetti) std::ofstream(cartella / "sounds" / "complessivo.wav");
    for (const std::string& brano : imp.brani) std::ofstream(cartella / "music" / (brano + ".mid"));
    return cartella;
}

PiattaformaHeadless::Opzioni opzioni(const std::filesystem::path& cartella,
                                     const ImpostazioniPartita& imp) {
    PiattaformaHeadless::Opzioni o;
    o.cartellaProgramma = cartella;
    // As a program run from its build: the settings beside its files.
    o.cartellaConfigurazione = cartella;
    o.schermo = imp.schermo;
    return o;
}
}  // namespace

std::string configurazioneStandard() {
    std::string t = " 2 \r\nTu\r\nBruno\r\nCarla\r\nDario\r\n 1 \r\n 0 \r\n 1 \r\n 0 \r\n";
    for (int i = 0; i < 41; ++i) t += " 0 \r\n";
    return t;
}

PartitaHeadless::PartitaHeadless(const ImpostazioniPartita& imp)
    : cartella(preparoCartella(imp)),
      p(opzioni(cartella, imp)),
      f(p.misure()),
      g(f, p,
        imp.fonte  ? std::optional<Casuale::FonteSeme>(imp.fonte)
        : imp.seme ? std::optional<Casuale::FonteSeme>(semiInSequenza(*imp.seme))
                   : std::nullopt) {}

PartitaHeadless::~PartitaHeadless() {
    std::error_code errore;
    std::filesystem::remove_all(cartella, errore);
}

int PartitaHeadless::esegui() {
    try {
        g.Form_Load();
        p.mostraFinestra();
        g.Form_Activate();
    } catch (const FineProgramma& fine) {
        return fine.codice;
    }
    return 0;
}

}  // namespace tressette
