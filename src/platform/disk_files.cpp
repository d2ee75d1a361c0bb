// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/disk_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>

namespace tressette {

namespace {

// Reads, writes, copies, renames, removes and lists files through POSIX calls and std::filesystem.
// Writing and copying share one path: the folder is made ready, the text goes to a neighbour whose
// name has kSuffissoNuovo added, and a rename puts it in place; a copy first takes its source into
// memory. Both turn errno values into an ErroreFile, while the other methods swallow the cause and
// answer with an empty optional, false or nothing at all. No state is held between calls.
std::filesystem::path accanto(const std::filesystem::path& file) {
    std::filesystem::path nuovo = file;
    nuovo += kSuffissoNuovo;
    return nuovo;
}

// The cause of a failed system call, after tidying up the new file it left.
ErroreFile fallimento(const std::filesystem::path& nuovo, int numero) {
    ::unlink(nuovo.c_str());
    // numero was taken by value before the unlink, so an errno set by the unlink cannot hide the
    // first cause.
    return erroreDiSistema(numero);
}

// The file's folder, created when missing.
ErroreFile cartellaPronta(const std::filesystem::path& file) {
    // A bare name such as config.qdt has no parent: it goes to the current folder, which needs no
    // making.
    if (!file.has_parent_path()) return {};
    std::error_code errore;
    if (std::filesystem::is_directory(file.parent_path(), errore)) return {};
    std::filesystem::create_directories(file.parent_path(), errore);
    // create_directories clears errore when it succeeds, so what the is_directory test may have
    // left there does not count.
    return errore ? erroreDiSistema(errore.value()) : ErroreFile{};
}

// The whole content of a file, or the system's error number.
int leggoTutto(const std::filesystem::path& file, std::string& testo) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    char blocco[1 << 14];
    for (;;) {
        const ssize_t n = ::read(fd, blocco, sizeof blocco);
        if (n == 0) break;
        if (n < 0) {
            // A signal came before any byte was read: nothing is lost by asking again.
            if (errno == EINTR) continue;
            // Kept before close, which may set errno itself.
            const int e = errno;
            ::close(fd);
            return e;
        }
        // Adds to what testo holds, so the caller passes an empty string. A short read is no end
        // of file; only 0 is.
        testo.append(blocco, static_cast<size_t>(n));
    }
    ::close(fd);
    return 0;
}

// Writes the text to NAME.nuovo beside the file, flushes it and renames it to the file: over an
// old one when `sostituisci`, else only where nothing is there.
ErroreFile scrivoAccanto(const std::filesystem::path& file, std::string_view testo,
                         bool sostituisci) {
    if (ErroreFile e = cartellaPronta(file)) return e;
    const std::filesystem::path nuovo = accanto(file);
    // What a write cut short left behind is never reused: it may be anything.
    ::unlink(nuovo.c_str());
    // With O_EXCL the open fails if the name has come back since the unlink, even as a link,
    // instead of writing into it.
    const int fd = ::open(nuovo.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return erroreDiSistema(errno);
    size_t scritti = 0;
    while (scritti < testo.size()) {
        const ssize_t n = ::write(fd, testo.data() + scritti, testo.size() - scritti);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int e = errno;
            ::close(fd);
            return fallimento(nuovo, e);
        }
        // write may take less than it was given: of 10000 bytes with 4096 taken, the next turn
        // sends 5904 from offset 4096.
        scritti += static_cast<size_t>(n);
    }
    // The flush must come before the rename, or a crash could leave the final name on content that
    // never reached the disk.
    const bool sincronizzato = ::fsync(fd) == 0;
    const int e0 = errno;
    const bool chiuso = ::close(fd) == 0;
    // The file is closed even when the flush failed, and the earlier of the two causes is
    // reported: e0 for the flush, errno for the close.
    if (!sincronizzato || !chiuso) return fallimento(nuovo, sincronizzato ? errno : e0);
    std::error_code errore;
    // POSIX rename replaces its target silently, so an existing one has to be looked for here.
    // is_symlink catches a broken link, which exists follows and reports as missing.
    if (!sostituisci &&
        (std::filesystem::exists(file, errore) || std::filesystem::is_symlink(file, errore)))
        return fallimento(nuovo, EEXIST);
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

}  // namespace

// Sorts errno values into the causes told to the person, keeping the number in codice. A read-only
// file system counts as denied permission and a used-up quota as a full disk; 0 gives an
// ErroreFile that tests false.
ErroreFile erroreDiSistema(int numero) {
    switch (numero) {
        case 0:
            return {};
        case EACCES:
        case EPERM:
        case EROFS:
            return {Causa::PermessoNegato, numero};
        case ENOSPC:
        case EDQUOT:
            return {Causa::SpazioEsaurito, numero};
        case ENOENT:
            return {Causa::FileMancante, numero};
        default:
            return {Causa::Altra, numero};
    }
}

std::optional<std::string> ArchivioSuDisco::leggi(const std::filesystem::path& file) const {
    std::error_code errore;
    if (!std::filesystem::is_regular_file(file, errore)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream testo;
    testo << in.rdbuf();
    // An empty file sets the fail bit on testo, not the bad bit on in, so it comes back as an
    // empty string and not as a missing file.
    if (in.bad()) return std::nullopt;
    return std::move(testo).str();
}

bool ArchivioSuDisco::esiste(const std::filesystem::path& percorso) const {
    std::error_code errore;
    return std::filesystem::exists(percorso, errore) ||
           std::filesystem::is_symlink(percorso, errore);
}

ErroreFile ArchivioSuDisco::scrivi(const std::filesystem::path& file, std::string_view testo) {
    return scrivoAccanto(file, testo, true);
}

// The target is tested first because a POSIX rename would replace an existing file.
bool ArchivioSuDisco::rinomina(const std::filesystem::path& da, const std::filesystem::path& a) {
    if (esiste(a)) return false;
    std::error_code errore;
    std::filesystem::rename(da, a, errore);
    return !errore;
}

void ArchivioSuDisco::elimina(const std::filesystem::path& file) {
    std::error_code errore;
    std::filesystem::remove(file, errore);
    std::filesystem::remove(accanto(file), errore);
}

ErroreFile ArchivioSuDisco::copia(const std::filesystem::path& da, const std::filesystem::path& a) {
    // Tested before the source is read, and again by scrivoAccanto just before its rename, since
    // the target may appear in between. EEXIST falls under Altra.
    if (esiste(a)) return {Causa::Altra, EEXIST};
    std::string testo;
    if (const int e = leggoTutto(da, testo)) return erroreDiSistema(e);
    return scrivoAccanto(a, testo, false);
}

std::vector<std::filesystem::path> ArchivioSuDisco::elenco(
    const std::filesystem::path& cartella) const {
    std::vector<std::filesystem::path> out;
    std::error_code errore;
    // A folder that is missing or cannot be opened gives an end iterator, hence an empty list.
    for (const auto& voce : std::filesystem::directory_iterator(cartella, errore)) {
        if (voce.is_regular_file(errore)) out.push_back(voce.path());
    }
    // The system lists a folder in no set order.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace tressette
