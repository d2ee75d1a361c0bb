// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/headless/memory_files.h"

namespace tressette {

// Keeps files as a map from path to text, with a set of the folders known to exist. Paths are
// normalised before each lookup, so "a/./b" and "a/c/../b" both name "a/b". Writes and copies go
// through cambio, then guastoDi, which may make them fail with a chosen cause, and last metti,
// which stores the text and records its folders.
std::optional<std::string> ArchivioInMemoria::leggi(const std::filesystem::path& file) const {
    const auto it = file_.find(file.lexically_normal());
    if (it == file_.end()) return std::nullopt;
    return it->second;
}

bool ArchivioInMemoria::esiste(const std::filesystem::path& percorso) const {
    const std::filesystem::path p = percorso.lexically_normal();
    return file_.count(p) != 0 || cartelle_.count(p) != 0;
}

ErroreFile ArchivioInMemoria::scrivi(const std::filesystem::path& file, std::string_view testo) {
    cambio(file);
    // A planned fault leaves the old text as it was and does not count in scritture_. codice is 0,
    // as no system call was made.
    if (const Causa c = guastoDi(file); c != Causa::Nessuna) return {c, 0};
    metti(file, std::string(testo));
    ++scritture_;
    return {};
}

bool ArchivioInMemoria::rinomina(const std::filesystem::path& da, const std::filesystem::path& a) {
    const auto it = file_.find(da.lexically_normal());
    // Renaming a file to its own name also fails, since the target exists.
    if (it == file_.end() || esiste(a)) return false;
    cambio(da);
    std::string testo = std::move(it->second);
    file_.erase(it);
    file_[a.lexically_normal()] = std::move(testo);
    return true;
}

void ArchivioInMemoria::elimina(const std::filesystem::path& file) {
    // Removing a missing file is no change, so cambio is not called. Folders stay recorded when
    // their last file goes.
    if (file_.count(file.lexically_normal()) == 0) return;
    cambio(file);
    file_.erase(file.lexically_normal());
}

ErroreFile ArchivioInMemoria::copia(const std::filesystem::path& da,
                                    const std::filesystem::path& a) {
    // A copy of the text, independent of the map that metti changes below.
    const auto testo = leggi(da);
    if (!testo) return {Causa::FileMancante, 0};
    if (esiste(a)) return {Causa::Altra, 0};
    cambio(a);
    if (const Causa c = guastoDi(a); c != Causa::Nessuna) return {c, 0};
    metti(a, *testo);
    return {};
}

std::vector<std::filesystem::path> ArchivioInMemoria::elenco(
    const std::filesystem::path& cartella) const {
    std::vector<std::filesystem::path> out;
    const std::filesystem::path c = cartella.lexically_normal();
    for (const auto& [p, testo] : file_) {
        // Only files directly inside match: for "a", "a/x" is listed and "a/b/x" is not.
        if (p.parent_path() == c) out.push_back(p);
    }
    return out;  // the map keeps them in name order
}

Causa ArchivioInMemoria::guastoDi(const std::filesystem::path& file) const {
    if (guasti_.empty()) return Causa::Nessuna;
    // The file's own entry is tried first, then the one under the empty path, which applies to
    // every file. An own entry of Nessuna does not shield the file from the general one.
    for (const std::filesystem::path& p : {file.lexically_normal(), std::filesystem::path{}}) {
        const auto it = guasti_.find(p);
        if (it != guasti_.end() && it->second != Causa::Nessuna) return it->second;
    }
    return Causa::Nessuna;
}

void ArchivioInMemoria::creaCartella(const std::filesystem::path& cartella) {
    // From "/a/b/c" it records "/a/b/c", "/a/b" and "/a". It must stop at the root, whose parent
    // is itself; a relative path ends when its parent is empty.
    for (std::filesystem::path p = cartella.lexically_normal(); !p.empty() && p != p.root_path();
         p = p.parent_path()) {
        cartelle_.insert(p);
    }
}

void ArchivioInMemoria::metti(const std::filesystem::path& file, std::string testo) {
    const std::filesystem::path p = file.lexically_normal();
    // A folder is always kept with every folder above it.
    if (p.has_parent_path()) {
        std::filesystem::path cartella = p.parent_path();
        // A folder already known has its parents recorded too, so the walk upwards can be skipped.
        if (cartelle_.count(cartella) == 0) creaCartella(cartella);
    }
    file_[p] = std::move(testo);
}

}  // namespace tressette
