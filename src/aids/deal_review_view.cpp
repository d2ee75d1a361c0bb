// SPDX-License-Identifier: GPL-3.0-or-later
// The review of a finished deal, over the table: the four hands face up as they stood, the trick
// on the table, the play in view with what it cost its pair by the exact solver's values, the
// running points and what the person's pair gave away. The values are found off the window's
// thread, a card at a time, while the view is open; closing the view puts back every control and
// the drawing surface as they were.
#include <algorithm>

#include "ai/review/deal_review.h"
#include "aids/aiuti.h"
#include "aids/saved_controls.h"
#include "events/pump.h"
#include "form/seat_geometry.h"
#include "rules/trick_points.h"

namespace tressette {

namespace {
constexpr double kPasso = 32;  // the overlap of the cards of a hand
constexpr double kManoX = 220.8, kManoYBasso = 478, kManoYAlto = 25;
// The side columns begin below the clock, which ends near y 30 at the top right, and their
// names are written between the clock and the column.
constexpr double kColonnaXDestra = 700, kColonnaXSinistra = 36, kColonnaY = 48;
constexpr double kTestoX = 110, kTitoloY = 154, kGiocataY = 168, kValoreY = 182, kAiutoY = 412;
constexpr double kNomeY = 34;
constexpr double kNomeRientro = 60;

// Each place's hand in the review, face up: its first card, the way the cards run, and where
// the seat's name is written. By place: Basso, Destra, Alto, Sinistra.
struct ManoInRevisione {
    double x, y;
    bool inOrizzontale;
    double nomeX, nomeY;
};
constexpr ManoInRevisione kManiInRevisione[kLuoghi] = {
    {kManoX, kManoYBasso, true, kManoX - kNomeRientro, kManoYBasso + 4},
    {kColonnaXDestra, kColonnaY, false, kColonnaXDestra, kNomeY},
    {kManoX, kManoYAlto, true, kManoX - kNomeRientro, kManoYAlto + 4},
    {kColonnaXSinistra, kColonnaY, false, kColonnaXSinistra, kNomeY},
};
constexpr double kPuntiTesto = 8;
constexpr Colore kVerde{144, 238, 144};
constexpr Colore kAmbra{255, 191, 0};
constexpr Colore kRosso{255, 96, 96};

// A result's whole points and thirds: 20 a whole point (the thirds with the fraction dropped and
// the last trick's point) plus the thirds.
struct Risultato {
    int interi = 0, terzi = 0;
};
Risultato scomponi(int valore) {
    for (int interi = 0; interi <= kCarte; ++interi) {
        const int terzi = valore - kPesoPuntoIntero * interi;
        if (terzi >= 0 && terzi / 3 <= interi && interi <= terzi / 3 + 1) return {interi, terzi};
    }
    return {valore / kPesoPuntoIntero, valore % kPesoPuntoIntero};
}
}  // namespace

bool Aiuti::revisioneDisponibile() const {
    return smazzataFinita_ && s.Storia.size() == static_cast<size_t>(kCarte) && !vistaAperta_ &&
           !revisione_;
}

std::string Aiuti::testoPunti(int interi) const {
    return interi == 1 ? tr(Testo::UnPunto)
                       : componi(tr(Testo::NumeroPunti), {std::to_string(interi)});
}

void Aiuti::rivedi_Click() {
    if (!revisioneDisponibile()) return;
    Revisione r;
    r.analisi = std::make_shared<AnalisiSmazzata>(s.Storia);
    revisione_ = &r;

    // What the view changes, to be put back.
    std::vector<Rif> cambiati = {
        {Ctl::Evidenza}, {Ctl::Avviso}, {Ctl::Indietro}, {Ctl::Avanti}, {Ctl::Chiudi}};
    for (int c = 1; c <= kCarte; ++c) cambiati.push_back(carta(c));
    ControlliSalvati prima(f, cambiati);
    const Superficie::Istantanea superficie = f.superficie().istantanea();
    f.menu().enabled(Voce::rivedi, 0, false);

    for (Ctl c : {Ctl::Indietro, Ctl::Avanti, Ctl::Chiudi}) {
        f.visibile({c}, true);
        f.inPrimoPiano({c});
    }
    mostraRevisione();
    // The values arrive a card at a time; the keys and buttons step meanwhile.
    while (r.aperta) {
        const int i = static_cast<int>(r.valori.size());
        if (i < kCarte) {
            const ValoreGiocata v = eventi.inDisparte([a = r.analisi, i] { return a->valore(i); });
            r.valori.push_back(v);
            if (r.aperta) mostraRevisione();
        } else {
            eventi.waitUntil([&] { return !r.aperta || r.cambiata; });
        }
        if (r.cambiata) {
            r.cambiata = false;
            if (r.aperta) mostraRevisione();
        }
    }

    revisione_ = nullptr;
    f.superficie().ripristina(superficie);
    prima.ripristina();
    aggiornaMenu();
}

void Aiuti::passoRevisione(int verso) {
    if (!revisione_) return;
    revisione_->passo = std::clamp(revisione_->passo + verso, 0, kCarte);
    revisione_->cambiata = true;
}

void Aiuti::chiudiRevisione() {
    if (revisione_) revisione_->aperta = false;
}

void Aiuti::mostraRevisione() {
    const Revisione& r = *revisione_;
    const std::vector<Giocata>& storia = s.Storia;
    const int passo = r.passo;  // the cards played so far in the view

    // The hands as they stood: each seat's cards from this play on, in the order played.
    std::array<std::vector<uint8_t>, 5> mani;
    for (int k = passo; k < kCarte; ++k) mani[storia[k].posto].push_back(storia[k].carta);
    for (int posto = 1; posto <= kPosti; ++posto) std::sort(mani[posto].begin(), mani[posto].end());
    for (int c = 1; c <= kCarte; ++c) {
        f.muovi(carta(c), kFuoriTavolo, kFuoriTavolo, v.Larg_Carta, v.Alt_Carta);
        f.tag(carta(c), "");
    }
    for (int posto = 1; posto <= kPosti; ++posto) {
        const ManoInRevisione& m = kManiInRevisione[static_cast<int>(luogo(v, posto))];
        for (size_t i = 0; i < mani[posto].size(); ++i) {
            const Rif c = carta(mani[posto][i]);
            const double d = kPasso * static_cast<double>(i);
            f.muovi(c, m.x + (m.inOrizzontale ? d : 0), m.y + (m.inOrizzontale ? 0 : d));
            f.visibile(c, true);
            f.inPrimoPiano(c);
        }
    }
    // The trick in progress, the last card played on top.
    const int inizioPresa = passo == 0 ? 0 : (passo - 1) / kPosti * kPosti;
    for (int k = inizioPresa; k < passo; ++k) {
        const Rif c = carta(storia[k].carta);
        const Posizione q = postoSulTavolo(v, storia[k].posto);
        f.muovi(c, q.x, q.y);
        f.visibile(c, true);
        f.inPrimoPiano(c);
    }
    if (f.c(Ctl::Evidenza).visibile) f.visibile({Ctl::Evidenza}, false);

    Superficie& sup = f.superficie();
    sup.sfondo(kVerdeTavolo);
    sup.dimensioneFont(kPuntiTesto);
    sup.coloreTesto(kBianco);
    // Each seat's name beside its hand.
    for (int posto = 1; posto <= kPosti; ++posto) {
        const ManoInRevisione& m = kManiInRevisione[static_cast<int>(luogo(v, posto))];
        sup.posizione(m.nomeX, m.nomeY);
        sup.scrivi(s.Nomi_Giocatori[posto], false);
    }

    auto scriviRiga = [&](double y, const std::string& testo, Colore colore) {
        sup.coloreTesto(colore);
        sup.posizione(kTestoX, y);
        sup.scrivi(testo, false);
    };
    static constexpr Testo kChiamate[] = {Testo::ChiamataNessuna, Testo::ChiamataVolo,
                                          Testo::ChiamataBusso, Testo::ChiamataStriscio};
    if (passo == 0) {
        scriviRiga(kTitoloY, tr(Testo::RevisioneInizio), kBianco);
    } else {
        const Giocata& g = storia[passo - 1];
        const int i = passo - 1;
        scriviRiga(kTitoloY,
                   componi(tr(Testo::RevisioneTitolo),
                           {std::to_string(i / kPosti + 1), std::to_string(i % kPosti + 1)}),
                   kBianco);
        const std::string chiamata = g.segnale == 0 ? "" : ", " + tr(kChiamate[g.segnale & 3]);
        Colore colore = kBianco;
        std::string valore;
        if (i < static_cast<int>(r.valori.size())) {
            const ValoreGiocata& vg = r.valori[i];
            const Risultato m = scomponi(vg.migliore), a = scomponi(vg.giocata);
            const int interi = m.interi - a.interi, terzi = m.terzi - a.terzi;
            if (vg.perdita() <= 0) {
                colore = kVerde;
                valore = tr(Testo::RevisioneMigliore);
            } else {
                colore = interi >= 1 ? kRosso : kAmbra;
                valore = componi(tr(Testo::RevisioneCosto),
                                 {interi >= 1 ? testoPunti(interi)
                                              : componi(tr(Testo::Terzi),
                                                        {std::to_string(std::max(terzi, 1))})});
            }
            valore +=
                "  (" +
                componi(tr(Testo::RevisioneValore), {testoPunti(m.interi), testoPunti(a.interi)}) +
                ")";
        }
        const std::string giocata =
            g.posto == kPostoDellaPersona
                ? componi(tr(Testo::RevisioneGiocataTu), {nomeCarta(g.carta), chiamata})
                : componi(tr(Testo::RevisioneGiocata),
                          {s.Nomi_Giocatori[g.posto], nomeCarta(g.carta), chiamata});
        scriviRiga(kGiocataY, giocata, colore);
        if (!valore.empty()) scriviRiga(kValoreY, valore, colore);
    }
    scriviRiga(kAiutoY, tr(Testo::RevisioneAiuto), kBianco);

    // The points taken so far, and what the person's pair gave away, on the aids' line.
    const std::array<int, 2> terzi = r.analisi->terziPrima(passo);
    auto punti = [&](int t) {
        return std::to_string(t / 3) + (t % 3 ? " " + std::to_string(t % 3) + "/3" : "");
    };
    const std::string coppiaA = s.Nomi_Giocatori[1] + "-" + s.Nomi_Giocatori[3];
    const std::string coppiaB = s.Nomi_Giocatori[2] + "-" + s.Nomi_Giocatori[4];
    std::string riga = componi(tr(Testo::RevisionePunti),
                               {coppiaA, punti(terzi[0]), coppiaB + " " + punti(terzi[1])});
    if (static_cast<int>(r.valori.size()) < kCarte) {
        riga += "\n" + componi(tr(Testo::RevisioneInCorso),
                               {std::to_string(r.valori.size()), std::to_string(kCarte)});
    } else {
        int persi = 0, ultimaMano = 0;
        std::string mani;
        for (int k = 0; k < kCarte; ++k) {
            if (storia[k].posto != 1 && storia[k].posto != 3) continue;
            const int interi =
                scomponi(r.valori[k].migliore).interi - scomponi(r.valori[k].giocata).interi;
            if (interi <= 0) continue;
            persi += interi;
            const int mano = k / kPosti + 1;
            if (mano != ultimaMano) mani += (mani.empty() ? "" : ", ") + std::to_string(mano);
            ultimaMano = mano;
        }
        riga += "\n" + (persi == 0
                            ? tr(Testo::RevisioneNessunaPerdita)
                            : componi(tr(Testo::RevisionePersi),
                                      {testoPunti(persi), componi(tr(Testo::ElencoMani), {mani})}));
    }
    avviso(riga);
}

}  // namespace tressette
