// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/headless/memory_files.h"

namespace tressette {

namespace {
// Keeps file texts in one sorted map and folder paths in a set, both keyed by lexically normalized
// paths, so a/./b and a/b are one entry. The two tables stay in step through metti, which adds
// missing folders by way of creaCartella, while scrivi refuses a missing folder and returns an
// error text.
constexpr const char* kCartellaMancante = "No such file or directory";
}  // namespace

std::optional<std::string> ArchivioInMemoria::leggi(const std::filesystem::path& file) const {
    const auto it = file_.find(file.lexically_normal());
    if (it == file_.end()) return std::nullopt;
    return it->second;
}

bool ArchivioInMemoria::esiste(const std::filesystem::path& percorso) const {
    const std::filesystem::path p = percorso.lexically_normal();
    return file_.count(p) != 0 || cartelle_.count(p) != 0;
}

std::string ArchivioInMemoria::scrivi(const std::filesystem::path& file, std::string_view testo) {
    const std::filesystem::path p = file.lexically_normal();
    if (p.has_parent_path() && cartelle_.count(p.parent_path()) == 0) return kCartellaMancante;
    file_[p] = std::string(testo);
    ++scritture_;
    return {};
}

bool ArchivioInMemoria::rinomina(const std::filesystem::path& da, const std::filesystem::path& a) {
    const auto it = file_.find(da.lexically_normal());
    // A file or a folder at the target makes this fail, and so does renaming a file onto itself.
    if (it == file_.end() || esiste(a)) return false;
    std::string testo = std::move(it->second);
    file_.erase(it);
    file_[a.lexically_normal()] = std::move(testo);
    return true;
}

void ArchivioInMemoria::elimina(const std::filesystem::path& file) {
    file_.erase(file.lexically_normal());
}

bool ArchivioInMemoria::copia(const std::filesystem::path& da, const std::filesystem::path& a) {
    const auto testo = leggi(da);
    if (!testo || esiste(a)) return false;
    // Through metti the copy gets its folders made and leaves scritture_ as it was.
    metti(a, *testo);
    return true;
}

std::vector<std::filesystem::path> ArchivioInMemoria::elenco(
    const std::filesystem::path& cartella) const {
    std::vector<std::filesystem::path> out;
    const std::filesystem::path c = cartella.lexically_normal();
    for (const auto& [p, testo] : file_) {
        if (p.parent_path() == c) out.push_back(p);
    }
    return out;  // the map keeps them in name order
}

void ArchivioInMemoria::creaCartella(const std::filesystem::path& cartella) {
    // For a/b/c this inserts a/b/c, a/b and a. The root needs its own stop, since its parent_path
    // is itself and the loop would not end.
    for (std::filesystem::path p = cartella.lexically_normal(); !p.empty() && p != p.root_path();
         p = p.parent_path()) {
        cartelle_.insert(p);
    }
}

void ArchivioInMemoria::metti(const std::filesystem::path& file, std::string testo) {
    const std::filesystem::path p = file.lexically_normal();
    if (p.has_parent_path()) creaCartella(p.parent_path());
    file_[p] = std::move(testo);
}

}  // namespace tressette
