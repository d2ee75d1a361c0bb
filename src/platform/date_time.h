// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A local date and time of day, to the minute, as the machine's clock gives it.

namespace tressette {

struct DataOra {
    int anno = 0, mese = 0, giorno = 0, ora = 0, minuto = 0;
    friend bool operator==(const DataOra&, const DataOra&) = default;
};

}  // namespace tressette
