// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Watches whole matches: counts deals, matches, wins and points, checks the rules' invariants
// at every card, and can write a trace of the play, one record a line.

#include <cstdio>
#include <string>
#include <vector>

#include "game/gioco.h"

namespace tressette {

class OsservatorePartite : public Osservatore {
  public:
    explicit OsservatorePartite(std::FILE* traccia = nullptr) : traccia_(traccia) {}

    void partitaIniziata(const Stato& s) override;
    void smazzataDistribuita(const Stato& s) override;
    void cartaGiocata(const Stato& s) override;
    void presaChiusa(const Stato& s) override;
    void smazzataSaldata(const Stato& s) override;
    void partitaFinita(const Stato& s) override;

    long smazzate = 0;
    long partite = 0;  // matches finished
    long vinteA = 0, vinteB = 0;
    long puntiA = 0, puntiB = 0;                     // whole points of every deal
    std::vector<std::pair<int, int>> puntiSmazzate;  // each deal's whole points, sides A and B
    int ultimoCartaro = 0;                           // the dealer of the last deal dealt
    long violazioni = 0;
    std::vector<std::string> descrizioni;  // the first violations, described

  private:
    void violazione(const std::string& cosa);
    std::FILE* traccia_;
    long partita_ = 0;
    bool giocata_[kCarte + 1] = {};
};

}  // namespace tressette
