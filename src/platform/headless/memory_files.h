// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files in memory, for the headless platform: folders and files by their paths, nothing on
// disk. A file can be written only in a folder that exists.

#include <map>
#include <set>

#include "platform/files.h"

namespace tressette {

class ArchivioInMemoria : public Archivio {
  public:
    std::optional<std::string> leggi(const std::filesystem::path& file) const override;
    bool esiste(const std::filesystem::path& percorso) const override;
    std::string scrivi(const std::filesystem::path& file, std::string_view testo) override;
    bool rinomina(const std::filesystem::path& da, const std::filesystem::path& a) override;
    void elimina(const std::filesystem::path& file) override;
    bool copia(const std::filesystem::path& da, const std::filesystem::path& a) override;
    std::vector<std::filesystem::path> elenco(const std::filesystem::path& cartella) const override;

    // A folder and the folders above it.
    void creaCartella(const std::filesystem::path& cartella);
    // Puts a file in place, its folders created (how a test prepares the program's files).
    void metti(const std::filesystem::path& file, std::string testo);
    // How many times a file was written.
    int scritture() const { return scritture_; }

  private:
    std::map<std::filesystem::path, std::string> file_;
    std::set<std::filesystem::path> cartelle_;
    int scritture_ = 0;
};

}  // namespace tressette
