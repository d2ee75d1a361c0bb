// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The files the program keeps: the settings file and the files beside it, the program's own
// folder with its sounds and music. On disk for the real program; in memory on the headless
// platform, so that tests and the simulator touch no disk.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tressette {

// The settings file's name. Its presence beside the program tells a program that runs among its
// own files (a build) from an installed one.
constexpr const char* kNomeFileConfigurazione = "config.qdt";

// Why a file could not be written or copied, as the person is told it.
enum class Causa : uint8_t {
    Nessuna,         // it was done
    PermessoNegato,  // the folder or the file may not be written (or the file read)
    SpazioEsaurito,  // the disk, or the person's share of it, is full
    FileMancante,    // the file to copy, or a folder on the way, is not there
    Altra,           // anything else: codice holds the system's number
};

struct ErroreFile {
    Causa causa = Causa::Nessuna;
    int codice = 0;  // the system's error number
    explicit operator bool() const { return causa != Causa::Nessuna; }
    friend bool operator==(const ErroreFile&, const ErroreFile&) = default;
};

// The suffix of the file a write goes to before it replaces the file itself.
constexpr const char* kSuffissoNuovo = ".nuovo";

class Archivio {
  public:
    virtual ~Archivio() = default;

    // The whole content of a file; nothing when it is missing or cannot be read.
    virtual std::optional<std::string> leggi(const std::filesystem::path& file) const = 0;
    // True when something is there: a file, a folder, even a broken link.
    virtual bool esiste(const std::filesystem::path& percorso) const = 0;
    // Replaces a file atomically: the new text goes to a file beside it (NAME.nuovo, a leftover of
    // an earlier write removed first), is flushed and renamed over the old one, so that a crash
    // or a full disk leaves the old file or the new one, whole. A missing folder is created.
    // Returns the cause of a failure.
    virtual ErroreFile scrivi(const std::filesystem::path& file, std::string_view testo) = 0;
    // Renames a file, never over something already there; false when it could not.
    virtual bool rinomina(const std::filesystem::path& da, const std::filesystem::path& a) = 0;
    // Removes a file, and the leftover of a write of it that was cut short.
    virtual void elimina(const std::filesystem::path& file) = 0;
    // Copies a file into a folder it creates when missing, never over something already there,
    // as a write does: the copy appears whole or not at all. Returns the cause of a failure.
    virtual ErroreFile copia(const std::filesystem::path& da, const std::filesystem::path& a) = 0;
    // The regular files of a folder, in name order.
    virtual std::vector<std::filesystem::path> elenco(
        const std::filesystem::path& cartella) const = 0;
};

}  // namespace tressette
