// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/match_format.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <type_traits>

#include "form/view_state.h"
#include "rules/file_signature.h"
#include "rules/line_reader.h"
#include "rules/player_names.h"
#include "rules/rule_options.h"
#include "rules/trick_points.h"
#include "rules/trick_winner.h"

namespace tressette {

namespace {

constexpr std::string_view kTipo = "tressette-partita";
constexpr int kVersione = 2;
constexpr int kVersioneSenzaRegole = 1;  // before the rule book was kept in the file
constexpr uint64_t kEstrazioniMassime = 1000000;
constexpr uint64_t kSemiMassimi = uint64_t{1} << 53;
constexpr long kPuntiAccusoMassimi = 30;
constexpr long kTerziMassimi = 999;
constexpr long kAccusiMassimi = 20;
constexpr int kAnnoMassimo = 9999;
// Memoria's characters as the file writes them: NUL, held, played.
constexpr char kMemoriaVuota = '.';
constexpr char kMemoriaGiocata = '_';
constexpr int kValoriPerSeme = 10;  // Memoria's values of one suit, 1..10

// A match file of a whole match is a few kilobytes: room for it from the start.
constexpr size_t kCapienzaTesto = 8192;
// Room for a space, the digits of a long long and its sign.
constexpr size_t kCifreNumero = 24;

// The two directions the field list is walked in. Each offers the same kinds of value; the
// writer puts each value after its line's key, the reader checks it and stores it.

class Scrittura {
  public:
    Scrittura() { t_.reserve(kCapienzaTesto); }
    int versione() const { return kVersione; }

    void riga(std::string_view chiave) { t_ += chiave; }
    void fine() { t_ += '\n'; }

    // A number within [minimo, massimo]; the writer holds values in range by construction.
    template <typename T>
    void numero(const T& v, long long, long long) {
        scrivi(static_cast<long long>(v));
    }
    // The same, brought within the range first: a value from outside the game (a clock).
    template <typename T>
    void limitato(const T& v, long long minimo, long long massimo) {
        scrivi(std::clamp(static_cast<long long>(v), minimo, massimo));
    }
    // A number that must be `atteso` (a line's own seat or side).
    void indice(int atteso) { scrivi(atteso); }
    void bandiera(bool v) { scrivi(v ? 1 : 0); }
    // A truth value as the game stores it (kVero, kFalso), written 1 or 0.
    void verita(int16_t v) { scrivi(v != 0 ? 1 : 0); }
    // The count of a list, which the reader then makes that long.
    template <typename Lista>
    void conta(const Lista& l, long long, long long) {
        scrivi(static_cast<long long>(l.size()));
    }
    // A table by deal 1.. (entry 0 unused): its number of deals.
    void contaDelleSmazzate(const std::vector<Terzi>& t, long long, long long) {
        scrivi(static_cast<long long>(t.size()) - 1);
    }
    void punto(PuntoSicuro p) { testo(p == PuntoSicuro::Mani ? "mani" : "punteggio"); }
    void nome(const std::string& n) { testo(n); }
    void impronta(const std::string& i) { testo(i); }
    // One suit of a seat's held-card marks, a character a value.
    void memoria(const Testo10& m) {
        char g[kValoriPerSeme];
        for (int v = 1; v <= kValoriPerSeme; ++v) {
            const char c = m[v];
            g[v - 1] = c == '\0'           ? kMemoriaVuota
                       : c == kSegnoTenuta ? kSegnoTenuta
                                           : kMemoriaGiocata;
        }
        testo(std::string_view(g, kValoriPerSeme));
    }
    // A line written only when there is something for it.
    template <typename T, typename Campi>
    void facoltativa(const std::optional<T>& o, Campi campi) {
        if (o) campi(*o);
    }
    // What the reader checks of the values read; the writer's values hold by construction.
    template <typename Condizione>
    void controllo(Condizione, const char*) {}
    // What the reader of an older version takes in place of a line it lacks.
    template <typename Azione>
    void senzaLaRiga(Azione) {}

    std::string fatto() { return std::move(t_); }

  private:
    // The number's digits go straight into the text, with no string of their own: the file is
    // written at every trick.
    void scrivi(long long v) {
        char cifre[kCifreNumero];
        cifre[0] = ' ';
        const char* fine = std::to_chars(cifre + 1, cifre + kCifreNumero, v).ptr;
        t_.append(cifre, static_cast<size_t>(fine - cifre));
    }
    void testo(std::string_view v) {
        t_ += ' ';
        t_ += v;
    }
    std::string t_;
};

class Lettura {
  public:
    Lettura(LettoreRighe& l, int versione) : l_(l), versione_(versione) {}
    int versione() const { return versione_; }

    void riga(std::string_view chiave) { l_.riga(chiave); }
    void fine() { l_.fineRiga(); }

    template <typename T>
    void numero(T& v, long long minimo, long long massimo) {
        v = l_.numero<T>(minimo, massimo);
    }
    template <typename T>
    void limitato(T& v, long long minimo, long long massimo) {
        numero(v, minimo, massimo);
    }
    void indice(int atteso) {
        l_.numero(static_cast<uint64_t>(atteso), static_cast<uint64_t>(atteso));
    }
    void bandiera(bool& v) { v = l_.numero(0, 1) != 0; }
    void verita(int16_t& v) { v = l_.numero(0, 1) != 0 ? kVero : kFalso; }
    template <typename Lista>
    void conta(Lista& l, long long minimo, long long massimo) {
        l.assign(l_.numero<size_t>(minimo, massimo), {});
    }
    void contaDelleSmazzate(std::vector<Terzi>& t, long long minimo, long long massimo) {
        t.assign(l_.numero<size_t>(minimo, massimo) + 1, 0);
    }
    void punto(PuntoSicuro& p) {
        const std::string_view v = l_.parola();
        if (v == "mani")
            p = PuntoSicuro::Mani;
        else if (v == "punteggio")
            p = PuntoSicuro::Punteggio;
        else
            l_.errore("punto sconosciuto");
    }
    // A name is taken as the name editor admits it, whatever wrote it.
    void nome(std::string& n) { n = nomeAmmesso(l_.resto()); }
    void impronta(std::string& i) {
        const std::string_view v = l_.parola();
        if (v.size() != kCifreImpronta ||
            v.find_first_not_of("0123456789abcdef") != std::string_view::npos)
            l_.errore("impronta del registro non valida");
        i = std::string(v);
    }
    void memoria(Testo10& m) {
        const std::string_view g = l_.parola();
        if (g.size() != kValoriPerSeme) l_.errore("memoria non valida");
        for (int v = 1; v <= kValoriPerSeme; ++v) {
            const char c = g[v - 1];
            if (c != kMemoriaVuota && c != kSegnoTenuta && c != kMemoriaGiocata)
                l_.errore("memoria non valida");
            m[v] = c == kMemoriaVuota ? '\0' : c == kMemoriaGiocata ? ' ' : kSegnoTenuta;
        }
    }
    // The last line is there when anything is left before the end line.
    template <typename T, typename Campi>
    void facoltativa(std::optional<T>& o, Campi campi) {
        if (l_.finito()) return;
        campi(o.emplace());
    }
    template <typename Condizione>
    void controllo(Condizione condizione, const char* cosa) {
        if (!condizione()) l_.errore(cosa);
    }
    template <typename Azione>
    void senzaLaRiga(Azione azione) {
        azione();
    }

  private:
    LettoreRighe& l_;
    int versione_;
};

// The match file's fields, in their order, once for the writer and the reader: `S` and `D` are
// const for the writer.
template <typename Via, typename S, typename D>
void campi(Via& via, S& s, D& d) {
    const bool conRegole = via.versione() > kVersioneSenzaRegole;

    via.riga("punto");
    via.punto(d.punto);
    via.fine();
    via.riga("casuale");
    via.numero(d.casuale.semiUsati, 1, kSemiMassimi);
    via.numero(d.casuale.seme, 0, UINT32_MAX);
    via.numero(d.casuale.estrazioni, 0, kEstrazioniMassime);
    via.fine();
    via.riga("opzioni");
    via.numero(s.Chiamate_Tutti, 1, 2);
    via.numero(s.Punteggio_Scelto, 0, 1);
    via.numero(s.Livello, kLivelloNormale, kLivelloCampione);
    via.fine();

    // The rule book, before everything whose shape it gives.
    auto& r = s.Regole;
    if (conRegole) {
        via.riga("regole");
        for (int posto = 1; posto <= kPosti; ++posto) via.numero(r.lato[posto], 0, kLatiMassimi);
        via.numero(r.carteDate, 1, kCartePerMano);
        via.numero(r.monte, 0, kCarte);
        via.numero(r.meta, 1, UINT8_MAX);
        via.bandiera(r.accusi);
        via.numero(r.chiamate, kChiamateDiNessuno, kChiamateDiChiApre);
        via.fine();
        via.controllo([&] { return r == regoleDelleOpzioni(s); }, "regole diverse dalle opzioni");
    } else {
        via.senzaLaRiga([&] {
            if constexpr (!std::is_const_v<S>) seguoLeOpzioni(s);
        });
    }
    via.controllo([&] { return regoleAmmesse(r); }, "regole che il gioco non conosce");

    for (int posto = 1; posto <= kPosti; ++posto) {
        via.riga("nome");
        via.indice(posto);
        via.nome(s.Nomi_Giocatori[posto]);
        via.fine();
    }
    via.riga("mazzo");
    for (int i = 1; i <= kCarte; ++i) via.numero(s.Mazzo[i], 1, kCarte);
    via.fine();
    via.riga("andamento");
    via.numero(s.Cartaro, 0, kPosti);
    via.numero(s.Turno, 1, kPosti);
    via.numero(s.Primo_Di_Mano, 1, kPosti);
    via.numero(s.Carte_Giocate, 0, kCarte);
    via.numero(s.Mano_Num, 1, presePerSmazzata(r) + 1);
    via.numero(s.Smazzata, 1, UINT8_MAX);
    via.numero(s.Pescate, 0, kCarte + 1);
    via.fine();
    for (int posto = 1; posto <= kPosti; ++posto) {
        via.riga("mano");
        via.indice(posto);
        for (int n = 1; n <= kCartePerMano; ++n) via.numero(s.Mani[posto][n], 1, kGiocata + kCarte);
        via.fine();
    }
    for (int posto = 1; posto <= kPosti; ++posto) {
        via.riga("memoria");
        via.indice(posto);
        for (int seme = 1; seme <= kSemi; ++seme) via.memoria(s.Memoria[posto][seme]);
        via.fine();
    }
    via.riga("tavolo");
    for (int posto = 1; posto <= kPosti; ++posto) via.numero(s.Tavolo[posto], 0, kCarte);
    for (int posto = 1; posto <= kPosti; ++posto) via.numero(s.Ultima_Presa[posto], 0, kCarte);
    via.numero(s.Carta_Scelta, 0, kCarte);
    via.numero(s.Posto_Scelto, 0, kCartePerMano);
    via.fine();
    via.riga("segnali");
    for (int posto = 1; posto <= kPosti; ++posto) via.numero(s.Segnale[posto], 0, kStriscio);
    for (int posto = 1; posto <= kPosti; ++posto) via.bandiera(s.Accuso_Annunciato[posto]);
    via.fine();
    via.riga("storia");
    via.conta(s.Storia, 0, kCarte);
    for (auto& g : s.Storia) {
        via.numero(g.posto, 1, kPosti);
        via.numero(g.carta, 1, kCarte);
        via.numero(g.segnale, 0, kStriscio);
    }
    via.fine();
    via.riga("computer");
    via.numero(s.Seme_Esame, 0, kSemi);
    for (int posto = 1; posto <= kPosti; ++posto) via.numero(s.Seme_Da_Ritornare[posto], 0, kSemi);
    via.fine();
    via.riga("sorteggio");
    for (int posto = 1; posto <= kPosti; ++posto) via.numero(s.Carte_Cartaro[posto], 0, 10);
    via.fine();
    for (int posto = 1; posto <= kPosti; ++posto) {
        via.riga("accusi");
        via.indice(posto);
        for (int v = 0; v <= 3; ++v)
            for (int seme = 0; seme <= kSemi; ++seme) via.numero(s.Accusi[posto][v][seme], 0, 1);
        auto& dc = s.Accuso_Dichiarato[posto];
        for (int v = 1; v <= 3; ++v) {
            via.numero(dc.valore[v], 0, kAccusoQuattro);
            via.controllo([&] { return dc.valore[v] <= kSemi || dc.valore[v] == kAccusoQuattro; },
                          "accuso");
        }
        for (int seme = 1; seme <= kSemi; ++seme) {
            via.numero(dc.seme[seme], 0, kAccusoNapoletana);
            via.controllo([&] { return dc.seme[seme] == 0 || dc.seme[seme] == kAccusoNapoletana; },
                          "accuso");
        }
        via.numero(s.Punti_Accuso[posto], 0, kPuntiAccusoMassimi);
        via.fine();
    }

    via.riga("punti");
    for (int lato = 1; lato <= lati(r); ++lato) via.numero(s.Punti_Carte[lato], 0, kTerziMassimi);
    for (int lato = 1; lato <= lati(r); ++lato) via.numero(s.Totali[lato], 0, UINT8_MAX);
    via.verita(s.Ripeti_Attivo);
    via.fine();
    for (int lato = 1; lato <= lati(r); ++lato) {
        if (conRegole) {
            via.riga("smazzate");
            via.indice(lato);
        } else {
            via.riga(lato == 1 ? "coppia_a" : "coppia_b");
        }
        auto& tabella = s.Punti_Smazzate[lato];
        via.contaDelleSmazzate(tabella, Punteggio::kSmazzateBase, kSmazzateMassime);
        for (size_t k = 1; k < tabella.size(); ++k) via.numero(tabella[k], 0, kTerziMassimi);
        via.fine();
        via.controllo([&] { return s.Smazzata < tabella.size(); }, "punti delle smazzate mancanti");
    }
    via.riga(conRegole ? "accusi_lati" : "accusi_coppie");
    via.conta(d.accusi, 0, kSmazzateMassime + 1);
    for (auto& a : d.accusi)
        for (int lato = 1; lato <= lati(r); ++lato) via.numero(a[lato], 0, kAccusiMassimi);
    via.fine();

    via.facoltativa(d.chiusura, [&](auto& c) {
        via.riga("chiusa");
        via.numero(c.esito, kEsitoVinta, kEsitoAbbandonata);
        for (int lato = 1; lato <= lati(r); ++lato) via.numero(c.totali[lato], 0, UINT8_MAX);
        via.numero(c.smazzate, 0, kSmazzateMassime);
        via.limitato(c.quando.anno, 0, kAnnoMassimo);
        via.limitato(c.quando.mese, 0, 12);
        via.limitato(c.quando.giorno, 0, 31);
        via.limitato(c.quando.ora, 0, 23);
        via.limitato(c.quando.minuto, 0, 59);
        via.impronta(c.registro);
        via.fine();
    });
}

// The card's code in a hand entry, played or not.
constexpr uint8_t codiceInMano(int voce) {
    return static_cast<uint8_t>(voce > kGiocata ? voce - kGiocata : voce);
}

// The hands, the deck and the count of cards played must tell one story.
void controlloCarte(LettoreRighe& l, const Stato& s, PuntoSicuro punto) {
    const Regolamento& r = s.Regole;
    std::array<int, kCarte + 1> vista{};
    int giocate = 0;
    for (int posto = 1; posto <= kPosti; ++posto) {
        for (int n = 1; n <= kCartePerMano; ++n) {
            const int voce = s.Mani[posto][n];
            const int c = codiceInMano(voce);
            if (c < 1 || c > kCarte) l.errore("mano incompleta");
            ++vista[c];
            if (voce > kGiocata) ++giocate;
        }
    }
    std::array<bool, kCarte + 1> nelMazzo{};
    for (int i = 1; i <= kCarte; ++i) {
        if (vista[i] != 1) l.errore("carta ripetuta nelle mani");
        nelMazzo[s.Mazzo[i]] = true;
    }
    for (int i = 1; i <= kCarte; ++i)
        if (!nelMazzo[i]) l.errore("mazzo incompleto");
    if (giocate != s.Carte_Giocate || static_cast<int>(s.Storia.size()) != giocate)
        l.errore("carte giocate non coerenti");
    if (s.Carte_Giocate % cartePerPresa(r) != 0 ||
        s.Mano_Num != s.Carte_Giocate / cartePerPresa(r) + 1)
        l.errore("non è un punto sicuro");
    if (punto == PuntoSicuro::Punteggio && s.Carte_Giocate != kCarte)
        l.errore("punteggio prima della fine della smazzata");
    std::array<bool, kCarte + 1> inStoria{};
    for (const Giocata& g : s.Storia) {
        bool trovata = false;
        for (int n = 1; n <= kCartePerMano; ++n)
            trovata |= s.Mani[g.posto][n] == g.carta + kGiocata;
        if (!trovata || inStoria[g.carta]) l.errore("storia non coerente con le mani");
        inStoria[g.carta] = true;
    }
}

// The tricks of the history as the rules play them: each led by the winner of the one before
// (the first by the seat after the dealer), the seats at the table in turn, each following suit
// while it could; the turn, the table, the points of the deal by side and the totals of the
// match follow.
void controlloPrese(LettoreRighe& l, const Stato& s, const DatiPartita& d) {
    const Regolamento& r = s.Regole;
    const int perPresa = cartePerPresa(r);
    // The trick in which each card was played; a card never played, none of them.
    constexpr int kNessunaPresa = kCarte + 1;
    std::array<int, kCarte + 1> presaDi;
    presaDi.fill(kNessunaPresa);
    for (size_t i = 0; i < s.Storia.size(); ++i)
        presaDi[s.Storia[i].carta] = static_cast<int>(i) / perPresa;
    const auto teneva = [&](int posto, uint8_t seme, int presa) {
        for (int n = 1; n <= kCartePerMano; ++n) {
            const uint8_t c = codiceInMano(s.Mani[posto][n]);
            if (Seme(c) == seme && presaDi[c] > presa) return true;
        }
        return false;
    };

    PerLato<Terzi> terzi{};
    std::array<uint8_t, 5> presa{};
    uint8_t primo = primoDiMano(r, s.Cartaro), primoDellUltima = primo;
    const int prese = static_cast<int>(s.Storia.size()) / perPresa;
    for (int k = 0; k < prese; ++k) {
        presa = {};
        uint8_t atteso = primo;
        for (int j = 0; j < perPresa; ++j) {
            const Giocata& g = s.Storia[static_cast<size_t>(k * perPresa + j)];
            if (g.posto != atteso) l.errore("storia fuori turno");
            presa[g.posto] = g.carta;
            atteso = prossimo(r, atteso);
        }
        const uint8_t seme = Seme(presa[primo]);
        for (int posto = 1; posto <= kPosti; ++posto) {
            if (inGioco(r, posto) && Seme(presa[posto]) != seme && teneva(posto, seme, k))
                l.errore("storia senza risposta al seme");
        }
        const int vincitore = vincitoreDellaPresa(presa, primo);
        for (int posto = 1; posto <= kPosti; ++posto)
            terzi[latoDi(r, vincitore)] += terziCarta(presa[posto]);
        primoDellUltima = primo;
        primo = static_cast<uint8_t>(vincitore);
    }
    if (s.Turno != primo || s.Primo_Di_Mano != primo) l.errore("turno non coerente");
    for (int posto = 1; posto <= kPosti; ++posto)
        if (s.Segnale[posto] != 0) l.errore("chiamata fuori da una presa");
    // The last trick gathered stays on the table sorted by strength, and by seat as the last
    // trick; before the first, the table is bare.
    Stato tavolo;
    if (prese > 0) {
        tavolo.Regole = r;
        tavolo.Tavolo = presa;
        tavolo.Primo_Di_Mano = primoDellUltima;
        DETERMINO_TURNO(tavolo);
    }
    if (s.Tavolo != tavolo.Tavolo || s.Ultima_Presa != tavolo.Ultima_Presa)
        l.errore("tavolo non coerente con la storia");

    // The deal's points: its cards' thirds, to the side that took them, with the side's
    // declarations from the first card on; settled, the fractions dropped and the last trick
    // added.
    const bool saldata = d.punto == PuntoSicuro::Punteggio;
    for (int lato = 1; lato <= lati(r); ++lato) {
        const Terzi carte = saldata ? puntiInteri(terzi[lato]) * kTerziPerPunto : terzi[lato];
        if (s.Punti_Carte[lato] != carte) l.errore("punti delle carte non coerenti");
        const Terzi ultima = saldata && latoDi(r, s.Turno) == lato ? kUltimaMano : 0;
        const std::vector<Terzi>& tabella = s.Punti_Smazzate[lato];
        if (tabella[s.Smazzata] != carte + puntiAccusoDelLato(s, lato) * kTerziPerPunto + ultima)
            l.errore("punti della smazzata non coerenti");
        for (size_t k = s.Smazzata + 1u; k < tabella.size(); ++k)
            if (tabella[k] != 0) l.errore("punti di una smazzata non giocata");
    }

    // The match's totals: the whole points of the deals settled, each a whole deal's worth.
    PerLato<int> somma{};
    const int ultimaSaldata = saldata ? s.Smazzata : s.Smazzata - 1;
    for (int k = 1; k <= ultimaSaldata; ++k) {
        int smazzata = 0;
        for (int lato = 1; lato <= lati(r); ++lato) {
            const Terzi t = s.Punti_Smazzate[lato][static_cast<size_t>(k)];
            if (t % kTerziPerPunto != 0) l.errore("smazzata saldata non coerente");
            somma[lato] += puntiInteri(t);
            smazzata += puntiInteri(t);
        }
        if (smazzata < puntiMinimiDellaSmazzata(r)) l.errore("smazzata saldata non coerente");
    }
    for (int lato = 1; lato <= lati(r); ++lato)
        if (somma[lato] != s.Totali[lato]) l.errore("totali non coerenti");
    if (d.accusi.size() > s.Smazzata + 1u) l.errore("accusi di smazzate non giocate");

    // A match over is kept only while it is being counted, and then as it ended.
    const bool finita = partitaFinita(r, s.Totali);
    if (!d.chiusura) {
        if (finita) l.errore("partita già finita");
        return;
    }
    const ChiusuraPartita& c = *d.chiusura;
    if (c.totali != s.Totali || c.smazzate > ultimaSaldata) l.errore("chiusura non coerente");
    const bool vinta = latoVincente(r, s.Totali) == latoDi(r, kPostoDellaPersona);
    if (c.esito != kEsitoAbbandonata && (!finita || (c.esito == kEsitoVinta) != vinta))
        l.errore("chiusura non coerente");
}

}  // namespace

std::string testoPartita(const Stato& s, const DatiPartita& d) {
    Scrittura w;
    w.riga(kTipo);
    w.indice(kVersione);
    w.fine();
    campi(w, s, d);
    return conRigaFinale(w.fatto());
}

PartitaLetta leggiTestoPartita(std::string_view testo) {
    // The end line first: a file cut short or changed is refused before anything is read.
    const std::optional<std::string_view> corpo = corpoFirmato(testo);
    if (!corpo) throw ErrorePartita("file della partita incompleto o alterato");

    PartitaLetta out;
    riempiTabelleFisse(out.s);  // the options' table of targets gives an older file's rules
    LettoreRighe l(*corpo);
    try {
        l.riga(kTipo);
        const int versione = l.numero<int>(kVersioneSenzaRegole, kVersione);
        l.fineRiga();
        Lettura via(l, versione);
        campi(via, out.s, out.dati);
        if (!l.finito()) l.errore("righe in più");
        controlloCarte(l, out.s, out.dati.punto);
        controlloPrese(l, out.s, out.dati);
    } catch (const ErroreDiRiga& e) {
        throw ErrorePartita("file della partita non valido alla riga " + std::to_string(e.riga()) +
                            ": " + e.cosa());
    }
    return out;
}

void riportoPartita(const Stato& letto, Stato& s) {
    static_cast<Carte&>(s) = letto;
    static_cast<Andamento&>(s) = letto;
    static_cast<MemoriaDelComputer&>(s) = letto;
    static_cast<Sorteggio&>(s) = letto;
    static_cast<Punteggio&>(s) = letto;
    static_cast<RegoleInVigore&>(s) = letto;
    s.Chiamate_Tutti = letto.Chiamate_Tutti;
    s.Punteggio_Scelto = letto.Punteggio_Scelto;
    s.Livello = letto.Livello;
    s.Nomi_Giocatori = letto.Nomi_Giocatori;
    s.Ripeti_Attivo = letto.Ripeti_Attivo;
}

}  // namespace tressette
