// SPDX-License-Identifier: GPL-3.0-or-later
// Every top-level window of the program carries exactly the title the game gives it, as the
// window system reads it: nothing appended by the toolkit.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <set>
#include <sstream>

#include "real_window.h"

namespace tressette::xvfb {
namespace {

std::string uscita(const std::string& comando) {
    std::string out;
    if (FILE* f = ::popen(comando.c_str(), "r")) {
        char buf[256];
        while (std::fgets(buf, sizeof buf, f)) out += buf;
        ::pclose(f);
    }
    return out;
}

// The value of a text property of a window ("" when it has none).
std::string proprieta(const std::string& finestra, const std::string& nome) {
    const std::string riga = uscita("xprop -id " + finestra + " " + nome + " 2>/dev/null");
    const size_t a = riga.find('"'), b = riga.rfind('"');
    return a == std::string::npos || b == a ? "" : riga.substr(a + 1, b - a - 1);
}

// The titles of the program's windows that are mapped, as WM_NAME and _NET_WM_NAME give them.
std::set<std::string> titoli(pid_t pid) {
    std::set<std::string> out;
    std::istringstream in(
        uscita("xdotool search --onlyvisible --pid " + std::to_string(pid) + " 2>/dev/null"));
    for (std::string id; in >> id;) {
        const std::string wm = proprieta(id, "WM_NAME"), net = proprieta(id, "_NET_WM_NAME");
        if (!wm.empty()) out.insert("WM_NAME " + wm);
        if (!net.empty()) out.insert("_NET_WM_NAME " + net);
    }
    return out;
}

TEST(Titoli, FinestraPrincipaleEMessaggi) {
    Programma p(TRESSETTE_BUILD_DIR, configurazioneDiProva());
    p.avvia();
    p.aspetta([](const Modello& m) { return m.c("dorsov").visibile && !m.c("testo").visibile; }, 30,
              "il sorteggio");
    EXPECT_EQ(titoli(p.pid), (std::set<std::string>{"WM_NAME Kelmosa - Tressette",
                                                    "_NET_WM_NAME Kelmosa - Tressette"}));
    p.tasto("alt+h");
    p.aspetta([](const Modello& m) { return m.messaggio.has_value(); }, 20, "l'aiuto");
    std::set<std::string> visti;
    for (int i = 0; i < 40 && visti.size() < 4; ++i) {  // the box may take a moment to map
        visti = titoli(p.pid);
        usleep(50000);
    }
    EXPECT_EQ(visti, (std::set<std::string>{
                         "WM_NAME Kelmosa - Tressette", "_NET_WM_NAME Kelmosa - Tressette",
                         "WM_NAME HELP TRESSETTE", "_NET_WM_NAME HELP TRESSETTE"}));
    EXPECT_EQ(p.chiudiFinestra(10), 0);
}

}  // namespace
}  // namespace tressette::xvfb
