// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The record's boundary: a match is kept side by side, as the rule book numbers the sides, and
// the record counts the person's side (its pair A) and the others (its pair B). Everything the
// record is told of a match passes here.

#include <cstdint>
#include <vector>

#include "record/record_format.h"
#include "rules/rule_book.h"

namespace tressette {

// How a finished match ended for the person: won when the person's side wins it.
Esito esitoDellaPersona(const Regolamento& r, const PerLato<uint8_t>& totali);

// A match over, as the match file keeps it, for its count.
struct FineDellaPartita {
    DataOra quando;
    uint8_t livello = 0;
    Esito esito = Esito::Persa;
    PerLato<uint8_t> totali{};
    int smazzate = 0;  // the deals it counts, 1..smazzate
};

// The match as the record counts it: its totals, the person's side against the best of the
// others; the points (`punti`, [side][deal]) and declarations (`accusi`, [deal][side]) of its
// deals, the person's side against the other sides together; the target as the record numbers
// it (one it does not keep counts with the nearest one it keeps).
PartitaGiocata partitaPerIlRegistro(const Regolamento& r, const FineDellaPartita& fine,
                                    const PerLato<std::vector<Terzi>>& punti,
                                    const std::vector<PerLato<uint8_t>>& accusi);

}  // namespace tressette
