// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace tressette {

namespace {

[[noreturn]] void erroreScrittura(const std::filesystem::path& file) {
    throw ErroreConfigurazione("Impossibile scrivere il file di configurazione " + file.string() +
                               ": " + std::strerror(errno));
}

}  // namespace

std::filesystem::path mettoDaParte(const std::filesystem::path& file) {
    constexpr int kTentativiMassimi = 1000;
    std::error_code errore;
    for (int n = 1; n <= kTentativiMassimi; ++n) {
        std::filesystem::path aParte = file;
        aParte += kSuffissoGuasto;
        if (n > 1) aParte += "." + std::to_string(n);
        if (std::filesystem::exists(aParte, errore) || std::filesystem::is_symlink(aParte, errore))
            continue;
        std::filesystem::rename(file, aParte, errore);
        return errore ? std::filesystem::path{} : aParte;
    }
    return {};
}

void Set_Read(Stato& s, const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw ErroreConfigurazione("Impossibile aprire il file di configurazione " + file.string());
    }
    std::ostringstream testo;
    testo << in.rdbuf();
    leggiTestoConfigurazione(testo.str(), s, file.string());
}

void Set_Write(const Stato& s, const std::filesystem::path& file) {
    const std::string testo = testoConfigurazione(s);
    std::filesystem::path nuovo = file;
    nuovo += ".nuovo";
    const int fd = ::open(nuovo.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) erroreScrittura(file);
    size_t scritti = 0;
    while (scritti < testo.size()) {
        const ssize_t n = ::write(fd, testo.data() + scritti, testo.size() - scritti);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int e = errno;
            ::close(fd);
            ::unlink(nuovo.c_str());
            errno = e;
            erroreScrittura(file);
        }
        scritti += static_cast<size_t>(n);
    }
    const bool sincronizzato = ::fsync(fd) == 0;
    const int e0 = errno;
    const bool chiuso = ::close(fd) == 0;
    if (!sincronizzato || !chiuso) {
        const int e = sincronizzato ? errno : e0;
        ::unlink(nuovo.c_str());
        errno = e;
        erroreScrittura(file);
    }
    if (::rename(nuovo.c_str(), file.c_str()) != 0) {
        const int e = errno;
        ::unlink(nuovo.c_str());
        errno = e;
        erroreScrittura(file);
    }
    // Make the rename itself durable; a failure here leaves a complete file either way.
    const std::filesystem::path cartella = file.has_parent_path() ? file.parent_path() : ".";
    const int dir = ::open(cartella.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

}  // namespace tressette
