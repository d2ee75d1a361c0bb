// SPDX-License-Identifier: GPL-3.0-or-later
#include "headless_match.h"

#include "rules/settings_format.h"

namespace tressette {

namespace {

// The program's folder, in the headless platform's memory.
const std::filesystem::path kCartella = "/tressette";

PiattaformaHeadless::Opzioni opzioni(const std::filesystem::path& cartella,
                                     const ImpostazioniPartita& imp) {
    PiattaformaHeadless::Opzioni o;
    o.cartellaProgramma = cartella;
    // As a program run from its build: the settings beside its files.
    o.cartellaConfigurazione = cartella;
    o.schermo = imp.schermo;
    o.misure = imp.misure;
    // Assigned only when given, so that otherwise the default already in Opzioni stands.
    if (imp.lavoro) o.lavoro = *imp.lavoro;
    return o;
}
}  // namespace

// The order and width of these lines matter: tressette_sim.cpp looks for " 0 " from 19 characters
// after the start of "Dario". The name's line takes 7 characters and each number 5, so the search
// starts inside the third number (17 to 21) and finds the fourth, at 22, the match target.
std::string configurazioneStandard() {
    std::string t = " 2 \r\nTu\r\nBruno\r\nCarla\r\nDario\r\n 1 \r\n 0 \r\n 1 \r\n 0 \r\n";
    for (int i = 0; i < 41; ++i) t += " 0 \r\n";
    return t;
}

// The members are built in the order the class declares them, which must stay: f needs p's
// measures, and g needs both. A given fonte wins over seme.
PartitaHeadless::PartitaHeadless(const ImpostazioniPartita& imp)
    : cartella(kCartella),
      p(opzioni(cartella, imp)),
      f(p.misure()),
      g(f, p,
        imp.fonte  ? std::optional<Casuale::FonteSeme>(imp.fonte)
        : imp.seme ? std::optional<Casuale::FonteSeme>(semiInSequenza(*imp.seme))
                   : std::nullopt) {
    // The files appear only after g is built, so they must not be needed before Form_Load; a
    // caller can still replace them until esegui.
    preparo(imp);
}

PartitaHeadless::~PartitaHeadless() = default;

void PartitaHeadless::preparo(const ImpostazioniPartita& imp) {
    ArchivioInMemoria& a = p.archivioInMemoria();
    a.creaCartella(cartella / "music");
    a.creaCartella(cartella / "sounds");
    a.metti(cartella / kNomeFileConfigurazione,
            imp.configurazione.empty() ? configurazioneStandard() : imp.configurazione);
    // The recording players only need the files to exist.
    if (imp.effetti) a.metti(cartella / "sounds" / "complessivo.wav", {});
    for (const std::string& brano : imp.brani) a.metti(cartella / "music" / (brano + ".mid"), {});
}

// A missing file and an empty one give the same result.
std::string PartitaHeadless::file(const std::filesystem::path& nome) const {
    return p.archivioInMemoria().leggi(cartella / nome).value_or("");
}

// Parsed from the stored file into a fresh Stato, so it shows what was saved, not what g.s holds
// now.
Stato PartitaHeadless::impostazioniSalvate() const {
    Stato letto;
    leggiTestoConfigurazione(file(kNomeFileConfigurazione), letto);
    return letto;
}

int PartitaHeadless::esegui() {
    // Only FineProgramma is turned into an exit code. Other exceptions pass through to the caller,
    // which is how the simulator's Interruzione gets out of a running match.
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
