// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The files on disk.

#include "platform/files.h"

namespace tressette {

class ArchivioSuDisco : public Archivio {
  public:
    std::optional<std::string> leggi(const std::filesystem::path& file) const override;
    bool esiste(const std::filesystem::path& percorso) const override;
    ErroreFile scrivi(const std::filesystem::path& file, std::string_view testo) override;
    bool rinomina(const std::filesystem::path& da, const std::filesystem::path& a) override;
    void elimina(const std::filesystem::path& file) override;
    ErroreFile copia(const std::filesystem::path& da, const std::filesystem::path& a) override;
    std::vector<std::filesystem::path> elenco(const std::filesystem::path& cartella) const override;
};

// The cause of a system error number (errno).
ErroreFile erroreDiSistema(int numero);

}  // namespace tressette
