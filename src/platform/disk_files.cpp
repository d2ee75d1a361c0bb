// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/disk_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

namespace tressette {

namespace {

// The reason of a failed system call, after tidying up the new file it left.
std::string fallimento(const std::filesystem::path& nuovo, int errore) {
    ::unlink(nuovo.c_str());
    // The error code arrives as a parameter because unlink may itself change errno.
    return std::strerror(errore);
}

}  // namespace

std::optional<std::string> ArchivioSuDisco::leggi(const std::filesystem::path& file) const {
    std::error_code errore;
    // A folder is refused here, and the error_code overload turns a failed check into false
    // instead of an exception.
    if (!std::filesystem::is_regular_file(file, errore)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream testo;
    // An empty file gives an empty string, not nullopt, so callers can tell it from a missing one.
    testo << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(testo).str();
}

bool ArchivioSuDisco::esiste(const std::filesystem::path& percorso) const {
    std::error_code errore;
    // exists follows links and reports a broken one as absent; is_symlink looks at the link
    // itself.
    return std::filesystem::exists(percorso, errore) ||
           std::filesystem::is_symlink(percorso, errore);
}

std::string ArchivioSuDisco::scrivi(const std::filesystem::path& file, std::string_view testo) {
    std::filesystem::path nuovo = file;
    // Appends to the name rather than adding a path component: partita.qdt becomes
    // partita.qdt.nuovo in the same folder, where a rename can replace the old file in one step.
    nuovo += ".nuovo";
    const int fd = ::open(nuovo.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return std::strerror(errno);
    size_t scritti = 0;
    // write may take fewer bytes than asked: if 60 of 100 go out, the next round starts at offset
    // 60 with 40 left. An interrupted call is simply repeated.
    while (scritti < testo.size()) {
        const ssize_t n = ::write(fd, testo.data() + scritti, testo.size() - scritti);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Kept before close, which may overwrite errno.
            const int e = errno;
            ::close(fd);
            return fallimento(nuovo, e);
        }
        scritti += static_cast<size_t>(n);
    }
    // The data must reach the disk before the rename, or a crash could leave the final name on
    // incomplete content.
    const bool sincronizzato = ::fsync(fd) == 0;
    const int e0 = errno;
    const bool chiuso = ::close(fd) == 0;
    // close runs even after a failed fsync, so e0 preserves the first error and is the one
    // reported.
    if (!sincronizzato || !chiuso) return fallimento(nuovo, sincronizzato ? errno : e0);
    if (::rename(nuovo.c_str(), file.c_str()) != 0) return fallimento(nuovo, errno);
    // Make the rename itself durable; a failure here leaves a complete file either way.
    const std::filesystem::path cartella = file.has_parent_path() ? file.parent_path() : ".";
    const int dir = ::open(cartella.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

bool ArchivioSuDisco::rinomina(const std::filesystem::path& da, const std::filesystem::path& a) {
    // A POSIX rename silently replaces an existing file, hence the check first.
    if (esiste(a)) return false;
    std::error_code errore;
    std::filesystem::rename(da, a, errore);
    return !errore;
}

void ArchivioSuDisco::elimina(const std::filesystem::path& file) {
    std::error_code errore;
    std::filesystem::remove(file, errore);
}

bool ArchivioSuDisco::copia(const std::filesystem::path& da, const std::filesystem::path& a) {
    if (esiste(a)) return false;
    std::error_code errore;
    // A failure here needs no test of its own: without the folder copy_file fails too, and the
    // result is false.
    if (a.has_parent_path()) std::filesystem::create_directories(a.parent_path(), errore);
    return std::filesystem::copy_file(da, a, errore) && !errore;
}

std::vector<std::filesystem::path> ArchivioSuDisco::elenco(
    const std::filesystem::path& cartella) const {
    std::vector<std::filesystem::path> out;
    std::error_code errore;
    for (const auto& voce : std::filesystem::directory_iterator(cartella, errore)) {
        if (voce.is_regular_file(errore)) out.push_back(voce.path());
    }
    // Directory iteration has no specified order; the sort supplies the one the interface
    // promises.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace tressette
