// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/texts.h"

#include "form/catalogue.h"
#include "version.h"

namespace tressette {

// Finds a text by language and key, and fills its numbered marks; any language other than English
// gets the Italian catalogue.
const std::string* catalogo(Lingua lingua) {
    return lingua == Lingua::English ? catalogoInglese().data() : catalogoItaliano().data();
}

const std::string& testo(Lingua lingua, Testo t) {
    return catalogo(lingua)[static_cast<int>(t)];
}

const std::string kVersione = kVersioneProgramma;

std::string testoInformazioni(Lingua lingua) {
    return componi(testo(lingua, Testo::TestoInformazioni), {kVersione});
}

std::string componi(std::string_view modello, std::initializer_list<std::string_view> parti) {
    std::string out;
    out.reserve(modello.size());
    for (size_t i = 0; i < modello.size(); ++i) {
        const char c = modello[i];
        // A mark counts if its digit has a part: with two parts, %2 is replaced and %3 is copied
        // as written, like a lone %. Inserted parts are not scanned again, so a % in a file name
        // is harmless.
        if (c == '%' && i + 1 < modello.size() && modello[i + 1] >= '1' &&
            static_cast<size_t>(modello[i + 1] - '1') < parti.size()) {
            out += parti.begin()[modello[i + 1] - '1'];
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace tressette
