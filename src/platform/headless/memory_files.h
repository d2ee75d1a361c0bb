// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files in memory, for the headless platform: folders and files by their paths, nothing on
// disk. A write is whole at once, as on disk; a test can make writes fail, or stop the program
// just before any change of a file.

#include <functional>
#include <map>
#include <set>

#include "platform/files.h"

namespace tressette {

class ArchivioInMemoria : public Archivio {
  public:
    std::optional<std::string> leggi(const std::filesystem::path& file) const override;
    bool esiste(const std::filesystem::path& percorso) const override;
    ErroreFile scrivi(const std::filesystem::path& file, std::string_view testo) override;
    bool rinomina(const std::filesystem::path& da, const std::filesystem::path& a) override;
    void elimina(const std::filesystem::path& file) override;
    ErroreFile copia(const std::filesystem::path& da, const std::filesystem::path& a) override;
    std::vector<std::filesystem::path> elenco(const std::filesystem::path& cartella) const override;

    // A folder and the folders above it.
    void creaCartella(const std::filesystem::path& cartella);
    // Puts a file in place, its folders created (how a test prepares the program's files).
    void metti(const std::filesystem::path& file, std::string testo);
    // How many times a file was written.
    int scritture() const { return scritture_; }

    // From now on every write and copy of the file (of every file, for an empty path) fails
    // with this cause and changes nothing, as on a full disk or in a folder made read-only;
    // Causa::Nessuna ends it.
    void guasto(Causa causa, const std::filesystem::path& file = {}) {
        guasti_[file.lexically_normal()] = causa;
    }
    // Called just before every change of a file (a write, a copy, a rename, a removal) with the
    // file it changes: a test that throws there stops the program as a kill at that moment would.
    std::function<void(const std::filesystem::path&)> primaDiCambiare;

  private:
    void cambio(const std::filesystem::path& file) const {
        if (primaDiCambiare) primaDiCambiare(file);
    }
    Causa guastoDi(const std::filesystem::path& file) const;

    std::map<std::filesystem::path, std::string> file_;
    std::set<std::filesystem::path> cartelle_;
    int scritture_ = 0;
    std::map<std::filesystem::path, Causa> guasti_;
};

}  // namespace tressette
